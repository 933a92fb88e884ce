#pragma once

#include "Classes/common/LookState.h"
#include "engine/scene/Director.h"

// Scenes are laid out in design units, 768 by 1024. The launch stretches exactly that many window points over
// the picture, so a design unit is a window point on every device and no position needs a factor.
//
// On a tall screen the picture is 9:16, and that stretch would make everything thin. Most scenes undo it by
// squeezing their layer, which brings more of the layer into view above and below. Elsewhere it is 3:4. The
// picture keeps its shape on every screen, between bars, so that nothing is ever drawn out of shape.

inline constexpr float kDesignShortSide = 768;
inline constexpr float kDesignLongSide = 1024;

inline constexpr float kTallLayerSqueeze = 0.75f;
inline constexpr float kTallBackgroundStretch = 1.35f;

/// Around the picture where the screen has another shape: the deep plum of the frames' shadows.
inline constexpr engine::Color kBarColour = engine::Color::hex(0x2b1120);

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
