#pragma once

#include "tools/bake/core/Job.h"
#include "tools/bake/svg/Attributes.h"
#include "tools/bake/svg/Studio.h"

namespace bake {

/// A job for every <skeleton> in cast/*.xml, which makes NAME.json, NAME.atlas and NAME.png.
void collectSkeletons(Studio& studio, Catalog& catalog);

/// One frame of a skeleton around its origin, as a <pose> with these attributes asks for it.
[[nodiscard]] DrawingPtr drawPose(Studio& studio, Attributes& attributes);

}  // namespace bake
