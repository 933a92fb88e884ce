// Every picture is drawn in its own shape, whatever the window's shape and density: a tall screen shows more
// of the set, or the set larger, but never a picture squeezed.

#include <map>

#include "Classes/mehndi/Lag_mahndi.h"
#include "Classes/shell/Introduction.h"
#include "Classes/shell/Level_Screen.h"
#include "Classes/shell/Main_Screen.h"
#include "tests/support/DrawnShapes.h"
#include "tests/support/walkthroughs/Ceremonies.h"

using namespace engine;

namespace {

/// Long enough for every scene's opening to have unfolded.
constexpr double kSettleTime = 2;

const playtest::Options kWindows[] = {
    {.width = 768, .height = 1024},   // 3:4
    {.width = 1536, .height = 2048},  // 3:4, dense
    {.width = 576, .height = 1024},   // 9:16
    {.width = 1152, .height = 2048},  // 9:16, dense
    {.width = 540, .height = 1170},   // a 19.5:9 phone
    {.width = 1080, .height = 2340},  // a dense 19.5:9 phone
};
const playtest::Options kTablet = kWindows[0];
const playtest::Options kTall = kWindows[2];

struct SceneRow {
    std::string name;
    std::function<void(Player&)> open;
};

SceneRow levelRow(int level) {
    return {fmt::format("level {}", level), [level](Player& game) { game.openLevel(level); }};
}

SceneRow introductionRow(int level) {
    return {fmt::format("introduction {}", level), [level](Player&) {
                Current_level = level;
                goTo<Introduction>();
            }};
}

const std::vector<SceneRow> kShellRows = {
    {"title", [](Player&) { goTo<Main_Screen>(); }},
    {"level select", [](Player&) { goTo<Level_Screen>(); }},
};

const std::vector<SceneRow> kLevelRows = {
    levelRow(1),
    levelRow(2),
    levelRow(3),
    levelRow(5),
    levelRow(6),
    levelRow(7),
    levelRow(8),
    levelRow(10),
    levelRow(11),
    levelRow(12),
    levelRow(13),
    {"leg mehndi", [](Player&) { goTo<Lag_mahndi>(); }},
    {"reception lost",
     [](Player& game) {
         game.openLevel(13);
         for (int life = 0; life < 3; ++life) getCaught(game);
     }},
};

const std::vector<SceneRow> kSpaRows = {levelRow(4)};
const std::vector<SceneRow> kMandapDecorationRows = {levelRow(9)};
const std::vector<SceneRow> kIntroductionRows = [] {
    std::vector<SceneRow> rows;
    for (int level = 1; level <= kLevelCount; ++level) rows.push_back(introductionRow(level));
    return rows;
}();

/// The scenes measured.
std::vector<SceneRow> measuredScenes() {
    std::vector<SceneRow> rows;
    for (const auto* table :
         {&kShellRows, &kLevelRows, &kSpaRows, &kMandapDecorationRows, &kIntroductionRows}) {
        rows.insert(rows.end(), table->begin(), table->end());
    }
    return rows;
}

/// Each scene's drawn shapes, opened in turn in one game in that window.
std::map<std::string, std::vector<DrawnShape>> shapesOfEachScene(const playtest::Options& window) {
    Player game(window);
    std::map<std::string, std::vector<DrawnShape>> scenes;
    for (const SceneRow& row : measuredScenes()) {
        row.open(game);
        game.wait(kSettleTime);
        scenes[row.name] = drawnShapes();
    }
    EXPECT_THAT(game.errors(), testing::IsEmpty());
    return scenes;
}

std::string nameOf(const playtest::Options& window) {
    return fmt::format("{}x{}", window.width, window.height);
}

TEST(PictureShape, EveryPictureOfEverySceneIsDrawnInItsOwnShapeInEveryWindow) {
    for (const playtest::Options& window : kWindows) {
        SCOPED_TRACE(nameOf(window));
        for (const auto& [scene, shapes] : shapesOfEachScene(window)) {
            EXPECT_FALSE(shapes.empty()) << scene;
            EXPECT_THAT(outOfShape(shapes), testing::IsEmpty()) << scene;
        }
    }
}

/// The picture that a tall screen's twin stands for, or the picture itself.
std::string untwinned(std::string name) {
    constexpr std::string_view kTwin = "_Tall.png";
    if (name.ends_with(kTwin)) name.replace(name.size() - kTwin.size(), kTwin.size(), ".png");
    return name;
}

TEST(PictureShape, TheTallLayoutDrawsEveryPictureInTheShapeThatTheTabletDoes) {
    const auto tablet = shapesOfEachScene(kTablet);
    const auto tall = shapesOfEachScene(kTall);
    for (const auto& [scene, tabletShapes] : tablet) {
        // A picture matched by its name and its place among those of the same name.
        std::map<std::string, std::vector<double>> byName;
        for (const DrawnShape& drawn : tabletShapes) byName[drawn.name].push_back(drawn.shape);
        std::map<std::string, std::size_t> seen;
        std::vector<DrawnShape> againstTablet;
        for (const DrawnShape& drawn : tall.at(scene)) {
            const std::string name = untwinned(drawn.name);
            const std::vector<double>& same = byName[name];
            const std::size_t index = seen[name]++;
            if (index < same.size()) againstTablet.push_back({name, drawn.shape / same[index], drawn.skew});
        }
        EXPECT_FALSE(againstTablet.empty()) << scene;
        EXPECT_THAT(outOfShape(againstTablet), testing::IsEmpty()) << scene;
    }
}

}  // namespace
