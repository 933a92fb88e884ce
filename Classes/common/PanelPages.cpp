/*
 * Turns rows of sprites as pages by sliding one row out sideways and another in. A turn takes two
 * calls: leave sends the shown row off and moves the page number on, then enterFrom gathers all
 * rows at one side and slides the new one in. The arrows' opacity keeps the page number in range,
 * because turnAt refuses a dimmed arrow.
 */
#include "Classes/common/PanelPages.h"

#include "Classes/common/Effects.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Stage.h"

using namespace engine;

namespace {

constexpr Vec2 kNextArrow{733.96f, 137.24f};
constexpr Vec2 kPrevArrow{30.69f, 136.16f};
constexpr int kArrowZ = 15;
constexpr float kArrowDip = 0.9f;
// With kSlideTime this makes up kLeaveTime: 0.1 + 0.2 = 0.3.
constexpr float kLeaveDelay = 0.1f;

void slide(Node* sprite, float wait, float x) {
    sprite->runAction(sequence(delay(wait), moveTo(PanelPages::kSlideTime, {x, sprite->position().y})));
}

}  // namespace

void PanelPages::build(Node* panel, std::vector<Page> allPages) {
    pages = std::move(allPages);
    nextArrow = addSprite(panel, "Next.png", kNextArrow, kArrowZ);
    prevArrow = addSprite(panel, "Prev.png", kPrevArrow, kArrowZ);
    dimArrowsAtEnds();
}

void PanelPages::dimArrowsAtEnds() {
    setActive(prevArrow, pageNo > 1);
    setActive(nextArrow, pageNo < std::ssize(pages));
}

std::optional<PanelPages::Turn> PanelPages::turnAt(Vec2 point) const {
    if (isHitWhileActive(nextArrow, point)) return Turn::Next;
    if (isHitWhileActive(prevArrow, point)) return Turn::Prev;
    return std::nullopt;
}

void PanelPages::leave(Turn turn) {
    const bool forward = turn == Turn::Next;
    playTap();
    (forward ? nextArrow : prevArrow)->runAction(repeat(2, pulse(kArrowDip)));
    // Has to come before the page number changes, since shownPage() reads it.
    for (const Place& place : shownPage()) slide(place.sprite, kLeaveDelay, forward ? kLeftWing : kRightWing);
    pageNo += static_cast<int>(turn);
    dimArrowsAtEnds();
}

void PanelPages::enterFrom(float x) {
    for (const Page& page : pages) {
        for (const Place& place : page) place.sprite->setPositionX(x);
    }
    for (const Place& place : shownPage()) slide(place.sprite, 0, place.x);
}

void PanelPages::bringToRest(Sprite* sprite) const {
    sprite->stopAllActions();
    for (const Place& place : shownPage()) {
        // A sprite that is not on the shown page stays where it stopped.
        if (place.sprite == sprite) sprite->setPositionX(place.x);
    }
}
