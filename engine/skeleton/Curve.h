#pragma once

#include <vector>

namespace engine {

/// How a value travels from one key to the next.
enum class Easing {
    Step,
    Linear,
    /// Flows through the keys, slows to a stop where it turns back or ends, and never overshoots.
    Smooth,
};

struct CurveKey {
    float time = 0;
    float value = 0;
};

/// A value over time: at least one key, in order of time.
struct Curve {
    Easing easing = Easing::Linear;
    std::vector<CurveKey> keys;

    /// The first and last values hold outside the keys.
    [[nodiscard]] float at(float time) const;
};

}  // namespace engine
