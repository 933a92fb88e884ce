#pragma once

#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace bake {

/// The JSON that `engine::readSkeleton` reads. Attachments without a box are left out.
[[nodiscard]] std::string skeletonText(const engine::SkeletonData& data);

}  // namespace bake
