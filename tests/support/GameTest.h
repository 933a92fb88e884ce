#pragma once

#include <gmock/gmock.h>

#include "tools/playtest/Game.h"

/// The two screen shapes that everything must work on, and the first at twice the density.
enum class Screen { Tablet, Tall, Dense };

[[nodiscard]] playtest::Options optionsFor(Screen screen);

/// A game with the eyes of a player: it finds things by what they show, and touches them where they are.
class Player : public playtest::Game {
public:
    using Game::Game;
    using Game::tap;

    [[nodiscard]] std::vector<playtest::NodeInfo> all(const std::string& name) const;
    /// Those that are visible, not fully faded, and have their centre in the window.
    [[nodiscard]] std::vector<playtest::NodeInfo> inView(const std::string& name) const;
    [[nodiscard]] bool sees(const std::string& name) const { return !inView(name).empty(); }
    /// Of the settings buttons only Music starts hidden; the others merely lie under the gear.
    [[nodiscard]] bool seesSettingsOpen() const { return sees("Music-on.png") || sees("Music-off.png"); }
    /// The front-most one in view. Throws when there is none.
    [[nodiscard]] playtest::NodeInfo find(const std::string& name) const;
    [[nodiscard]] engine::Vec2 centreOf(const std::string& name) const { return find(name).box.centre(); }

    /// Taps it and lets `seconds` pass.
    void tap(const std::string& name, double seconds = 0);
    /// Moves a finger that is down in rows `spacing` apart, to and fro over `area`, `spacing` at a time.
    void scribble(int finger, const engine::Rect& area, float spacing);

    /// The window point of a point of the scene's layer, which a tall screen may squeeze.
    [[nodiscard]] engine::Vec2 inWindow(engine::Vec2 layerPoint) const;
    [[nodiscard]] engine::Color colorAt(engine::Vec2 windowPoint);
    /// The effects played since the last call.
    [[nodiscard]] std::vector<std::string> heard() { return engine::audio().takePlayedEffects(); }
};

/// `text` that many times over: long names, spelled so that they can be counted.
[[nodiscard]] inline std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int time = 0; time < times; ++time) all += text;
    return all;
}

/// The largest difference in any channel.
[[nodiscard]] int difference(engine::Color first, engine::Color second);

/// A fresh game on a tablet screen, which must get through the test without an asset error.
class GameTest : public testing::Test {
protected:
    explicit GameTest(Screen screen = Screen::Tablet) : game(optionsFor(screen)) {}
    void TearDown() override { EXPECT_THAT(game.errors(), testing::IsEmpty()); }

    Player game;
};

/// The same on each screen shape. Derive a suite from it, use TEST_P, and name the suite in ON_BOTH_SCREENS.
class BothScreensTest : public testing::WithParamInterface<Screen>, public GameTest {
protected:
    BothScreensTest() : GameTest(GetParam()) {}
};

void PrintTo(Screen screen, std::ostream* out);

#define ON_BOTH_SCREENS(suite)                                                         \
    INSTANTIATE_TEST_SUITE_P(On, suite, testing::Values(Screen::Tablet, Screen::Tall), \
                             testing::PrintToStringParamName())
