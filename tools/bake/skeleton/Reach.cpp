/*
 * Solves a limb of two bones in closed form and blends the answer into a pose. The work is done in
 * the frame of the bone above the limb: the target is brought there from the carrier, drawn in if
 * too far, and the middle joint found from the lengths as drawn. Turns and stretches are then
 * written as shares of the way from the present pose.
 */
#include "tools/bake/skeleton/Reach.h"

namespace bake {
namespace {

using engine::Channel;
using engine::kFullTurn;
using engine::Vec2;

/// A limb may grow this much rather than fall short.
constexpr float kGive = 1.05f;

/// Clockwise degrees, the short way round.
float turnBetween(Vec2 from, Vec2 to) {
    return std::remainder(engine::degrees(from.angle() - to.angle()), kFullTurn);
}

/// Where the middle joint lies when the limb's end is at `span` from its root.
Vec2 middleJoint(Vec2 span, float upper, float lower, float bend) {
    const float distance = span.length();
    if (distance >= upper + lower) return span * (upper / (upper + lower));
    // With lengths 3 and 4 and a distance of 5, the joint lies 1.8 along and, at full bend, 2.4
    // aside. The clamp keeps the root real when the target is too near for both lengths.
    const float along =
        std::clamp((upper * upper - lower * lower + distance * distance) / (2 * distance), -upper, upper);
    const float aside = bend * std::sqrt(upper * upper - along * along);
    return (span * along + Vec2{span.y, -span.x} * aside) / distance;
}

void blend(engine::BonePose& bone, Channel channel, float value, float share) {
    bone[channel] = std::lerp(bone[channel], value, share);
}

}  // namespace

void Reach::apply(const engine::SkeletonData& data, engine::Pose& pose, float share) const {
    const int lower = data.bones[bone].parent;
    const int upper = data.bones[lower].parent;
    const auto placed = engine::placeBones(data, pose);
    const auto toBase = placed[data.bones[upper].parent].frame.inverse();
    const auto fromCarrier = toBase * placed[carrier].frame;

    const Vec2 upperDrawn = data.bones[lower].pivot - data.bones[upper].pivot;
    const Vec2 lowerDrawn = data.bones[bone].pivot - data.bones[lower].pivot;
    Vec2 span = fromCarrier.apply(point) - (toBase * placed[upper].frame).apply(data.bones[upper].pivot);
    if (span.length() == 0) return;
    // Lengths 3 and 2 reach 5.25 at most; a target at 6 is drawn in to that, and both bones
    // stretch by 1.05.
    span = span * std::min(1.0f, kGive * (upperDrawn.length() + lowerDrawn.length()) / span.length());
    const Vec2 middle = middleJoint(span, upperDrawn.length(), lowerDrawn.length(), bend);

    const float upperTurn = turnBetween(upperDrawn, middle);
    // The lower bone inherits the upper one's turn, so that is taken off.
    const float lowerTurn = std::remainder(turnBetween(lowerDrawn, span - middle) - upperTurn, kFullTurn);
    blend(pose.bones[upper], Channel::Turn, upperTurn, share);
    blend(pose.bones[lower], Channel::Turn, lowerTurn, share);
    blend(pose.bones[upper], Channel::Stretch, middle.length() / upperDrawn.length(), share);
    blend(pose.bones[lower], Channel::Stretch, middle.distanceTo(span) / lowerDrawn.length(), share);
    if (!turn) return;
    const float endTurn = *turn + turnBetween({0, 1}, {fromCarrier.c, fromCarrier.d}) - upperTurn - lowerTurn;
    blend(pose.bones[bone], Channel::Turn, std::remainder(endTurn, kFullTurn), share);
}

}  // namespace bake
