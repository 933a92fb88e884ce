/*
 * Turns skeleton data and a pose into textured patches. A pose starts from the setup values and
 * animations overwrite the channels they key; bones are then placed from parent to child, and each
 * visible slot's picture is carried by its bone, or blended between several where it bends. Bones,
 * slots and their poses are matched by index throughout.
 */
#include "engine/skeleton/Pose.h"

namespace engine {
namespace {

constexpr int kBendColumns = 6;
constexpr int kBendRows = 14;

// Turns and scales about the pivot, and carries the pivot itself to the given position.
Transform about(Vec2 pivot, Vec2 position, float turn, Vec2 scale) {
    return Transform::of(position, turn, scale) * Transform::translation(-pivot);
}

// Scales y alone, and leaves the bone's pivot where it is.
Transform stretchOf(const Bone& bone, const BonePose& pose) {
    return about(bone.pivot, bone.pivot, 0, {1, pose[Channel::Stretch]});
}

// Projects the point onto the line of the bend: 0 at or before its start, 1 at or past its end.
// From (0, 0) to (0, 10), the point (3, 5) is halfway and gets 0.5. The two ends must differ, as
// the squared length is a divisor.
float shareOf(const Bend& bend, Vec2 point) {
    const Vec2 way = bend.to - bend.from;
    const Vec2 gone = point - bend.from;
    const float t =
        std::clamp((gone.x * way.x + gone.y * way.y) / (way.x * way.x + way.y * way.y), 0.0f, 1.0f);
    return smoothstep(t);
}

/// Where the point at (u, v) of a picture, from its bottom left, is carried.
Vec2 placePoint(const Attachment& picture, int bone, const std::vector<PlacedBone>& bones, float u, float v) {
    const Vec2 drawn{picture.box.x + u * picture.box.width, picture.box.y + v * picture.box.height};
    Vec2 placed = bones[bone].skin.apply(drawn);
    for (const Bend& bend : picture.bends) {
        // Bends apply in order, each starting from the last one's result. A share of 0 keeps that
        // result, and a share of 1 hands the point over to the bend's bone entirely.
        placed = lerp(placed, bones[bend.bone].skin.apply(drawn), shareOf(bend, drawn));
    }
    return placed;
}

void addPatches(std::vector<Patch>& patches, const Attachment& picture, int bone,
                const std::vector<PlacedBone>& bones, float alpha) {
    // Without bends a single transform places the whole picture, so one patch is exact. With them
    // it takes 6 by 14, or 84.
    const int columns = picture.bends.empty() ? 1 : kBendColumns;
    const int rows = picture.bends.empty() ? 1 : kBendRows;
    std::array<std::array<Vec2, kBendColumns + 1>, kBendRows + 1> grid;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // The float factor keeps the divisions from being done in integers.
            grid[row][column] = placePoint(picture, bone, bones, 1.0f * column / columns, 1.0f * row / rows);
        }
    }
    const Size cell{picture.texels.width / columns, picture.texels.height / rows};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Corners run round from the bottom left. Grid rows count from the bottom but texel
            // rows from the top, so of 14 rows, grid row 0 takes texel row 13.
            patches.push_back(
                {{grid[row][column], grid[row][column + 1], grid[row + 1][column + 1], grid[row + 1][column]},
                 {picture.texels.x + column * cell.width, picture.texels.y + (rows - 1 - row) * cell.height,
                  cell.width, cell.height},
                 alpha});
        }
    }
}

}  // namespace

Pose Pose::setupOf(const SkeletonData& data) {
    Pose pose;
    for (const Bone& bone : data.bones) pose.bones.push_back(bone.setup);
    for (const Slot& slot : data.slots) pose.slots.push_back(slot.setup);
    return pose;
}

// Writes only the channels that the animation keys; the others keep what the pose already had.
void Pose::apply(const Animation& animation, float time) {
    for (const KeyedChannel& timeline : animation.timelines) {
        const float value = timeline.curve.at(time);
        switch (timeline.channel) {
            case Channel::Alpha: slots[timeline.target].alpha = value; break;
            // The cast drops any fraction, so a value between 1 and 2 still selects attachment 1.
            case Channel::Attachment: slots[timeline.target].attachment = static_cast<int>(value); break;
            default: bones[timeline.target][timeline.channel] = value;
        }
    }
}

std::vector<PlacedBone> placeBones(const SkeletonData& data, const Pose& pose, float scale) {
    std::vector<PlacedBone> placed;
    placed.reserve(data.bones.size());
    for (const Bone& bone : data.bones) {
        // The number of bones placed so far is also the index of the current one.
        const BonePose& own = pose.bones[placed.size()];
        const bool isRoot = bone.parent == kNoIndex;
        // A parent must stand before its children in the data, since its frame is read here. The
        // overall scale enters at the root and is inherited from there.
        const Transform parent = isRoot ? Transform{.a = scale, .d = scale} : placed[bone.parent].frame;
        // A joint moves with its parent's stretch: with the parent's pivot at y 0 and a stretch of
        // 2, a joint at y 10 moves to y 20.
        const Vec2 joint =
            isRoot ? bone.pivot
                   : stretchOf(data.bones[bone.parent], pose.bones[bone.parent]).apply(bone.pivot);
        const Transform frame =
            parent * about(bone.pivot, joint + Vec2{own[Channel::X], own[Channel::Y]}, own[Channel::Turn],
                           {own[Channel::ScaleX], own[Channel::ScaleY]});
        // Children inherit the frame, which leaves the stretch out, so a stretched bone moves its
        // children without stretching them. Pictures use the second transform, which includes it.
        placed.push_back({frame, frame * stretchOf(bone, own)});
    }
    return placed;
}

std::vector<Patch> patchesOf(const SkeletonData& data, const Pose& pose, float scale) {
    const std::vector<PlacedBone> bones = placeBones(data, pose, scale);
    std::vector<Patch> patches;
    for (std::size_t i = 0; i < data.slots.size(); ++i) {
        auto [attachment, alpha] = pose.slots[i];
        // Only the leader's own alpha is used; a leader of the leader has no effect.
        if (const int leader = data.slots[i].leader; leader != kNoIndex) alpha *= pose.slots[leader].alpha;
        if (attachment == kNoIndex || alpha <= 0) continue;
        // Alpha is capped after the product, so 1.5 under a leader at 0.5 gives 0.75, not 0.5.
        addPatches(patches, data.slots[i].attachments[attachment], data.slots[i].bone, bones,
                   std::min(alpha, 1.0f));
    }
    return patches;
}

Rect boundsOf(const std::vector<Patch>& patches) {
    std::vector<Vec2> corners;
    for (const Patch& patch : patches)
        corners.insert(corners.end(), patch.corners.begin(), patch.corners.end());
    return Rect::around(corners);
}

}  // namespace engine
