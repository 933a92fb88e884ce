#pragma once

#include "tools/bake/core/Job.h"
#include "tools/bake/svg/Studio.h"

namespace bake {

/// A job for every picture of the manifests.
void collectPictures(Studio& studio, Catalog& catalog);

}  // namespace bake
