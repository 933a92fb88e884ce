#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine {
namespace {

constexpr int kMoments = 96;

SkeletonData baked(const std::string& name) {
    const auto textOf = [&](const char* extension) {
        return readFile(VIVAH_BAKED_ASSETS "/" + name + extension).value_or("");
    };
    return readSkeleton({name, textOf(".json")}, {name, textOf(".atlas")});
}

Pose poseAt(const SkeletonData& data, const Animation& animation, float progress) {
    Pose pose = Pose::setupOf(data);
    pose.apply(animation, progress * animation.duration);
    return pose;
}

// Dancers are tapped by their boxes, so one that strays would take its neighbour's taps.
TEST(CastTest, DancersKeepToTheirOwnGround) {
    const std::pair<const char*, Size> dancers[] = {{"SangeetBoy", {176, 540}},
                                                    {"Sangeet_Girl", {176, 510}},
                                                    {"Sangeet_Men", {138, 420}},
                                                    {"Mom", {160, 460}}};
    for (const auto& [name, standing] : dancers) {
        const SkeletonData data = baked(name);
        ASSERT_FALSE(data.animations.empty()) << name;
        for (const Animation& animation : data.animations) {
            const bool dances = animation.name.starts_with("Dance");
            Rect swept;
            for (int i = 0; i < kMoments; ++i) {
                swept = swept.united(boundsOf(patchesOf(data, poseAt(data, animation, 1.0f * i / kMoments))));
            }
            SCOPED_TRACE(std::string(name) + " " + animation.name);
            EXPECT_LE(std::max(-swept.x, swept.right()), standing.width / 2 * (dances ? 1.8 : 1));
            EXPECT_LE(swept.top(), standing.height * (dances ? 1.12 : 1));
        }
    }
}

// The scene moves a walker steadily on; a sole that is down must move back just as fast.
TEST(CastTest, WalkersFeetDoNotSlide) {
    constexpr Vec2 kSole{20, 0};
    for (const auto& [name, speed] : {std::pair{"boy", 180 / 0.7f}, {"girl", 250 / 0.36f}}) {
        const SkeletonData data = baked(name);
        const Animation& walk = data.animations.at(indexOf(data.animations, "Walk").value());
        const auto soleAt = [&](float progress) {
            const auto bones = placeBones(data, poseAt(data, walk, progress));
            return bones[indexOf(data.bones, "footNear").value()].frame.apply(kSole) +
                   Vec2{speed * progress * walk.duration, 0};
        };
        for (const float progress : {0.2f, 0.25f, 0.3f}) {
            EXPECT_LT(soleAt(progress).distanceTo(soleAt(0.15f)), 2) << name << " at " << progress;
        }
    }
}

TEST(CastTest, EveryLoopEndsAsItBegins) {
    for (const char* name : {"Talking Boy", "Talking Girl", "Sangeet_Granny", "SangeetBoy", "Sangeet_Girl",
                             "Sangeet_Men", "Mom", "Reception", "boy", "girl"}) {
        const SkeletonData data = baked(name);
        ASSERT_FALSE(data.animations.empty()) << name;
        for (const Animation& animation : data.animations) {
            for (const auto& [target, channel, curve] : animation.timelines) {
                if (!movesBone(channel)) continue;
                EXPECT_NEAR(curve.keys.front().value, curve.keys.back().value, 0.1)
                    << name << " " << animation.name << " " << data.bones[target].name << " "
                    << nameOf(channel);
            }
        }
    }
}

}  // namespace
}  // namespace engine
