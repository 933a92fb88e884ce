/*
 * Runs a bottom panel where category buttons give way to one row of thumbnails and come back when
 * it closes. A handler first notes the touch in panel space, which the press methods then test;
 * one that accepts the tap switches touch off, and bringIn or closeRow switches it on again. The
 * selected category decides which row the thumbnail methods work on, so it must be set before they
 * run. The panel has to exist before anything is added to it, and the categories before their
 * thumbnails.
 */
#include "Classes/decoration/DecorationLevel.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kSettingPanelZ = 10000;

constexpr Vec2 kPanelBackgroundPosition{385, 105};
constexpr Vec2 kClosePosition{698.98f, 221.44f};

constexpr float kFirstButtonX = 160;
constexpr float kButtonGap = 10;
constexpr int kButtonsInView = 4;
constexpr float kButtonStagger = 0.2f;
constexpr float kButtonFlightTime = 0.5f;

constexpr float kSlideTime = 0.2f;
constexpr float kFirstArrivalWait = 0.1f;

/// When the thumbnail that is `order` in line sets off.
float arrivalWait(int order) {
    // The step equals the slide time, so each thumbnail sets off as the one before it lands: 0.1,
    // 0.3, 0.5 and so on.
    return kFirstArrivalWait + kSlideTime * static_cast<float>(order);
}

}  // namespace

void DecorationLevel::addSettingsAndMusic() {
    addSettingPanel(kSettingPanelZ);
    playMusic("Mandap-Card-decoration.m4a");
}

void DecorationLevel::addPanel(float y, int zOrder) {
    panelLayer = addChild(Layer::create(), zOrder);
    panelLayer->setPositionY(y);
    panelBackground = addSprite(panelLayer, "Mackup_bottumPanel.png", kPanelBackgroundPosition);
    closeButton = addSprite(panelLayer, "mandup_Panel_close.png", kClosePosition, kButtonZ);
    closeButton->setScale(0);
}

void DecorationLevel::addCategoryButtons(std::string_view pictures, int count) {
    categories.resize(count);
    categoryUsed.resize(count);
    for (int number = 1; number <= count; ++number) {
        categoryButtons.push_back(
            addSprite(panelLayer, numbered(pictures, number), {kRightWing, kButtonY}, kButtonZ));
    }
    buttonSlots = slotsFor(categoryButtons, {kFirstButtonX, kButtonY}, kButtonGap);
    // The index is not checked, so the panel needs at least this many buttons. Further ones stay
    // parked at the right wing.
    for (int i = 0; i < kButtonsInView; ++i) {
        categoryButtons[i]->runAction(sequence(delay(kButtonStagger * static_cast<float>(i + 1)),
                                               easeBackInOut(moveTo(kButtonFlightTime, buttonSlots[i]))));
    }
}

void DecorationLevel::addThumb(int number, const std::string& picture, int item, float y, int zOrder) {
    Sprite* sprite = addSprite(panelLayer, picture, {kRightWing, y}, zOrder);
    // Item 7 of category 3 gets tag 307, and selectedItem() takes the 7 back out. Item numbers
    // must therefore stay below 100.
    sprite->setTag(kTagsPerCategory * number + item);
    category(number).thumbs.push_back(sprite);
}

std::vector<Vec2> DecorationLevel::slotsFor(std::span<Sprite* const> sprites, Vec2 start, float gap) {
    std::vector<Vec2> slots;
    for (const Sprite* sprite : sprites) {
        slots.push_back(start);
        start.x += sprite->contentSize().width + gap;
    }
    return slots;
}

void DecorationLevel::notePanelTouch(const Touch& touch) {
    // The panel layer has an offset of its own, so the scene's touchPoint would not match the
    // buttons' positions.
    panelTouchPoint = panelLayer->fromWindow(touch.location);
    panelPress = {panelLayer->fromWindow(touch.startLocation), panelTouchPoint};
}

// A setTouchOn still pending from bringIn would otherwise end the pause in the middle of what this
// tap started.
void DecorationLevel::acceptTap() {
    unschedule(&DecorationLevel::setTouchOn);  // The same tap may have hit an arrow as well.
    setTouchOff();
    playTap();
}

void DecorationLevel::pressCategory(int number) {
    acceptTap();
    selectedCategory = number;
    categoryButtons[number - 1]->runAction(pulse());
}

bool DecorationLevel::pressCloseButton() {
    if (!isHitWhileIdle(closeButton, panelPress)) return false;
    acceptTap();
    closeButton->runAction(pulse());
    return true;
}

bool DecorationLevel::pressThumb() {
    Sprite* pressed = thumbUnderTouch();
    if (!pressed) return false;
    acceptTap();
    pressed->runAction(pulse());
    selectedTag = pressed->tag();
    return true;
}

void DecorationLevel::showCategoryButtons(bool shown) {
    for (Sprite* button : categoryButtons) button->setScale(shown ? 1 : 0);
}

float DecorationLevel::bringIn(const ThumbPage& page, bool withBounce) {
    for (int order = 0; order < page.count; ++order) {
        // With four thumbnails and rightmostFirst, order 0 gives i = 3: on a page with first 5 and
        // firstSlot 0, thumbnail 8 leaves first, for slot 3. The open category's slots must be
        // filled by then, or at() throws.
        const int i = page.rightmostFirst ? page.count - 1 - order : order;
        const Tween move = moveTo(kSlideTime, openCategory().thumbSlots.at(page.firstSlot + i));
        thumb(page.first + i)
            ->runAction(sequence(delay(arrivalWait(order)), withBounce ? easeBackInOut(move) : move));
    }
    // One step past the last start is when the last thumbnail lands: for four, 0.1 + 4 * 0.2 =
    // 0.9.
    const float duration = arrivalWait(page.count);
    scheduleOnce(&DecorationLevel::setTouchOn, duration);
    return duration;
}

void DecorationLevel::growIn(Node* button, float wait, float duration) {
    button->runAction(sequence(delay(wait), scaleTo(duration, 1)));
}

void DecorationLevel::closeRow() {
    setTouchOn();
    closeButton->setScale(0);
    thumbArrows.putAway();
    showCategoryButtons(true);
    for (Sprite* sprite : openCategory().thumbs) {
        // A slide still running would carry the sprite away from its parking place again, and a
        // pulse cut short could leave it at an odd size, hence the scale below.
        sprite->stopAllActions();
        sprite->setPosition({kRightWing, kThumbParkY});
        sprite->setScale(1);
    }
    // Cleared last, because openCategory() above still needs it; with kNoCategory its index would
    // be -1 and at() would throw.
    selectedCategory = kNoCategory;
}

void DecorationLevel::slide(Node* node, float wait, Vec2 to) {
    node->runAction(sequence(delay(wait), moveTo(kSlideTime, to)));
}

void DecorationLevel::slideAway(Node* node, float wait, float x) {
    slide(node, wait, {x, node->position().y});
}

Sprite* DecorationLevel::thumbUnderTouch() {
    for (Sprite* sprite : openCategory().thumbs) {
        if (isHitWhileIdle(sprite, panelPress)) return sprite;
    }
    return nullptr;
}

bool DecorationLevel::isEveryCategoryUsed() const {
    const auto usedCount = std::ranges::count(categoryUsed, true);
    return usedCount == std::ssize(categories);
}
