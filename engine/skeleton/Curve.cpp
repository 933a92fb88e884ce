/*
 * Finds a curve's value at a time by locating the keys on either side and easing between them.
 * Smooth curves also take a speed at each key from its neighbours, so that adjoining spans meet
 * without a jerk.
 */
#include "engine/skeleton/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Geometry.h"

namespace engine {
namespace {

float slope(CurveKey from, CurveKey to) {
    // Two keys at one time count as flat, which avoids dividing by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The harmonic mean of the slopes on either side is the speed that cannot overshoot.
float speedAt(const std::vector<CurveKey>& keys, std::size_t index) {
    if (index == 0 || index + 1 == keys.size()) return 0;
    const float before = slope(keys[index - 1], keys[index]);
    const float after = slope(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 1.5. A flat side or a change of direction gives 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::at(float time) const {
    // This is the first key strictly later than the time, so the span below is above zero, and of
    // several keys at one time the last one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    if (next == keys.begin()) return next->value;
    const CurveKey from = *(next - 1);
    if (next == keys.end() || easing == Easing::Step) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    if (easing == Easing::Linear) return std::lerp(from.value, next->value, t);

    const auto index = static_cast<std::size_t>(next - keys.begin());
    // The added term is zero at both keys, so it leaves their values alone. It only gives the
    // curve its speed there, where smoothstep by itself would be at rest.
    const float carried = (1 - t) * speedAt(keys, index - 1) - t * speedAt(keys, index);
    return std::lerp(from.value, next->value, smoothstep(t)) + span * t * (1 - t) * carried;
}

}  // namespace engine
