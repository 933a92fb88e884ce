/*
 * Plays the spa level, where tools are carried from a paged panel to the face, and checks the
 * lather, dirt, cucumbers, sounds and completion that follow. Results are read from colours at
 * fixed points of the face, from the pictures in view and from the number of sparkle effects,
 * which stands for the tools finished. Both fixtures open the level anew for each test; one runs
 * on both screens, the other on one. Much of it is about interruptions: page turns, second
 * fingers, cancelled touches and the back key.
 */
#include "tests/support/walkthroughs/Spa.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "tests/support/DrawnShapes.h"
#include "tests/support/Walkthroughs.h"

using engine::Color;
using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kLeftCheek{280, 440};
constexpr Vec2 kRightCheek{490, 440};
constexpr Vec2 kLeftEye{290, 580};
// How far the water lands from the point where the shower is held. To rinse (280, 440) the finger
// goes to (280, 350).
constexpr Vec2 kShowerJet{0, 90};
// Differences above this count as a visible change, while the tests take those below 5 as none.
constexpr int kPlainlyDifferent = 30;

// Searches the whole running scene, so it counts the effects of all tools so far and not just the
// latest.
int sparkles() {
    int count = 0;
    engine::director().runningScene()->forEachInDrawOrder([&count](engine::Node& node) {
        const auto* particles = dynamic_cast<engine::ParticleSystem*>(&node);
        if (particles && particles->file() == "complete_star_running_particle.plist") ++count;
    });
    return count;
}

void openSpa(Player& game) {
    game.openLevel(4);
    game.wait(0.5);
}

class SpaOnScreen : public BothScreensTest {
protected:
    void SetUp() override { openSpa(game); }
};
ON_BOTH_SCREENS(SpaOnScreen);

class SpaTest : public GameTest {
protected:
    void SetUp() override { openSpa(game); }

    void grab(const std::string& thumb, int finger = 0) { game.down(finger, game.centreOf(thumb)); }

    // The wait after the finger lifts gives the tool time to go back, so that the next grab finds
    // its thumbnail in the panel.
    void carry(const std::string& thumb, Vec2 to) {
        grab(thumb);
        game.move(0, to);
        game.up(0);
        game.wait(0.5);
    }
};

TEST_P(SpaOnScreen, EveryToolSparklesAndTheVisitCountsOnce) {
    finishSpa(game);
    EXPECT_EQ(sparkles(), 20);
    EXPECT_EQ(game.completions(), 1);
    EXPECT_TRUE(game.seesSettingsOpen());
    EXPECT_THAT(engine::audio().loopingEffects(), IsEmpty());
    for (const char* gone : {"Eye_dirtleft.png", "Spa_left_eybro1.png", "Spa_Water_drop.png"}) {
        EXPECT_FALSE(game.sees(gone)) << gone;
    }
    // Finished dirt is not taken away like the pictures above; it stays, faded to an opacity of
    // 49.
    for (const char* dirt :
         {"SpaMask_Dirt.png", "SpaMask_Dirt1.png", "SpaMask_Dirt2.png", "SpaMask_Dirt3.png"}) {
        EXPECT_EQ(game.find(dirt).opacity, 49) << dirt;
    }

    // The steamer still works once all is done and logs the full count of 20 again, but that must
    // not count as a second completion.
    game.tap("Spa_SteamerThumb.png");
    EXPECT_THAT(game.takeLog(), Contains("teeemp 20"));
    EXPECT_EQ(game.completions(), 1);
}

TEST_P(SpaOnScreen, EveryPictureKeepsItsShapeOnEveryPageAndInHand) {
    EXPECT_THAT(outOfShape(drawnShapes()), IsEmpty());
    game.down(0, game.centreOf("Soap_Thumb1.png"));
    game.move(0, kLeftCheek);
    // Checked with the finger still down, since the soap has a picture of its own while in hand.
    EXPECT_THAT(outOfShape(drawnShapes()), IsEmpty()) << "with the soap on the face";
    game.up(0);
    game.wait(0.5);
    for (int page = 2; page <= 6; ++page) {
        turnSpaPages(game, 1);
        EXPECT_THAT(outOfShape(drawnShapes()), IsEmpty()) << "page " << page;
    }
}

TEST_P(SpaOnScreen, LatherFollowsTheSoapAndTheShowerRinsesItOff) {
    const Color left = game.colorAt(kLeftCheek);
    const Color right = game.colorAt(kRightCheek);
    game.drag(game.centreOf("Soap_Thumb1.png"), kLeftCheek, 10);
    game.wait(0.3);
    const Color lather = game.colorAt(kLeftCheek);
    EXPECT_GT(difference(lather, left), kPlainlyDifferent);
    // Lather appears only where the soap has been, so the other cheek must look the same.
    EXPECT_LT(difference(game.colorAt(kRightCheek), right), 5);

    // Finishes the soap, which covers the right cheek too and gives the shower something to leave
    // alone there.
    ASSERT_TRUE(useSpaTool(game, "Soap_Thumb1.png"));
    game.wait(3);
    const Color rightLather = game.colorAt(kRightCheek);
    EXPECT_GT(difference(rightLather, right), kPlainlyDifferent);

    game.drag(game.centreOf("Shower_Thumb.png"), kLeftCheek - kShowerJet, 20);
    game.wait(1);
    EXPECT_GT(difference(game.colorAt(kLeftCheek), lather), kPlainlyDifferent);
    EXPECT_LT(difference(game.colorAt(kRightCheek), rightLather), 5);
}

TEST_F(SpaTest, LatherStaysWhenTheFingerLiftsOnTheFinishingMove) {
    const Color bare = game.colorAt(kRightCheek);
    grab("Soap_Thumb1.png");
    // Sweeps the face in rows of 18 points, 20 apart: i = 20 is 40 across and 20 up. It stops at
    // the very move that brings the sparkle, so the finger lifts right on it; the limit only ends
    // a sweep that never finishes.
    for (int i = 0; i < 1000 && sparkles() == 0; ++i) {
        game.move(
            0, {kSpaFace.x + static_cast<float>(i % 18 * 20), kSpaFace.y + static_cast<float>(i / 18 * 20)});
    }
    game.up(0);
    game.wait(3);
    ASSERT_EQ(sparkles(), 1);
    EXPECT_GT(difference(game.colorAt(kRightCheek), bare), kPlainlyDifferent);
}

TEST_F(SpaTest, APimpleStaysUntilTheLatherCoversIt) {
    const Vec2 pimple{512.86f, 453.65f};
    const Color before = game.colorAt(pimple);
    carry("Soap_Thumb1.png", kLeftCheek);
    // Lather on the far cheek must not touch the pimple; only soap carried to its own place does.
    EXPECT_LT(difference(game.colorAt(pimple), before), 5);
    carry("Soap_Thumb1.png", pimple);
    EXPECT_GT(difference(game.colorAt(pimple), before), kPlainlyDifferent);
}

TEST_F(SpaTest, APageTurnThrowsAwayTheWorkInProgress) {
    const Color bare = game.colorAt(kLeftCheek);
    carry("Soap_Thumb1.png", kLeftCheek);
    turnSpaPages(game, 1);
    EXPECT_LT(difference(game.colorAt(kLeftCheek), bare), 5);

    // With the turn before, this makes five, which reaches the sixth and last page, where Next is
    // dimmed to 150.
    turnSpaPages(game, 4);
    EXPECT_EQ(game.find("Next.png").opacity, 150);
    carry("Spa_Panel_cucumber.png", kLeftEye);
    // Turning away and back must drop the cucumber already on the eye and return it, so the panel
    // shows both again.
    turnSpaPages(game, -1);
    turnSpaPages(game, 1);
    EXPECT_FALSE(game.sees("Spa_use_cucumber.png"));
    EXPECT_EQ(game.inView("Spa_Panel_cucumber.png").size(), 2U);
}

TEST_F(SpaTest, WaterAloneLiftsNoDirt) {
    // The shower is used to the full without any soap before it, and the dirt must keep its whole
    // opacity.
    ASSERT_TRUE(useSpaTool(game, "Shower_Thumb.png", kShowerJet));
    EXPECT_EQ(game.find("SpaMask_Dirt.png").opacity, 255);
}

TEST_F(SpaTest, ACucumberKeepsItsEyeShutUntilSteamedOff) {
    turnSpaPages(game, 5);
    carry("Spa_Panel_cucumber.png", kLeftEye);
    // A second cucumber for an eye that has one must not stay there, so a single one is in use.
    carry("Spa_Panel_cucumber.png", kLeftEye);
    EXPECT_EQ(game.inView("Spa_use_cucumber.png").size(), 1U);
    EXPECT_TRUE(game.sees("Spa_eyeclose.png"));

    carry("Spa_SteamerThumb.png", kLeftEye);
    game.wait(1);
    EXPECT_FALSE(game.sees("Spa_use_cucumber.png"));
    EXPECT_FALSE(game.sees("Spa_eyeclose.png"));
    // Steaming gives the cucumber back to the panel as well as opening the eye.
    EXPECT_EQ(game.inView("Spa_Panel_cucumber.png").size(), 2U);
}

TEST_F(SpaTest, AHeldToolGoesBackWhateverAnotherFingerTouches) {
    for (const bool cancelled : {false, true}) {
        for (const char* other : {"Spa_Towel_Thumb.png", "Next.png"}) {
            SCOPED_TRACE(other);
            grab("Shower_Thumb.png");
            EXPECT_THAT(engine::audio().loopingEffects(), ElementsAre("p1_p2_p4_shower.mp3"));
            // The two orders differ: a cancelled tool is already on its way back when the other
            // finger lands, while otherwise it is still held and is let go last.
            if (cancelled) game.cancel(0);
            grab(other, 1);
            game.up(1);
            if (!cancelled) game.up(0);
            game.wait(0.6);
            EXPECT_THAT(engine::audio().loopingEffects(), IsEmpty());
            EXPECT_FALSE(game.sees("ShowerUse.png"));
            // Asserted because the next round grabs this thumbnail again.
            ASSERT_TRUE(game.sees("Shower_Thumb.png"));
        }
    }
}

TEST_F(SpaTest, AToolTakenAgainOnItsWayBackStaysInHand) {
    const Vec2 thumb = game.centreOf("Shower_Thumb.png");
    game.tap(thumb);
    game.wait(0.13);
    // Taken 0.13 s into the return. That return must not run to its end, which would swap the tool
    // for its thumbnail; the full width of 140 shows it in hand at its proper size.
    game.down(0, thumb);
    game.wait(0.5);
    EXPECT_FLOAT_EQ(game.find("ShowerUse.png").box.width, 140);
    EXPECT_FALSE(game.sees("Shower_Thumb.png"));
}

TEST_F(SpaTest, TouchesWhileTheFirstPageSlidesInLeaveThePanelInOrder) {
    game.openLevel(4);
    game.wait(0.1);
    game.tap("Shower_Thumb.png", 0.5);
    // The touch comes 0.1 s after opening, while the page is still sliding, and the thumbnail must
    // still end at its proper place and not where it was caught.
    EXPECT_NEAR(game.centreOf("Shower_Thumb.png").x, 374, 0.01);

    game.openLevel(4);
    game.tap("Next.png", 0.22);
    game.tap("Next.png", 0.6);
    EXPECT_TRUE(game.sees("Spa_Panel_Mask1.png"));
}

TEST_F(SpaTest, TheBackKeyLeavesNoSoundLooping) {
    // The finger is never lifted, so leaving the scene is what has to stop the shower's loop.
    grab("Shower_Thumb.png");
    game.back();
    EXPECT_EQ(game.sceneName(), "Level_Screen");
    EXPECT_THAT(engine::audio().loopingEffects(), IsEmpty());
}

}  // namespace
