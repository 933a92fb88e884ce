/*
 * Draws the left part of a picture in proportion to a percentage, and supplies a tween that moves
 * that percentage.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

namespace engine {

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, kFull);
}

void ProgressTimer::draw(Renderer& renderer, const Transform& transform) {
    drawLeftPart(renderer, transform, percentage_ / kFull);
}

Tween progressTo(float duration, float percentage) {
    return {duration, [percentage](Node& node) {
                // Throws std::bad_cast when run on another kind of node.
                auto& bar = dynamic_cast<ProgressTimer&>(node);
                // The start is read when the tween is given its node, not when progressTo is
                // called.
                return [&bar, percentage, from = bar.percentage()](float t) {
                    bar.setPercentage(std::lerp(from, percentage, t));
                };
            }};
}

}  // namespace engine
