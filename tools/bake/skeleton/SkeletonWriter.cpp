/*
 * Turns skeleton data into compact JSON: skeletonText lists the bones, slots and animations, and
 * the overload of jsonOf for an item's type writes it and calls others for its parts. Links kept
 * as indices go out as names, so an index must be valid or kNoIndex. Object keys keep the order in
 * which they are added, so equal data gives equal text.
 */
#include "tools/bake/skeleton/SkeletonWriter.h"

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using Json = nlohmann::ordered_json;
using namespace engine;

// Divides in double, so that the text stays short: 0.1f would widen to 0.10000000149, but 1000 /
// 1e4 prints as 0.1.
double rounded(float number) {
    return std::round(number * 1e4) / 1e4;
}

Json jsonOf(Vec2 point) {
    return {rounded(point.x), rounded(point.y)};
}

Json jsonOf(const Bone& bone, const SkeletonData& data) {
    Json json{{"name", bone.name}, {"pivot", jsonOf(bone.pivot)}};
    if (bone.parent != kNoIndex) json["parent"] = data.bones[bone.parent].name;
    for (const Channel channel : kBoneChannels) {
        // The comparison is exact and comes before the rounding: beside a default of 1, a value of
        // 1.00001 is still written, as 1.0.
        if (bone.setup[channel] != BonePose{}[channel]) json[nameOf(channel)] = rounded(bone.setup[channel]);
    }
    return json;
}

Json jsonOf(const Attachment& attachment, const SkeletonData& data) {
    const Rect& box = attachment.box;
    Json json{{"name", attachment.name},
              {"region", attachment.region},
              {"box", {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}}};
    for (const Bend& bend : attachment.bends) {
        // Indexing makes the key at the first bend, so an unbent attachment has no "bends".
        json["bends"].push_back(
            {{"bone", data.bones[bend.bone].name}, {"from", jsonOf(bend.from)}, {"to", jsonOf(bend.to)}});
    }
    return json;
}

Json jsonOf(const Slot& slot, const SkeletonData& data) {
    Json json{
        {"name", slot.name}, {"bone", data.bones[slot.bone].name}, {"alpha", rounded(slot.setup.alpha)}};
    if (slot.setup.attachment != kNoIndex) json["attachment"] = slot.attachments[slot.setup.attachment].name;
    if (slot.leader != kNoIndex) json["with"] = data.slots[slot.leader].name;
    for (const Attachment& attachment : slot.attachments) {
        if (!attachment.box.empty()) json["attachments"].push_back(jsonOf(attachment, data));
    }
    return json;
}

Json keyValue(float value, const KeyedChannel& timeline, const SkeletonData& data) {
    if (timeline.channel != Channel::Attachment) return rounded(value);
    const auto index = static_cast<int>(value);
    // An attachment key holds an index as a float: 2 becomes the name of the slot's third
    // attachment, and kNoIndex a null.
    return index == kNoIndex ? Json() : Json(data.slots[timeline.target].attachments[index].name);
}

Json jsonOf(const KeyedChannel& timeline, const SkeletonData& data) {
    // The channel decides which list `target` indexes: the bones if it moves a bone, otherwise the
    // slots.
    Json json = movesBone(timeline.channel) ? Json{{"bone", data.bones[timeline.target].name}}
                                            : Json{{"slot", data.slots[timeline.target].name}};
    json["channel"] = nameOf(timeline.channel);
    json["easing"] = kEasingNames[static_cast<std::size_t>(timeline.curve.easing)];
    for (const auto& [time, value] : timeline.curve.keys) {
        json["keys"].push_back(Json::array({rounded(time), keyValue(value, timeline, data)}));
    }
    return json;
}

Json jsonOf(const Animation& animation, const SkeletonData& data) {
    Json json{{"name", animation.name}, {"duration", rounded(animation.duration)}};
    for (const KeyedChannel& timeline : animation.timelines)
        json["timelines"].push_back(jsonOf(timeline, data));
    return json;
}

}  // namespace

std::string skeletonText(const SkeletonData& data) {
    const auto listOf = [&](const auto& items) {
        // Begun as an array, so that an empty list is written as [] and not as null.
        Json list = Json::array();
        for (const auto& item : items) list.push_back(jsonOf(item, data));
        return list;
    };
    return Json{
        {"bones", listOf(data.bones)}, {"slots", listOf(data.slots)}, {"animations", listOf(data.animations)}}
        .dump();
}

}  // namespace bake
