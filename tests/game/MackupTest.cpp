/*
 * Plays the make-up level by touch: it opens a category, picks a colour, drags the brush over the
 * face and reads the screen's pixels back. The paint tests choose the colour first and stroke
 * second, because the choice alone leaves the face's number as it was. Results are judged by
 * comparing a pixel with a sample taken earlier at the same point, so the order of sampling and
 * painting matters. Points of the face pass through inWindow, which lets the same numbers serve
 * both screens.
 */
#include "Classes/common/LookState.h"
#include "tests/support/Walkthroughs.h"
#include "tests/support/walkthroughs/Dressing.h"

using engine::Color;
using engine::Vec2;

namespace {

/// A painted category, with a point of the face on each side that its colours cover.
struct Paint {
    const char* icon;
    const char* tool;
    // How far the brush's tip reaches above the finger; strokes subtract it from the target's y.
    float tipHeight;
    // A reference to the game's own variable, so a test reads the number as it is at that moment,
    // not as it was when the Paint was built.
    const int& number;
    Vec2 left;
    Vec2 right;
};

const Paint kBlusher{"Panel_blushBox.png", "Panel_blushBrush.png", 60, Blush_No, {285, 450}, {485, 450}};
const Paint kEyeShadow{
    "Panel_EyelShadowBox.png", "Panel_EyelShadowBrush.png", 70, EyeShadow_No, {290, 578}, {480, 578}};
const Paint kLipstick{"Panel_Defult_lipsttickShadow1.png",
                      "Mackup_panel_lipsttick1.png",
                      85,
                      Lipstik_No,
                      {355, 365},
                      {412, 365}};

// A difference above 12 counts as painted and one of 2 or less as unchanged; a value between them
// fails either check.
constexpr int kVisibleChange = 12;
constexpr int kRounding = 2;

class MackupTest : public BothScreensTest {
protected:
    MackupTest() {
        game.openLevel(8);
        game.wait(0.5);
    }

    void chooseFirstColour(const Paint& paint) {
        openCategory(game, paint.icon);
        // The first thumbnail in view is item 1, and the last one is the choice of none.
        chooseThumbnail(game, thumbnailsInView(game).front());
        game.wait(3);  // Until the stars have gone.
    }

    // Leaves finger 0 down with the tool in hand, so the caller has to lift or cancel it.
    void pickUp(const Paint& paint) { game.down(0, game.centreOf(paint.tool)); }

    /// A short stroke that comes in from the left and only just covers the left point.
    void dabLeftSide(const Paint& paint) {
        pickUp(paint);
        // For the blusher, whose left point is {285, 450} and whose tip height is 60, the finger
        // runs from {245, 390} to {275, 390}. The tip stops 10 short of the point, and the brush's
        // width covers the rest.
        for (const float x : {-40.0f, -30.0f, -20.0f, -10.0f}) {
            game.move(0, game.inWindow(paint.left + Vec2{x, -paint.tipHeight}));
        }
        game.up(0);
        game.wait(0.5);
    }

    Color colourAt(Vec2 point) { return game.colorAt(game.inWindow(point)); }
};

TEST_P(MackupTest, ABrushRevealsItsColourOnlyAlongTheStroke) {
    for (const Paint& paint : {kEyeShadow, kBlusher, kLipstick}) {
        SCOPED_TRACE(paint.tool);
        // Both sides are sampled before a colour is chosen, so that the right one can show that
        // nothing spread there.
        const Color left = colourAt(paint.left);
        const Color right = colourAt(paint.right);
        chooseFirstColour(paint);
        // Choosing a colour only loads the brush; the number changes with the stroke.
        EXPECT_NE(paint.number, 1);

        dabLeftSide(paint);
        EXPECT_EQ(paint.number, 1);
        EXPECT_GT(difference(colourAt(paint.left), left), kVisibleChange);
        EXPECT_LE(difference(colourAt(paint.right), right), kRounding);
    }
}

TEST_P(MackupTest, ChoosingNoneReallyTakesTheColourOff) {
    for (const Paint& paint : {kEyeShadow, kBlusher}) {
        const Color bare = colourAt(paint.left);
        chooseFirstColour(paint);
        dabLeftSide(paint);
        game.openLevel(8);  // On a second visit it is worn as the visit begins.
        game.wait(0.5);
        ASSERT_GT(difference(colourAt(paint.left), bare), kVisibleChange);

        // None takes effect on the choice itself, with no stroke needed.
        openCategory(game, paint.icon);
        chooseThumbnail(game, thumbnailsInView(game).back());
        game.wait(3);
        EXPECT_EQ(paint.number, 0);
        EXPECT_LE(difference(colourAt(paint.left), bare), kRounding);
    }
}

TEST_P(MackupTest, APowderKeepsItsStrengthUnderAnotherToolsStrokeAndOnEveryVisit) {
    for (const auto& [paint, other] : {std::pair{kBlusher, kEyeShadow}, std::pair{kEyeShadow, kBlusher}}) {
        SCOPED_TRACE(paint.tool);
        chooseFirstColour(paint);
        dabLeftSide(paint);
        const Color applied = colourAt(paint.left);

        // The other brush touches its own target first, and then sweeps over this colour.
        chooseFirstColour(other);
        pickUp(other);
        // With the eye shadow's brush over the blusher, the finger goes to y 508 (578 - 70) and
        // then to y 380 (450 - 70), so the tip crosses the blusher's point.
        for (const Vec2 point : {other.left, paint.left, paint.left + Vec2{10, 0}}) {
            game.move(0, game.inWindow(point - Vec2{0, other.tipHeight}));
        }
        game.up(0);
        game.wait(0.5);
        EXPECT_LE(difference(colourAt(paint.left), applied), kRounding) << "deeper under another stroke";

        game.openLevel(8);
        game.wait(0.5);
        EXPECT_LE(difference(colourAt(paint.left), applied), kRounding) << "deeper on coming back";
    }
}

TEST_P(MackupTest, AToolGoesBackWhenItsTouchIsCancelledOrThePageIsTurned) {
    chooseFirstColour(kBlusher);
    const Vec2 home = game.centreOf(kBlusher.tool);
    pickUp(kBlusher);
    game.move(0, {400, 700});
    game.cancel(0);
    game.wait(0.5);
    EXPECT_LT(game.centreOf(kBlusher.tool).distanceTo(home), 1);

    pickUp(kBlusher);
    game.move(0, {400, 700});
    // A second finger turns the page while the first still holds the brush, so the tool must leave
    // with its page and not stay on screen.
    game.down(1, game.centreOf("Next.png"));
    game.up(0);
    game.up(1);
    game.wait(1);
    EXPECT_FALSE(game.sees(kBlusher.tool));
}

TEST_P(MackupTest, AToolSlidesOutWithItsPage) {
    chooseFirstColour(kBlusher);
    // The tool's distance from its icon. It reads all() because the icon is already out of view
    // when the gap is measured again.
    const auto gap = [this] { return game.all(kBlusher.tool)[0].box.x - game.all(kBlusher.icon)[0].box.x; };
    const float atRest = gap();
    game.tap("Next.png", 0.22);
    EXPECT_FALSE(game.sees(kBlusher.icon));
    // A smaller gap means that the tool has gone further left than its icon and is not trailing
    // behind the page.
    EXPECT_LT(gap(), atRest);
}

TEST_P(MackupTest, TheBottomPanelHidesWhileTheSidePanelStillWorks) {
    game.tap("Mackup_PanleDown.png", 0.5);
    EXPECT_FALSE(game.sees("Panel_Hair.png"));
    // With the bottom panel down, the side panel still offers the hair, so its first thumbnail
    // sets Hair_No to 1.
    chooseThumbnail(game, thumbnailsInView(game).front());
    EXPECT_EQ(Hair_No, 1);

    finishMackup(game);
    EXPECT_EQ(game.completions(), 1);
}

// The toggle answers only a touch that went down on it.
TEST_P(MackupTest, AToolLiftedOnTheToggleGoesHomeAndLeavesThePanelWhereItIs) {
    chooseFirstColour(kBlusher);
    const Vec2 home = game.centreOf(kBlusher.tool);
    pickUp(kBlusher);
    game.move(0, game.centreOf("Mackup_PanleDown.png"));
    game.up(0);
    game.wait(0.5);
    EXPECT_TRUE(game.sees("Mackup_PanleDown.png"));
    EXPECT_LT(game.centreOf(kBlusher.tool).distanceTo(home), 1);
}

TEST_P(MackupTest, AHeldBrushPaintsItsOwnColourWhateverAnotherFingerChooses) {
    chooseFirstColour(kBlusher);
    pickUp(kBlusher);
    // The brush waits away from the face while another finger opens the nose rings and picks the
    // second one.
    game.move(0, {600, 800});
    game.tap("Panel_Nosering.png", 1);
    chooseThumbnail(game, thumbnailsInView(game).at(1));
    ASSERT_EQ(NoseRing_No, 2);

    // The same stroke as in dabLeftSide, but without picking the brush up, since finger 0 has held
    // it all along.
    for (const float x : {-40.0f, -30.0f, -20.0f, -10.0f}) {
        game.move(0, game.inWindow(kBlusher.left + Vec2{x, -kBlusher.tipHeight}));
    }
    game.up(0);
    EXPECT_EQ(Blush_No, 1);
}

// Whatever another finger does meanwhile.
TEST_P(MackupTest, AnIconOpensForTheTouchThatBeganOnIt) {
    // Finger 0 comes down on the face after finger 1 came down on the icon; lifting finger 1 must
    // still open the eyeballs.
    const Vec2 face{384, 600};
    game.down(1, game.centreOf("Panel_Eyeball.png"));
    game.down(0, face);
    game.up(1);
    game.wait(1);
    EXPECT_TRUE(game.sees("Mackup_Thumb_eyeball1.png")) << "judged where the later finger came down";

    // Now the finger on the face lifts first. The eyeballs have to stay until finger 1, which
    // began on the icon, lifts too.
    game.down(1, game.centreOf("Panel_BOx.png"));
    game.up(0);
    game.wait(1);
    EXPECT_TRUE(game.sees("Mackup_Thumb_eyeball1.png")) << "opened by the finger on the face";
    game.up(1);
    game.wait(1);
    EXPECT_TRUE(game.sees("Mackup_Thumb_eyelash1.png"));
}

TEST_P(MackupTest, ItsChoicesAreWornInTheDressingRoom) {
    finishMackup(game);
    // The three paints are applied by hand in their first colour, as the pictures looked for in
    // level 10 all carry the number 1.
    for (const Paint& paint : {kEyeShadow, kBlusher, kLipstick}) {
        chooseFirstColour(paint);
        dabLeftSide(paint);
    }
    game.openLevel(10);
    for (const std::string item : {"hair", "eyeBall", "eyelasshes", "eyeshadow", "eyebrow", "eyeliner",
                                   "Blusher", "lips", "nosering", "tika", "earring", "necklace", "Bindi"}) {
        EXPECT_TRUE(game.sees("dressup_" + item + "1.png")) << item;
    }
}

ON_BOTH_SCREENS(MackupTest);

}  // namespace
