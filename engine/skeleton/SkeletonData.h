#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/skeleton/Curve.h"

namespace engine {

/// What an animation can change: a bone's first six, a slot's last two.
enum class Channel { X, Y, Turn, ScaleX, ScaleY, Stretch, Alpha, Attachment };

inline constexpr std::array<std::string_view, 8> kChannelNames{"x",      "y",       "turn",  "scaleX",
                                                               "scaleY", "stretch", "alpha", "attachment"};
inline constexpr std::array<std::string_view, 3> kEasingNames{"step", "linear", "smooth"};
inline constexpr std::array kBoneChannels{Channel::X,      Channel::Y,      Channel::Turn,
                                          Channel::ScaleX, Channel::ScaleY, Channel::Stretch};

[[nodiscard]] constexpr std::string_view nameOf(Channel channel) {
    return kChannelNames[static_cast<std::size_t>(channel)];
}

[[nodiscard]] constexpr bool movesBone(Channel channel) {
    return channel < Channel::Alpha;
}

/// No parent, or no attachment.
inline constexpr int kNoIndex = -1;

/// How far a bone is from where it was drawn. It turns (clockwise) and scales about its pivot, and its
/// children with it. Stretch lengthens its own pictures and carries the children along unchanged.
struct BonePose {
    std::array<float, kBoneChannels.size()> values{0, 0, 0, 1, 1, 1};

    [[nodiscard]] float& operator[](Channel channel) { return values[static_cast<std::size_t>(channel)]; }
    [[nodiscard]] float operator[](Channel channel) const {
        return values[static_cast<std::size_t>(channel)];
    }
};

struct SlotPose {
    int attachment = kNoIndex;
    float alpha = 1;
};

/// Pivots and pictures all lie in one space, y up: that of the figure as it was drawn.
struct Bone {
    std::string name;
    /// Always an earlier bone.
    int parent = kNoIndex;
    Vec2 pivot;
    BonePose setup;
};

/// Makes a picture supple: on the way from `from` to `to` it is handed over to another bone.
struct Bend {
    int bone = 0;
    Vec2 from;
    Vec2 to;
};

struct Attachment {
    std::string name;
    /// Its picture's name in the atlas.
    std::string region;
    Rect box;
    std::vector<Bend> bends;
    /// The picture's part of the page, from 0 to 1 and from the top left.
    Rect texels;
};

struct Slot {
    std::string name;
    int bone = 0;
    std::vector<Attachment> attachments;
    SlotPose setup;
    /// An earlier slot that this one is shown and hidden with.
    int leader = kNoIndex;
};

struct KeyedChannel {
    /// A bone or a slot, as the channel implies.
    int target = 0;
    Channel channel = Channel::X;
    Curve curve;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<KeyedChannel> timelines;
};

struct SkeletonData {
    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Slot> slots;
    std::vector<Animation> animations;
    /// The file name of the atlas's one picture.
    std::string page;
};

/// The position of the bone, slot, attachment or animation of that name.
template <typename Named>
[[nodiscard]] std::optional<int> indexOf(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    if (found == items.end()) return std::nullopt;
    return static_cast<int>(found - items.begin());
}

}  // namespace engine
