#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "Classes/common/LookState.h"
#include "engine/platform/Application.h"
#include "tests/audio/Listening.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

TEST(Launch, TheShapeOfTheSurfaceChoosesTheDesignResolution) {
    struct Case {
        int width;
        int height;
        Size design;
        bool tall;
    };
    const Case cases[] = {
        {768, 1024, {768, 1024}, false}, {576, 1024, {768, 1024}, true},  {700, 1000, {768, 1024}, true},
        {701, 1000, {768, 1024}, false}, {500, 500, {1024, 1024}, false}, {640, 360, {1024, 768}, true},
    };
    for (const auto& [width, height, design, tall] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        const Player game({.width = width, .height = height});
        EXPECT_EQ(director().windowSize(), design);
        EXPECT_EQ(isIphone5, tall);
        EXPECT_EQ(iphone5_Pos, tall ? 160 : 0);
    }
}

// On a dense screen the packaged picture has a large one beside it, and the player's own has none.
TEST(Launch, TheWritableDirectoryComesFirstAndTheSplashIsFullSizeWhateverWasStored) {
    for (const auto& [width, height] : {std::pair{768, 1024}, {1536, 2048}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        const playtest::TemporaryDirectory data;
        std::ofstream(data.path() / "settings.json") << R"({"AdScaleRatio": 0.5, "LevelComplet": 7})";
        ASSERT_EQ(Image(768, 1024, Color::hex(0x123456)).writePng(data.path() / "Potrait.png"), "");
        Player game({.width = width, .height = height, .dataDirectory = data.path()});
        for (const Vec2 point : {Vec2{1, 1}, {767, 1023}})
            EXPECT_EQ(game.colorAt(point), Color::hex(0x123456));
        EXPECT_EQ(Settings(data.path()).real("AdScaleRatio"), 1);
        EXPECT_EQ(game.completions(), 7);
        EXPECT_THAT(game.errors(), testing::IsEmpty());
    }
}

TEST(Launch, WhatAKilledShareLeftIsRemovedAndTheSharedPictureKept) {
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const playtest::TemporaryDirectory data;
    const std::filesystem::path left = data.path() / fmt::format("Image_Save.png.{}.tmp", gone);
    const std::filesystem::path shared = data.path() / "Image_Save.png";
    for (const auto& path : {left, shared}) std::ofstream(path) << "a picture";
    const Player game({.dataDirectory = data.path()});
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_TRUE(std::filesystem::exists(shared));
}

TEST(Launch, TheStoredCountIsReadAsThePlayerMeantIt) {
    const std::pair<std::string, int> cases[] = {
        {R"({"LevelComplet": -3})", 0},
        {R"({"LevelComplet": "5"})", 5},
        {"{\"LevelComplet\": 4, \"BrideName\": \"Mee\xffra\"}", 4},
    };
    for (const auto& [stored, completions] : cases) {
        SCOPED_TRACE(stored);
        const playtest::TemporaryDirectory data;
        std::ofstream(data.path() / "settings.json") << stored;
        Player game({.dataDirectory = data.path(), .echoErrors = false});
        EXPECT_EQ(game.completions(), completions);
    }
}

std::size_t framesFor(double seconds) {
    return static_cast<std::size_t>(seconds * Audio::kSampleRate);
}

/// What the game's mix did as something changed in it, against what it did over a stretch of its music.
struct Change {
    double stepRatio;  ///< Its largest step from one sample to the next, against the music's own.
    double highBand;   ///< In decibels, what lies above the music's highest notes, against its own loudest.
};

/// A click is a step steeper than the music's, and a burst of what lies above its highest notes.
Change changeAt(std::span<const float> mix, std::size_t at, std::span<const float> music) {
    constexpr double kHighBand = 15000;
    constexpr std::size_t kWindow = Audio::kSampleRate / 500;
    const Mix taps = highpassAt(kHighBand);
    const auto highIn = [&](std::span<const float> stretch) {
        std::vector<double> levels;
        for (std::size_t start = 0; start + taps.size() + kWindow <= stretch.size(); start += kWindow / 2)
            levels.push_back(levelThrough(taps, stretch, start, kWindow));
        return levels;
    };
    // The filter's reach and half a window before the change, so that a window centres on it.
    const std::size_t lead = taps.size() / 2 + kWindow / 2;
    const std::size_t reach = framesFor(0.01);
    const std::span<const float> around = mix.subspan(at - lead, 2 * lead + reach);
    return {largestStep(mix.subspan(at - 1, reach)) / largestStep(music),
            20 * std::log10(std::ranges::max(highIn(around)) / std::ranges::max(highIn(music)))};
}

// Minimised, or behind a dialog the host shows: the game stands still, and its sound glides out and back.
TEST(Launch, InTheBackgroundTimeAndSoundStandStill) {
    const struct {
        const char* how;
        std::function<void(Player&)> leave;
    } ways[] = {
        {"minimised", [](Player&) {}},
        {"the exit dialog", [](Player& game) { game.back(); }},
    };
    for (const auto& [how, leave] : ways) {
        SCOPED_TRACE(how);
        Player game;
        Mix heard;
        audio().setMixListener([&heard](std::span<const float> mix) {
            for (std::size_t i = 0; i < mix.size(); i += 2) heard.push_back(mix[i]);
        });
        game.wait(2);
        const Mix music(heard.end() - framesFor(1), heard.end());
        leave(game);
        const Rect groom = game.all("MainBoy.png").front().box;

        const std::size_t paused = heard.size();
        Application::current().onEnterBackground();
        // The frames stop, but a device goes on mixing.
        for (int frame = 0; frame < 60; ++frame) audio().update(1.0f / 60);
        EXPECT_LT(levelOf(std::span(heard).subspan(paused + framesFor(0.01))), 1e-4);
        game.wait(1);
        EXPECT_EQ(game.all("MainBoy.png").front().box, groom);

        const std::size_t resumed = heard.size();
        Application::current().onEnterForeground();
        game.wait(1);
        EXPECT_GT(levelOf(std::span(heard).subspan(resumed)), 0.01);
        for (const std::size_t at : {paused, resumed}) {
            const auto [stepRatio, highBand] = changeAt(heard, at, music);
            EXPECT_LT(stepRatio, 1);
            EXPECT_LT(highBand, 0);
        }
        audio().setMixListener({});
        EXPECT_THAT(game.errors(), testing::IsEmpty());
    }
}

}  // namespace
