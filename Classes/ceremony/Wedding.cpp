/*
 * Leads the player from the shoe through the garland, sindoor and mangalsutra rites by offering
 * one button at a time. Pressing a button stores riteStep, which two timed callbacks read:
 * Set_sindur puts the gift on the bride, and Set_btn closes the rite and offers the next or
 * completes the level. The garland rite differs, as Set_btn is scheduled only when the player has
 * dragged the second garland to the groom.
 */
#include "Classes/ceremony/Wedding.h"

using namespace engine;

namespace {

// Between the set's kBackZ of 0, where the bride stands, and its kFrontZ of 2, where the couple
// skeleton is, so gifts show on her but behind the groom.
constexpr int kOnBrideZ = 1;

constexpr float kReachTime = 1.3f;
constexpr float kRiteTime = 2.5f;

constexpr float kGarlandSlideTime = 0.5f;
constexpr float kHintDelay = 0.6f;
constexpr float kPauseAfterDrop = 0.5f;
constexpr float kDropRadius = 25;
constexpr Vec2 kGarlandWaiting{261.2f, 452.1f};
// Far outside any screen, so the garland can be neither seen nor touched there.
constexpr Vec2 kGarlandParked{1254100, 11545};
constexpr Vec2 kHintFrom{322.6f, 445.11f};
constexpr Vec2 kHintTo{504.8f, 573.4f};
constexpr Vec2 kHintParked{1236454, 8974565};

Action showOffShoe() {
    constexpr float kBeat = 0.3f;
    constexpr float kTilt = 30;
    return sequence(scaleTo(kBeat, 1), rotateBy(kBeat, -kTilt), delay(kBeat), rotateBy(kBeat, kTilt),
                    delay(kBeat), hide());
}

void startPulsing(Node* node) {
    node->runAction(repeatForever(pulse()));
}

void stopPulsing(Node* node) {
    // Stops all of the node's actions, not just the pulse; grabGarland relies on this.
    node->stopAllActions();
    node->setScale(1);
}

void offer(Node* button) {
    setActive(button, true);
    startPulsing(button);
}

}  // namespace

bool Wedding::onTouchBegan(Touch* touch, Event*) {
    // The visibility test lets the shoe be found only once, as findShoe hides it.
    if (hiddenShoe->contains(touchPoint) && hiddenShoe->isVisible()) findShoe();
    // isHolding() keeps a second finger from taking over a garland that is already held.
    if (dragMala->contains(touchPoint) && !isHolding()) grabGarland(*touch);
    return true;
}

void Wedding::onTouchMoved(Touch* touch, Event*) {
    if (!isGarlandDragged || !holds(*touch)) return;
    dragMala->setPosition(touchPoint);
    if (touchPoint.distanceTo(targetMala->position()) < kDropRadius) putGarlandOn();
}

void Wedding::onTouchEnded(Touch* touch, Event*) {
    logPoint(touchPoint);
    if (isGarlandDragged && holds(*touch)) {
        playTap();
        putGarlandBack();
    }
    // At most one of the three calls gets past the button test, because Set_btn switches all
    // buttons off before it offers one.
    beginRiteIfPressed(RiteStep::Garland, malaButton, kGarland);
    beginRiteIfPressed(RiteStep::Sindoor, sindurButton, kSindoor);
    beginRiteIfPressed(RiteStep::Mangalsutra, mangalsutraButton, kMangalsutra);
}

void Wedding::onTouchCancelled(Touch* touch, Event*) {
    if (isGarlandDragged && holds(*touch)) putGarlandBack();
}

void Wedding::findShoe() {
    playTap();
    celebrate(this, windowCentre());
    hiddenShoe->setVisible(false);
    bigShoe->runAction(showOffShoe());
    offer(malaButton);
}

void Wedding::beginRiteIfPressed(RiteStep step, Sprite* button, CoupleAnimation gesture) {
    if (!isHitWhileActive(button, currentPress())) return;
    playTap();
    stopPulsing(button);
    button->setOpacity(kMarked);
    couple->clearTracks();
    couple->setAnimation(kTrack, coupleAnimations[gesture], /*loop=*/false);
    riteStep = step;
    // The garland rite lasts until the player has garlanded the groom in return.
    if (step != RiteStep::Garland) scheduleOnce(&Wedding::Set_btn, kRiteTime);
    // The gift appears at 1.3 s, before the other rites end at 2.5 s, so both callbacks see the
    // same riteStep.
    scheduleOnce(&Wedding::Set_sindur, kReachTime);
}

void Wedding::Set_sindur() {
    switch (riteStep) {
        case RiteStep::None: return;
        case RiteStep::Garland: wornMala->setZOrder(kOnBrideZ); return offerGarland();
        case RiteStep::Sindoor: return sindurProp->setZOrder(kOnBrideZ);
        case RiteStep::Mangalsutra: return mangalsutraProp->setZOrder(kOnBrideZ);
    }
}

void Wedding::Set_btn() {
    letCoupleIdle();
    for (Sprite* button : {malaButton, sindurButton, mangalsutraButton}) setActive(button, false);
    switch (riteStep) {
        case RiteStep::None: return;
        case RiteStep::Garland: return offer(sindurButton);
        case RiteStep::Sindoor: return offer(mangalsutraButton);
        case RiteStep::Mangalsutra: return completeLevel();
    }
}

void Wedding::offerGarland() {
    // The pulse starts together with the slide, so the garland can be caught before it comes to
    // rest.
    dragMala->runAction(moveTo(kGarlandSlideTime, kGarlandWaiting));
    startPulsing(dragMala);
    scheduleOnce(&Wedding::Set_hand, kHintDelay);
}

void Wedding::Set_hand() {
    hintHand->runAction(dragHint(kHintFrom, kHintTo));
}

void Wedding::parkHint() {
    hintHand->stopAllActions();
    hintHand->setPosition(kHintParked);
}

void Wedding::grabGarland(const Touch& touch) {
    takeHold(touch);
    playTap();
    parkHint();
    // Also ends a slide still under way, which would otherwise go on pulling the garland from the
    // finger. The start position is read after that.
    stopPulsing(dragMala);
    isGarlandDragged = true;
    garlandStartPos = dragMala->position();
}

void Wedding::putGarlandBack() {
    letGo();
    isGarlandDragged = false;
    // Caught by its very edge as it slid in, it would go back to where hardly any of it shows.
    dragMala->setPosition(garlandStartPos.x < 0 ? kGarlandWaiting : garlandStartPos);
    startPulsing(dragMala);
}

void Wedding::putGarlandOn() {
    letGo();
    // With the flag cleared while the finger is still down, the later touch end doesn't put the
    // garland back.
    isGarlandDragged = false;
    dragMala->setPosition(kGarlandParked);
    // From here the groom's garland is part of the couple's skeleton and moves with it; the
    // dragged sprite is no longer needed.
    couple->setAttachment(kGroomsGarland, kGroomsGarland);
    // A quick player took the garland before the hint began, and nothing else would end it now.
    unschedule(&Wedding::Set_hand);
    parkHint();
    scheduleOnce(&Wedding::Set_btn, kPauseAfterDrop);
}
