#pragma once

#include "tools/bake/core/Job.h"
#include "tools/bake/core/Sources.h"

namespace bake {

/// One job for every score and effect in `sound/`.
void collectSounds(Sources& sources, Catalog& catalog);

}  // namespace bake
