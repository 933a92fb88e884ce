/*
 * Bakes a small doll with two arms and reads the resulting skeleton back with the engine's own
 * reader. `bakeDoll` puts a test's XML into the doll, bakes it and keeps the data in `doll`; the
 * tests then pose that data and check joints, patches and packed pictures. Sources measure y
 * downwards and the engine upwards, so a hand written at -100 is expected at 100. Some tests use
 * picture rows that show the doll, to check that poses and changes reach the pictures as well.
 */
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/SkeletonReader.h"
#include "tests/bake/Workshop.h"
#include "tools/bake/picture/Image.h"

namespace bake {
namespace {

using engine::Vec2;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Two arms, 200 long, hanging from (-50, -300) and (50, -300); each hand is a red square to the outside.
constexpr auto kArms = R"(
  <part id="arms">
    <bone name="root" at="0 0"/>
    <both>
      <bone name="armL" parent="root" at="-50 -300"/><bone name="forearmL" parent="armL" at="-50 -200"/>
      <bone name="handL" parent="forearmL" at="-50 -100"/>
      <slot name="handL" bone="handL" transform="translate(-50 -100) "/>
    </both>
    <wear slot="hand?"><rect x="-20" width="20" height="20" fill="#f00"/></wear>
    <wear slot="hand?" name="spare"><circle r="300"/></wear>
  </part>)";

class SkeletonBaking : public Workshop {
protected:
    // Returns early when there are errors, so `doll` then still holds the last skeleton that
    // baked, or an empty one.
    Report bakeDoll(const std::string& body) {
        // The body goes on the first line of the file, ahead of the parts, and this is why faults
        // in it are expected at `doll.xml:1`. The skeleton uses `#arms` before the part is
        // defined.
        write("cast/doll.xml",
              fmt::format(R"(<cast><skeleton name="Doll"><use href="#arms"/>{}</skeleton>{}</cast>)", body,
                          kArms));
        auto report = bake();
        if (!report.errors.empty()) return report;
        doll = engine::readSkeleton({"json", readFile(baked("Doll.json"))},
                                    {"atlas", readFile(baked("Doll.atlas"))});
        return report;
    }

    // Applies the first animation to the setup pose and places the bones, then carries the bone's
    // pivot through its frame to find where the joint is. The baked skeleton must therefore have
    // an animation and a bone of that name; `at` and `value` throw if it does not.
    void expectJoint(const std::string& name, float seconds, Vec2 expected) const {
        auto pose = engine::Pose::setupOf(doll);
        pose.apply(doll.animations.at(0), seconds);
        const int bone = engine::indexOf(doll.bones, name).value();
        const Vec2 joint = placeBones(doll, pose)[bone].frame.apply(doll.bones[bone].pivot);
        EXPECT_LT(joint.distanceTo(expected), 0.5)
            << name << " at " << seconds << ": " << joint.x << ", " << joint.y;
    }

    engine::SkeletonData doll;
};

TEST_F(SkeletonBaking, PicturesAreMirroredTrimmedAndPackedWithoutUnusedSpares) {
    ASSERT_THAT(bakeDoll("").errors, IsEmpty());
    const Image page = Image::load(baked("Doll.png"));
    const Image large = Image::load(baked("2x/Doll.png"));
    // The spare picture is a circle 600 across that nothing shows. If it were packed, the page
    // could not be this narrow.
    EXPECT_LT(page.width(), 100);
    EXPECT_EQ(large.width(), 2 * page.width());
    EXPECT_EQ(large.height(), 2 * page.height());
    const auto patches = patchesOf(doll, engine::Pose::setupOf(doll));
    ASSERT_EQ(patches.size(), 2);
    // The left square spans -70 to -50 across and, with y upwards, 80 to 100, so its centre is
    // (-60, 90). The right one is its mirror image.
    for (const auto& [patch, x] : {std::pair{patches[0], -60.0f}, {patches[1], 60.0f}}) {
        EXPECT_LT(engine::Rect::around(patch.corners).centre().distanceTo({x, 90}), 1);
        // Texels are fractions of the page, so the same ones serve both pages, provided that the
        // large one is exactly twice the plain one.
        const Vec2 texel = patch.texels.centre();
        for (const Image* each : {&page, &large}) {
            EXPECT_EQ(each->pixel(texel.x * each->width(), texel.y * each->height()),
                      engine::Color::hex(0xff0000));
        }
    }
}

TEST_F(SkeletonBaking, APictureShowsAPoseAndFollowsChangesToIt) {
    writeRows(
        R"(<picture file="still.png" size="600 1200"><pose skeleton="Doll" animation="Wave" at="1" hide="*" except="handL"/></picture>)");
    // The picture is 600 by 1200 with the origin at its centre, so a point is shown at (300 + x,
    // 600 + y), with y downwards. The square's centre is 10 left of the shoulder and 210 below it;
    // a turn of 90 takes it to (-260, -310), which is pixel (40, 290). The full turn shows at 1
    // second of 2, since the two values are spread over a cycle that returns to the first.
    for (const auto& [turn, x, y] : {std::tuple{90, 40, 90}, {180, 260, -110}}) {
        const auto wave = fmt::format(
            R"(<animation name="Wave" seconds="2"><key bone="armL" turn="0 {}"/></animation>)", turn);
        ASSERT_THAT(bakeDoll(wave).errors, IsEmpty());
        EXPECT_EQ(Image::load(baked("still.png")).pixel(x, y + 200), engine::Color::hex(0xff0000)) << turn;
    }
    // With everything hidden except handL, one square of 20 is left; the other hand would make the
    // bounds far wider.
    EXPECT_LT(Image::load(baked("still.png")).paintedBounds().width, 30);
    // The row still asks for "Wave", which the doll no longer has, so a change to the skeleton can
    // also make a picture fail.
    EXPECT_THAT(bakeDoll("").errors, ElementsAre(HasSubstr("there is no animation \"Wave\"")));
}

TEST_F(SkeletonBaking, ASlotIsHiddenWithItsLeaderWhereverThatHasMoved) {
    ASSERT_THAT(
        bakeDoll(R"(<slot name="ring" like="handR" with="handL"/><wear slot="ring"><circle r="4"/></wear>
                            <slot name="shadow" bone="root" before="handL"/>)")
            .errors,
        IsEmpty());
    // Three patches are the two hands and the ring; the shadow has no picture. Putting the shadow
    // before handL moves that slot along after the ring was tied to it, so the tie must follow the
    // slot and not its old position. Hiding handL then takes the ring with it and leaves handR.
    auto pose = engine::Pose::setupOf(doll);
    EXPECT_EQ(patchesOf(doll, pose).size(), 3);
    pose.slots[engine::indexOf(doll.slots, "handL").value()].alpha = 0;
    EXPECT_EQ(patchesOf(doll, pose).size(), 1);
}

TEST_F(SkeletonBaking, AModelPosesWithoutBeingBaked) {
    writeRows(R"(<picture file="still.png" size="200 300"><pose skeleton="Doll"/></picture>)");
    write("cast/doll.xml", fmt::format(R"(<cast><model name="Doll"><use href="#arms"/>
        <setup><key bone="handL" y="-30"/></setup></model>{}</cast>)",
                                       kArms));
    ASSERT_THAT(bake().errors, IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(baked("Doll.json")));
    // The hand's centre is at (-60, -90), and the setup raises it by 30 to (-60, -120). In a
    // picture of 200 by 300 with the origin at its centre, that is pixel (100 - 60, 150 - 120).
    // Without the setup the square would cover rows 50 to 70 and miss it.
    EXPECT_EQ(Image::load(baked("still.png")).pixel(40, 30), engine::Color::hex(0xff0000));
}

TEST_F(SkeletonBaking, KeysLayerRepeatAndAlternateSides) {
    ASSERT_THAT(bakeDoll(R"(<always><key bone="root" y="-10"/></always>
                            <animation name="Flap" seconds="2"><both cycles="2" delay=".5">
                              <key bone="armL" turn="0 60"/><key bone="armL" turn="0 60" gain=".5"/>
                            </both></animation>)")
                    .errors,
                IsEmpty());
    // Two cycles in 2 seconds take 1 second each and peak halfway, at 0.5 and 1.5. The keys add up
    // to 60 + 0.5 * 60 = 90 degrees, which swings the hand 200 out from the shoulder, to -250. The
    // root's 10 makes the height 310. The right arm runs half a second later, so it hangs straight
    // down when the left one peaks.
    for (const float seconds : {0.5f, 1.5f}) {
        expectJoint("handL", seconds, {-250, 310});
        expectJoint("handR", seconds, {50, 110});
        expectJoint("handR", seconds + 0.5f, {250, 310});
    }
}

TEST_F(SkeletonBaking, AHandKeepsToItsPointWhileTheShoulderMoves) {
    ASSERT_THAT(bakeDoll(R"(<animation name="Hold" seconds="1">
                              <key bone="armL" y="0 30"/>
                              <reach bone="handL" in="root" x="-50" y="-140" bend="0:1 1:.3"/>
                            </animation>)")
                    .errors,
                IsEmpty());
    // The shoulder is 160 above the target and both bones are 100 long, so the elbow lies halfway,
    // at 220, and sqrt(100 * 100 - 80 * 80) = 60 to the side: -50 - 60 = -110.
    expectJoint("forearmL", 0, {-110, 220});
    // The shoulder and the bend both change during the animation, so the hand has to be held at
    // times between the keys as well, not just at its ends.
    for (const float seconds : {0.0f, 0.31f, 0.5f, 1.0f}) expectJoint("handL", seconds, {-50, 140});
}

TEST_F(SkeletonBaking, OnlyARealChangeBakesAgain) {
    const auto wearing = [this](std::string_view fill) {
        return bakeDoll(fmt::format(R"(<wear slot="handL"><circle r="9" fill="{}"/></wear>)", fill))
            .baked.size();
    };
    // The bakes must run in this order for the second to be a repeat of the first. Elements in a
    // braced list are evaluated from left to right, which arguments of a function call are not
    // sure to be.
    EXPECT_THAT((std::array{wearing("red"), wearing("red"), wearing("blue")}), ElementsAre(1, 0, 1));
}

TEST_F(SkeletonBaking, FaultsNameTheirPlaceAndCause) {
    // A reach turns two bones, and armL hangs directly from the root, so there is just one between
    // them. The keys `1:0 0:4` go back in time. The part `loop` uses itself.
    const std::pair<const char*, const char*> faults[] = {
        {R"(<slot name="hat" bone="head"/>)", "head"},
        {R"(<wear slot="hat"><circle r="1"/></wear>)", "hat"},
        {R"(<wear slot="handL"/>)", "paints nothing"},
        {R"(<setup><key bone="root" tern="4"/></setup>)", "tern"},
        {R"(<setup><key bone="root" x="1:0 0:4"/></setup>)", "out of order"},
        {R"(<setup><show slot="handL" picture="fist"/></setup>)", "fist"},
        {R"(<setup><reach bone="armL" in="root"/></setup>)", "two bones"},
        {R"(<part id="loop"><use href="#loop"/></part>)", "itself"},
        {R"(<animation name="wave" seconds="1e9"/>)", "\"seconds\""},
        // The plain page would fit, but not the one twice its size.
        {R"(<slot name="sash" bone="root"/><wear slot="sash"><rect width="3000" height="9"/></wear>)",
         "overflow"},
    };
    for (const auto& [body, cause] : faults) {
        EXPECT_THAT(bakeDoll(body).errors, ElementsAre(AllOf(HasSubstr("doll.xml:1"), HasSubstr(cause))))
            << body;
    }
}

}  // namespace
}  // namespace bake
