#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Sprite.h"

/// The pages of a bottom panel, which slide sideways between a Next and a Prev arrow. Points are the panel's.
class PanelPages {
public:
    enum class Turn { Prev = -1, Next = 1 };

    /// Where a sprite stands while its page is shown; it keeps its y. It may be on several pages.
    struct Place {
        engine::Sprite* sprite;
        float x;
    };
    using Page = std::vector<Place>;

    /// From an arrow's tap until the old page has left.
    static constexpr float kLeaveTime = 0.3f;
    static constexpr float kSlideTime = 0.2f;
    // Places outside the window.
    static constexpr float kLeftWing = -200;
    static constexpr float kRightWing = 1200;

    /// Adds the arrows to `panel`, which already holds the pages' sprites.
    void build(engine::Node* panel, std::vector<Page> allPages);

    /// Counts from 1.
    [[nodiscard]] int page() const { return pageNo; }
    /// The way that a tap on `point` turns the page, if it does.
    [[nodiscard]] std::optional<Turn> turnAt(engine::Vec2 point) const;

    /// Answers the arrow, slides the page out and makes its neighbour the page to show.
    void leave(Turn turn);
    /// Puts every page at `x`, and slides the page to show in from there.
    void enterFrom(float x);
    /// Ends all that `sprite` is doing. One that was still sliding in goes straight to its place.
    void bringToRest(engine::Sprite* sprite) const;

private:
    void dimArrowsAtEnds();
    [[nodiscard]] const Page& shownPage() const { return pages[pageNo - 1]; }

    engine::Sprite* nextArrow = nullptr;
    engine::Sprite* prevArrow = nullptr;
    std::vector<Page> pages;
    int pageNo = 1;
};
