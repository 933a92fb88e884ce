/*
 * Makes the tweens and instant actions. A factory captures only the targets; when the tween
 * starts, its begin function reads the node and returns an update holding that starting state,
 * which then receives the progress, eased if asked. Each start therefore begins afresh, as
 * repeating needs. The updates hold the node by reference, so it must outlive them.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// Gives the customary overshoot of a tenth.
constexpr float kOvershoot = 1.70158f;
// `easeBackInOut` halves each curve, so the dip has to be about 0.2 to come out as a tenth.
constexpr float kOvershootBothWays = kOvershoot * 1.525f;

// Runs from 0 to 1 but dips below 0 first: with `kOvershoot`, t = 0.5 gives about -0.088.
float drawBack(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// Moves the node along a path given as offsets from wherever it would otherwise be.
Tween travel(float duration, const std::function<Vec2(float)>& offsetAt) {
    return {duration, [offsetAt](Node& node) {
                return [&node, offsetAt, reached = Vec2{}](float t) mutable {
                    const Vec2 offset = offsetAt(t);
                    // Only the change since the last update is applied, so several such tweens add
                    // up. For a distance of 100, going from t = 0.25 to 0.5 shifts by 25.
                    node.shift(offset - std::exchange(reached, offset));
                };
            }};
}

Action instantly(const std::function<void(Node&)>& change) {
    // The change waits for the update; starting the action does nothing to the node yet.
    return Tween(0, [change](Node& node) { return [&node, change](float) { change(node); }; });
}

}  // namespace

Tween Tween::eased(Easing easing) const {
    Tween copy = *this;
    copy.easing_ = easing;
    return copy;
}

void Tween::start(Node& target) {
    IntervalAction::start(target);
    update_ = begin_(target);
}

void Tween::update(float progress) {
    // The end skips the easing, so rounding in the curve cannot leave the node beside its target.
    update_(easing_ && progress < 1 ? easing_(progress) : progress);
}

Tween moveTo(float duration, Vec2 position) {
    return {duration, [position](Node& node) {
                return [&node, position, from = node.position(), shiftBefore = node.totalShift()](float t) {
                    // Shifts made since the start are added on top, so a jump can run during the
                    // move. Halfway from 0 to 100, with 10 shifted meanwhile, the node stands at
                    // 60.
                    node.setPosition(lerp(from, position, t) + (node.totalShift() - shiftBefore));
                };
            }};
}

Tween scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Tween scaleTo(float duration, float scaleX, float scaleY) {
    return {duration, [to = Vec2{scaleX, scaleY}](Node& node) {
                return [&node, to, from = Vec2{node.scaleX(), node.scaleY()}](float t) {
                    const Vec2 scale = lerp(from, to, t);
                    node.setScale(scale.x, scale.y);
                };
            }};
}

Tween rotateTo(float duration, float angle) {
    return {duration, [angle](Node& node) {
                return [&node, angle, from = node.rotation()](float t) {
                    node.setRotation(std::lerp(from, angle, t));
                };
            }};
}

Tween fadeTo(float duration, std::uint8_t opacity) {
    return {duration, [opacity](Node& node) {
                return [&node, opacity, from = node.opacity()](float t) {
                    // An eased tween can overshoot: from 0 to 255, t = 1.04 gives 265. As an int
                    // this reaches `setOpacity` without wrapping round.
                    node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, t))));
                };
            }};
}

Tween moveBy(float duration, Vec2 distance) {
    return travel(duration, [distance](float t) { return distance * t; });
}

Tween jumpBy(float duration, Vec2 distance, float height, int jumps) {
    return travel(duration, [=](float t) {
        // `hop` is the progress within the current jump. With 2 jumps, t = 0.25 gives 0.5, the
        // full height, and t = 0.5 gives 0, back on the ground.
        const float hop = std::fmod(t * static_cast<float>(jumps), 1.0f);
        return distance * t + Vec2{0, 4 * height * hop * (1 - hop)};
    });
}

Tween rotateBy(float duration, float angle) {
    return {duration, [angle](Node& node) {
                // Whole turns are dropped, so that an endless spin keeps its precision.
                return [&node, angle, from = std::fmod(node.rotation(), kFullTurn)](float t) {
                    node.setRotation(from + angle * t);
                };
            }};
}

Tween easeBackIn(const Tween& tween) {
    return tween.eased([](float t) { return drawBack(t, kOvershoot); });
}

Tween easeBackOut(const Tween& tween) {
    // The draw-back curve turned round in both time and value, so it passes 1 and then settles.
    return tween.eased([](float t) { return 1 - drawBack(1 - t, kOvershoot); });
}

Tween easeBackInOut(const Tween& tween) {
    return tween.eased([](float t) {
        // Both halves give 0.5 in the middle, so they join without a jump.
        return t < 0.5f ? drawBack(2 * t, kOvershootBothWays) / 2
                        : 1 - drawBack(2 - 2 * t, kOvershootBothWays) / 2;
    });
}

Tween animate(float secondsPerFrame, const std::vector<std::string>& pictures) {
    std::vector<TexturePtr> frames;
    // Fetched when the action is made, so playing it looks up no textures.
    for (const std::string& picture : pictures) frames.push_back(director().textures().get(picture));
    const auto count = static_cast<float>(frames.size());
    return {secondsPerFrame * count, [frames, count](Node& node) {
                // Throws `std::bad_cast` at the start if the node is not a sprite.
                return [&sprite = dynamic_cast<Sprite&>(node), frames, count](float t) {
                    // With 4 frames, t = 0.5 shows index 2; t = 1 would give 4, and the cap keeps
                    // it at 3.
                    sprite.setPicture(frames[static_cast<std::size_t>(std::min(t * count, count - 1))]);
                };
            }};
}

Action delay(float duration) {
    return IntervalAction(duration);
}

Action show() {
    return instantly([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instantly([](Node& node) { node.setVisible(false); });
}

Action call(std::function<void()> function) {
    // The function is kept after it runs, so a repeated action can call it every round; whatever
    // it refers to must live that long.
    return instantly([function = std::move(function)](Node&) { function(); });
}

}  // namespace engine
