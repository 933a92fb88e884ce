/*
 * Finishes the ring game by tapping both cards of each of the eight rings, found by picture even
 * while they lie face down.
 */
#include "tests/support/walkthroughs/RingCeremony.h"

#include "Classes/common/Stage.h"
#include "tests/support/Walkthroughs.h"

namespace {

constexpr int kRings = 8;
constexpr double kLongestMove = 1;

/// An open card's back is still there, but has no width.
bool hasOpenCard(const Player& player, int ring) {
    for (const playtest::NodeInfo& back : player.all(kCardBack)) {
        // A visible back without width marks an open card, and the ring card whose box holds the
        // back's centre tells which ring it is.
        if (!back.visible || !back.box.empty()) continue;
        for (const playtest::NodeInfo& card : player.all(numbered("RingCere_{}.png", ring))) {
            if (card.box.contains(back.box.centre())) return true;
        }
    }
    return false;
}

}  // namespace

engine::Vec2 placeOfCard(const Player& player, int ring, int copy) {
    return player.all(numbered("RingCere_{}.png", ring)).at(copy).box.centre();
}

void pickPair(Player& player, int ring) {
    for (const int copy : {0, 1}) {
        player.tap(placeOfCard(player, ring, copy));
        player.wait(kLongestMove);
    }
}

void finishRingCeremony(Player& player) {
    player.wait(kLongestMove);
    // A ring with an open card goes first, so that this card meets its own twin and not a card of
    // ring 1.
    for (int ring = 1; ring <= kRings; ++ring) {
        if (hasOpenCard(player, ring)) pickPair(player, ring);
    }
    for (int ring = 1; ring <= kRings; ++ring) pickPair(player, ring);
}
