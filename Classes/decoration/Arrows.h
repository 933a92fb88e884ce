#pragma once

#include <optional>

#include "Classes/common/Stage.h"

enum class Turn { Prev, Next };

/// The Next and Prev arrows at the two ends of the bottom panel. A dimmed one turns no page.
class Arrows {
public:
    /// Adds them as they stand on a first page.
    void add(engine::Node* panel, int zOrder);

    /// The way that `press` turns the page, if it does. Neither answers while one of them animates.
    [[nodiscard]] std::optional<Turn> turnBy(const Press& press) const;
    [[nodiscard]] engine::Sprite* button(Turn turn) const {
        return turn == Turn::Next ? nextButton : prevButton;
    }

    /// Leaves only the arrow for `turn` active.
    void offerOnly(Turn turn);
    void setShown(bool shown);
    /// Hidden, and ready for a first page.
    void putAway();

private:
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* prevButton = nullptr;
};
