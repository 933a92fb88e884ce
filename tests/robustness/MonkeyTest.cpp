/*
 * Lets the monkey loose on levels 1 to 13, each on two screens. A round is half roaming and half
 * staying in the level; afterwards no effect may still loop, and the level must finish with
 * exactly one more completion. Rounds go on until enough events are played or a check fails.
 */
#include "tests/robustness/Monkey.h"

#include <cstdlib>

#include "tests/support/Walkthroughs.h"

using namespace engine;
using testing::IsEmpty;

namespace {

constexpr int kDefaultEvents = 600;
constexpr int kLongestRound = 4000;

int fromEnvironment(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    // A variable that is set but holds no number makes std::stoi throw; the fallback is for an
    // unset one.
    return value ? std::stoi(value) : fallback;
}

class Monkeying : public testing::WithParamInterface<std::tuple<int, Screen>>, public GameTest {
protected:
    Monkeying() : GameTest(std::get<Screen>(GetParam())) {}

    /// In and out of the level, and through whatever menus lie beyond it.
    void roam() {
        // One act() can add up to six events, so the count may end a little past `end`.
        for (const int end = monkey.events() + eventsPerRound / 2; monkey.events() < end;) {
            if (game.sceneName() == "Main_Screen" && director().random().below(10) == 0)
                game.openLevel(level);
            monkey.act(/*mayLeave=*/true);
        }
    }

    void stayInTheLevel() {
        for (const int end = monkey.events() + eventsPerRound / 2; monkey.events() < end;)
            monkey.act(/*mayLeave=*/false);
        // Whatever the fingers held must be put down as quietly when the system takes them away.
        monkey.cancelAllFingers();
        game.wait(7);
    }

    void openLevel() {
        monkey.liftAllFingers();
        game.openLevel(level);
    }

    // The order of these members matters: eventsPerRound reads `events`, and the monkey's seed
    // reads `level`. By default a round has 600 events, 300 for each half; asked for 10000, it has
    // 4000.
    int events = fromEnvironment("VIVAH_MONKEY_EVENTS", kDefaultEvents);
    int eventsPerRound = std::min(events, kLongestRound);
    int level = std::get<int>(GetParam());
    // Seed 1 on level 7 gives 107, on both screens. Levels stay below 100, so no two pairs of seed
    // and level share a sequence.
    Monkey monkey{game, static_cast<std::uint32_t>(fromEnvironment("VIVAH_MONKEY_SEED", 1) * 100 + level)};
};

TEST_P(Monkeying, LeavesALevelThatIsQuietAndCanStillBeFinished) {
    while (monkey.events() < events && !HasFailure()) {
        SCOPED_TRACE(fmt::format("after {} events", monkey.events()));
        openLevel();
        roam();
        openLevel();
        EXPECT_THAT(audio().loopingEffects(), IsEmpty());

        // Taken before the monkey plays, so a completion of its own in the level would count
        // against the one expected.
        const int before = game.completions();
        stayInTheLevel();
        EXPECT_THAT(audio().loopingEffects(), IsEmpty());
        if (game.sceneName() == "Level_Screen") openLevel();  // The reception's fail panel leads there.
        finishLevel(game, level);
        EXPECT_EQ(game.completions(), before + 1);
    }
    fmt::print("{} events\n", monkey.events());
}

INSTANTIATE_TEST_SUITE_P(Level, Monkeying,
                         testing::Combine(testing::Range(1, 14),
                                          testing::Values(Screen::Tablet, Screen::Tall)),
                         [](const auto& each) {
                             // Makes names such as 3Tall, which tell the level and the screen of a
                             // failure.
                             return std::to_string(std::get<int>(each.param)) +
                                    testing::PrintToString(std::get<Screen>(each.param));
                         });

}  // namespace
