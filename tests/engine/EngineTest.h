#pragma once

#include <fstream>

#include "engine/Engine.h"
#include "tests/support/GameTest.h"

/// An empty scene in a running engine, and a way to make small pictures for it.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(playtest::Options options = {.echoErrors = false}) : game(std::move(options)) {
        engine::director().replaceScene(scene);
        game.step();
    }

    [[nodiscard]] static std::filesystem::path pathOf(const std::string& name) {
        return engine::director().files().writableDirectory() / name;
    }

    static void write(const std::string& name, const std::string& bytes) {
        std::ofstream(pathOf(name)) << bytes;
    }

    /// A square sprite of one premultiplied colour, with no parent.
    static engine::Sprite* square(engine::Color color, int side, engine::Vec2 position,
                                  std::string name = "") {
        if (name.empty()) name = fmt::format("{}-{}-{}-{}-{}.png", color.r, color.g, color.b, color.a, side);
        EXPECT_EQ(engine::Image(side, side, color).writePng(pathOf(name)), "");
        engine::Sprite* sprite = engine::Sprite::create(name);
        sprite->setPosition(position);
        return sprite;
    }

    static constexpr engine::Color kRed{255, 0, 0};
    static constexpr engine::Color kGreen{0, 255, 0};
    static constexpr engine::Color kBlue{0, 0, 255};

    Player game;
    engine::Scene* scene = engine::Scene::create();
};
