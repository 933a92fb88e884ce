#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// The makeup level's bottom panel: five pages of category icons, three of which are also painting tools.
/// Its taps take a point in its own coordinates.
class CategoryPanel final : public engine::Layer {
public:
    /// From an arrow's tap until the next page is in place.
    static constexpr float kTurnTime = 0.5f;

    using Part = engine::Sprite* CategoryPanel::*;

    [[nodiscard]] static CategoryPanel* create() { return engine::make<CategoryPanel>(); }
    CategoryPanel();

    /// Starts a page turn and returns true if an active arrow is at `point`.
    bool tapArrow(engine::Vec2 point);
    /// The category, other than `open`, whose icon is at `point`; 0 when there is none.
    [[nodiscard]] int categoryAt(engine::Vec2 point, int open) const;
    void pulseIcons(int category);

    /// Slides the panel out of view, or back.
    void toggle();
    [[nodiscard]] bool isHidden() const { return panelHidden; }

    engine::Sprite* blushBrush = nullptr;
    engine::Sprite* eyeShadowBrush = nullptr;
    engine::Sprite* lipstick = nullptr;

private:
    struct Icon {
        int page;
        int category;
        float homeX;
        engine::Sprite* sprite;
    };

    void addIcons();
    void addToolShadows();
    void turnPage(engine::Sprite* arrow, int step);
    void Next_Tap();
    void Prev_Tap();
    void slidePageIn(float fromX);

    std::vector<Icon> icons;
    engine::Sprite* panelBg = nullptr;
    engine::Sprite* nextArrow = nullptr;
    engine::Sprite* prevArrow = nullptr;
    int pageNo = 1;
    bool panelHidden = false;
};
