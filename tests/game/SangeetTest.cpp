/*
 * Plays the dance stage of level 7: four dancers are called forward and sent through their dances
 * by taps, while the grandmother only watches. Progress is read from what the skeletons show,
 * their opacity and current dance, and from the count of completions. A separate test compares the
 * picture under everyone's feet between the two screens.
 */
#include <array>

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
constexpr const char* kEveryone[] = {kBoy, kGirl, kMen, kMom, "Sangeet_Granny.json"};

// Empty while the dancer has no dance yet, as after the tap that calls it forward.
std::string danceOf(const char* dancer) {
    return std::string(nodeShowing<SkeletonNode>(dancer).currentAnimation(1));
}

class SangeetOnScreen : public BothScreensTest {
protected:
    /// Whether a tap on its middle calls it to the stage or changes its dance.
    bool answers(const char* dancer) {
        // Both parts are needed: the first tap changes only the opacity, since no dance has
        // started, and later taps change the dance.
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
    // Completions add up across openings in one game, so the expected count carries over from one
    // dancer to the next.
    int visits = 0;
    for (const char* last : kDancers) {
        game.openLevel(7);
        for (int round = 0; round < 7; ++round) {
            // The comparison comes first, so the last dancer is never tapped in these rounds. The
            // others are called forward in the first round and must still answer in the six after
            // it.
            for (const char* other : kDancers) ASSERT_TRUE(other == last || answers(other)) << other;
        }
        // Being called forward isn't enough; the level completes only with this dancer's first
        // dance, on the second tap.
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
    // She has five dances to the mother's four, so it takes a seventh tap to see hers begin again.
    EXPECT_THAT(dancesAfterEachTap(kGirl, 7),
                ElementsAre("", "Dance", "Dance_2", "Dance_3", "Dance_4", "Dance_5", "Dance"));
    // A dance goes on until the next tap and does not lead into another by itself.
    game.wait(20);
    EXPECT_EQ(danceOf(kGirl), "Dance");
    EXPECT_EQ(game.find(kGirl).opacity, kMarked);
    // The boy was never tapped, so he still has the opacity of someone waiting to be called.
    EXPECT_EQ(game.find(kBoy).opacity, kActive);

    std::ignore = game.heard();
    game.tap("Sangeet_Granny.json");
    EXPECT_THAT(game.heard(), IsEmpty());
}

/// The mean colour of the set, without its people, around `layerPoint` and a little above it, where a
/// dancer's spot or the grandmother's seat shows.
std::array<double, 3> groundUnder(Player& game, engine::Vec2 layerPoint) {
    constexpr float kReach = 12;
    constexpr float kAbove = 20;
    const engine::Image frame = game.screenshot();
    std::array<double, 3> sum{};
    int count = 0;
    // Steps of 6 from -12 to 12 give five values each way, so 25 samples; the rows lie from 8 to
    // 32 above the point.
    for (float dx = -kReach; dx <= kReach; dx += kReach / 2) {
        for (float dy = -kReach; dy <= kReach; dy += kReach / 2) {
            const engine::Color colour =
                game.colorAt(game.inWindow(layerPoint + engine::Vec2{dx, kAbove + dy}));
            sum[0] += colour.r, sum[1] += colour.g, sum[2] += colour.b;
            ++count;
        }
    }
    for (double& channel : sum) channel /= count;
    return sum;
}

/// What the set shows where each dancer stands on the stage, and where the grandmother sits.
std::vector<std::array<double, 3>> groundUnderEveryone(Screen screen) {
    Player game(optionsFor(screen));
    game.openLevel(7);
    game.wait(0.5);
    // Calls the dancers to their places on the stage before positions are read; the grandmother
    // already sits on her seat.
    for (const char* dancer : kDancers) game.tap(dancer, 0.5);
    std::vector<engine::Vec2> feet;
    for (const char* one : kEveryone) {
        auto& skeleton = nodeShowing<SkeletonNode>(one);
        feet.push_back(skeleton.position());
        // Everyone is hidden before the first colour is taken, in a loop of its own, as a
        // neighbour might cover another's spot.
        skeleton.setVisible(false);
    }
    std::vector<std::array<double, 3>> ground;
    for (const engine::Vec2 foot : feet) ground.push_back(groundUnder(game, foot));
    return ground;
}

TEST(SangeetStage, EachDancerStandsOnItsOwnSpotAndTheGrandmotherOnHerSeatOnEveryScreen) {
    const auto tablet = groundUnderEveryone(Screen::Tablet);
    const auto tall = groundUnderEveryone(Screen::Tall);
    constexpr double kSameGround = 12;  // Of 255, in each channel.
    // Both lists follow the order of `kEveryone`, so an index means the same person on both
    // screens and names them in the message.
    for (std::size_t i = 0; i < tablet.size(); ++i) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(tall[i][channel], tablet[i][channel], kSameGround)
                << kEveryone[i] << ", channel " << channel;
        }
    }
}

TEST_F(SangeetTest, TheLightBlinks) {
    // The looks fall at about 0.5, 0.85 and 1.2 seconds, so the light has to change between each
    // two of them.
    game.wait(0.5);
    for (const char* picture : {"Sangeet_Light-on.png", "Sangeet_Light-off.png", "Sangeet_Light-on.png"}) {
        EXPECT_TRUE(game.sees(picture));
        game.wait(0.35);
    }
}

}  // namespace
