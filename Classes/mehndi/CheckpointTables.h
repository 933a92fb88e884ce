#pragma once

#include <span>

#include "engine/math/Geometry.h"

// Where the hidden checkpoints lie, in the order in which a tool finds them.

extern const std::span<const engine::Vec2> kHandCheckpoints;
extern const std::span<const engine::Vec2> kLegCheckpoints;
extern const std::span<const engine::Vec2> kHaldiCheckpoints;

/// A checkpoint is the brush's picture at this scale.
inline constexpr float kCheckpointScale = 0.2f;
