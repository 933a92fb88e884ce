#include "engine/skeleton/Skeleton.h"

#include "engine/platform/Log.h"

namespace engine {
namespace {

/// Whether the bone mirrors its children, so that their turns go the other way round on the screen.
bool mirrors(const BonePose& bone) {
    return bone[Channel::ScaleX] * bone[Channel::ScaleY] < 0;
}

/// The bones as they stand, each wound by whole turns so that its angle on the screen, its own turn with all
/// its parents', lies within half a turn of where it is going. The fade then takes every bone the short way
/// as it is seen: one that has wound round does not unwind, and a forearm that turns the same way as its
/// upper arm does not add the two turns into a whirl of the hand.
std::vector<BonePose> windTowards(const std::vector<Bone>& skeleton, std::vector<BonePose> bones,
                                  const std::vector<BonePose>& goals) {
    // How much further each bone is turned on the screen than where it is going, and which way round its
    // children's turns count there.
    std::vector<float> gaps(bones.size());
    std::vector<float> senses(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const int parent = skeleton[i].parent;
        const float parentGap = parent == kNoIndex ? 0 : gaps[parent];
        const float sense = parent == kNoIndex ? 1 : senses[parent];
        float& turn = bones[i][Channel::Turn];
        const float goal = goals[i][Channel::Turn];
        gaps[i] = std::remainder(parentGap + sense * (turn - goal), kFullTurn);
        turn = goal + sense * (gaps[i] - parentGap);
        senses[i] = mirrors(goals[i]) ? -sense : sense;
    }
    return bones;
}

}  // namespace

Skeleton::Skeleton(SkeletonData data, float scale)
    : data_(std::move(data)), scale_(scale), pose_(Pose::setupOf(data_)) {}

template <typename Named>
std::optional<int> Skeleton::find(const std::vector<Named>& items, std::string_view kind,
                                  std::string_view name) {
    const auto index = indexOf(items, name);
    // An idle queue asks hundreds of times, and a damaged skeleton has been reported already.
    if (!index && !data_.bones.empty() && std::ranges::count(reported_, name) == 0) {
        reported_.emplace_back(name);
        logError("the skeleton of {} has no {} \"{}\"", data_.page, kind, name);
    }
    return index;
}

void Skeleton::setAnimation(int track, std::string_view name, bool loop) {
    if (const auto animation = find(data_.animations, "animation", name)) start(track, {*animation, loop});
}

void Skeleton::addAnimation(int track, std::string_view name, bool loop, float delay) {
    const auto animation = find(data_.animations, "animation", name);
    if (!animation) return;
    if (!tracks_.contains(track)) return start(track, {*animation, loop});

    Track& queue = tracks_.at(track);
    const Entry& playing = queue.entries.front();
    const double duration = data_.animations[playing.animation].duration;
    // Time spent holding a finished pose must not be taken out of the newcomer.
    if (queue.entries.size() == 1 && !playing.loop) queue.time = std::min(queue.time, duration);
    queue.entries.push_back({*animation, loop, std::max(delay, 0.0f)});
}

void Skeleton::clearTracks() {
    tracks_.clear();
}

void Skeleton::setTimeScale(int track, float timeScale) {
    if (tracks_.contains(track)) tracks_.at(track).entries.front().timeScale = std::max(timeScale, 0.0f);
}

void Skeleton::setAttachment(std::string_view slot, std::string_view attachment) {
    const auto index = find(data_.slots, "slot", slot);
    if (!index) return;
    const auto chosen =
        attachment.empty() ? kNoIndex : find(data_.slots[*index].attachments, "attachment", attachment);
    if (chosen) chosenAttachments_[*index] = *chosen;
    overruleSlots();
}

void Skeleton::setSlotAlpha(std::string_view slot, float alpha) {
    if (const auto index = find(data_.slots, "slot", slot)) chosenAlphas_[*index] = alpha;
    overruleSlots();
}

void Skeleton::advance(float seconds) {
    hasAdvanced_ = true;
    if (tracks_.empty()) return;
    fadeLeft_ = std::max(fadeLeft_ - seconds, 0.0f);
    for (auto& [number, track] : tracks_) advance(track, seconds);
    refreshPose();
}

std::string_view Skeleton::currentAnimation(int track) const {
    if (!tracks_.contains(track)) return {};
    return data_.animations[tracks_.at(track).entries.front().animation].name;
}

bool Skeleton::showsSlot(std::string_view slot) const {
    const auto index = indexOf(data_.slots, slot);
    return index && pose_.slots[*index].attachment != kNoIndex && pose_.slots[*index].alpha > 0;
}

void Skeleton::start(int track, Entry entry) {
    tracks_[track] = {.entries = {entry}};
    fadingFrom_ = windTowards(data_.bones, pose_.bones, trackedPose().bones);
    fadeLeft_ = hasAdvanced_ ? kFadeSeconds : 0;
    refreshPose();
}

void Skeleton::advance(Track& track, float seconds) const {
    track.time += seconds * track.entries.front().timeScale;
    for (; track.entries.size() > 1; track.entries.pop_front()) {
        const double handover =
            data_.animations[track.entries[0].animation].duration + track.entries[1].delay;
        if (track.time < handover) return;
        track.time -= handover;
    }
    const double duration = data_.animations[track.entries.front().animation].duration;
    if (track.entries.front().loop && duration > 0) track.time = std::fmod(track.time, duration);
}

Pose Skeleton::trackedPose() const {
    Pose pose = Pose::setupOf(data_);
    for (const auto& [number, track] : tracks_) {
        const Animation& animation = data_.animations[track.entries.front().animation];
        const bool wraps = track.entries.front().loop && animation.duration > 0;
        pose.apply(animation,
                   static_cast<float>(wraps ? std::fmod(track.time, animation.duration) : track.time));
    }
    return pose;
}

void Skeleton::refreshPose() {
    pose_ = trackedPose();
    if (fadeLeft_ > 0) fadeIn();
    overruleSlots();
}

void Skeleton::fadeIn() {
    const float share = smoothstep(fadeLeft_ / kFadeSeconds);
    for (std::size_t i = 0; i < pose_.bones.size(); ++i) {
        for (const Channel channel : kBoneChannels) {
            pose_.bones[i][channel] = std::lerp(pose_.bones[i][channel], fadingFrom_[i][channel], share);
        }
    }
}

void Skeleton::overruleSlots() {
    for (const auto& [slot, attachment] : chosenAttachments_) pose_.slots[slot].attachment = attachment;
    for (const auto& [slot, alpha] : chosenAlphas_) pose_.slots[slot].alpha = alpha;
}

}  // namespace engine
