/*
 * Declares the shelf that holds the tools' thumbnails and their pages. SpaTools and SpaSkinCare
 * work on the public thumbnail pointers, which stay null until build() has run.
 */
#pragma once

#include <array>

#include "Classes/common/PanelPages.h"
#include "engine/scene/Layer.h"

/// The shelf at the bottom of the spa: six pages of thumbnails between two arrows.
class SpaPanel {
public:
    void build(engine::Node* parent);

    // Thumbnails are placed in the panel layer's coordinates, so a window point must be converted
    // before it is tested against them.
    [[nodiscard]] engine::Vec2 fromWindow(engine::Vec2 point) const { return panelLayer->fromWindow(point); }

    PanelPages pages;
    engine::Sprite* soapThumb = nullptr;
    engine::Sprite* showerThumb = nullptr;
    engine::Sprite* towelThumb = nullptr;
    // maskThumb[i] is the bowl of brushThumb[i]; touching either one picks up that brush.
    std::array<engine::Sprite*, 3> maskThumb{};
    std::array<engine::Sprite*, 3> brushThumb{};
    engine::Sprite* leftPadThumb = nullptr;
    engine::Sprite* rightPadThumb = nullptr;
    engine::Sprite* tweezerThumb = nullptr;
    engine::Sprite* pimpleThumb = nullptr;
    std::array<engine::Sprite*, 2> cucumberThumb{};
    engine::Sprite* steamerThumb = nullptr;

private:
    void addThumbnails();
    [[nodiscard]] engine::Sprite* addThumb(const std::string& picture, float y, int zOrder = 0);
    [[nodiscard]] std::vector<PanelPages::Page> layOutPages() const;

    engine::Layer* panelLayer = nullptr;
    engine::Sprite* panelBg = nullptr;
    engine::Sprite* eyeDirtPlate = nullptr;
    engine::Sprite* cucumberPlate = nullptr;
};
