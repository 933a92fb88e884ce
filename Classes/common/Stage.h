#pragma once

#include <string>

#include "engine/scene/Sprite.h"

// Small words for building a set and reading its state.

/// A button's opacity says whether it answers.
inline constexpr int kActive = 255;
inline constexpr int kDisabled = 150;
/// Looks opaque, but marks a second state of a node; each scene says which.
inline constexpr int kMarked = 254;

inline constexpr engine::Vec2 kAnchorTopCentre{0.5f, 1};

/// A new sprite of `picture`, added to `parent`.
engine::Sprite* addSprite(engine::Node* parent, const std::string& picture, engine::Vec2 position,
                          int zOrder = 0);

/// One picture of a numbered family: `numbered("Thumb_{}.png", 3)`.
[[nodiscard]] std::string numbered(std::string_view pattern, int number);

[[nodiscard]] inline bool isActive(const engine::Node* button) {
    return button->opacity() == kActive;
}

inline void setActive(engine::Node* button, bool active) {
    button->setOpacity(active ? kActive : kDisabled);
}

/// A touch from where it went down to where it is now, in the space of the buttons it is tested on. A button
/// answers only a touch that went down on it and ends on it, whatever it crossed in between: a finger slid
/// onto it from elsewhere, or off it and lifted elsewhere, presses nothing.
struct Press {
    engine::Vec2 start;
    engine::Vec2 end;

    /// Its box as it stands now, for both ends.
    [[nodiscard]] bool isOn(const engine::Node* button) const {
        return button->contains(start) && button->contains(end);
    }
    /// Both ends inside `box`.
    [[nodiscard]] bool isWithin(const engine::Rect& box) const {
        return box.contains(start) && box.contains(end);
    }
};

/// The usual button test: under the finger, and not still animating from the last press.
[[nodiscard]] inline bool isHitWhileIdle(const engine::Node* button, engine::Vec2 point) {
    return button->contains(point) && button->isIdle();
}

[[nodiscard]] inline bool isHitWhileIdle(const engine::Node* button, const Press& press) {
    return press.isOn(button) && button->isIdle();
}

/// The test of an arrow: under the finger, and not dimmed.
[[nodiscard]] inline bool isHitWhileActive(const engine::Node* button, engine::Vec2 point) {
    return button->contains(point) && isActive(button);
}

[[nodiscard]] inline bool isHitWhileActive(const engine::Node* button, const Press& press) {
    return press.isOn(button) && isActive(button);
}
