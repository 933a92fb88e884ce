#include "Classes/common/Stage.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/support/Nodes.h"
#include "tests/support/Walkthroughs.h"

using engine::SkeletonNode;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kBoy = "SangeetBoy.json";
constexpr const char* kGirl = "Sangeet_Girl.json";
constexpr const char* kMen = "Sangeet_Men.json";
constexpr const char* kMom = "Mom.json";
constexpr const char* kDancers[] = {kBoy, kGirl, kMen, kMom};

std::string danceOf(const char* dancer) {
    return std::string(nodeShowing<SkeletonNode>(dancer).currentAnimation(1));
}

class SangeetOnScreen : public BothScreensTest {
protected:
    /// Whether a tap on its middle calls it to the stage or changes its dance.
    bool answers(const char* dancer) {
        const auto state = [&] { return std::pair(game.find(dancer).opacity, danceOf(dancer)); };
        const auto before = state();
        game.tap(dancer, 0.37);
        return state() != before;
    }
};
ON_BOTH_SCREENS(SangeetOnScreen);

class SangeetTest : public GameTest {
protected:
    void SetUp() override { game.openLevel(7); }

    std::vector<std::string> dancesAfterEachTap(const char* dancer, int taps) {
        std::vector<std::string> dances;
        for (int i = 0; i < taps; ++i) {
            game.tap(dancer, 0.1);
            dances.push_back(danceOf(dancer));
        }
        return dances;
    }
};

TEST_P(SangeetOnScreen, WhoeverIsLastCanBeTappedAndCompletesTheVisitOnce) {
    int visits = 0;
    for (const char* last : kDancers) {
        game.openLevel(7);
        for (int round = 0; round < 7; ++round) {
            for (const char* other : kDancers) ASSERT_TRUE(other == last || answers(other)) << other;
        }
        ASSERT_TRUE(answers(last)) << last;
        EXPECT_EQ(game.completions(), visits);
        ASSERT_TRUE(answers(last)) << last;
        EXPECT_EQ(game.completions(), ++visits);

        finishSangeet(game);
        EXPECT_THAT(game.takeLog(), Contains("teeemp 4"));
        EXPECT_TRUE(game.seesSettingsOpen());
        EXPECT_EQ(game.completions(), visits);
    }
}

TEST_F(SangeetTest, TheFirstTapCallsADancerForwardAndTheNextGoRoundItsDances) {
    EXPECT_THAT(dancesAfterEachTap(kMom, 6),
                ElementsAre("", "Dance_1", "Dance_2", "Dance_3", "Dance_4", "Dance_1"));
    EXPECT_THAT(dancesAfterEachTap(kGirl, 7),
                ElementsAre("", "Dance", "Dance_2", "Dance_3", "Dance_4", "Dance_5", "Dance"));
    game.wait(20);
    EXPECT_EQ(danceOf(kGirl), "Dance");
    EXPECT_EQ(game.find(kGirl).opacity, kMarked);
    EXPECT_EQ(game.find(kBoy).opacity, kActive);

    std::ignore = game.heard();
    game.tap("Sangeet_Granny.json");
    EXPECT_THAT(game.heard(), IsEmpty());
}

TEST_F(SangeetTest, TheLightBlinks) {
    game.wait(0.5);
    for (const char* picture : {"Sangeet_Light-on.png", "Sangeet_Light-off.png", "Sangeet_Light-on.png"}) {
        EXPECT_TRUE(game.sees(picture));
        game.wait(0.35);
    }
}

}  // namespace
