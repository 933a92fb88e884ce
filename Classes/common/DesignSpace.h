#pragma once

#include "Classes/common/LookState.h"
#include "engine/scene/Director.h"

// Scenes are laid out in design units, 768 by 1024. The launch stretches exactly that many window points over
// the screen, so a design unit is a window point on every device and no position needs a factor.
//
// On a tall screen that stretch would make everything thin. Most scenes undo it by squeezing their layer,
// which brings more of the layer into view above and below.

inline constexpr float kDesignShortSide = 768;
inline constexpr float kDesignLongSide = 1024;

inline constexpr float kTallLayerSqueeze = 0.75f;
inline constexpr float kTallBackgroundStretch = 1.35f;

[[nodiscard]] inline engine::Size windowSize() {
    return engine::director().windowSize();
}

[[nodiscard]] inline engine::Vec2 windowCentre() {
    return windowSize().centre();
}

/// `point`, moved up to stay near the top edge of a tall screen.
[[nodiscard]] inline engine::Vec2 nearTop(engine::Vec2 point) {
    return {point.x, point.y + static_cast<float>(iphone5_Pos)};
}

/// `point`, moved down to stay near the bottom edge of a tall screen.
[[nodiscard]] inline engine::Vec2 nearBottom(engine::Vec2 point) {
    return {point.x, point.y - static_cast<float>(iphone5_Pos)};
}
