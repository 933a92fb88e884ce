#pragma once

#include "tools/bake/core/Job.h"
#include "tools/bake/core/Sources.h"

namespace bake {

/// A job for every row of fonts.xml, which copies an installed font.
void collectFonts(Sources& sources, Catalog& catalog);

}  // namespace bake
