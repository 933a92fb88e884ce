/*
 * Plays the mehndi level, where a design from the book is traced with the cone, dried with the
 * fan, washed with the shower and wiped with the towel, first on the hands and then on the feet.
 * Each tool works only after the one before it has done its step, so workThrough takes its tools
 * in that order. The tests check progress through the opacity of the thumbnails, the game's log
 * and sounds, and pixels compared with an earlier screenshot. Finger 0 holds the tools, and other
 * fingers act meanwhile.
 */
#include "tests/support/walkthroughs/Mehndi.h"

#include "Classes/common/LookState.h"
#include "Classes/common/Stage.h"
#include "tests/support/Walkthroughs.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

constexpr const char* kCone = "cone_thumb.png";
constexpr const char* kFan = "Fan_thumb.png";
constexpr const char* kShower = "Shower_Thumb.png";
constexpr const char* kTowel = "Spa_Towel_Thumb.png";
constexpr Vec2 kLeftPalm{275, 620};
constexpr Vec2 kRightPalm{493, 620};
// Where a finger takes the cone's tip over each side of the hand; neither side alone completes the cone.
constexpr Rect kLeftOfHand{80, 300, 340, 700};
constexpr Rect kRightOfHand{440, 300, 240, 700};

class Mehndi : public BothScreensTest {
protected:
    void SetUp() override { game.openLevel(6); }

    /// Chooses design 2 and completes the steps of these tools.
    void workThrough(std::initializer_list<const char*> thumbs) {
        chooseMehndi(game);
        // A failed ASSERT leaves this helper but not the test that called it, so later checks
        // still run and may fail as a result.
        for (const char* thumb : thumbs) ASSERT_TRUE(useMehndiTool(game, thumb)) << thumb;
    }

    /// Takes the tool, and holds it at a point of the layer.
    void hold(const char* thumb, Vec2 point) {
        // Finger 0 stays down on return; the caller moves, lifts or cancels it.
        game.down(0, game.centreOf(thumb));
        game.move(0, game.inWindow(point));
    }

    /// Moves finger 0 to and fro over that part of the layer.
    void scribbleOver(const Rect& area) {
        // Two opposite corners are converted, and the size is taken from them, so the area shrinks
        // with the layer on a tall screen.
        const Vec2 corner = game.inWindow({area.x, area.y});
        const Vec2 size = game.inWindow({area.right(), area.top()}) - corner;
        game.scribble(0, {corner.x, corner.y, size.x, size.y}, 20);
    }

    /// How many pixels within 10 of a point of the layer are not as they were.
    int changesAround(Vec2 point, const Image& before) {
        const Image after = game.screenshot();
        const Vec2 centre = game.inWindow(point);
        // Window x runs to 768 whatever the picture's width: in one 1536 wide, x 275 is column
        // 550.
        const int column = static_cast<int>(centre.x) * after.width() / 768;
        // The picture's rows run from the top and y from the bottom, so in a picture 1024 high y
        // 620 is row 404.
        const int row = after.height() - static_cast<int>(centre.y);
        int changes = 0;
        // The square holds 400 pixels, so a count above 40 is more than a tenth of it. The point
        // must lie at least 10 pixels inside the picture, because the loops do not clip.
        for (int y = row - 10; y < row + 10; ++y) {
            for (int x = column - 10; x < column + 10; ++x)
                changes += difference(after.row(y)[x], before.row(y)[x]) > 30;
        }
        return changes;
    }

    [[nodiscard]] std::vector<int> designsOnOffer() const {
        std::vector<int> designs;
        for (int design = 1; design <= 10; ++design) {
            if (game.sees(numbered("thumb_hand_{}.png", design))) designs.push_back(design);
        }
        return designs;
    }
};

TEST_P(Mehndi, OnlyTheFeetCompleteTheLevelOnceAVisit) {
    finishLimb(game);
    EXPECT_THAT(game.takeLog(), Contains("teeemp 4"));
    EXPECT_LT(game.find("Main_thumb_Leg.png").box.width, 90) << "should beckon, smaller than at rest";
    EXPECT_FALSE(game.sees("Music-on.png"));
    EXPECT_EQ(game.completions(), 0);

    switchLimb(game);
    EXPECT_EQ(audio().currentMusic(), "Mehandi.mp3");
    finishLimb(game);
    EXPECT_TRUE(game.sees("Music-on.png"));
    EXPECT_FALSE(game.sees("Spa_Water_drop.png"));
    // Finishing the feet again in the same visit leaves the count at 1.
    finishLimb(game);
    EXPECT_EQ(game.completions(), 1);

    // Going back to the hands begins a new visit, so finishing once more brings the count to 2.
    switchLimb(game);
    finishMehndi(game);
    EXPECT_EQ(game.completions(), 2);
}

TEST_P(Mehndi, TheToolsWaitTheirTurn) {
    // With no design chosen yet, no tool may react, not even with a sound.
    for (const char* thumb : {kFan, kShower, kTowel}) game.tap(thumb);
    game.tap(game.centreOf(kCone) + Vec2{50, 0});
    game.tap(game.inWindow({709, 603}));
    EXPECT_THAT(game.heard(), IsEmpty());

    workThrough({kCone});
    EXPECT_THAT(game.takeLog(), IsSupersetOf({"Falg 240", "flag 4", "teeemp 1"}));
    // After the cone it is the fan's turn, so the shower refuses until the fan has done its work.
    EXPECT_FALSE(useMehndiTool(game, kShower));
    EXPECT_TRUE(useMehndiTool(game, kFan));
    EXPECT_THAT(designsOnOffer(), IsEmpty());
    // Once the fan is done, the shower is the one tool left out of this list, because its turn has
    // come.
    for (const char* thumb : {kCone, kFan, kTowel}) {
        EXPECT_EQ(game.find(thumb).opacity, kDisabled) << thumb;
        game.tap(thumb);
    }
    EXPECT_THAT(game.heard(), IsEmpty());
}

TEST_P(Mehndi, TheBookHasFourPagesAndTurnsOneAtATime) {
    EXPECT_THAT(designsOnOffer(), IsEmpty());
    game.tap("Mehndi_book.png", 0.3);
    // Prev on the first page turns nothing, so designs 1 to 3 stay.
    game.tap("Side-Prev.png", 0.5);
    EXPECT_THAT(designsOnOffer(), ElementsAre(1, 2, 3));
    game.tap("Side-Next.png", 0.2);
    // This tap comes 0.2 seconds after the last, while the page is still turning, and is dropped:
    // the book shows 4 to 6, not 7 to 9.
    game.tap("Side-Next.png", 0.5);
    EXPECT_THAT(designsOnOffer(), ElementsAre(4, 5, 6));
    // From the second page, two taps reach the fourth and the third tap does nothing. Ten designs
    // at three a page leave design 10 alone there.
    for (int i = 0; i < 3; ++i) game.tap("Side-Next.png", 0.5);
    EXPECT_THAT(designsOnOffer(), ElementsAre(10));
    EXPECT_NEAR(game.centreOf("thumb_hand_10.png").y, game.inWindow({0, 602.85f}).y, 0.1);
    game.tap("Side-Prev.png", 0.5);
    EXPECT_THAT(designsOnOffer(), ElementsAre(7, 8, 9));
}

TEST_P(Mehndi, TheDesignAppearsUnderTheConesTipAndAnotherChoiceWipesIt) {
    chooseMehndi(game);
    game.wait(2);
    const Image bare = game.screenshot();
    // The cone's tip is up and to the left of the finger: held at {315, 500}, it draws at the
    // palm, {275, 620}. The checks below expect paint at the tip and none under the finger.
    hold(kCone, kLeftPalm + Vec2{40, -120});
    game.up(0);
    game.tap(kCone);
    EXPECT_GT(changesAround(kLeftPalm, bare), 40);
    EXPECT_EQ(changesAround(kLeftPalm + Vec2{40, -120}, bare), 0);
    EXPECT_EQ(changesAround(kRightPalm, bare), 0);

    game.tap("thumb_hand_3.png", 3);
    game.tap(kCone);
    EXPECT_EQ(changesAround(kLeftPalm, bare), 0);
}

TEST_P(Mehndi, TheShowerWashesWhereItsWaterFalls) {
    // Far from the middle of the screen, where a tall screen's squeeze moves things most.
    constexpr Vec2 kCuff{110, 975};
    workThrough({kCone, kFan});
    game.tap(kShower, 3);
    const Image green = game.screenshot();
    // The water lands 90 above the finger, so the shower is held at {110, 885} to wash the cuff at
    // {110, 975}.
    hold(kShower, kCuff - Vec2{0, 90});
    game.up(0);
    game.wait(1);
    EXPECT_GT(changesAround(kCuff, green), 40);
    EXPECT_EQ(changesAround(kRightPalm, green), 0);
    EXPECT_FALSE(game.sees("Green_hand_2.png")) << "paste is left beneath the stain";
}

TEST_P(Mehndi, DesignsSurviveTheSwitchUntilTheBookIsOpened) {
    workThrough({kCone, kFan, kShower});
    switchLimb(game);
    workThrough({kCone});
    switchLimb(game);
    // The hands were washed and show the red stain; the feet got only the cone and still show
    // green paste. Each must come back in its own state.
    EXPECT_TRUE(game.sees("Red_hand_2.png"));
    EXPECT_FALSE(game.sees("Green_hand_2.png"));
    switchLimb(game);
    EXPECT_TRUE(game.sees("Green_Leg_2.png"));
    EXPECT_FALSE(game.sees("Red_Leg_2.png"));
    // Opening the feet's book clears the feet's design and leaves the hands' alone.
    game.tap("Mehndi_book1.png");
    EXPECT_EQ(Lag_Select_Mehandi_green, 0);
    EXPECT_EQ(Hand_Select_Mehandi_Red, 2);
}

TEST_P(Mehndi, ASecondFingerTakesNoTool) {
    workThrough({kCone});
    hold(kCone, kLeftPalm);
    // Reading the sounds also empties the list, so the next check hears just what the second
    // finger caused.
    std::ignore = game.heard();
    game.drag(game.centreOf(kFan), game.inWindow(kRightPalm), 3);
    EXPECT_THAT(game.heard(), IsEmpty());
    EXPECT_LT(game.centreOf("cone.png").distanceTo(game.inWindow(kLeftPalm)), 0.1);
    // A cancelled touch has to put the cone away and stop its looping sound, or the fan could not
    // be taken next.
    game.cancel(0);
    EXPECT_FALSE(game.sees("cone.png"));
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
    EXPECT_TRUE(useMehndiTool(game, kFan));
}

// The cone held across another finger's choice starts the new design as if just taken from the shelf.
TEST_P(Mehndi, AConeHeldWhileAnotherFingerChoosesCountsOnlyTheNewDesign) {
    chooseMehndi(game);
    hold(kCone, kLeftPalm);
    // Traces half of design 2. If that half still counted after the change to design 3, tracing
    // the other half would complete the cone's step and wake the fan too early.
    scribbleOver(kLeftOfHand);
    game.tap("thumb_hand_3.png");
    // Begun while the stars still fly to the cone.
    scribbleOver(kRightOfHand);
    scribbleOver(kRightOfHand);
    EXPECT_EQ(game.find(kFan).opacity, kDisabled) << "what the cone traced of the old design counted";
    EXPECT_TRUE(game.sees("Green_hand_3.png")) << "the cone traces nothing";

    // With the second half traced, design 3 is covered on both sides and the fan's turn comes.
    scribbleOver(kLeftOfHand);
    scribbleOver(kLeftOfHand);
    EXPECT_EQ(game.find(kFan).opacity, kActive) << "the new design cannot be finished";
    EXPECT_THAT(game.takeLog(), Contains("select_Mehndi_green  ->3"));
}

TEST_P(Mehndi, TheSwitchComesHalfASecondAfterTheFirstTapAndSilencesAHeldTool) {
    chooseMehndi(game);
    hold(kCone, kLeftPalm);
    game.move(0, game.inWindow(kRightPalm));
    // At 0.3 seconds the old scene still runs and the cone is still heard. The second tap must not
    // restart the delay, so the switch comes at 0.3 + 0.2 = 0.5 seconds.
    game.tap("Main_thumb_Leg.png", 0.3);
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("soap_mask.mp3"));
    game.tap("Main_thumb_Leg.png", 0.2);
    EXPECT_EQ(game.sceneName(), "Lag_mahndi");
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
}

TEST_P(Mehndi, AToolTakenAgainWhileItIsPutAwayStaysInTheHand) {
    workThrough({kCone, kFan});
    // The shower comes first because the towel has no turn until the shower's step is done, which
    // the last line of the loop sees to.
    for (const auto& [thumb, tool] : {std::pair{kShower, "ShowerUse.png"}, {kTowel, "Spa_Towel_Use.png"}}) {
        const Vec2 shelf = game.centreOf(thumb);
        game.tap(shelf);
        // Long enough for the tool to be on its way back, but not yet on the shelf, when the
        // finger takes it again.
        game.wait(0.13);
        game.down(0, shelf);
        // Gives the interrupted return time to run out; it must not hide the tool or bring its
        // thumbnail back while the finger holds it.
        game.wait(0.5);
        EXPECT_TRUE(game.sees(tool)) << tool;
        EXPECT_FALSE(game.sees(thumb)) << thumb;
        game.up(0);
        game.wait(0.4);
        EXPECT_TRUE(useMehndiTool(game, thumb));
    }
}

ON_BOTH_SCREENS(Mehndi);

}  // namespace
