#pragma once

#include <array>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// Where every bone is and what every slot shows, in the order of the skeleton's data.
struct Pose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;

    [[nodiscard]] static Pose setupOf(const SkeletonData& data);

    /// Overwrites the channels that the animation keys.
    void apply(const Animation& animation, float time);
};

struct PlacedBone {
    /// Where its children are hung.
    Transform frame;
    /// Where its pictures go: the frame, stretched.
    Transform skin;
};

/// A piece of a picture. Corners run bottom left, bottom right, top right, top left.
struct Patch {
    std::array<Vec2, 4> corners;
    /// Its part of the page, from 0 to 1 and from the top left.
    Rect texels;
    float alpha = 1;
};

[[nodiscard]] std::vector<PlacedBone> placeBones(const SkeletonData& data, const Pose& pose, float scale = 1);

/// The visible pictures, back to front: one patch for a stiff picture, a grid for one that bends.
[[nodiscard]] std::vector<Patch> patchesOf(const SkeletonData& data, const Pose& pose, float scale = 1);

[[nodiscard]] Rect boundsOf(const std::vector<Patch>& patches);

}  // namespace engine
