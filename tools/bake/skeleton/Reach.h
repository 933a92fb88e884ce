#pragma once

#include <optional>

#include "engine/skeleton/Pose.h"

namespace bake {

/// Brings a wrist or an ankle to a point by turning the two bones above it.
struct Reach {
    int bone = 0;
    /// The bone that carries the point.
    int carrier = 0;
    engine::Vec2 point;
    /// How the hand or foot is turned against the carrier; with none it follows the limb.
    std::optional<float> turn;
    /// The way the middle joint goes: 1 as an arm on the picture's left bends outwards, -1 the other way.
    /// Nearer 0 it points at the viewer, and the limb is foreshortened.
    float bend = 1;

    /// Moves the pose that much of the way, from 0 to 1.
    void apply(const engine::SkeletonData& data, engine::Pose& pose, float share) const;
};

}  // namespace bake
