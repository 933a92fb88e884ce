#pragma once

#include "Classes/common/PanelPages.h"
#include "engine/scene/Layer.h"

/// The makeup level's bottom panel: five pages of category icons, three of which are also painting tools.
/// Points are in its own coordinates.
class CategoryPanel final : public engine::Layer {
public:
    using Part = engine::Sprite* CategoryPanel::*;

    [[nodiscard]] static CategoryPanel* create() { return engine::make<CategoryPanel>(); }
    CategoryPanel();

    /// The category, other than `open`, whose icon is at `point`; 0 when there is none.
    [[nodiscard]] int categoryAt(engine::Vec2 point, int open) const;
    void pulseIcons(int category);

    /// Slides the panel out of view, or back.
    void toggle();
    [[nodiscard]] bool isHidden() const { return panelHidden; }

    PanelPages pages;
    engine::Sprite* blushBrush = nullptr;
    engine::Sprite* eyeShadowBrush = nullptr;
    engine::Sprite* lipstick = nullptr;

private:
    struct Icon;
    static const Icon kIcons[];

    void addIcons();
    void addToolShadows();

    engine::Sprite* panelBg = nullptr;
    engine::Sprite* iconHair = nullptr;
    engine::Sprite* iconEyeBall = nullptr;
    engine::Sprite* eyeLashBox = nullptr;
    engine::Sprite* eyeLashPen = nullptr;
    engine::Sprite* eyeShadowBox = nullptr;
    engine::Sprite* iconEyeBrow = nullptr;
    engine::Sprite* iconEyeLiner = nullptr;
    engine::Sprite* blushBox = nullptr;
    engine::Sprite* iconNoseRing = nullptr;
    engine::Sprite* iconTikka = nullptr;
    engine::Sprite* iconEarring = nullptr;
    engine::Sprite* iconNecklace = nullptr;
    engine::Sprite* iconBindi = nullptr;
    bool panelHidden = false;
};
