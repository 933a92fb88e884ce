/*
 * Checks the splash and the title screen by time: when they change, when they answer a tap and
 * where the couple come to rest. Title waits out the splash in SetUp, while the splash test uses
 * GameTest directly. Where sounds are counted, heard() is emptied before the tap.
 */
#include "Classes/common/LookState.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Title : public GameTest {
protected:
    void SetUp() override { game.wait(1.5); }
};

TEST_F(GameTest, TheSplashIgnoresInputAndGivesWayAfterOneAndAHalfSeconds) {
    game.tap("Potrait.png");
    game.back();
    // Stops one frame short of the change, which the single step below brings about.
    game.wait(1.43);
    EXPECT_EQ(game.sceneName(), "SplashScreen");
    EXPECT_THAT(game.heard(), IsEmpty());
    game.step();
    EXPECT_EQ(game.sceneName(), "Main_Screen");
    EXPECT_EQ(engine::audio().currentMusic(), "Phone cllas.mp3");
    EXPECT_THAT(game.heard(), ElementsAre("title.mp3"));
}

TEST_F(Title, PlayAnswersOnce) {
    game.wait(0.5);
    std::ignore = game.heard();
    game.tap("Play.png", 0.4);
    game.tap("Play.png", 0.4);
    EXPECT_THAT(game.heard(), ElementsAre("tap.mp3"));
    EXPECT_EQ(game.sceneName(), "Main_Screen");
    game.wait(0.1);
    EXPECT_EQ(game.sceneName(), "Level_Screen");
}

TEST_F(Title, TheBannerAnswersOnlyWhileItJustSways) {
    // The calls share one running game, so their waits add up and each starts where the last one
    // ended.
    const auto answersAfter = [this](double seconds) {
        game.wait(seconds);
        std::ignore = game.heard();
        game.tap("title.png");
        return !game.heard().empty();
    };
    EXPECT_FALSE(answersAfter(2.9));
    EXPECT_TRUE(answersAfter(0.1));
    EXPECT_FALSE(answersAfter(2.1));
    EXPECT_TRUE(answersAfter(0.1));
}

TEST_F(Title, TheCoupleHopInAndComeToRest) {
    game.wait(0.3);
    // He rests at 224.97, so here he is 10 above his place, in mid-hop.
    EXPECT_NEAR(game.all("MainBoy.png").front().box.centre().y, 224.97 + 10, 0.1);
    game.wait(2.7);
    EXPECT_LT(game.centreOf("MainBoy.png").distanceTo({638.58f, 224.97f}), 0.01);
    EXPECT_LT(game.centreOf("MainGirl.png").distanceTo({447.4f, 176.55f}), 0.01);
}

TEST_F(Title, TheBackKeyAsksTheHostForItsExitDialog) {
    game.back();
    EXPECT_THAT(game.hostCalls(), ElementsAre("showExitDialog"));
    EXPECT_EQ(game.sceneName(), "Main_Screen");
}

}  // namespace
