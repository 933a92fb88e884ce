/*
 * Shows the designs as pages of three thumbnails on a strip that slides in from the right and back
 * out. Designs are numbered from 1, and page and slot are worked out from that number. The owner
 * passes in points: pressArrowAt turns the page and pressDesignAt returns the design hit. While
 * the panel is locked, both ignore presses.
 */
#include "Classes/mehndi/DesignPanel.h"

#include "Classes/common/Effects.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Stage.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr Vec2 kAway{500, 0};
constexpr Vec2 kStripPosition{716.45f, 605.85f};
constexpr Vec2 kPrevPosition{708.47f, 867.42f};
constexpr Vec2 kNextPosition{708.47f, 342.28f};
constexpr std::array<Vec2, 3> designSlots{{{709.46f, 752.59f}, {709.46f, 602.85f}, {709.46f, 451.1f}}};
constexpr Vec2 kNotYetShown{1885, 100};
constexpr Vec2 kSlideOut{200, 0};
constexpr float kSlideTime = 0.2f;
constexpr int kItemZ = 5;
constexpr int kPerPage = designSlots.size();

constexpr int pageOf(int design) {
    // Design 3 gives 2 / 3 + 1 = page 1, and design 4 gives 3 / 3 + 1 = page 2.
    return (design - 1) / kPerPage + 1;
}

/// The last design has its page to itself, and takes the middle of it.
constexpr Vec2 slotOf(int design) {
    return designSlots[design == DesignPanel::kDesignCount ? 1 : (design - 1) % kPerPage];
}

}  // namespace

DesignPanel::DesignPanel(std::string_view thumbPictures) {
    setPosition(kAway);
    sidePanel = addSprite(this, "Side-Panel.png", kStripPosition, kItemZ);
    for (int design = 1; design <= kDesignCount; ++design) {
        const Vec2 start = pageOf(design) == designPage ? slotOf(design) : kNotYetShown;
        designThumbs[design] = addSprite(this, numbered(thumbPictures, design), start, kItemZ);
    }
    prevArrow = addSprite(this, "Side-Prev.png", kPrevPosition, kItemZ);
    nextArrow = addSprite(this, "Side-Next.png", kNextPosition, kItemZ);
    dimArrowsAtEnds();
}

void DesignPanel::slideIn() {
    runAction(moveTo(kSlideTime, {}));
    // Presses count from the start of the slide, not from its end.
    designPanelLocked = false;
}

void DesignPanel::lockAway() {
    runAction(moveTo(kSlideTime, kAway));
    designPanelLocked = true;
}

void DesignPanel::pressArrowAt(Vec2 point) {
    if (isArrowHit(prevArrow, point)) turnTo(designPage - 1, prevArrow);
    // If the line above has just turned the page, the previous arrow is still pulsing and fails
    // the idle test, so one press cannot turn twice.
    if (isArrowHit(nextArrow, point)) turnTo(designPage + 1, nextArrow);
}

bool DesignPanel::isArrowHit(const Node* arrow, Vec2 point) const {
    return !designPanelLocked && isHitWhileActive(arrow, point) && prevArrow->isIdle() && nextArrow->isIdle();
}

void DesignPanel::turnTo(int page, Node* arrow) {
    playTap();
    arrow->runAction(pulse());
    logInfo("thumb {}", page);
    for (int design = 1; design <= kDesignCount; ++design) {
        Sprite* thumb = designThumbs[design];
        // Compares with the old designPage, which is why that is updated only after the loop. The
        // old page leaves first, and the new one waits 0.2 s for it to clear the slots.
        if (pageOf(design) == designPage) thumb->runAction(moveTo(kSlideTime, slotOf(design) + kSlideOut));
        if (pageOf(design) == page)
            thumb->runAction(sequence(delay(kSlideTime), moveTo(kSlideTime, slotOf(design))));
    }
    designPage = page;
    dimArrowsAtEnds();
}

void DesignPanel::dimArrowsAtEnds() {
    setActive(prevArrow, designPage > 1);
    setActive(nextArrow, designPage < pageOf(kDesignCount));
}

int DesignPanel::pressDesignAt(Vec2 point) {
    if (designPanelLocked) return 0;
    // Tries the thumbnails of every page, not just the one shown, and the lowest number wins if
    // two contain the point. No design is numbered 0, so 0 can mean that none was hit.
    for (int design = 1; design <= kDesignCount; ++design) {
        if (!designThumbs[design]->contains(point)) continue;
        designThumbs[design]->runAction(pulse());
        return design;
    }
    return 0;
}
