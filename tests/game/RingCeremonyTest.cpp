/*
 * Plays the card game of level 2, where eight rings lie face down twice each among sixteen slots.
 * The deal is random, so the tests name a card by ring and copy and look up its place before
 * touching it.
 */
#include "tests/support/walkthroughs/RingCeremony.h"

#include <set>

#include "tests/support/Walkthroughs.h"

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using RingCeremonyOnScreen = BothScreensTest;
ON_BOTH_SCREENS(RingCeremonyOnScreen);

class RingCeremonyTest : public GameTest {
protected:
    void SetUp() override { game.openLevel(2); }

    void tapCard(int ring, int copy, double seconds) {
        game.tap(placeOfCard(game, ring, copy));
        game.wait(seconds);
    }
};

TEST_P(RingCeremonyOnScreen, TheEighthPairCompletesTheLevelOnce) {
    game.openLevel(2);
    for (int ring = 1; ring <= 7; ++ring) pickPair(game, ring);
    // Seven pairs take 14 of the 16 cards, and the matched ones leave the view.
    EXPECT_THAT(game.inView(kCardBack), SizeIs(2));
    EXPECT_FALSE(game.sees("RingCere_7.png"));
    EXPECT_EQ(game.completions(), 0);
    pickPair(game, 8);
    EXPECT_TRUE(game.seesSettingsOpen());

    std::ignore = game.heard();
    // Playing on after the end must be silent and must not count the level again.
    finishRingCeremony(game);
    EXPECT_THAT(game.heard(), IsEmpty());
    EXPECT_EQ(game.completions(), 1);
}

TEST_F(RingCeremonyTest, AMismatchTurnsBackAndNoCardAnswersMeanwhile) {
    std::ignore = game.heard();
    // A second finger rests on another card while the first is opened; lifting it must not open
    // that card.
    game.down(1, placeOfCard(game, 4, 0));
    tapCard(1, 0, 0.2);
    game.up(1);
    tapCard(3, 0, 0.2);
    tapCard(2, 1, 0.3);
    tapCard(3, 0, 0.2);
    tapCard(3, 0, 0.4);
    // Of all these touches only two cards answer; the rest come while the mismatched pair is still
    // open.
    EXPECT_THAT(game.heard(), ElementsAre("tap.mp3", "tap.mp3"));
    EXPECT_THAT(game.inView(kCardBack), SizeIs(16));

    pickPair(game, 1);
    EXPECT_THAT(game.inView(kCardBack), SizeIs(14));
}

TEST_F(RingCeremonyTest, AnOpenCardIsNotItsOwnPair) {
    tapCard(5, 1, 0.5);
    std::ignore = game.heard();
    tapCard(5, 1, 1);
    EXPECT_THAT(game.heard(), IsEmpty());
    EXPECT_THAT(game.inView("RingCere_5.png"), SizeIs(2));
    finishRingCeremony(game);
    EXPECT_EQ(game.completions(), 1);
}

TEST_F(RingCeremonyTest, ACardCanBeDealtToAnySlot) {
    std::set<std::pair<float, float>> places;
    // Stops once all 16 slots were seen. With equal chances, 200 deals miss some slot about once
    // in 25,000 runs.
    for (int deal = 0; deal < 200 && places.size() < 16; ++deal) {
        game.openLevel(2);
        const Vec2 place = placeOfCard(game, 1, 0);
        places.emplace(place.x, place.y);
    }
    ASSERT_THAT(places, SizeIs(16));
    // Pairs sort by x and then y, so these are opposite corners of the grid.
    EXPECT_EQ(*places.begin(), std::pair(127.0f, 446.0f));
    EXPECT_EQ(*places.rbegin(), std::pair(640.0f, 905.0f));
}

}  // namespace
