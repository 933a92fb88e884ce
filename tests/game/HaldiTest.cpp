/*
 * Plays level 5 on both screen shapes, where a leaf paints paste on the skin. Each test starts
 * from a freshly opened level and judges by pixels, picture places, sounds or the log. Two sample
 * points serve the painting tests: one that the leaf is brought to, and one that must stay bare.
 */
#include "tests/support/Walkthroughs.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class HaldiLevel : public BothScreensTest {
protected:
    void SetUp() override { game.openLevel(5); }

    [[nodiscard]] Vec2 cheek() const { return game.inWindow({440, 840}); }
    [[nodiscard]] Vec2 arm() const { return game.inWindow({268, 520}); }
};

TEST_P(HaldiLevel, CompletesAtTheHundredAndSixtiethCheckpointAndOnlyOnce) {
    EXPECT_EQ(audio().currentMusic(), "Haldii.mp3");
    finishHaldi(game);
    const std::vector<std::string> log = game.takeLog();
    EXPECT_THAT(log, testing::IsSupersetOf({"Falg 160", "Falg 211"}));
    EXPECT_THAT(log, Not(Contains("Falg 161")));
    EXPECT_TRUE(game.sees("Music-on.png"));
    finishHaldi(game);
    EXPECT_EQ(game.completions(), 1);
}

TEST_P(HaldiLevel, PasteShowsWhereTheLeafHasBeenAndStays) {
    const Color bareCheek = game.colorAt(cheek());
    const Color bareArm = game.colorAt(arm());
    // The drag ends on the cheek but starts where the leaf is not, so a stroke alone must leave no
    // paint.
    game.drag(arm(), cheek(), 10);
    EXPECT_EQ(difference(game.colorAt(cheek()), bareCheek), 0) << "painted without the leaf";
    game.drag(game.centreOf("Leaf.png"), cheek(), 1);
    game.tap("Leaf.png");
    EXPECT_GT(difference(game.colorAt(cheek()), bareCheek), 40);
    EXPECT_EQ(difference(game.colorAt(arm()), bareArm), 0);
}

TEST_P(HaldiLevel, TheHintLoopsUntilTheLeafIsTaken) {
    game.wait(1.6 + 0.9);
    EXPECT_LT(game.centreOf("hand.png").distanceTo(game.inWindow({489.83f, 473.06f})), 10);
    game.tap("Leaf.png", 1.6);
    EXPECT_FALSE(game.sees("hand.png"));
}

TEST_P(HaldiLevel, TheLeafKeepsToItsFingerAndGoesHomeWhenThatIsCancelled) {
    const Vec2 home = game.centreOf("Leaf.png");
    game.down(0, home);
    game.move(0, cheek());
    // Finger 0 still holds the leaf on the cheek, so this drag starts right on top of it. It would
    // pull the leaf to the arm if any finger could move it.
    game.drag(cheek(), arm(), 3);
    EXPECT_LT(game.centreOf("Leaf.png").distanceTo(cheek()), 0.1);
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("soap_mask.mp3"));
    game.cancel(0);
    EXPECT_EQ(game.centreOf("Leaf.png"), home);
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
}

ON_BOTH_SCREENS(HaldiLevel);

}  // namespace
