#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/math/Geometry.h"

/// The actions that scenes are written in.
/// Durations are seconds and come first; angles are degrees, clockwise.
namespace engine {

/// Changes something about a node over time.
class Tween final : public IntervalAction {
public:
    using Update = std::function<void(float progress)>;
    /// Reads the node's starting state and returns what to do at each step.
    using Begin = std::function<Update(Node&)>;
    using Easing = float (*)(float progress);

    Tween(float duration, Begin begin) : IntervalAction(duration), begin_(std::move(begin)) {}

    [[nodiscard]] Tween eased(Easing easing) const;
    void start(Node& target) override;

private:
    void update(float progress) override;

    Begin begin_;
    Update update_;
    Easing easing_ = nullptr;
};

// A "to" action reads its start when it starts and ends exactly on its target; of two, the later wins.
[[nodiscard]] Tween moveTo(float duration, Vec2 position);
[[nodiscard]] Tween scaleTo(float duration, float scale);
[[nodiscard]] Tween scaleTo(float duration, float scaleX, float scaleY);
[[nodiscard]] Tween rotateTo(float duration, float angle);
[[nodiscard]] Tween fadeTo(float duration, std::uint8_t opacity);

// A "by" action adds to whatever else is moving the node.
[[nodiscard]] Tween moveBy(float duration, Vec2 distance);
[[nodiscard]] Tween jumpBy(float duration, Vec2 distance, float height, int jumps);
[[nodiscard]] Tween rotateBy(float duration, float angle);

// These draw back before they set off, overshoot before they settle, or both.
[[nodiscard]] Tween easeBackIn(const Tween& tween);
[[nodiscard]] Tween easeBackOut(const Tween& tween);
[[nodiscard]] Tween easeBackInOut(const Tween& tween);

/// Shows the pictures on a sprite in turn, and leaves the last one.
[[nodiscard]] Tween animate(float secondsPerFrame, const std::vector<std::string>& pictures);

[[nodiscard]] Action delay(float duration);

// These take no time, and happen at the next step.
[[nodiscard]] Action show();
[[nodiscard]] Action hide();
[[nodiscard]] Action call(std::function<void()> function);

/// One after the other.
[[nodiscard]] Action sequence(std::vector<Action> steps);
/// All at once; as long as the longest.
[[nodiscard]] Action spawn(std::vector<Action> parts);
[[nodiscard]] Action repeat(std::uint64_t times, Action action);

template <std::convertible_to<Action>... Steps>
[[nodiscard]] Action sequence(Steps... steps) {
    return sequence(std::vector<Action>{std::move(steps)...});
}

template <std::convertible_to<Action>... Parts>
[[nodiscard]] Action spawn(Parts... parts) {
    return spawn(std::vector<Action>{std::move(parts)...});
}

/// The steps in sequence, over and over.
template <std::convertible_to<Action>... Steps>
[[nodiscard]] Action repeatForever(Steps... steps) {
    return repeat(UINT64_MAX, sequence(std::move(steps)...));
}

}  // namespace engine
