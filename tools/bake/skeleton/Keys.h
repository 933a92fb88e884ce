#pragma once

#include <functional>
#include <string_view>

#include "engine/skeleton/Curve.h"

namespace bake {

/// How a motion's own cycle lies within its animation.
struct Timing {
    double seconds = 1;
    double cycles = 1;
    double lag = 0;

    /// That of a motion which repeats within each of this one's cycles, late by a fraction of its own.
    [[nodiscard]] Timing nested(double repeats, double late) const {
        return {seconds, cycles * repeats, lag * repeats + late};
    }
    [[nodiscard]] double period() const { return seconds / cycles; }
};

/// A value over an animation. "0 10 4" spreads values evenly round the cycle and back to the first;
/// "0:0 1.3:40 2:0" gives each its second of the cycle.
class Keys {
public:
    using ValueOf = std::function<double(std::string_view)>;

    Keys(std::string_view text, const Timing& timing, engine::Easing easing, const ValueOf& valueOf);
    Keys(std::string_view text, const Timing& timing, engine::Easing easing = engine::Easing::Smooth);

    [[nodiscard]] float at(float seconds) const;

private:
    void closeLoop();

    Timing timing_;
    engine::Curve curve_;
};

}  // namespace bake
