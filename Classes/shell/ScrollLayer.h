#pragma once

#include <span>

#include "engine/scene/Layer.h"

/// A vertical pager. Its pages are stacked a page height apart, and it shows one by moving itself.
/// Pages count from 1; `currentScreen` holds the one shown.
class ScrollLayer final : public engine::Layer {
public:
    using Pages = std::span<engine::Node* const>;

    /// A page is the window's height less `offset`; every page is shown at (`x`, `y`).
    [[nodiscard]] static ScrollLayer* create(Pages pages, int offset, float x, float y) {
        return engine::makeInitialised<ScrollLayer>(pages, offset, x, y);
    }
    bool init(Pages pages, int offset, float x, float y);

    /// The x at which a pager is out of sight.
    [[nodiscard]] static float parkingX();

    /// Shows that page at the next step, also when the pager was parked.
    void setToPage(int page);
    /// After `wait`, slides out to the right at that page's height.
    void moveToBack(int page, float wait, float duration);
    /// Runs after every change of page. No pager of the game has an indicator.
    void changePageIndicator() {}

private:
    using Layer::init;

    [[nodiscard]] float heightShowing(int page) const {
        return static_cast<float>((1 - page) * scrollHeight);
    }

    int scrollHeight = 0;
};
