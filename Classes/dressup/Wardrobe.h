#pragma once

#include "Classes/common/BrideFigure.h"
#include "Classes/dressup/SidePanelLevel.h"

/// A dressing room: the bride at full length, between a column of category tabs and the side panel.
/// The column shows one of two groups of tabs at a time.
class Wardrobe : public SidePanelLevel {
public:
    enum Kind { Hair = kHairKind, Bindi, Tikka, Earring, NoseRing, Necklace, Dress, SecondDress, Latkan };

    struct Category {
        const char* tab;
        int* look;
        BrideFigure::Part part;
        Shelf shelf;
    };

    struct TabColumn {
        int firstGroupSize;
        float firstGroupY;  ///< Of its top tab.
        float secondGroupY;
        float prevArrowY;
        float nextArrowY;
        int zOrder;
    };

    // Both dressing rooms space their thumbnails alike.
    static constexpr Spacing kHairSpacing{{130, -20}, {280, -20}};
    static constexpr Spacing kTikkaSpacing{{120}, {200}};
    static constexpr Spacing kEarringSpacing{{160, 5}, {240, 5}};
    static constexpr Spacing kNoseRingSpacing{{120}, {180}};
    static constexpr Spacing kNecklaceSpacing{{.y = 180, .gap = 10, .shiftX = 5}, {240}};

protected:
    void addRoom(const std::string& picture);
    /// The tabs and the side panel, with the first category open. `offered` must outlive the scene.
    void addWardrobe(std::span<const Category> offered, const TabColumn& column);
    void addBride(BrideFigure::Occasion occasion);

    /// Tries the arrows, the thumbnails and the tabs at the end of a touch.
    void tapWardrobe(const engine::Touch& touch);
    void applySelectedItem() override;

    BrideFigure* modelLayer = nullptr;

private:
    void addTabs(const TabColumn& column);
    void swapTabGroups(engine::Sprite* arrow, engine::Sprite* otherArrow);
    void tapTab();
    void dimOpenTab();
    void Levelcomplet() { completeOnceAllApplied(); }

    [[nodiscard]] const Category& selectedCategory() const;
    [[nodiscard]] engine::Vec2 selectedTarget() const;
    [[nodiscard]] std::vector<engine::Vec2> starTargets() const override { return {selectedTarget()}; }

    std::span<const Category> categories;
    int firstGroupSize = 0;
    float sparkleYOffset = 0;

    engine::Sprite* background = nullptr;
    std::map<int, engine::Sprite*> tabs;  ///< By category.
    engine::Sprite* tabNextArrow = nullptr;
    engine::Sprite* tabPrevArrow = nullptr;
};
