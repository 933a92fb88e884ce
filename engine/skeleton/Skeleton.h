#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Pose.h"

namespace engine {

/// One animated character: its data, its tracks and its pose. Higher tracks play over lower ones.
/// A name that the data lacks logs one error and changes nothing.
class Skeleton {
public:
    /// How long the bones take to glide from where they were into an animation that interrupts.
    static constexpr float kFadeSeconds = 0.3f;

    Skeleton(SkeletonData data, float scale);

    /// Replaces all that the track holds.
    void setAnimation(int track, std::string_view name, bool loop);
    /// Starts `delay` seconds after the one before it ends (or ends a round); at once on an empty track.
    void addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// The pose holds until another animation starts.
    void clearTracks();
    /// The speed of the animation now playing on the track.
    void setTimeScale(int track, float timeScale);

    /// An empty name clears the slot. Like the slot's alpha, this outlasts and overrules all animations.
    void setAttachment(std::string_view slot, std::string_view attachment);
    void setSlotAlpha(std::string_view slot, float alpha);

    void advance(float seconds);

    [[nodiscard]] const std::vector<Animation>& animations() const { return data_.animations; }
    /// The name of the animation on the track; empty if there is none.
    [[nodiscard]] std::string_view currentAnimation(int track) const;
    [[nodiscard]] bool showsSlot(std::string_view slot) const;
    [[nodiscard]] const std::string& page() const { return data_.page; }
    /// As the tracks leave it, midway through any fade.
    [[nodiscard]] const Pose& pose() const { return pose_; }
    [[nodiscard]] const std::vector<Bone>& bones() const { return data_.bones; }
    /// Where the pose puts each bone, at the skeleton's scale.
    [[nodiscard]] std::vector<PlacedBone> placedBones() const { return placeBones(data_, pose_, scale_); }
    [[nodiscard]] std::vector<Patch> patches() const { return patchesOf(data_, pose_, scale_); }
    /// Around the visible slots, at the skeleton's scale.
    [[nodiscard]] Rect bounds() const { return boundsOf(patches()); }

private:
    struct Entry {
        int animation = 0;
        bool loop = false;
        float delay = 0;
        float timeScale = 1;
    };

    struct Track {
        /// The first is playing. Never empty.
        std::deque<Entry> entries;
        double time = 0;
    };

    template <typename Named>
    [[nodiscard]] std::optional<int> find(const std::vector<Named>& items, std::string_view kind,
                                          std::string_view name);
    void start(int track, Entry entry);
    void advance(Track& track, float seconds) const;
    /// What the tracks alone make of the bones and slots, with no fade.
    [[nodiscard]] Pose trackedPose() const;
    void refreshPose();
    void fadeIn();
    void overruleSlots();

    SkeletonData data_;
    float scale_;
    Pose pose_;
    std::map<int, Track> tracks_;
    std::map<int, int> chosenAttachments_;
    std::map<int, float> chosenAlphas_;
    std::vector<BonePose> fadingFrom_;
    float fadeLeft_ = 0;
    bool hasAdvanced_ = false;
    std::vector<std::string> reported_;
};

}  // namespace engine
