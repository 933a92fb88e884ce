#pragma once

#include <array>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// The shelf at the bottom of the spa: six pages of thumbnails between two arrows.
class SpaPanel {
public:
    enum class Turn { Prev = -1, Next = 1 };

    /// From an arrow's tap until the old page has left.
    static constexpr float kSlideOutTime = 0.3f;
    static constexpr float kSlideTime = 0.2f;

    void build(engine::Node* parent);

    [[nodiscard]] int page() const { return pageNo; }
    [[nodiscard]] engine::Vec2 fromWindow(engine::Vec2 point) const { return panelLayer->fromWindow(point); }
    [[nodiscard]] bool isArrowHit(Turn turn, engine::Vec2 point) const;

    /// Answers the arrow, slides the page out and makes its neighbour the page to show.
    void leavePage(Turn turn);
    void showPage(Turn turn);
    /// Ends all that `thumb` is doing. One that was still sliding in goes straight to its place.
    void bringToRest(engine::Sprite* thumb) const;

    engine::Sprite* soapThumb = nullptr;
    engine::Sprite* showerThumb = nullptr;
    engine::Sprite* towelThumb = nullptr;
    std::array<engine::Sprite*, 3> maskThumb{};
    std::array<engine::Sprite*, 3> brushThumb{};
    engine::Sprite* leftPadThumb = nullptr;
    engine::Sprite* rightPadThumb = nullptr;
    engine::Sprite* tweezerThumb = nullptr;
    engine::Sprite* pimpleThumb = nullptr;
    std::array<engine::Sprite*, 2> cucumberThumb{};
    engine::Sprite* steamerThumb = nullptr;

private:
    struct Place {
        engine::Sprite* thumb;
        float x;
    };
    using Page = std::vector<Place>;

    void addThumbnails();
    [[nodiscard]] engine::Sprite* addThumb(const std::string& picture, float y, int zOrder = 0);
    void layOutPages();
    void updateArrows();
    [[nodiscard]] const Page& shownPage() const { return pages[pageNo - 1]; }
    [[nodiscard]] engine::Sprite* arrow(Turn turn) const {
        return turn == Turn::Next ? nextArrow : prevArrow;
    }

    engine::Layer* panelLayer = nullptr;
    engine::Sprite* panelBg = nullptr;
    engine::Sprite* nextArrow = nullptr;
    engine::Sprite* prevArrow = nullptr;
    engine::Sprite* eyeDirtPlate = nullptr;
    engine::Sprite* cucumberPlate = nullptr;
    std::vector<Page> pages;
    int pageNo = 1;
};
