// What the engine adds to the cost of drawing, as a ratio to bare GL drawing the same quads.

#include <benchmark/benchmark.h>

#include "Classes/common/Painting.h"
#include "bench/BareGl.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "tools/playtest/Game.h"

using namespace engine;

namespace {

/// The two take turns, so that both see the same machine.
void compare(benchmark::State& state, const std::function<void()>& ours, const std::function<void()>& bare) {
    std::vector<double> ourTimes;
    std::vector<double> bareTimes;
    for ([[maybe_unused]] auto turn : state) {
        ourTimes.push_back(millisecondsOf(ours));
        bareTimes.push_back(millisecondsOf(bare));
    }
    // Medians keep a few unusually slow turns from swaying the result.
    state.counters["engine_ms"] = percentile(ourTimes, 50);
    state.counters["bare_ms"] = percentile(bareTimes, 50);
    // A ratio of 1 means no added cost; medians of 3 ms and 2 ms give 1.5.
    state.counters["ratio"] = percentile(ourTimes, 50) / percentile(bareTimes, 50);
}

void twoThousandSprites(benchmark::State& state) {
    playtest::Game game;
    Scene* scene = Scene::create();
    const TexturePtr texture = std::make_shared<Texture>("", Image(32, 32, {90, 60, 30, 128}));
    std::vector<Vec2> centres(2000);
    for (Vec2& centre : centres) {
        centre = {director().random().unit() * 768, director().random().unit() * 1024};
        Sprite* sprite = scene->addChild(Sprite::create("brush.png"));
        // Both sides must draw this half-transparent texture, so it replaces the picture that the
        // sprite was created with.
        sprite->setPicture(texture);
        sprite->setPosition(centre);
    }
    director().replaceScene(scene);
    const BareQuads bare(centres, texture->size(), texture->glName());
    // The engine's time includes stepping the game, not just drawing, while the bare side only
    // draws.
    const auto frame = [&game] {
        game.step();
        director().draw();
    };
    compare(state, frame, [&bare] { bare.drawFrame(); });
}
// The benchmark's own time covers both sides together; the counters tell them apart.
BENCHMARK(twoThousandSprites)->Iterations(300)->Unit(benchmark::kMillisecond);

void strokeOfSixHundredStamps(benchmark::State& state) {
    const playtest::Game game;
    RenderTexture* paint = addPaintTexture(director().runningScene(), 0);
    Sprite* eraser = createEraser();
    // The ends lie 360 and 479 pixels apart, so the stroke is about 599 pixels long.
    const Stroke stroke{{200, 200}, {560, 679}};
    // The same stamp points, size and texture go to the bare side, so both erase equal areas.
    const BareQuads bare(stroke.stampPoints(), eraser->contentSize(),
                         director().textures().get("brush.png")->glName());
    const auto stamp = [&] {
        stampAlong(paint, eraser, stroke);
        // Flushing inside the timed work charges the stroke for any stamps the renderer still
        // holds back.
        director().renderer().flush();
    };
    compare(state, stamp, [&bare] { bare.erase(); });
}
BENCHMARK(strokeOfSixHundredStamps)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
