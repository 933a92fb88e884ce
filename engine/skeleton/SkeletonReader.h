#pragma once

#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// A file's contents, and its name for errors.
struct NamedText {
    std::string_view name;
    std::string_view text;
};

/// Reads a skeleton and its atlas (see docs/skeletons.md). If either is damaged, logs one error naming
/// that file and returns an empty skeleton.
[[nodiscard]] SkeletonData readSkeleton(NamedText skeleton, NamedText atlas);

}  // namespace engine
