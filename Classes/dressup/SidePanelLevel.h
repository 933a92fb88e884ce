#pragma once

#include <map>
#include <set>

#include "Classes/dressup/Shelf.h"
#include "Classes/shell/LevelLayer.h"
#include "Classes/shell/ScrollLayer.h"

/// A level in which the player picks items from the panel on the right edge, which has a pager for each
/// category. It is complete when something of every kind has been applied.
class SidePanelLevel : public LevelLayer {
protected:
    static constexpr int kNoCategory = 0;
    static constexpr int kPanelZ = 10;
    static constexpr float kPageTurnTime = 0.3f;

    void addSidePanel(float y);
    void addPageArrows(float prevY, float nextY);
    /// Adds the next category, counting from 1. A page is the window's height less `offset`.
    void addPager(const Shelf& shelf, int offset);

    /// Opens `category` at its first page.
    void SetScroll();
    void closeSidePanel();
    /// Switches touch off for that long.
    void holdTouchFor(float seconds);

    /// Starts a page turn and returns true if `endPress()` presses an active page arrow.
    bool tapPageArrow();
    [[nodiscard]] bool arePageArrowsIdle() const {
        return pageNextArrow->isIdle() && pagePrevArrow->isIdle();
    }

    /// Chooses the thumbnail under the finger, if any; touch is then off until its stars have landed.
    void tapThumbnail(const engine::Touch& touch);
    [[nodiscard]] int selectedKind() const { return selectedTag / kTagsPerKind; }
    [[nodiscard]] int selectedItem() const { return selectedTag % kTagsPerKind; }

    /// Where the stars fly from the selected thumbnail.
    [[nodiscard]] virtual std::vector<engine::Vec2> starTargets() const = 0;
    /// Runs when the stars have landed, and ends with the scene's test for completion.
    virtual void applySelectedItem() = 0;
    void completeOnceAllApplied();

    int category = 1;
    engine::Vec2 endPoint;  ///< Where the latest touch ended, in this layer's coordinates.
    /// That touch, from where it went down to `endPoint`.
    [[nodiscard]] Press endPress() const { return {touchStart, endPoint}; }

private:
    void turnPage(engine::Sprite* arrow, engine::Sprite* otherArrow, void (SidePanelLevel::*arrive)());
    void SetNext() { showPage(currentScreen + 1); }
    void SetBack() { showPage(currentScreen - 1); }
    void showPage(int page);
    void resetSidePanel(bool open);

    void select(engine::Node& thumbnail);
    void SetObject();

    engine::Sprite* sidePanel = nullptr;
    engine::Sprite* pagePrevArrow = nullptr;
    engine::Sprite* pageNextArrow = nullptr;
    std::map<int, ScrollLayer*> pagers;                    ///< By category.
    std::map<int, std::vector<engine::Node*>> pageLayers;  ///< By category.

    int selectedTag = 0;
    std::set<int> applied;  ///< The kinds applied in this visit.
    bool levelDone = false;
};
