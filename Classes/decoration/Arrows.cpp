/*
 * Shows two page arrows and reads presses on them. Opacity says which one is on offer and scale
 * whether the pair is visible, so hiding and showing them again keeps the offer. The sprites exist
 * only after add(), which has to come first.
 */
#include "Classes/decoration/Arrows.h"

#include "Classes/common/Stage.h"

using namespace engine;

namespace {

constexpr Vec2 kNextPosition{733.96f, 137.24f};
constexpr Vec2 kPrevPosition{30.69f, 136.16f};

}  // namespace

void Arrows::add(Node* panel, int zOrder) {
    nextButton = addSprite(panel, "Next.png", kNextPosition, zOrder);
    prevButton = addSprite(panel, "Prev.png", kPrevPosition, zOrder);
    offerOnly(Turn::Next);
}

std::optional<Turn> Arrows::turnBy(const Press& press) const {
    // Both are checked before either is tried, so a second tap during a pulse cannot turn another
    // page.
    if (!nextButton->isIdle() || !prevButton->isIdle()) return std::nullopt;
    for (const Turn turn : {Turn::Next, Turn::Prev}) {
        if (isHitWhileActive(button(turn), press)) return turn;
    }
    return std::nullopt;
}

void Arrows::offerOnly(Turn turn) {
    setActive(nextButton, turn == Turn::Next);
    setActive(prevButton, turn == Turn::Prev);
}

void Arrows::setShown(bool shown) {
    for (Sprite* arrow : {nextButton, prevButton}) {
        arrow->stopAllActions();  // A pulse would bring a hidden arrow back.
        arrow->setScale(shown ? 1 : 0);
    }
}

void Arrows::putAway() {
    setShown(false);
    offerOnly(Turn::Next);
}
