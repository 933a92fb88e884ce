/*
 * Checks how a skeleton is read, posed, faded and drawn, on a small doll written as JSON text. A
 * test changes that text with replaced() where it needs another doll, reads it with dollOf(),
 * moves time on with advance() and looks at the bounds, patches or placed bones. The fixture
 * gathers log lines in `errors`, so that tests can also check what was reported.
 */
#include "engine/skeleton/Skeleton.h"

#include <gmock/gmock.h>

#include "engine/platform/Log.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kFrame = 1.0f / 60;

constexpr std::string_view kAtlas =
    R"({"page": "Doll.png", "size": [64, 64], "regions": {"dot": [0, 0, 8, 8]}})";

// A 10 x 100 body, with a 10 x 10 flag 40 to the right of its top, and a hand at the end of the arm.
constexpr std::string_view kDoll = R"({
  "bones": [{"name": "root", "pivot": [0, 0]}, {"name": "arm", "parent": "root", "pivot": [0, 100]},
            {"name": "hand", "parent": "arm", "pivot": [40, 100]}],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body",
     "attachments": [{"name": "body", "region": "dot", "box": [0, 0, 10, 100]}]},
    {"name": "flag", "bone": "arm", "attachment": "flag",
     "attachments": [{"name": "flag", "region": "dot", "box": [40, 90, 10, 10]}]}],
  "animations": [
    {"name": "right", "duration": 1, "timelines": [{"bone": "root", "channel": "x", "keys": [[0, 0], [1, 100]]}]},
    {"name": "up", "duration": 2, "timelines": [{"bone": "root", "channel": "y", "keys": [[0, 0], [2, 200]]}]},
    {"name": "raise", "duration": 0, "timelines": [{"bone": "arm", "channel": "turn", "keys": [[0, -90]]}]},
    {"name": "wave", "duration": 0, "timelines": [{"bone": "arm", "channel": "turn", "keys": [[0, 120]]},
                                                  {"bone": "hand", "channel": "turn", "keys": [[0, 120]]}]},
    {"name": "flash", "duration": 1, "timelines": [
      {"slot": "flag", "channel": "alpha", "keys": [[0, 1]]},
      {"slot": "flag", "channel": "attachment", "keys": [[0, "flag"], [0.5, null]]}]}]})";

// Changes only the first match, so `part` must be long enough to pick out the right place. It must
// also occur: otherwise find() gives npos and replace() throws std::out_of_range.
std::string replaced(std::string_view text, std::string_view part, std::string_view with) {
    return std::string(text).replace(text.find(part), part.size(), with);
}

Skeleton dollOf(std::string_view json, float scale = 1, std::string_view atlas = kAtlas) {
    return {readSkeleton({"Doll.json", json}, {"Doll.atlas", atlas}), scale};
}

class SkeletonTest : public testing::Test {
protected:
    // Without this the sink would go on writing to `errors` after the fixture is gone.
    ~SkeletonTest() override { setLogSink(previous); }

    // Declared before `previous`, whose initialiser sets the sink that writes here, and before
    // `doll`, whose reading may already log.
    std::vector<std::string> errors;
    LogSink previous = setLogSink([this](LogLevel, std::string_view line) { errors.emplace_back(line); });
    Skeleton doll = dollOf(kDoll);
};

TEST_F(SkeletonTest, BoundsFollowScalePoseAndVisibleSlots) {
    // Body and flag together reach from (0, 0) to (50, 100), which half scale makes 25 x 50.
    EXPECT_EQ(dollOf(kDoll, 0.5).bounds(), (Rect{0, 0, 25, 50}));
    // The arm turns about (0, 100), and -90 swings the flag upwards: its far edge, 50 from the
    // pivot, comes to 100 + 50 = 150.
    doll.setAnimation(1, "raise", true);
    doll.advance(1);
    EXPECT_NEAR(doll.bounds().top(), 150, 0.01);
    doll.setSlotAlpha("flag", 0);
    EXPECT_EQ(doll.bounds(), (Rect{0, 0, 10, 100}));
}

TEST_F(SkeletonTest, QueueStartsAtOnceCarriesTimeOverAndHoldsItsLastPose) {
    // A single advance() below has to cross these 1500 clips of one second and lose no time
    // between them.
    for (int i = 0; i < 1500; ++i) doll.addAnimation(0, "right", false);
    doll.addAnimation(0, "up", false, 0.5);
    doll.advance(0.25);
    EXPECT_FLOAT_EQ(doll.bounds().x, 25);
    // At 1500.25 s the last "right" is over, but "up" still waits for its delay of 0.5 s, so
    // "right" stays current.
    doll.advance(1500);
    EXPECT_EQ(doll.currentAnimation(0), "right");
    // At 1501 s "up" has run for 0.5 s of its 2, so y is 200 / 4 = 50, and x is back at 0.
    doll.advance(0.75);
    EXPECT_EQ(doll.bounds(), (Rect{0, 50, 50, 100}));
    doll.advance(60);
    EXPECT_FLOAT_EQ(doll.bounds().y, 200);

    // The queue has run dry and holds "up"; a clip added now starts at once, so half a second
    // brings x to 50.
    doll.addAnimation(0, "right", false);
    doll.advance(0.5);
    EXPECT_FLOAT_EQ(doll.bounds().x, 50);
}

TEST_F(SkeletonTest, TracksLoopTogetherEachAtItsOwnSpeed) {
    doll.setAnimation(0, "right", true);
    doll.setAnimation(1, "up", true);
    doll.setTimeScale(1, 0.5);
    // Track 0 is 4.5 loops in, so x is 50. Track 1 has played 2.25 s at half speed, which is 0.25
    // s into its second loop, so y is 25.
    doll.advance(4.5);
    EXPECT_EQ(doll.bounds(), (Rect{50, 25, 50, 100}));
}

TEST_F(SkeletonTest, AnInterruptionGlidesFromTheHeldPose) {
    doll.setAnimation(0, "right", false);
    doll.advance(1);
    // Clearing the tracks leaves x at 100, even a second later. "up" has no keys for x, so x then
    // glides to its setup value of 0 and is half way there after half the fade.
    doll.clearTracks();
    doll.advance(1);
    doll.setAnimation(1, "up", false);
    EXPECT_FLOAT_EQ(doll.bounds().x, 100);
    doll.advance(Skeleton::kFadeSeconds / 2);
    EXPECT_NEAR(doll.bounds().x, 50, 1);
    doll.advance(Skeleton::kFadeSeconds);
    EXPECT_FLOAT_EQ(doll.bounds().x, 0);
}

/// How far the bone turns, as it is seen, while the doll glides from holding `held` into "right".
float turnWhileGliding(Skeleton& doll, std::string_view held, std::string_view bone) {
    const int index = indexOf(doll.bones(), bone).value();
    const auto angle = [&] {
        const Transform frame = doll.placedBones()[index].frame;
        return degrees(std::atan2(frame.b, frame.a));
    };
    doll.setAnimation(1, held, true);
    doll.advance(1);
    // "right" only moves the root along x, so every turn seen from here on is the glide back to
    // the setup pose.
    doll.setAnimation(1, "right", false);
    float travelled = 0;
    for (float time = 0, before = angle(); time < 2 * Skeleton::kFadeSeconds; time += kFrame) {
        doll.advance(kFrame);
        // Taken round the circle, a step from 179 to -179 degrees counts as 2, not 358. Adding up
        // sizes rather than signed steps means that a swing out and back counts both ways.
        travelled += std::abs(std::remainder(angle() - before, kFullTurn));
        before = angle();
    }
    return travelled;
}

// An arm that ends a whole turn round must glide back the way that it looks, not unwind.
TEST_F(SkeletonTest, AnInterruptionTurnsEachBoneTheShortWayRound) {
    // The arm glides to 0: -369 looks like -9 and has 9 to go, 350 has 10, and 190 goes on through
    // 360, which is 170.
    const std::pair<std::string_view, float> raisedTo[] = {
        {"-369", 9}, {"350", 10}, {"190", 170}, {"-90", 90}};
    for (const auto& [turn, shortWay] : raisedTo) {
        Skeleton raised = dollOf(replaced(kDoll, "[[0, -90]]", fmt::format("[[0, {}]]", turn)));
        EXPECT_NEAR(turnWhileGliding(raised, "raise", "arm"), shortWay, 0.5) << turn;
    }
}

// An arm and a hand that each turn back by two thirds of a turn add up to a whirl; as it is seen, the hand
// is only a third of a turn from where it is going.
TEST_F(SkeletonTest, AnInterruptionTurnsEachBoneTheShortWayRoundAsItIsSeen) {
    // Held, the hand is seen at 120 + 120 = 240 degrees, which is 120 short of a whole turn.
    EXPECT_NEAR(turnWhileGliding(doll, "wave", "hand"), 120, 0.5);
}

// Under a mirrored arm the hand's turns go the other way round on the screen: turned as far as the arm, the
// hand stays still as it is seen, and turned back as far, it is only a third of a turn from where it is
// going.
TEST_F(SkeletonTest, AnInterruptionTurnsEachBoneTheShortWayRoundUnderAMirroredOne) {
    const std::string mirrored =
        replaced(kDoll, R"("pivot": [0, 100]})", R"("pivot": [0, 100], "scaleX": -1})");
    // The mirror takes the hand's turn from the arm's: 120 - 120 = 0 leaves nothing to travel,
    // while 120 + 120 = 240 is 120 from a whole turn.
    const std::pair<std::string_view, float> handTurnedTo[] = {{"120", 0}, {"-120", 120}};
    for (const auto& [turn, shortWay] : handTurnedTo) {
        // The bone's name is part of the match, as the arm has the same key just before and must
        // keep it.
        Skeleton waving =
            dollOf(replaced(mirrored, R"("hand", "channel": "turn", "keys": [[0, 120]])",
                            fmt::format(R"("hand", "channel": "turn", "keys": [[0, {}]])", turn)));
        EXPECT_NEAR(turnWhileGliding(waving, "wave", "hand"), shortWay, 0.5) << turn;
    }
}

TEST_F(SkeletonTest, SlotChoicesOutlastAnimations) {
    // At 0.75 s the clip's null key at 0.5 s has taken the flag away.
    doll.setAnimation(0, "flash", true);
    doll.advance(0.75);
    EXPECT_FALSE(doll.showsSlot("flag"));

    // Plays the clip afresh to 0.25 s, where its keys give the flag its picture and full alpha. If
    // the flag is hidden there, the caller's choice has won over the clip.
    const auto showsAfterReplay = [this] {
        doll.clearTracks();
        doll.setAnimation(0, "flash", true);
        doll.advance(0.25);
        return doll.showsSlot("flag");
    };
    doll.setAttachment("flag", "");
    EXPECT_FALSE(showsAfterReplay());
    doll.setAttachment("flag", "flag");
    EXPECT_TRUE(showsAfterReplay());
    doll.setSlotAlpha("flag", 0);
    EXPECT_FALSE(showsAfterReplay());
}

TEST_F(SkeletonTest, ABentPictureFollowsEachBoneAtItsOwnEnd) {
    Skeleton supple = dollOf(
        replaced(replaced(kDoll, R"("pivot": [0, 100])", R"("pivot": [0, 100], "x": 30)"), "[0, 0, 10, 100]",
                 R"([0, 0, 10, 100], "bends": [{"bone": "arm", "from": [0, 20], "to": [0, 80]}])"));
    // With the flag gone, the first and last patches are the body's. Its foot stays with the root
    // at (0, 0), while its top right corner goes with the arm, which is set 30 to the right: 10 +
    // 30 = 40.
    supple.setAttachment("flag", "");
    EXPECT_EQ(supple.patches().front().corners[0], (Vec2{0, 0}));
    EXPECT_EQ(supple.patches().back().corners[2], (Vec2{40, 100}));
}

TEST_F(SkeletonTest, UnknownNamesAreReportedOnceAndChangeNothing) {
    doll.setAnimation(0, "right", true);
    // Nine bad requests must leave three lines, one for each name.
    for (int i = 0; i < 3; ++i) {
        doll.setAnimation(0, "jig", true);
        doll.setSlotAlpha("hat", 0);
        doll.setAttachment("flag", "kite");
    }
    EXPECT_THAT(errors, ElementsAre(HasSubstr("jig"), HasSubstr("hat"), HasSubstr("kite")));
    EXPECT_EQ(doll.currentAnimation(0), "right");
    EXPECT_TRUE(doll.showsSlot("flag"));
}

TEST_F(SkeletonTest, DamageIsOneErrorNamingTheFileAndAnEmptySkeleton) {
    // In turn: text cut short, a bone that is its own parent, an unknown region, a timeline
    // without keys, keys that go back in time, a number for an attachment's name, a number too
    // large for a float, and two keys that each fit a float though the 6e38 between them does not.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {"}]}]}", ""},
        {R"("parent": "root")", R"("parent": "arm")"},
        {R"("region": "dot")", R"("region": "dash")"},
        {"[[0, 0], [1, 100]]", "[]"},
        {"[[0, 0], [1, 100]]", "[[1, 0], [0, 100]]"},
        {"[0.5, null]", "[0.5, 7]"},
        {"[0, 100]", "[0, 1e99]"},
        {"[[0, 0], [1, 100]]", "[[0, -3e38], [1, 3e38]]"},
    };
    for (const auto& [part, damage] : damages) {
        errors.clear();
        Skeleton broken = dollOf(replaced(kDoll, part, damage));
        // The empty skeleton has no "right", yet asking for it must not add a second line to the
        // one about the file.
        broken.addAnimation(0, "right", true);
        broken.advance(1);
        EXPECT_THAT(errors, ElementsAre(HasSubstr("Doll.json"))) << damage;
        EXPECT_TRUE(broken.bounds().empty());
    }
    errors.clear();
    EXPECT_TRUE(dollOf(kDoll, 1, "").bounds().empty());
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Doll.atlas")));
}

TEST(CurveTest, SmoothEasingFlowsThroughKeysWithoutOvershoot) {
    // A straight line would be at 1 by 0.1 s, but the curve sets off gently. At the key at 1 s its
    // slope is that between its neighbours, 20 / 2 = 10, or 0.2 over 0.02 s. Between the two equal
    // keys it stays flat.
    const Curve curve{Easing::Smooth, {{0, 0}, {1, 10}, {2, 20}, {3, 20}}};
    EXPECT_LT(curve.at(0.1), 0.5);
    EXPECT_NEAR(curve.at(1.01) - curve.at(0.99), 0.2, 0.01);
    EXPECT_FLOAT_EQ(curve.at(2.5), 20);
}

}  // namespace
}  // namespace engine
