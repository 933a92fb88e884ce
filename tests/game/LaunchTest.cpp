#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "Classes/common/LookState.h"
#include "engine/platform/Application.h"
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

TEST_F(GameTest, InTheBackgroundTimeAndSoundStandStill) {
    float loudest = 0;
    audio().setMixListener([&loudest](std::span<const float> mix) {
        for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    });
    const auto loudestOver = [&](float seconds) {
        loudest = 0;
        audio().update(seconds);
        return loudest;
    };
    game.wait(2);
    const Rect groom = game.all("MainBoy.png").front().box;

    Application::current().onEnterBackground();
    game.wait(1);
    loudestOver(0.1f);  // The mixer fades out over a few milliseconds.
    EXPECT_LT(loudestOver(0.2f), 0.001);
    EXPECT_EQ(game.all("MainBoy.png").front().box, groom);

    Application::current().onEnterForeground();
    EXPECT_GT(loudestOver(0.2f), 0.01);
}

}  // namespace
