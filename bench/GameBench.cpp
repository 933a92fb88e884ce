// What playing costs: frames, scene changes, the launch and memory.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

#include "Classes/common/LookState.h"
#include "Classes/common/Stage.h"
#include "bench/BareGl.h"
#include "host/Installation.h"
#include "tests/support/Walkthroughs.h"

using namespace engine;

namespace {

/// A player whose every frame is drawn and timed, as on a screen.
class TimedPlayer : public Player {
public:
    std::vector<double> takeFrames() { return std::exchange(frames_, {}); }

    /// Ten full-window blended layers in bare GL, timed now and then between the game's frames.
    [[nodiscard]] double yardstick() const { return percentile(yardsticks_, 50); }

private:
    void runFrame(const std::function<void()>& input) override {
        constexpr std::size_t kFramesPerYardstick = 50;
        if (frames_.size() % kFramesPerYardstick == 0)
            yardsticks_.push_back(millisecondsOf([this] { layers_.drawFrame(); }));
        frames_.push_back(millisecondsOf([&] {
            Player::runFrame(input);
            director().draw();
        }));
    }

    Texture veil_{"", Image(768, 1024, {60, 40, 20, 128})};
    BareQuads layers_{std::vector<Vec2>(10, {384, 512}), veil_.size(), veil_.glName()};
    std::vector<double> frames_;
    std::vector<double> yardsticks_;
};

void reportFrames(benchmark::State& state, const std::vector<double>& frames, double yardstick) {
    const double frame = percentile(frames, 95);
    state.counters["p95_ms"] = frame;
    state.counters["ten_layers_ms"] = yardstick;
    state.counters["ratio"] = frame / yardstick;
}

/// A line of the kernel's account of this process, in MiB.
double memory(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

void walkToTheIntroduction(Player& player, int level) {
    Current_level = level;
    player.wait(2);
    player.tap("Play.png", 1.5);
    player.tap(numbered("Thumb_{}.png", level), 1);
}

/// From the level select round to it again, drawing each scene on the way.
void playAllLevels(Player& player) {
    for (int level = 1; level <= kLevelCount; ++level) {
        player.wait(1);
        director().draw();
        player.tap(numbered("Thumb_{}.png", level), 1);
        director().draw();
        player.tap("intro_Next.png", 0.6);
        director().draw();
        finishLevel(player, level);
        director().draw();
        Current_level = level % kLevelCount + 1;
        player.back();
    }
}

/// Lets a peak be measured afresh after another.
void forgetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// First, while the process has done nothing else; in a window of the plain size, and of twice the density.
void memoryOverAllLevels(benchmark::State& state) {
    forgetPeakMemory();
    Player player({.width = static_cast<int>(state.range(0)), .height = static_cast<int>(state.range(1))});
    player.wait(2);
    player.tap("Play.png", 1);
    for ([[maybe_unused]] auto once : state) {
        playAllLevels(player);
        const double first = memory("VmHWM:");
        playAllLevels(player);
        state.counters["peak_MiB"] = first;
        state.counters["second_time_percent"] = (memory("VmHWM:") / first - 1) * 100;
    }
}
BENCHMARK(memoryOverAllLevels)
    ->Args({768, 1024})
    ->Args({1536, 2048})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// From starting a program to its first frame, which it even saves.
void launch(benchmark::State& state) {
    const playtest::TemporaryDirectory folder;
    const std::filesystem::path program = host::packagedAssets().parent_path() / "bin/playtest";
    const std::string command =
        fmt::format("echo 'shot {}/first.png' | '{}' -", folder.path().string(), program.string());
    for ([[maybe_unused]] auto once : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("playtest failed");
    }
}
BENCHMARK(launch)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

void menus(benchmark::State& state) {
    TimedPlayer player;
    for ([[maybe_unused]] auto once : state) {
        player.step();
        player.takeFrames();  // The very first frame belongs to the launch.
        walkToTheIntroduction(player, 1);
    }
    const std::vector<double> frames = player.takeFrames();
    state.counters["open_ms"] = percentile(frames, 100);
    reportFrames(state, frames, player.yardstick());
}
BENCHMARK(menus)->Iterations(1)->Unit(benchmark::kSecond);

void level(benchmark::State& state) {
    const int number = static_cast<int>(state.range());
    TimedPlayer player;
    for ([[maybe_unused]] auto once : state) {
        walkToTheIntroduction(player, number);
        player.openLevel(number);
        state.counters["open_ms"] = player.takeFrames().back();
        finishLevel(player, number);
        player.wait(2);
    }
    reportFrames(state, player.takeFrames(), player.yardstick());
}
BENCHMARK(level)->DenseRange(1, kLevelCount)->Iterations(1)->Unit(benchmark::kSecond);

void frameAfterFiveHundredChoices(benchmark::State& state) {
    TimedPlayer player;
    player.openLevel(12);
    player.wait(1);
    const auto chooseAndMeasure = [&player](int choices) {
        for (int i = 0; i < choices; ++i) player.tap("Reception_dressup_dress_thumb2.png", 0.6);
        player.wait(3);
        player.takeFrames();
        player.wait(10);
        return percentile(player.takeFrames(), 50);
    };
    for ([[maybe_unused]] auto once : state) {
        const double first = chooseAndMeasure(1);
        state.counters["ratio"] = chooseAndMeasure(500) / first;
    }
}
BENCHMARK(frameAfterFiveHundredChoices)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
