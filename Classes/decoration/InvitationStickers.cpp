/*
 * Shows at most one picture and one text, and lets fingers drag, scale and turn whichever was
 * taken. A gesture starts with grab, gathers its fingers through collect and join, works through
 * follow and ends with release. As follow moves the held sticker, it needs a grab that returned
 * true. Both stickers share zCounter, which only grows, so the one raised last lies on top.
 */
#include "Classes/decoration/InvitationStickers.h"

#include <algorithm>

#include "Classes/common/DesignSpace.h"
#include "Classes/common/Effects.h"
#include "Classes/common/Stage.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {

constexpr const char* kPictures = "invitation_Sticker{}.png";
constexpr const char* kTexts = "invitation_text_sticker{}.png";
constexpr int kOpeningZ = 5;

// A pinch stops short of both.
constexpr float kSmallestScale = 0.4f;
constexpr float kLargestScale = 2.8f;

Sprite* addHiddenSticker(Node* parent, std::string_view pictures) {
    Sprite* sticker = addSprite(parent, numbered(pictures, 1), windowCentre(), kOpeningZ);
    sticker->setVisible(false);
    return sticker;
}

bool showsAt(const Node* sticker, Vec2 point) {
    return sticker->isVisible() && sticker->contains(point);
}

}  // namespace

void InvitationStickers::build(Node* parent) {
    pictureSticker = addHiddenSticker(parent, kPictures);
    pictureSticker->setOpacity(kMarked);
    textSticker = addHiddenSticker(parent, kTexts);
}

void InvitationStickers::choosePicture(int item) {
    choose(pictureSticker, kPictures, item);
}

void InvitationStickers::chooseText(int item) {
    choose(textSticker, kTexts, item);
}

void InvitationStickers::choose(Sprite* sticker, std::string_view pictures, int item) {
    // Each choice starts afresh and undoes earlier dragging, turning and pinching.
    sticker->setRotation(0);
    sticker->setPosition(windowCentre());
    sticker->setScale(1);
    sticker->setVisible(item != kNone);
    if (item != kNone) {
        sticker->setPicture(numbered(pictures, item));
        raise(sticker);
    }
    // Runs for kNone as well, at the centre, where the sticker has just been put.
    sparkle(sticker->parent(), sticker->position(), zCounter);
}

void InvitationStickers::raise(Sprite* sticker) {
    sticker->setZOrder(++zCounter);
    sticker->setTag(zCounter);
}

bool InvitationStickers::grab(Vec2 point) {
    const auto [lower, upper] = std::ranges::minmax(pictureSticker, textSticker, {}, &Node::zOrder);
    // With the picture at 501 and the text at 502, the text wins where they overlap. The lower one
    // gets its turn where the upper is hidden or lies elsewhere.
    Sprite* sticker = showsAt(upper, point) ? upper : lower;
    if (!showsAt(sticker, point)) return false;
    held = sticker;
    raise(sticker);
    return true;
}

void InvitationStickers::collect(const Touch& touch, Vec2 point) {
    if (showsAt(pictureSticker, point)) {
        join(touch);
        logInfo("touchNumber {} ", touchCount());
    } else if (showsAt(textSticker, point)) {
        join(touch);
    }
}

void InvitationStickers::follow(const Touch& touch, Vec2 point) {
    const auto finger = std::ranges::find(touchList, touch.id, &Touch::id);
    if (finger == touchList.end()) return;  // It was down before the sticker was taken.

    // Moves come one finger at a time, so in this step the others stand still.
    for (Touch& each : touchList) each.previousLocation = each.location;
    finger->location = touch.location;

    // With three or more fingers the sticker rests, but their locations are still kept up to date.
    if (touchCount() == 1) {
        held->setPosition(point);
    } else if (touchCount() == 2) {
        logInfo("delta1 {:f}", touchList[0].location.x);
        logInfo("delta2 {:f}", touchList[1].location.x);
        tryBasicToolsGesturesMoved(held, touchList[0], touchList[1]);
    }
}

void InvitationStickers::tryBasicToolsGesturesMoved(Sprite* sticker, const Touch& firstTouch,
                                                    const Touch& secondTouch) {
    const Vec2 line = firstTouch.location - secondTouch.location;
    const float previousLength = firstTouch.previousLocation.distanceTo(secondTouch.previousLocation);
    // Two fingers on one spot give no length to divide by.
    if (previousLength > 0) {
        const float scale = sticker->scaleX() * line.length() / previousLength;
        // Fingers going from 200 to 220 apart scale by 1.1. At 2.6 that would give 2.86, which is
        // refused whole, so the sticker stays at 2.6.
        if (scale > kSmallestScale && scale < kLargestScale) sticker->setScale(scale);
    }

    const float gestureAngle = degrees(std::atan2(line.x, line.y));  // Clockwise from straight up.
    // The first step with two fingers only notes the angle, as there is none to compare with. A
    // line that passes from 179 to -179 adds -358, which looks the same as a turn of 2.
    if (rotationStarted) sticker->setRotation(sticker->rotation() + gestureAngle - lastGestureAngle);
    rotationStarted = true;
    lastGestureAngle = gestureAngle;
}

void InvitationStickers::release() {
    held = nullptr;
    touchList.clear();
    // Otherwise the next pair of fingers would turn the sticker by the difference from this
    // gesture's last angle.
    rotationStarted = false;
}
