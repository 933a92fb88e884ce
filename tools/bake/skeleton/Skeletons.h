#pragma once

#include "tools/bake/core/Job.h"
#include "tools/bake/svg/Studio.h"

namespace bake {

/// A job for every <skeleton> in cast/*.xml, which makes NAME.json, NAME.atlas and NAME.png.
void collectSkeletons(Studio& studio, Catalog& catalog);

}  // namespace bake
