/*
 * Runs a game of pairs in which ring cards lie under covers and the player opens two at a time.
 * `turnOver` notes each pick and, after the second, schedules `checkCards`, which removes a
 * matching pair or turns both back. A card and its cover share an index, and the card's tag tells
 * which ring it shows. Touch is off during each flip, so that no tap lands on a card in motion.
 */
#include "Classes/ceremony/RingCeremony.h"

#include <algorithm>
#include <numeric>

using namespace engine;

namespace {

constexpr Vec2 kRingPosition{382.01f, 673.23f};
constexpr Vec2 kGroomPosition{146.39f, 71.23f};
constexpr Vec2 kBridePosition{619.61f, -200};
constexpr float kCoupleScale = 0.5f;
constexpr int kCoupleZ = 5;
constexpr int kPanelZ = 100;
constexpr int kIdleTrack = 1;

constexpr int kColumns = 4;
constexpr Vec2 kFirstSlot{127, 905};
constexpr Vec2 kSlotStep{171, -153};
constexpr int kMostShuffles = 15;

/// A card's tag is this times its set, 1 or 2, plus its ring's number.
constexpr int kTagsPerSet = 100;
constexpr int kRingCount = 8;

constexpr float kHalfFlipTime = 0.2f;
constexpr float kFlipTime = 2 * kHalfFlipTime;
constexpr float kVanishTime = 0.5f;

// Fills rows from the left and goes down: slot 6 is row 1, column 2, at x = 127 + 2 * 171 = 469
// and y = 905 - 153 = 752.
Vec2 positionOfSlot(int slot) {
    const int row = slot / kColumns;
    const int column = slot % kColumns;
    return kFirstSlot + Vec2{kSlotStep.x * static_cast<float>(column), kSlotStep.y * static_cast<float>(row)};
}

/// By hand, because `std::shuffle` deals the same seed differently with each standard library.
std::vector<int> shuffledSlots(int count) {
    Random& random = director().random();
    std::vector<int> slots(count);
    std::iota(slots.begin(), slots.end(), 0);
    // The limit is drawn anew before each pass, so the number of passes varies. The first always
    // runs, since 0 is not above any draw from 0 up.
    for (int pass = 0; pass <= random.below(kMostShuffles); ++pass) {
        // Swaps each place, from the last down, with a random one at or before it. `i + 1` lets an
        // entry stay where it is.
        for (int i = count - 1; i > 0; --i) std::swap(slots[i], slots[random.below(i + 1)]);
    }
    return slots;
}

/// One side narrows to nothing, and the other widens in its place.
void flip(Sprite* from, Sprite* to) {
    from->runAction(scaleTo(kHalfFlipTime, 0, 1));
    // A card lies at full width beneath its cover, so it is flattened at once and does not show
    // while the cover narrows. The two halves of 0.2 s make up `kFlipTime`.
    to->setScaleX(0);
    to->runAction(sequence(delay(kHalfFlipTime), scaleTo(kHalfFlipTime, 1)));
}

}  // namespace

void RingCeremony::buildSet() {
    playMusic("Engagement.mp3");
    addSettingPanel(kPanelZ);
    ringBackground = addSprite(this, "RingCere_Bg.png", windowCentre());
    ring = addSprite(this, "RingCere_ring.png", kRingPosition);
    addParticles(this, "RingCeremonySparkle.plist", kRingPosition, 0);
    dealCards();
    addCouple();
    squeezeOnTallScreen(ringBackground);
}

void RingCeremony::dealCards() {
    for (int slot = 0; slot < kCardCount; ++slot) slotPositions[slot] = positionOfSlot(slot);
    const std::vector<int> slots = shuffledSlots(kCardCount);
    for (int i = 0; i < kCardCount; ++i) {
        // Card 11 is in set 2 with ring 4, so its tag is 204; its partner, card 3, has 104.
        const int set = i / kRingCount + 1;
        const int number = i % kRingCount + 1;
        cards[i] = addSprite(this, numbered("RingCere_{}.png", number), slotPositions[slots[i]]);
        cards[i]->setTag(set * kTagsPerSet + number);
    }
    // Covers get a loop of their own after all the cards, so that they are added later and lie on
    // top.
    for (int i = 0; i < kCardCount; ++i)
        covers[i] = addSprite(this, "RingCere_Close.png", cards[i]->position());
}

void RingCeremony::addCouple() {
    groomSkeleton = addCharacter(this, "Talking Boy", nearBottom(kGroomPosition), kCoupleZ, kCoupleScale);
    brideSkeleton = addCharacter(this, "Talking Girl", nearBottom(kBridePosition), kCoupleZ, kCoupleScale);
    queueAtRandom(groomSkeleton, kIdleTrack);
    queueAtRandom(brideSkeleton, kIdleTrack);
}

// An open card's cover has no width and so contains no point: a card cannot be paired with itself.
void RingCeremony::onTouchEnded(Touch*, Event*) {
    for (int i = 0; i < kCardCount; ++i) {
        if (covers[i]->isVisible() && isHitWhileIdle(covers[i], currentPress())) return turnOver(i);
    }
}

void RingCeremony::turnOver(int index) {
    playTap();
    flip(covers[index], cards[index]);
    // The remainder drops the set: 104 and 204 both give 4 and so match.
    const int value = cards[index]->tag() % kTagsPerSet;
    // Reads the flag and clears it in one step, so the next call takes the other branch until
    // `checkCards` sets it again.
    if (std::exchange(firstPick, false)) {
        firstIndex = index;
        firstValue = value;
        // Holds off the second tap until the first cover has lost its width, which is what keeps
        // the same card from being picked twice.
        holdTouchFor(kFlipTime);
    } else {
        secondIndex = index;
        secondValue = value;
        // Touch stays off beyond the flip; `checkCards` leads to `holdTouchFor`, which brings it
        // back.
        setTouchOff();
        scheduleOnce(&RingCeremony::checkCards, kFlipTime);
    }
}

void RingCeremony::checkCards() {
    if (firstValue == secondValue) {
        removePair();
    } else {
        turnPairBack();
    }
    firstPick = true;
    // Covers of removed pairs are hidden at once, while those turned back stay visible, so none is
    // visible only after the last pair has gone.
    if (std::ranges::none_of(covers, &Node::isVisible)) completeLevel();
}

void RingCeremony::removePair() {
    for (const int index : {secondIndex, firstIndex}) {
        cards[index]->runAction(easeBackIn(scaleTo(kVanishTime, 0)));
        // The cover already has no width; hiding it marks the card as gone, both for
        // `onTouchEnded` and for the test that ends the level.
        covers[index]->setVisible(false);
    }
    holdTouchFor(kVanishTime);
}

void RingCeremony::turnPairBack() {
    // The same flip with the roles swapped: the card narrows and its cover widens again.
    for (const int index : {secondIndex, firstIndex}) flip(cards[index], covers[index]);
    holdTouchFor(kFlipTime);
}

void RingCeremony::holdTouchFor(float seconds) {
    setTouchOff();
    scheduleOnce(&RingCeremony::setTouchOn, seconds);
}
