#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine {
namespace {

constexpr int kMoments = 96;
constexpr float kFrame = 1.0f / 120;
constexpr float kHalfTurn = kFullTurn / 2;

// Every character that a scene plays: in the chat and the ring ceremony, the sangeet, the wedding and the
// reception.
constexpr std::array kCast{"Talking Boy", "Talking Girl", "Sangeet_Granny",
                           "SangeetBoy",  "Sangeet_Girl", "Sangeet_Men",
                           "Mom",         "Shadi",        "Wedding_Mom",
                           "man guest 8", "guest_6",      "5_GUEST PSD chnage",
                           "Reception",   "Photographer", "boy",
                           "girl"};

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

/// The least and the most that each bone's setup and animations turn it.
std::vector<std::pair<float, float>> turnRangesOf(const SkeletonData& data) {
    std::vector<std::pair<float, float>> ranges;
    for (const Bone& bone : data.bones)
        ranges.emplace_back(bone.setup[Channel::Turn], bone.setup[Channel::Turn]);
    for (const Animation& animation : data.animations) {
        for (const auto& [target, channel, curve] : animation.timelines) {
            if (channel != Channel::Turn) continue;
            for (const CurveKey& key : curve.keys) {
                ranges[target] = {std::min(ranges[target].first, key.value),
                                  std::max(ranges[target].second, key.value)};
            }
        }
    }
    return ranges;
}

/// How far each bone is turned as it is seen, with all its parents, in degrees anticlockwise.
std::vector<float> anglesOf(const Skeleton& skeleton, const SkeletonData& data) {
    std::vector<float> angles;
    for (const PlacedBone& bone : placeBones(data, skeleton.pose()))
        angles.push_back(degrees(std::atan2(bone.frame.b, bone.frame.a)));
    return angles;
}

/// How far the fade from `cut`, stopped at `cutAt` seconds, into `next` turns each bone on its way to where
/// `next` puts it, over and above what `next` does itself, counted through whole turns.
std::vector<float> turnsInFade(const SkeletonData& data, const Animation& cut, float cutAt,
                               const Animation& next) {
    Skeleton mixed(data, 1);
    Skeleton alone(data, 1);
    mixed.setAnimation(0, cut.name, false);
    mixed.advance(cutAt);
    mixed.setAnimation(0, next.name, true);
    alone.setAnimation(0, next.name, true);
    std::vector<float> offsets(data.bones.size());
    std::vector<float> turns(data.bones.size());
    for (float time = 0; time < Skeleton::kFadeSeconds + kFrame; time += kFrame) {
        const std::vector<float> wanted = anglesOf(alone, data);
        const std::vector<float> shown = anglesOf(mixed, data);
        for (std::size_t bone = 0; bone < turns.size(); ++bone) {
            const float offset = std::remainder(shown[bone] - wanted[bone], kFullTurn);
            if (time > 0) turns[bone] += std::remainder(offset - offsets[bone], kFullTurn);
            offsets[bone] = offset;
        }
        mixed.advance(kFrame);
        alone.advance(kFrame);
    }
    return turns;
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

// A scene may cut any animation short, or end it, for any other of the same character's: a rite, a bite, a
// dance or a look back for an idle, or the other way. As it is seen, a bone that has wound round must not
// unwind, and a forearm must not add its upper arm's turn to its own and whirl the hand round.
TEST(CastTest, NoChangeOfAnimationTurnsABoneByMoreThanAHalfTurn) {
    constexpr int kCuts = 8;
    for (const char* name : kCast) {
        const SkeletonData data = baked(name);
        ASSERT_FALSE(data.animations.empty()) << name;
        for (const Animation& cut : data.animations) {
            for (const Animation& next : data.animations) {
                for (int i = 0; i <= kCuts; ++i) {
                    const std::vector<float> turns = turnsInFade(data, cut, cut.duration * i / kCuts, next);
                    const auto widest =
                        std::ranges::max_element(turns, {}, [](float turn) { return std::abs(turn); });
                    EXPECT_LE(std::abs(*widest), kHalfTurn + 0.01f)
                        << name << ": " << cut.name << " at " << i << "/" << kCuts << " into " << next.name
                        << ", " << data.bones[widest - turns.begin()].name;
                }
            }
        }
    }
}

// In the chat each turn cuts the lip-sync for an idle, or the other way, and the first one starts from the
// setup pose. An elbow that bent further than any animation bends it would swing the forearm out backwards.
TEST(CastTest, TheChatsElbowsBendOnlyAsTheirAnimationsBendThem) {
    constexpr int kCuts = 8;
    for (const char* name : {"Talking Boy", "Talking Girl"}) {
        const SkeletonData data = baked(name);
        ASSERT_FALSE(data.animations.empty()) << name;
        const auto ranges = turnRangesOf(data);
        for (const Animation& cut : data.animations) {
            for (const Animation& next : data.animations) {
                for (int i = -1; i <= kCuts; ++i) {
                    Skeleton skeleton(data, 1);
                    skeleton.advance(1);
                    if (i >= 0) {
                        skeleton.setAnimation(0, cut.name, false);
                        skeleton.advance(cut.duration * i / kCuts);
                    }
                    skeleton.setAnimation(0, next.name, true);
                    for (float time = 0; time < Skeleton::kFadeSeconds; time += kFrame) {
                        for (std::size_t bone = 0; bone < data.bones.size(); ++bone) {
                            if (!data.bones[bone].name.starts_with("forearm")) continue;
                            const float turn = skeleton.pose().bones[bone][Channel::Turn];
                            const auto [least, most] = ranges[bone];
                            EXPECT_TRUE(turn > least - 1 && turn < most + 1)
                                << name << ": " << (i < 0 ? "setup" : cut.name) << " at " << i << "/" << kCuts
                                << " into " << next.name << ", " << data.bones[bone].name << " at " << turn;
                        }
                        skeleton.advance(kFrame);
                    }
                }
            }
        }
    }
}

// The cue is played over his idle, which holds the camera at his chest; the fade raises it.
TEST(CastTest, ThePhotographersFlashFiresOnlyWithTheCameraAtHisEye) {
    const SkeletonData data = baked("Photographer");
    const int camera = indexOf(data.bones, "camera").value();
    const Animation& capture = data.animations.at(indexOf(data.animations, "Photo_Capture").value());
    Skeleton photographer(data, 1);
    Skeleton capturing(data, 1);
    photographer.setAnimation(0, "Side_Idle", true);
    photographer.advance(1);
    photographer.clearTracks();
    photographer.setAnimation(1, capture.name, false);
    capturing.setAnimation(1, capture.name, false);
    const auto cameraOf = [camera](const Skeleton& skeleton) {
        return skeleton.placedBones()[camera].frame.apply(skeleton.bones()[camera].pivot);
    };
    int flashes = 0;
    for (float time = 0; time < capture.duration; time += kFrame) {
        if (photographer.showsSlot("flash")) {
            ++flashes;
            EXPECT_LT(cameraOf(photographer).distanceTo(cameraOf(capturing)), 1) << "at " << time << " s";
        }
        photographer.advance(kFrame);
        capturing.advance(kFrame);
    }
    EXPECT_GT(flashes, 0);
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
