/*
 * Turns a written list of keys into a curve over one cycle, with times held as phases, and samples
 * that curve at any second of the animation. Phases come from dividing by the timing's period both
 * when building and when sampling, so the object keeps its own copy of the timing.
 */
#include "tools/bake/skeleton/Keys.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/bake/core/Error.h"
#include "tools/bake/core/Text.h"

namespace bake {
namespace {

/// Keeps a frame that falls on a key from landing just before it.
constexpr double kNudge = 1e-5;

}  // namespace

Keys::Keys(std::string_view text, const Timing& timing, engine::Easing easing, const ValueOf& valueOf)
    : timing_(timing), curve_{.easing = easing} {
    const auto words = split(text);
    if (words.empty()) fail("a list of keys is empty");
    const bool timed = text.find(':') != std::string::npos;
    for (const std::string_view word : words) {
        const auto colon = word.find(':');
        if (timed && colon == std::string::npos) fail("every key of \"{}\" needs its time", text);
        // With 4 seconds and 2 cycles the period is 2, so "0.5:10" lands at phase 0.25. Three
        // untimed values land at 0, 1/3 and 2/3.
        const double phase = timed ? toNumber(word.substr(0, colon)) / timing.period()
                                   : static_cast<double>(curve_.keys.size()) / words.size();
        curve_.keys.emplace_back(phase, valueOf(timed ? word.substr(colon + 1) : word));
    }
    if (!std::ranges::is_sorted(curve_.keys, {}, &engine::CurveKey::time))
        fail("\"{}\" is out of order", text);
    if (!timed) closeLoop();
}

Keys::Keys(std::string_view text, const Timing& timing, engine::Easing easing)
    : Keys(text, timing, easing, toNumber) {}

/// With the cycles before and after in place, the curve keeps its speed across the join.
void Keys::closeLoop() {
    const auto cycle = std::exchange(curve_.keys, {});
    // Rising shifts keep the keys in order of time without another sort.
    for (const float shift : {-1.0f, 0.0f, 1.0f, 2.0f}) {
        for (const auto& [time, value] : cycle) curve_.keys.push_back({time + shift, value});
    }
}

float Keys::at(float seconds) const {
    const double phase =
        seconds / timing_.period() - timing_.lag + (seconds < timing_.seconds ? kNudge : -kNudge);
    // Taking off the floor wraps phases that a lag makes negative: -0.25 reads as 0.75.
    return curve_.at(static_cast<float>(phase - std::floor(phase)));
}

}  // namespace bake
