/*
 * Tests that the points a player must rub over lie where the pictures are opaque, and that they
 * can be reached. Pictures are decoded from their files and laid into the box that the running
 * scene gives them, so that a point in the window can be looked up as a pixel. The same lookup
 * steers a simulated finger over the skin, and the opacity of the next tool or the count of
 * completions shows whether one pass was enough.
 */
#include <algorithm>

#include "Classes/common/Stage.h"
#include "tests/support/walkthroughs/Mehndi.h"

using namespace engine;
using playtest::NodeInfo;

// The checkpoints of the haldi and the mehndi, against the pictures that they lie behind.

namespace {

// Where the cone's tip lies from the finger: 40 to the left and 120 above.
constexpr Vec2 kConeTip{-40, 120};

/// A baked picture, where the running scene has it.
class Picture {
public:
    Picture(const std::string& name, const Rect& box)
        : image(Image::decode(director().files().read(name, kPictureLimit))), box(box) {}
    Picture(const Player& player, const std::string& name) : Picture(name, player.all(name).front().box) {}

    // Window y grows upwards but image rows count down, so the row is measured from the top of the
    // box. With a top at 500, a height of 100 and 200 rows, y = 450 falls on row 100. The floor
    // matters just left of or above the box, where a plain cast would turn -0.5 into 0 and count
    // it as inside.
    [[nodiscard]] bool covers(Vec2 point) const {
        const int x =
            static_cast<int>(std::floor((point.x - box.x) / box.width * static_cast<float>(image.width())));
        const int y = static_cast<int>(
            std::floor((box.top() - point.y) / box.height * static_cast<float>(image.height())));
        return x >= 0 && x < image.width() && y >= 0 && y < image.height() && image.row(y)[x].a > 200;
    }

    // Tries a square of whole steps, 49 by 49 for a reach of 24, and stops at the first hit.
    [[nodiscard]] bool comesNear(Vec2 point, int reach) const {
        for (int x = -reach; x <= reach; ++x) {
            for (int y = -reach; y <= reach; ++y) {
                if (covers(point + Vec2{static_cast<float>(x), static_cast<float>(y)})) return true;
            }
        }
        return false;
    }

private:
    Image image;
    Rect box;
};

class PaintedSkin : public BothScreensTest {
protected:
    /// The brush itself is in no table, and waits outside the window.
    [[nodiscard]] std::vector<NodeInfo> checkpoints() const { return game.inView("brush.png"); }

    /// One pass in rows a finger's width apart, on which the point `aim` from the finger keeps to `skin`.
    void scribbleOn(const Picture& skin, Vec2 aim, float top) {
        // Subtracting the mapped origin leaves the layer's scale without its shift. The finger
        // then goes to the aimed point minus this offset: unscaled, a cone tip at (300, 500) needs
        // the finger at (340, 380).
        const Vec2 offset = game.inWindow(aim) - game.inWindow({});
        for (float y = game.inWindow({0, top}).y; y > game.inWindow({0, 200}).y; y -= 20) {
            for (float x = 0; x < 768; x += 10) {
                if (skin.covers({x, y})) game.move(0, Vec2{x, y} - offset);
            }
        }
    }

    void expectDesignsOverEveryCheckpoint(const std::string& skinName, std::string_view designs,
                                          std::size_t count) {
        const Picture skin(game, skinName);
        const std::vector<NodeInfo> points = checkpoints();
        ASSERT_EQ(points.size(), count);
        // The scene is asked for the box of design 1 alone, and all ten are laid into it.
        const Rect designBox = game.all(numbered(designs, 1)).front().box;
        for (int number = 1; number <= 10; ++number) {
            const Picture design(numbered(designs, number), designBox);
            for (const NodeInfo& checkpoint : points) {
                const Vec2 point = checkpoint.box.centre();
                EXPECT_TRUE(skin.covers(point) && design.comesNear(point, 24))
                    << number << ": " << point.x << ", " << point.y;
            }
        }
    }

    /// Whether the player steers the cone's tip over the skin or just the finger, and never goes above `top`.
    void expectOnePassToBeEnough(const std::string& skinName, float top) {
        const Picture skin(game, skinName);
        for (const Vec2 aim : {kConeTip, Vec2{}}) {
            chooseMehndi(game);
            game.down(0, game.centreOf("cone_thumb.png"));
            scribbleOn(skin, aim, top);
            game.up(0);
            EXPECT_EQ(game.find("Fan_thumb.png").opacity, kActive) << skinName << ", aim " << aim.y;
        }
        // Goes on from the last pass above, which left the design traced and the fan active.
        game.down(0, game.centreOf("Fan_thumb.png"));
        scribbleOn(skin, {}, top);
        game.up(0);
        EXPECT_EQ(game.find("Shower_Thumb.png").opacity, kActive) << skinName;
    }
};

TEST_P(PaintedSkin, EveryMehndiCheckpointLiesOnSkinThatEveryDesignPaints) {
    game.openLevel(6);
    expectDesignsOverEveryCheckpoint("Mehandi_hand.png", "Green_hand_{}.png", 250);
    switchLimb(game);
    expectDesignsOverEveryCheckpoint("Mehndi_lag.png", "Green_Leg_{}.png", 120);
}

TEST_P(PaintedSkin, TheConeReachesEveryCheckpointFromInsideTheWindow) {
    game.openLevel(6);
    for (int limb = 0; limb < 2; ++limb) {
        chooseMehndi(game);
        const std::vector<NodeInfo> points = checkpoints();
        game.down(0, game.centreOf("cone_thumb.png"));
        game.scribble(0, {10, 100, 750, 900}, 15);
        game.up(0);
        // A tag of 1 stands for a point that the cone has reached. The total was taken before the
        // stroke.
        EXPECT_EQ(std::ranges::count(game.all("brush.png"), 1, &NodeInfo::tag), std::ssize(points));
        switchLimb(game);
    }
}

TEST_P(PaintedSkin, OnePassOverTheSkinTracesAndDriesADesign) {
    // Rows start at these heights and go down to 200, so the pass leaves out the skin above them.
    constexpr float kBelowTheBangles = 890;
    constexpr float kHalfWayUpTheShins = 760;
    game.openLevel(6);
    expectOnePassToBeEnough("Mehandi_hand.png", kBelowTheBangles);
    switchLimb(game);
    expectOnePassToBeEnough("Mehndi_lag.png", kHalfWayUpTheShins);
}

TEST_P(PaintedSkin, EveryHaldiCheckpointLiesOnPasteAndOnePassIsEnough) {
    game.openLevel(5);
    const Picture paste(game, "Haldi_mask.png");
    EXPECT_EQ(checkpoints().size(), 200u);
    for (const NodeInfo& checkpoint : checkpoints()) {
        const Vec2 point = checkpoint.box.centre();
        EXPECT_TRUE(paste.covers(point)) << point.x << ", " << point.y;
    }
    game.down(0, game.centreOf("Leaf.png"));
    scribbleOn(paste, {}, 950);
    EXPECT_EQ(game.completions(), 1);
}

ON_BOTH_SCREENS(PaintedSkin);

}  // namespace
