#pragma once

#include <span>
#include <vector>

#include "Classes/decoration/Arrows.h"
#include "Classes/decoration/ThumbPage.h"
#include "Classes/shell/LevelLayer.h"

/// What the mandap and the invitation share: a bottom panel of category buttons, each of which opens a row of
/// thumbnails, and a goal of using every category once. Categories and positions in a row count from 1, slots
/// from 0. Things on the panel are hidden by a scale of 0, which also keeps taps off them.
class DecorationLevel : public LevelLayer {
protected:
    static constexpr int kNoCategory = 0;
    /// A thumbnail's tag is this times its category, plus its item number.
    static constexpr int kTagsPerCategory = 100;

    /// From a tap on a button until it acts, just after its pulse.
    static constexpr float kButtonDelay = 0.42f;
    /// From a tap on a thumbnail until its item is applied.
    static constexpr float kApplyDelay = 0.3f;

    static constexpr float kPanelY = 10;
    static constexpr float kButtonY = 144;
    static constexpr float kThumbParkY = 134;
    // Where things wait outside the window.
    static constexpr float kLeftWing = -100;
    static constexpr float kRightWing = 1000;

    static constexpr int kArrowZ = 15;
    static constexpr int kButtonZ = 20;

    struct Category {
        std::vector<engine::Sprite*> thumbs;
        std::vector<engine::Vec2> thumbSlots;
    };

    void addSettingsAndMusic();
    void addPanel(float y, int zOrder);
    /// Also flies in the four that there is room for.
    void addCategoryButtons(std::string_view pictures, int count);
    void addThumb(int number, const std::string& picture, int item, float y, int zOrder);
    /// A slot for each sprite: the first at `start`, the next one that sprite's width and `gap` further on.
    [[nodiscard]] static std::vector<engine::Vec2> slotsFor(std::span<engine::Sprite* const> sprites,
                                                            engine::Vec2 start, float gap);

    /// Notes where `touch` is on the panel, and its press there, for the handler now running.
    void notePanelTouch(const engine::Touch& touch);

    /// Switches touch off until further notice and plays the tap.
    void acceptTap();
    void pressCategory(int number);
    /// False when the tap is not for the close button.
    bool pressCloseButton();
    /// Makes the thumbnail under the tap `selectedTag`; false when there is none.
    bool pressThumb();

    void showCategoryButtons(bool shown);
    /// Slides the page's thumbnails in one by one, and switches touch on when they are in. Returns how long
    /// that takes.
    float bringIn(const ThumbPage& page, bool withBounce = false);
    static void growIn(engine::Node* button, float wait, float duration);
    /// Parks the open row and returns to the category buttons.
    void closeRow();

    static void slide(engine::Node* node, float wait, engine::Vec2 to);
    static void slideAway(engine::Node* node, float wait, float x);

    [[nodiscard]] Category& category(int number) { return categories.at(number - 1); }
    [[nodiscard]] Category& openCategory() { return category(selectedCategory); }
    [[nodiscard]] engine::Sprite* thumb(int position) { return openCategory().thumbs.at(position - 1); }
    /// The idle thumbnail of the open row under `panelPress`, or null.
    [[nodiscard]] engine::Sprite* thumbUnderTouch();
    [[nodiscard]] int selectedItem() const { return selectedTag % kTagsPerCategory; }
    void markCategoryUsed() { categoryUsed.at(selectedCategory - 1) = true; }
    [[nodiscard]] bool isEveryCategoryUsed() const;

    engine::Vec2 panelTouchPoint;
    Press panelPress;  ///< What the panel's buttons are tested with.
    int selectedCategory = kNoCategory;
    int selectedTag = 0;

    engine::Layer* panelLayer = nullptr;
    engine::Sprite* panelBackground = nullptr;
    engine::Sprite* closeButton = nullptr;
    Arrows thumbArrows;
    std::vector<engine::Sprite*> categoryButtons;
    std::vector<engine::Vec2> buttonSlots;

private:
    std::vector<Category> categories;
    std::vector<bool> categoryUsed;
};
