/*
 * Lets the player choose each part of the mandap from a panel and shows the choice at once. A
 * touch counts when it lifts: it turns a page, opens or closes a row, or picks a thumbnail. A pick
 * is written through kRows into the variable for that part, and then all the pictures are set
 * again. The category buttons and the fire pits share one way of paging, turnRow, with two pages
 * each.
 */
#include "Classes/decoration/Mandup_view.h"

#include "Classes/common/Mandap.h"

using namespace engine;

namespace {

enum MandapCategory { kWalls = 1, kCarpets, kPillars, kCurtains, kDecorations, kFirePits };

struct Row {
    const char* thumbPictures;
    // A reference, so an assignment through the constant table reaches the variable itself.
    int& choice;
    float firstX;
    float gap;
};

// Entry number - 1 belongs to category number, so the order must match MandapCategory.
constexpr Row kRows[] = {
    {"mandup_wall_thumb{}.png", WallNo, 120, 20},
    {"mandup_carpet_thumb{}.png", CarpetNo, 120, 30},
    {"mandup_piller_thumb{}.png", PillerNo, 120, 10},
    {"mandup_curtain_thumb{}.png", CurtainNo, 120, 10},
    {"mandup_decoration_thumb{}.png", DecortionNo, 120, 30},
    {"mandup_kund_thumb{}.png", KundNo, 180, 0},
};
constexpr int kCategoryCount = std::size(kRows);
// The same for each row; it also sets how many thumbnails a row brings in.
constexpr int kItemCount = 5;

// Where a choice sparkles when the middle of its picture is empty.
constexpr Vec2 kLeftPillarSpot{50, 565.41f};
constexpr Vec2 kRightPillarSpot{705.97f, 565.41f};
constexpr float kCurtainSpotY = 980;
constexpr float kDecorationSpotY = 957.27f;

constexpr int kPanelZ = 10;
/// On a tall screen the panel goes down to the squeezed layer's bottom edge.
constexpr float kTallPanelY = -170;
constexpr int kThumbZ = 30;
constexpr float kWideThumbLeftWing = -200;

/// The buttons and the fire pits each have two more than there is room for; an arrow moves them by two.
constexpr int kPageStep = 2;
constexpr float kPageStagger = 0.1f;
constexpr float kPageEntryWait = 0.3f;
constexpr float kPageTouchPause = 0.4f;
constexpr float kArrowPulseScale = 0.9f;
constexpr float kCloseGrowTime = 0.2f;

}  // namespace

void Mandup_view::buildSet() {
    addSettingsAndMusic();
    buildMandap();
    buildPanel();
    // Needs the canopy in place, because it reads its size and position.
    if (isIphone5) fitTallScreen();
}

// The squeezed layer shows more above the canopy and below the panel: the canopy grows evenly up into the
// band from its lower edge.
void Mandup_view::fitTallScreen() {
    setScaleY(kTallLayerSqueeze);
    // Scaling about the middle adds half the growth below. With a stretch of 1.2 and a height of
    // 200, say, the growth is 40, and a rise of 20 keeps the lower edge where it was.
    const float rise = (kTallBackgroundStretch - 1) * curtainBack->contentSize().height / 2;
    curtainBack->setScale(kTallBackgroundStretch);
    curtainBack->setPositionY(curtainBack->position().y + rise);
}

void Mandup_view::buildMandap() {
    carpet = mandap::add(this, mandap::kCarpet, {382.5f, 260.91f});
    wall = mandap::add(this, mandap::kWall, {384, 741.62f});
    pillarBack = mandap::add(this, mandap::kPillarBack, {383.5f, 612.83f});
    curtain = mandap::add(this, mandap::kCurtain, {390.49f, 700.69f});
    curtainBack = mandap::add(this, mandap::kCurtainBack, {403.97f, 1012});
    kund = mandap::add(this, mandap::kKund, {416.95f, 399.19f});
    fire = mandap::addFire(this, {384, 479.55f});
    pillar = mandap::add(this, mandap::kPillar, {387, 612.33f});
    decoration = mandap::add(this, mandap::kDecoration, {383.5f, 702.69f});
}

void Mandup_view::buildPanel() {
    addPanel(isIphone5 ? kTallPanelY : kPanelY, kPanelZ);
    categoryArrows.add(panelLayer, kArrowZ);
    thumbArrows.add(panelLayer, kButtonZ);
    // Only the fire pits use these arrows, so they stay away until OpenThumb shows them.
    thumbArrows.putAway();
    addCategoryButtons("mandup_button{}.png", kCategoryCount);
    for (int number = 1; number <= kCategoryCount; ++number) {
        const Row& row = kRows[number - 1];
        for (int item = 1; item <= kItemCount; ++item) {
            addThumb(number, numbered(row.thumbPictures, item), item, kThumbParkY, kThumbZ);
        }
        // Measured once the row's five thumbnails exist, as the slots are worked out from them.
        category(number).thumbSlots = slotsFor(category(number).thumbs, {row.firstX, kThumbParkY}, row.gap);
    }
}

void Mandup_view::onTouchEnded(Touch* touch, Event*) {
    notePanelTouch(*touch);
    logPoint(touchPoint);

    if (const auto categoryTurn = categoryArrows.turnBy(panelPress)) {
        turnCategories(*categoryTurn);
    } else if (pressCloseButton()) {
        // The row closes only after the delay, so it still counts as open in the test further
        // down.
        scheduleOnce(&Mandup_view::CloseThumb, kButtonDelay);
    } else if (const auto thumbTurn = thumbArrows.turnBy(panelPress)) {
        turnThumbs(*thumbTurn);
    }

    // Category buttons answer only while no row is open, and thumbnails only while one is.
    if (selectedCategory == kNoCategory) {
        pressCategoryButtons();
    } else if (pressThumb()) {
        scheduleOnce(&Mandup_view::SetMandup, kApplyDelay);
    }
}

// These answer even in flight.
void Mandup_view::pressCategoryButtons() {
    for (int number = 1; number <= kCategoryCount; ++number) {
        if (!panelPress.isOn(categoryButtons[number - 1])) continue;
        pressCategory(number);
        scheduleOnce(&Mandup_view::OpenThumb, kButtonDelay);
    }
}

void Mandup_view::pressArrow(Arrows& arrows, Turn turn) {
    acceptTap();
    // There are just two pages, so after a turn the only way left is back.
    arrows.offerOnly(turn == Turn::Next ? Turn::Prev : Turn::Next);
    arrows.button(turn)->runAction(repeat(2, pulse(kArrowPulseScale)));
    // Touches come on again at 0.4, while the later arrivals, which start at up to 0.6, may still
    // be moving.
    scheduleOnce(&Mandup_view::setTouchOn, kPageTouchPause);
}

void Mandup_view::turnCategories(Turn turn) {
    pressArrow(categoryArrows, turn);
    // A button that is still to fly in would end on its place of the first page.
    for (Sprite* button : categoryButtons) button->stopAllActions();
    turnRow(categoryButtons, buttonSlots, turn, kLeftWing);
}

void Mandup_view::turnThumbs(Turn turn) {
    pressArrow(thumbArrows, turn);
    turnRow(openCategory().thumbs, openCategory().thumbSlots, turn, kWideThumbLeftWing);
}

// Sends two nodes off one end and moves the rest into the slots from the left. Six buttons turned
// forwards lose 1 and 2, and 3 to 6 take slots 0 to 3; turned back, 5 and 6 leave and 1 to 4
// return. The row must hold more than two nodes, and slots must have a place for each one that
// stays.
void Mandup_view::turnRow(std::span<Sprite* const> row, std::span<const Vec2> slots, Turn turn,
                          float leftWing) {
    const bool forwards = turn == Turn::Next;
    const auto leaving = forwards ? row.first(kPageStep) : row.last(kPageStep);
    const auto shown = forwards ? row.subspan(kPageStep) : row.first(row.size() - kPageStep);
    for (std::size_t i = 0; i < leaving.size(); ++i) {
        slideAway(leaving[i], kPageStagger * static_cast<float>(i), forwards ? leftWing : kRightWing);
    }
    for (std::size_t order = 0; order < shown.size(); ++order) {
        // Backwards the rightmost sets off first: with four shown, the order is 3, 2, 1, 0. Each
        // node still gets the slot of its own index.
        const std::size_t i = forwards ? order : shown.size() - 1 - order;
        slide(shown[i], kPageEntryWait + kPageStagger * static_cast<float>(order), slots[i]);
    }
}

void Mandup_view::OpenThumb() {
    // The category arrows are tested first in onTouchEnded, so they make way while a row is open.
    categoryArrows.setShown(false);
    showCategoryButtons(false);
    const bool paged = selectedCategory == kFirePits;
    thumbArrows.setShown(paged);
    // The fire pits start with three of their five thumbnails; the other rows show all five. The
    // close button waits for their arrival.
    const float arrival = bringIn({.count = paged ? kItemCount - kPageStep : kItemCount});
    growIn(closeButton, arrival, kCloseGrowTime);
}

void Mandup_view::CloseThumb() {
    categoryArrows.setShown(true);
    closeRow();
}

void Mandup_view::SetMandup() {
    markCategoryUsed();
    // Must come before showChoices, whose picture calls are given no item number and so rely on
    // what is stored.
    kRows[selectedCategory - 1].choice = selectedItem();
    sparkleOnChosenPart();
    showChoices();
    LevelComplete();
    setTouchOn();
}

void Mandup_view::sparkleOnChosenPart() {
    switch (selectedCategory) {
        case kWalls: return sparkle(this, wall->position());
        case kCarpets: return sparkle(this, carpet->position());
        // The two pillars stand apart, so each side gets its own effect at a fixed spot.
        case kPillars: sparkle(this, kRightPillarSpot); return burst(this, kLeftPillarSpot);
        case kCurtains: return sparkle(this, {windowCentre().x, kCurtainSpotY});
        case kDecorations: return sparkle(this, {windowCentre().x, kDecorationSpotY});
        case kFirePits: return sparkle(this, kund->position());
        default: return;
    }
}

// Sets all eight pictures whichever part was chosen, so no category needs a case of its own; the
// parts not chosen simply get their present picture again.
void Mandup_view::showChoices() {
    wall->setPicture(mandap::kWall.picture());
    carpet->setPicture(mandap::kCarpet.picture());
    pillar->setPicture(mandap::kPillar.picture());
    pillarBack->setPicture(mandap::kPillarBack.picture());
    curtain->setPicture(mandap::kCurtain.picture());
    curtainBack->setPicture(mandap::kCurtainBack.picture());
    decoration->setPicture(mandap::kDecoration.picture());
    kund->setPicture(mandap::kKund.picture());
}

void Mandup_view::LevelComplete() {
    // The flag is reached only once every category is used. The first time it is still false and
    // the level completes; later choices find it true and stop here.
    if (!isEveryCategoryUsed() || std::exchange(levelDone, true)) return;
    completeLevel();
    logInfo("Opne Seeting Panel");
}
