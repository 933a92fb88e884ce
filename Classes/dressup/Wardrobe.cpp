/*
 * Builds the dressing room and connects its tabs to the side panel. A category's number is its
 * place in `categories` plus 1, and tabs and pagers share that number, so both must be added in
 * the same order. At the end of a touch the page arrows are tried first, then the tab arrows, then
 * the thumbnails, and the tabs in every case. A chosen item is written to its category's look
 * variable and then shown on the bride.
 */
#include "Classes/dressup/Wardrobe.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kSettingPanelZ = 100000;

constexpr float kSidePanelY = 538;
constexpr float kPagePrevY = 800;
constexpr float kPageNextY = 280;
constexpr int kPagerOffset = 170;

constexpr float kTabX = 76;
constexpr float kParkedTabX = -150;
constexpr float kTabPitch = 115;
constexpr float kTabSlideTime = 0.2f;

constexpr Vec2 kHairTarget{390, 880};
constexpr float kTallBrideScale = 1.3f;
constexpr float kTallSparkleLift = 90;

}  // namespace

void Wardrobe::addRoom(const std::string& picture) {
    addSettingPanel(kSettingPanelZ);
    background = addSprite(this, picture, windowCentre());
    squeezeOnTallScreen(background);
}

void Wardrobe::addWardrobe(std::span<const Category> offered, const TabColumn& column) {
    categories = offered;
    addSidePanel(kSidePanelY);
    addTabs(column);
    addPageArrows(kPagePrevY, kPageNextY);
    for (const Category& each : categories) addPager(each.shelf, kPagerOffset - iphone5_Pos);
    dimOpenTab();
}

void Wardrobe::addTabs(const TabColumn& column) {
    firstGroupSize = column.firstGroupSize;
    Vec2 place{kTabX, column.firstGroupY};
    for (int number = 1; number <= std::ssize(categories); ++number) {
        tabs[number] = addSprite(this, categories[number - 1].tab, place, column.zOrder);
        place.y -= kTabPitch;
        // Replaces the step down just made. With 4 tabs from 660 the first group stands at 660,
        // 545, 430 and 315, and the fifth tab starts the parked group at secondGroupY.
        if (number == firstGroupSize) place = {kParkedTabX, column.secondGroupY};
    }
    tabNextArrow = addSprite(this, "Mackup_SideNext.png", {kTabX, column.nextArrowY}, kPanelZ);
    tabPrevArrow = addSprite(this, "Mackup_Side_Prev.png", {kTabX, column.prevArrowY}, kPanelZ);
    setActive(tabPrevArrow, false);
}

void Wardrobe::addBride(BrideFigure::Occasion occasion) {
    modelLayer = addChild(BrideFigure::create(occasion));
    if (!isIphone5) return;
    modelLayer->setScale(kTallBrideScale);
    sparkleYOffset = kTallSparkleLift;
}

void Wardrobe::tapWardrobe(const Touch& touch) {
    endPoint = touchPoint;
    if (tapPageArrow()) {
        holdTouchFor(kPageTurnTime);
    } else if (isHitWhileActive(tabNextArrow, endPress())) {
        swapTabGroups(tabNextArrow, tabPrevArrow);
    } else if (isHitWhileActive(tabPrevArrow, endPress())) {
        swapTabGroups(tabPrevArrow, tabNextArrow);
    } else {
        tapThumbnail(touch);
    }
    tapTab();
}

void Wardrobe::swapTabGroups(Sprite* arrow, Sprite* otherArrow) {
    // Leaves no category open, so dimOpenTab makes all the tabs active and the player has to tap
    // one to go on.
    closeSidePanel();
    dimOpenTab();
    // Covers both halves of the swap: one group slides out for 0.2 s, then the other slides in for
    // 0.2 s.
    holdTouchFor(2 * kTabSlideTime);
    setActive(arrow, false);
    setActive(otherArrow, true);
    playTap();
    arrow->runAction(pulse());
    for (const auto& [number, tab] : tabs) {
        // With the next arrow the tabs above firstGroupSize come in; with the previous arrow both
        // sides of the test flip and the others do.
        const bool comesIn = (number > firstGroupSize) == (arrow == tabNextArrow);
        const Action slide = moveTo(kTabSlideTime, {comesIn ? kTabX : kParkedTabX, tab->position().y});
        tab->runAction(comesIn ? sequence(delay(kTabSlideTime), slide) : slide);
    }
}

void Wardrobe::tapTab() {
    for (const auto& [number, tab] : tabs) {
        if (number == category || !endPress().isOn(tab)) continue;
        playTap();
        tab->runAction(pulse());
        // dimOpenTab and SetScroll both read `category`, so it changes first.
        category = number;
        dimOpenTab();
        SetScroll();
    }
}

void Wardrobe::dimOpenTab() {
    for (const auto& [number, tab] : tabs) setActive(tab, number != category);
}

const Wardrobe::Category& Wardrobe::selectedCategory() const {
    // Searches by kind, since kinds and tab numbers differ: a dress is kind 7 even where its tab
    // is first. The result is used unchecked, which holds once a thumbnail has been selected, as
    // its tag comes from one of these shelves.
    return *std::ranges::find(categories, selectedKind(),
                              [](const Category& each) { return each.shelf.kind; });
}

Vec2 Wardrobe::selectedTarget() const {
    if (selectedKind() == Hair) return nearTop(kHairTarget);
    // Kinds below Dress, hair aside, are jewellery, and their sparkle is raised by 90 when the
    // bride is enlarged for a tall screen.
    const bool isJewellery = selectedKind() < Dress;
    return (modelLayer->*selectedCategory().part)->position() + Vec2{0, isJewellery ? sparkleYOffset : 0};
}

void Wardrobe::applySelectedItem() {
    sparkle(this, selectedTarget());
    *selectedCategory().look = selectedItem();
    // wearLook takes no argument, so the choice has to be stored before this call.
    modelLayer->wearLook();
    Levelcomplet();
}
