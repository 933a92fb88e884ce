/*
 * Turns script statements into functions that change a pose, then samples them frame by frame and
 * thins the samples into curves for the engine. Statements are parsed when they are added, so a
 * bad one fails there and not during sampling. A pose starts from the rig's setup, takes the moves
 * in the order they were added and then the reaches, which need the bones where the moves have
 * left them. The rig is held by reference and must outlive the motion.
 */
#include "tools/bake/skeleton/Motion.h"

#include "tools/bake/core/Error.h"
#include "tools/bake/core/Text.h"
#include "tools/bake/skeleton/Reach.h"
#include "tools/bake/skeleton/Rig.h"

namespace bake {
namespace {

using engine::Channel;
using engine::Curve;
using engine::CurveKey;
using engine::Easing;
using engine::Pose;

constexpr float kFramesPerSecond = 30;
/// How far a thinned curve may stray, by channel.
constexpr std::array<float, engine::kChannelNames.size()> kTolerances{0.05,   0.05,   0.05,  0.0005,
                                                                      0.0005, 0.0005, 0.005, 0};

// The place of the name in the engine's list becomes the enum value, so that list and the enum
// must keep the same order.
Easing takeEasing(Statement& statement) {
    const auto name = statement.attributes.take("easing").value_or("smooth");
    const auto found = std::ranges::find(engine::kEasingNames, name);
    if (found == engine::kEasingNames.end()) fail("there is no easing \"{}\"", name);
    return static_cast<Easing>(found - engine::kEasingNames.begin());
}

std::optional<Keys> takeKeys(Statement& statement, std::string_view attribute, Easing easing) {
    const auto text = statement.attributes.take(attribute);
    return text ? std::optional(Keys(*text, statement.context.timing, easing)) : std::nullopt;
}

/// "-" is nothing, and "*" what the slot shows at rest.
int attachmentNamed(const engine::Slot& slot, std::string_view name) {
    if (name == "-") return engine::kNoIndex;
    if (name == "*") return slot.setup.attachment;
    const auto index = engine::indexOf(slot.attachments, name);
    if (!index) fail(R"(the slot "{}" wears no "{}")", slot.name, name);
    return *index;
}

// An attachment's index travels as a float, so that slots and bones share the same sampling and
// thinning. `target` counts bones or slots, depending on the channel.
float valueIn(const Pose& pose, int target, Channel channel) {
    if (engine::movesBone(channel)) return pose.bones[target][channel];
    const auto [attachment, alpha] = pose.slots[target];
    return channel == Channel::Alpha ? alpha : static_cast<float>(attachment);
}

/// Drops the keys that those kept on either side stand in for.
Curve thinned(const std::vector<CurveKey>& keys, Easing easing, float tolerance) {
    // Needs at least two keys, which any animation of positive length gives. The first and last
    // are kept whatever their values.
    Curve curve{easing, {keys.front()}};
    auto dropped = keys.begin() + 1;
    // Tests all the keys since the last kept one, not just the newest, so that small errors can't
    // add up. With linear values 0, 1, 2, 2 on even frames, the 1 goes, since the line from 0 to 2
    // passes through it. The first 2 stays, since a line from 0 to the last 2 would miss the 1 by
    // a third.
    for (auto key = dropped; key + 1 != keys.end(); ++key) {
        const Curve shortcut{easing, {curve.keys.back(), *(key + 1)}};
        const auto onShortcut = [&](CurveKey each) {
            return std::abs(shortcut.at(each.time) - each.value) <= tolerance;
        };
        if (std::all_of(dropped, key + 1, onShortcut)) continue;
        curve.keys.push_back(*key);
        dropped = key + 1;
    }
    curve.keys.push_back(keys.back());
    return curve;
}

/// A reaching limb's angle wraps at half a turn; without this it would spin the long way between frames.
void unwind(std::vector<CurveKey>& turns) {
    // Runs forwards, since each angle is set against its already corrected neighbour: 170 followed
    // by -170 becomes 190. A true turn of more than half a circle between two frames can't be told
    // from the shorter way round.
    for (std::size_t i = 1; i < turns.size(); ++i) {
        turns[i].value =
            turns[i - 1].value + std::remainder(turns[i].value - turns[i - 1].value, engine::kFullTurn);
    }
}

using Frames = std::vector<std::pair<float, Pose>>;

/// Nothing for a channel that never leaves its setup value.
std::optional<Curve> curveOf(const Frames& frames, const Pose& setup, int target, Channel channel) {
    const float tolerance = kTolerances[static_cast<std::size_t>(channel)];
    std::vector<CurveKey> keys;
    for (const auto& [time, pose] : frames) keys.push_back({time, valueIn(pose, target, channel)});
    // Measured against the setup that the caller passes, which may differ from the rig's own rest
    // pose.
    const auto rests = [&](CurveKey key) {
        return std::abs(key.value - valueIn(setup, target, channel)) <= tolerance;
    };
    if (std::ranges::all_of(keys, rests)) return std::nullopt;
    if (channel == Channel::Turn) unwind(keys);
    // Easings are already worked into the sampled frames, so straight lines between them suffice.
    // Attachments step, since a value between two indices names no picture.
    return thinned(keys, channel == Channel::Attachment ? Easing::Step : Easing::Linear, tolerance);
}

}  // namespace

Motion& Motion::add(const std::vector<Statement>& moves) {
    for (const auto& move : moves) {
        // Each statement is interpreted on a copy, so the same list can be added to several
        // motions. Where shows or fades meet on a slot, those added later act on the result of the
        // earlier ones.
        move.interpret([this](Statement& statement) {
            const auto tag = statement.element.name();
            if (tag == "key") return addKey(statement);
            if (tag == "reach") return addReach(statement);
            if (tag == "show") return addShow(statement);
            if (tag == "fade") return addFade(statement);
            fail("<{}> is no part of a motion", tag);
        });
    }
    return *this;
}

void Motion::addKey(Statement& statement) {
    const int bone = takeBone(statement, "bone", rig_);
    const Easing easing = takeEasing(statement);
    for (const Channel channel : engine::kBoneChannels) {
        if (const auto keys = takeKeys(statement, nameOf(channel), easing))
            addChannel(bone, channel, *keys, statement.context);
    }
    // Multiplies with any keys that the same statement gives to the two scale channels.
    if (const auto keys = takeKeys(statement, "size", easing)) {
        for (const Channel channel : {Channel::ScaleX, Channel::ScaleY})
            addChannel(bone, channel, *keys, statement.context);
    }
}

void Motion::addChannel(int bone, Channel channel, const Keys& keys, const Context& context) {
    // Relies on the order of the enum: channels after Turn are factors that rest at 1, the others
    // offsets that rest at 0. At a gain of 0.5 a factor of 1.4 counts as 1.2, and an offset of 10
    // as 5.
    const bool isFactor = channel > Channel::Turn;
    const float sign = channel == Channel::Y ? -1 : context.side();
    // Captures copies of the keys and the context, since the statement is gone by the time the
    // move runs.
    moves_.emplace_back([=](Pose& pose, float seconds) {
        float& value = pose.bones[bone][channel];
        const float gain = context.gainAt(seconds);
        value = isFactor ? value * std::lerp(1.0f, keys.at(seconds), gain)
                         : value + sign * gain * keys.at(seconds);
    });
}

void Motion::addReach(Statement& statement) {
    const int bone = takeBone(statement, "bone", rig_);
    const int carrier = takeBone(statement, "in", rig_);
    // Reach::apply follows these three parents without checking them, so a limb that is too short
    // must be refused here.
    for (int above = 0, joint = bone; above < 3; ++above) {
        joint = rig_.bones[joint].parent;
        if (joint == engine::kNoIndex) fail("a reaching bone needs two bones and a body above it");
    }
    const Easing easing = takeEasing(statement);
    reaches_.emplace_back([&rig = rig_, bone, carrier, context = statement.context,
                           x = takeKeys(statement, "x", easing), y = takeKeys(statement, "y", easing),
                           turn = takeKeys(statement, "turn", easing),
                           bend = takeKeys(statement, "bend", easing)](Pose& pose, float seconds) {
        // Starts from the bone's rest pivot, so a coordinate without keys stays there. Unlike the
        // offsets of a key, x and y here are places.
        Reach reach{bone, carrier, rig.bones[bone].pivot};
        if (x) reach.point.x = context.side() * x->at(seconds);
        if (y) reach.point.y = -y->at(seconds);
        if (turn) reach.turn = context.side() * turn->at(seconds);
        reach.bend = context.side() * (bend ? bend->at(seconds) : 1);
        // The gain is how far the limb goes towards the solved pose; it doesn't scale the point.
        reach.apply(rig, pose, context.gainAt(seconds));
    });
}

void Motion::addShow(Statement& statement) {
    const auto pictures = statement.attributes.takeRequired("picture");
    for (const int slot : takeSlots(statement, rig_)) {
        // Built anew for each slot, since the same name can have a different index in another
        // slot's attachments.
        const Keys keys(pictures, statement.context.timing, Easing::Step,
                        [&](std::string_view name) { return attachmentNamed(rig_.slots[slot], name); });
        moves_.emplace_back([slot, keys, context = statement.context](Pose& pose, float seconds) {
            // A picture can't be shown in part, so the move takes hold only above half gain and
            // otherwise leaves the earlier choice.
            if (context.gainAt(seconds) > 0.5f)
                pose.slots[slot].attachment = static_cast<int>(keys.at(seconds));
        });
    }
}

void Motion::addFade(Statement& statement) {
    const Keys keys(statement.attributes.takeRequired("alpha"), statement.context.timing,
                    takeEasing(statement));
    moves_.emplace_back(
        [slots = takeSlots(statement, rig_), keys, context = statement.context](Pose& pose, float seconds) {
            for (const int slot : slots) {
                // Moves towards the key instead of multiplying by it: from alpha 1, a key of 0 at
                // gain 0.25 gives 0.75.
                pose.slots[slot].alpha =
                    std::lerp(pose.slots[slot].alpha, keys.at(seconds), context.gainAt(seconds));
            }
        });
}

Pose Motion::poseAt(float seconds) const {
    Pose pose = Pose::setupOf(rig_);
    for (const Move& move : moves_) move(pose, seconds);
    for (const Move& reach : reaches_) reach(pose, seconds);
    return pose;
}

std::vector<engine::KeyedChannel> Motion::timelines(float seconds, const Pose& setup) const {
    // Rounding up keeps frames at most a thirtieth of a second apart: 1.01 seconds take 31 steps,
    // and the last frame falls on `seconds` itself.
    const int steps = static_cast<int>(std::ceil(seconds * kFramesPerSecond));
    Frames frames;
    for (int i = 0; i <= steps; ++i) {
        const float time = std::lerp(0.0f, seconds, 1.0f * i / steps);
        frames.emplace_back(time, poseAt(time));
    }

    std::vector<engine::KeyedChannel> timelines;
    const auto record = [&](int target, Channel channel) {
        if (auto curve = curveOf(frames, setup, target, channel))
            timelines.push_back({target, channel, std::move(*curve)});
    };
    for (int bone = 0; bone < std::ssize(rig_.bones); ++bone) {
        for (const Channel channel : engine::kBoneChannels) record(bone, channel);
    }
    for (int slot = 0; slot < std::ssize(rig_.slots); ++slot) {
        for (const Channel channel : {Channel::Alpha, Channel::Attachment}) record(slot, channel);
    }
    return timelines;
}

}  // namespace bake
