#pragma once

#include <map>

#include "engine/skeleton/SkeletonData.h"
#include "tools/bake/skeleton/Script.h"
#include "tools/bake/svg/Studio.h"

namespace bake {

/// A skeleton's bones and dressed slots, not yet posed, and the drawings that its slots show.
struct Rig {
    Rig(Studio& studio, const std::vector<Statement>& statements);

    engine::SkeletonData data;
    /// By the name of their region.
    std::map<std::string, DrawingPtr> drawings;
};

/// Takes an attribute that names a bone.
[[nodiscard]] int takeBone(Statement& statement, std::string_view attribute,
                           const engine::SkeletonData& data);

/// Takes "slot": names or globs, split by commas. Fails on one that matches nothing.
[[nodiscard]] std::vector<int> takeSlots(Statement& statement, const engine::SkeletonData& data);

}  // namespace bake
