// Every window shows the layout that its shape picks, evenly scaled to the largest size that fits, between
// bars.

#include <cmath>
#include <map>

#include "Classes/common/DesignSpace.h"
#include "engine/platform/Files.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

struct Shape {
    int width;
    int height;
    Viewport picture;            ///< Where the layout shows, in pixels from the bottom left.
    std::pair<int, int> shared;  ///< The width and height of the shared picture.
};

const Shape kShapes[] = {
    {768, 1024, {0, 0, 768, 1024}, {768, 1024}},       // 3:4, the layout itself
    {576, 1024, {0, 0, 576, 1024}, {576, 1024}},       // 9:16, the tall layout itself
    {540, 1170, {0, 105, 540, 960}, {576, 1024}},      // a phone
    {500, 1200, {0, 156, 500, 888}, {576, 1024}},      // 1:2.4
    {640, 1024, {32, 0, 576, 1024}, {576, 1024}},      // 10:16, tall
    {682, 1024, {53, 0, 576, 1024}, {576, 1024}},      // 2:3, tall
    {700, 1024, {62, 0, 576, 1024}, {576, 1024}},      // just tall
    {740, 1024, {0, 19, 740, 986}, {768, 1024}},       // just not tall
    {1536, 2048, {0, 0, 1536, 2048}, {1536, 2048}},    // dense
    {1080, 2340, {0, 210, 1080, 1920}, {1152, 2048}},  // a dense phone
};

constexpr int kLevels = 13;

std::string nameOf(const Shape& shape) {
    return fmt::format("{}x{}", shape.width, shape.height);
}

bool isTall(const Shape& shape) {
    return shape.width * 10 <= shape.height * 7;
}

/// The window whose picture this shape shows scaled, at the same density.
playtest::Options layoutOf(const Shape& shape) {
    const int density = shape.width >= 1000 ? 2 : 1;
    return {.width = (isTall(shape) ? 576 : 768) * density, .height = 1024 * density};
}

/// `image` cut to `area`, which is from its bottom left.
Image cut(const Image& image, const Viewport& area) {
    Image part(area.width, area.height);
    const int top = image.height() - area.y - area.height;
    for (int y = 0; y < area.height; ++y) {
        const auto row = image.row(top + y).subspan(area.x, area.width);
        std::ranges::copy(row, part.row(y).begin());
    }
    return part;
}

/// The mean difference per channel between `picture` and `reference` spread evenly over it, by area.
double differenceFromScaled(const Image& picture, const Image& reference) {
    const double scale = static_cast<double>(reference.width()) / picture.width();
    double total = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            double sum[4] = {};
            double weight = 0;
            for (int ry = static_cast<int>(y * scale);
                 ry < std::min(reference.height(), static_cast<int>(std::ceil((y + 1) * scale))); ++ry) {
                for (int rx = static_cast<int>(x * scale);
                     rx < std::min(reference.width(), static_cast<int>(std::ceil((x + 1) * scale))); ++rx) {
                    const Color c = reference.row(ry)[rx];
                    sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
                    weight += 1;
                }
            }
            const Color p = picture.row(y)[x];
            total += std::abs(p.r - sum[0] / weight) + std::abs(p.g - sum[1] / weight) +
                     std::abs(p.b - sum[2] / weight);
        }
    }
    return total / (3.0 * picture.width() * picture.height());
}

/// The ratio of the spread across to the spread up of the pixels that `node` changes in the frame; 1 for
/// anything round or with the symmetry of a gear.
double drawnAspect(Player& game, Node& node) {
    node.setVisible(true);
    const Image with = game.screenshot();
    node.setVisible(false);
    const Image without = game.screenshot();
    node.setVisible(true);
    double count = 0;
    double sumX = 0;
    double sumY = 0;
    double sumXX = 0;
    double sumYY = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (difference(with.row(y)[x], without.row(y)[x]) < 3) continue;
            count += 1;
            sumX += x, sumY += y, sumXX += double(x) * x, sumYY += double(y) * y;
        }
    }
    const double spreadX = sumXX / count - (sumX / count) * (sumX / count);
    const double spreadY = sumYY / count - (sumY / count) * (sumY / count);
    return std::sqrt(spreadX / spreadY);
}

/// The settings gear alone of its panel's buttons.
Node& settingsGearAlone() {
    Node* gear = nullptr;
    director().runningScene()->forEachInDrawOrder([&gear](Node& node) {
        if (node.contentName() == "Setting.png") gear = &node;
    });
    if (!gear) throw std::runtime_error("no settings gear");
    for (const RefPtr<Node>& button : gear->parent()->children()) button->setVisible(button.get() == gear);
    return *gear;
}

TEST(ScreenShape, EachShapeShowsItsLayoutWholeAndEvenlyBetweenBars) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(nameOf(shape));
        Player game({.width = shape.width, .height = shape.height});
        EXPECT_EQ(director().windowSize(), (Size{768, 1024}));
        const Viewport& expected = shape.picture;
        EXPECT_THAT(director().picture(), FieldsAre(expected.x, expected.y, expected.width, expected.height));

        game.wait(2.5);
        const Image frame = game.screenshot();
        ASSERT_EQ(frame.width(), shape.width);
        ASSERT_EQ(frame.height(), shape.height);
        int offBars = 0;
        for (int y = 0; y < frame.height(); ++y) {
            const int up = frame.height() - 1 - y;
            const bool onRow = up >= expected.y && up < expected.y + expected.height;
            for (int x = 0; x < frame.width(); ++x) {
                const bool inPicture = onRow && x >= expected.x && x < expected.x + expected.width;
                if (!inPicture && frame.row(y)[x] != kBarColour) ++offBars;
            }
        }
        EXPECT_EQ(offBars, 0);

        Player layout(layoutOf(shape));
        layout.wait(2.5);
        // Scaling costs a little sharpness; a picture 5% out of place or shape differs by about 40.
        EXPECT_LT(differenceFromScaled(cut(frame, expected), layout.screenshot()), 8.0);
    }
}

/// The settings gear's drawn proportions in each level, from the first.
std::vector<double> gearAspects(const playtest::Options& options) {
    Player game(options);
    std::vector<double> aspects;
    for (int level = 1; level <= kLevels; ++level) {
        game.openLevel(level);
        game.wait(0.1);
        aspects.push_back(drawnAspect(game, settingsGearAlone()));
    }
    return aspects;
}

TEST(ScreenShape, EveryLevelsGearIsDrawnAsInItsLayoutAndRound) {
    // The medallion's shadow falls below it.
    const double round = gearAspects({}).front();
    std::map<std::pair<int, int>, std::vector<double>> layouts;
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(nameOf(shape));
        const playtest::Options options = layoutOf(shape);
        auto& expected = layouts[{options.width, options.height}];
        if (expected.empty()) expected = gearAspects(options);
        const std::vector<double> drawn = gearAspects({.width = shape.width, .height = shape.height});
        for (int level = 1; level <= kLevels; ++level) {
            const double aspect = drawn.at(level - 1);
            EXPECT_NEAR(aspect / expected.at(level - 1), 1, 0.01) << "level " << level;
            EXPECT_NEAR(aspect / round, 1, 0.01) << "level " << level;
        }
    }
}

TEST(ScreenShape, TheSharedPictureIsWhatTheScreenShowsInTheLayoutsProportions) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(nameOf(shape));
        Player game({.width = shape.width, .height = shape.height});
        game.openLevel(4);
        game.wait(1);
        game.tap("Setting.png", 1.1);
        game.tap("Share.png", 0.5);
        const Image shared =
            Image::decode(readFile(director().files().writableDirectory() / "Image_Save.png").value());
        EXPECT_EQ(std::pair(shared.width(), shared.height()), shape.shared);

        // Below the settings buttons, the two are one picture.
        Viewport below = shape.picture;
        below.height = below.height * 3 / 4;
        const Viewport sharedBelow{0, 0, shared.width(), shared.height() * 3 / 4};
        EXPECT_LT(differenceFromScaled(cut(game.screenshot(), below), cut(shared, sharedBelow)), 8.0);
    }
}

TEST(ScreenShape, ATouchOnABarReachesNothingAndOneInsideLandsWhereItShould) {
    Player game({.width = 540, .height = 1170});
    Scene* scene = Scene::create();
    std::vector<std::string> seen;
    const auto noting = [&seen](const char* what) {
        return [&seen, what](Touch* touch, Event*) {
            seen.push_back(fmt::format("{} {:.0f},{:.0f}", what, touch->location.x, touch->location.y));
            return true;
        };
    };
    scene->setTouchListener({noting("down"), noting("move"), noting("up"), noting("cancel")});
    director().replaceScene(scene);
    game.step();

    game.tap(Vec2{384, 1030});  // On the bar above the picture.
    game.tap(Vec2{-4, 512});    // Beyond the window.
    game.down(1, {384, 1000});
    game.move(1, {800, 1100});
    game.up(1);
    EXPECT_THAT(seen, ElementsAre("down 384,1000", "move 768,1024", "up 768,1024"));
}

}  // namespace
