/*
 * Moves a timed action forward and reports the time it did not need.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

TimeLeft IntervalAction::advance(ActionRun& /*run*/, double seconds) {
    elapsed_ += seconds;
    // A zero duration ends at once here, before the division.
    if (elapsed_ + kTimeTolerance < duration_) {
        update(static_cast<float>(std::max(elapsed_, 0.0) / duration_));
        return std::nullopt;
    }
    update(1);
    return elapsed_ - duration_;
}

}  // namespace engine
