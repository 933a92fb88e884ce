/*
 * Plays the mandap level, where six parts are each chosen from thumbnails behind a row of buttons,
 * and checks the completion count, the pictures shown and the paging of both rows. placesOf turns
 * a row into numbers and x positions, so one comparison covers which pictures are in view and
 * where they stand. Tests of the whole level run on both screens, and those of timing and paging
 * on the plain fixture.
 */
#include "Classes/common/LookState.h"
#include "Classes/common/Stage.h"
#include "tests/support/DrawnShapes.h"
#include "tests/support/Walkthroughs.h"
#include "tests/support/walkthroughs/Decoration.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

constexpr int kMandapLevel = 9;

/// The number and the x of each picture of the family that is in view.
std::map<int, long> placesOf(const Player& game, std::string_view family) {
    // Sorted by number, so tests can list a page in order, and empty when no picture of the family
    // is in view. Rounding keeps fractions of a unit out of the comparison.
    std::map<int, long> places;
    for (int number = 1; number <= 6; ++number) {
        const std::string name = numbered(family, number);
        if (game.sees(name)) places[number] = std::lround(game.centreOf(name).x);
    }
    return places;
}

class MandapOnScreen : public BothScreensTest {
protected:
    void SetUp() override { game.openLevel(kMandapLevel); }
};
ON_BOTH_SCREENS(MandapOnScreen);

class MandapTest : public GameTest {
protected:
    void SetUp() override { game.openLevel(kMandapLevel); }
};

TEST_P(MandapOnScreen, TheSixChoicesCountOnceAndAreThereOnTheNextVisit) {
    finishMandap(game);
    EXPECT_EQ(game.completions(), 1);
    // A choice made after the level is finished still changes the part, but must not count again.
    chooseThumb(game, "mandup_kund_thumb2.png");
    EXPECT_EQ(game.completions(), 1);
    EXPECT_TRUE(game.seesSettingsOpen());
    EXPECT_THAT((std::array{WallNo, CarpetNo, PillerNo, CurtainNo, DecortionNo, KundNo}),
                ElementsAre(2, 3, 4, 5, 2, 2));

    // The first round looks at the visit that made the choices; openLevel at its end begins the
    // second.
    for (int visit = 1; visit <= 2; ++visit) {
        for (const char* piece : {"mandup_wall2.png", "mandup_carpet3.png", "mandup_piller4.png",
                                  "mandup_piller_back4.png", "mandup_curtain5.png",
                                  "mandup_curtain_back5.png", "mandup_decoration2.png", "mandup_kund2.png"}) {
            EXPECT_TRUE(game.sees(piece)) << piece << " on visit " << visit;
        }
        game.openLevel(kMandapLevel);
    }
}

TEST_P(MandapOnScreen, EveryPictureKeepsItsShapeWithTheButtonsAndWithThumbnails) {
    game.wait(2);
    EXPECT_THAT(outOfShape(drawnShapes()), IsEmpty());
    openMandapCategory(game, 6);
    EXPECT_THAT(outOfShape(drawnShapes()), IsEmpty()) << "with the fire pits open";
    finishMandap(game);
    game.wait(1);
    EXPECT_THAT(outOfShape(drawnShapes()), IsEmpty()) << "with the settings open";
}

TEST_F(MandapTest, ManyChoicesOfOnePartDoNotFinishIt) {
    game.wait(1.5);
    openMandapCategory(game, 1);
    // Six taps, as many as there are parts, but all on the wall: counting taps instead of parts
    // would finish the level here. The last tap, 4, is the one that stays.
    for (const int item : {1, 2, 3, 4, 5, 4}) chooseThumb(game, numbered("mandup_wall_thumb{}.png", item));
    EXPECT_EQ(WallNo, 4);
    EXPECT_EQ(game.completions(), 0);
}

TEST_F(MandapTest, NextWhileTheButtonsFlyInStillLaysOutTheSecondPage) {
    // There is no wait after the level opens, so the buttons are still flying in. The second page
    // starts at button 3, and its four buttons stand 148 apart from x 160.
    turnThumbPage(game, "Next.png");
    EXPECT_THAT(placesOf(game, "mandup_button{}.png"),
                ElementsAre(Pair(3, 160), Pair(4, 308), Pair(5, 456), Pair(6, 604)));
    turnThumbPage(game, "Prev.png");
    EXPECT_THAT(placesOf(game, "mandup_button{}.png"),
                ElementsAre(Pair(1, 160), Pair(2, 308), Pair(3, 456), Pair(4, 604)));
}

TEST_F(MandapTest, ATapOnBothNextAndAPassingButtonLeavesNoArrowOverTheThumbnails) {
    const engine::Vec2 finger = game.centreOf("Next.png");
    game.down(0, finger);
    const auto isUnderFinger = [&] { return game.all("mandup_button1.png").front().box.contains(finger); };
    // Steps one frame at a time until the flying button passes under the finger, which is still
    // down on the arrow. The limit of 60 frames ends the loop if it does not come.
    for (int frame = 0; frame < 60 && !isUnderFinger(); ++frame) game.step();
    game.up(0);
    game.wait(2);
    // The button wins the touch, so its thumbnails open and the arrow has to go.
    ASSERT_TRUE(game.sees("mandup_wall_thumb1.png"));
    EXPECT_FALSE(game.sees("Next.png"));
    closeThumbs(game);
    EXPECT_EQ(game.find("Next.png").opacity, kDisabled);
}

TEST_F(MandapTest, TheFirePitsPageAndReopenAtTheStart) {
    const auto pits = [this] { return placesOf(game, "mandup_kund_thumb{}.png"); };
    // Three pits fit on a page, 200 apart. Next moves on by two, so pit 3 is on both pages.
    const auto firstPage = ElementsAre(Pair(1, 180), Pair(2, 380), Pair(3, 580));
    game.wait(1.5);
    openMandapCategory(game, 6);
    turnThumbPage(game, "Next.png");
    EXPECT_THAT(pits(), ElementsAre(Pair(3, 180), Pair(4, 380), Pair(5, 580)));
    turnThumbPage(game, "Prev.png");
    EXPECT_THAT(pits(), firstPage);

    // Closes the thumbnails on the second page, so that reopening shows whether the row went back
    // to its start.
    turnThumbPage(game, "Next.png");
    closeThumbs(game);
    EXPECT_THAT(pits(), IsEmpty());
    openMandapCategory(game, 6);
    EXPECT_THAT(pits(), firstPage);
    EXPECT_EQ(game.find("Next.png").opacity, kActive);
}

}  // namespace
