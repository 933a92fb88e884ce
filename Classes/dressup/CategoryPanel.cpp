#include "Classes/dressup/CategoryPanel.h"

#include "Classes/common/Effects.h"
#include "Classes/common/LookState.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Stage.h"
#include "Classes/dressup/MakeupCategory.h"

using namespace engine;

namespace {

using enum MakeupCategory::Number;

struct IconPlace {
    int page;
    int category;
    const char* picture;
    Vec2 home;
    CategoryPanel::Part tool = nullptr;
};

constexpr int kPageCount = 5;
constexpr IconPlace kIcons[] = {
    {1, Hair, "Panel_Hair.png", {146.96f, 179.6f}},
    {1, EyeBall, "Panel_Eyeball.png", {382, 130.76f}},
    {1, EyeLash, "Panel_BOx.png", {614.12f, 150.64f}},
    {1, EyeLash, "Panel_Pen.png", {653.56f, 179.17f}},
    {2, EyeShadow, "Panel_EyelShadowBox.png", {137.46f, 163.61f}},
    {2, EyeShadow, "Panel_EyelShadowBrush.png", {218.83f, 162.53f}, &CategoryPanel::eyeShadowBrush},
    {2, EyeBrow, "Panel_Eyebrow.png", {383.51f, 131.19f}},
    {2, EyeLiner, "Panel_Eyeliner.png", {599.64f, 123.62f}},
    {3, Blusher, "Panel_blushBox.png", {164.47f, 155.18f}},
    {3, Blusher, "Panel_blushBrush.png", {241.3f, 166.2f}, &CategoryPanel::blushBrush},
    {3, Lipstick, "Mackup_panel_lipsttick11.png", {376.39f, 179.58f}, &CategoryPanel::lipstick},
    {3, NoseRing, "Panel_Nosering.png", {591.64f, 172.04f}},
    {4, Tikka, "Panel_Tikka.png", {225.31f, 145.67f}},
    {4, Earring, "Panel_Earring.png", {554.68f, 175.06f}},
    {5, Necklace, "Panel_Necklace.png", {208.88f, 144.59f}},
    {5, Bindi, "Panel_Bindi.png", {548.2f, 155}},
};

constexpr Vec2 kBoard{385, 100};
constexpr float kTallBoardStretch = 1.2f;
constexpr Vec2 kNextArrow{733.96f, 137.24f};
constexpr Vec2 kPrevArrow{30.69f, 136.16f};
constexpr int kArrowZ = 15;
constexpr float kArrowDip = 0.9f;

constexpr float kOffLeft = -200;
constexpr float kOffRight = 1200;
constexpr float kLeaveDelay = 0.1f;
constexpr float kSlideTime = 0.2f;

constexpr float kHiddenY = -400;
constexpr float kToggleTime = 0.3f;

float shownY() {
    return isIphone5 ? -130 : 10;
}

Action slideTo(float x, const Node* icon) {
    return moveTo(kSlideTime, {x, icon->position().y});
}

}  // namespace

CategoryPanel::CategoryPanel() {
    setPositionY(shownY());
    panelBg = addSprite(this, "Mackup_bottumPanel.png", kBoard);
    if (isIphone5) panelBg->setScaleY(kTallBoardStretch);
    addIcons();
    addToolShadows();
    nextArrow = addSprite(this, "Next.png", kNextArrow, kArrowZ);
    prevArrow = addSprite(this, "Prev.png", kPrevArrow, kArrowZ);
    setActive(prevArrow, false);
    Next_Tap();
}

void CategoryPanel::addIcons() {
    for (const IconPlace& place : kIcons) {
        Sprite* sprite = addSprite(this, place.picture, place.home);
        icons.push_back({place.page, place.category, place.home.x, sprite});
        if (place.tool) this->*place.tool = sprite;
    }
}

void CategoryPanel::addToolShadows() {
    addSprite(eyeShadowBrush, "Panel_EyelShadowshadow.png", {28.48f, -20.77f});
    addSprite(blushBrush, "Panel_blushShadow.png", {33.5f, -4.56f});
    addSprite(lipstick, "Panel_Defult_lipsttickShadow.png", {20, -2.38f});
    addSprite(lipstick, "Panel_Defult_lipsttickShadow1.png", {20, 90.46f}, -1);
}

bool CategoryPanel::tapArrow(Vec2 point) {
    const bool forward = isHitWhileActive(nextArrow, point);
    if (panelHidden || !(forward || isHitWhileActive(prevArrow, point))) return false;
    turnPage(forward ? nextArrow : prevArrow, forward ? 1 : -1);
    return true;
}

void CategoryPanel::turnPage(Sprite* arrow, int step) {
    playTap();
    arrow->runAction(repeat(2, pulse(kArrowDip)));
    for (const Icon& icon : icons) {
        if (icon.page != pageNo) continue;
        icon.sprite->runAction(
            sequence(delay(kLeaveDelay), slideTo(step > 0 ? kOffLeft : kOffRight, icon.sprite)));
    }
    pageNo += step;
    setActive(prevArrow, pageNo > 1);
    setActive(nextArrow, pageNo < kPageCount);
    scheduleOnce(step > 0 ? &CategoryPanel::Next_Tap : &CategoryPanel::Prev_Tap, kLeaveDelay + kSlideTime);
}

void CategoryPanel::Next_Tap() {
    slidePageIn(kOffRight);
}

void CategoryPanel::Prev_Tap() {
    slidePageIn(kOffLeft);
}

void CategoryPanel::slidePageIn(float fromX) {
    for (const Icon& icon : icons) {
        icon.sprite->setPositionX(fromX);
        if (icon.page == pageNo) icon.sprite->runAction(slideTo(icon.homeX, icon.sprite));
    }
}

int CategoryPanel::categoryAt(Vec2 point, int open) const {
    if (panelHidden) return None;
    for (const Icon& icon : icons) {
        const bool isReady = icon.category != EyeBall || icon.sprite->isIdle();
        if (icon.category != open && isReady && icon.sprite->contains(point)) return icon.category;
    }
    return None;
}

void CategoryPanel::pulseIcons(int category) {
    for (const Icon& icon : icons) {
        if (icon.category == category) icon.sprite->runAction(pulse());
    }
}

void CategoryPanel::toggle() {
    panelHidden = !panelHidden;
    runAction(moveTo(kToggleTime, {position().x, panelHidden ? kHiddenY : shownY()}));
}
