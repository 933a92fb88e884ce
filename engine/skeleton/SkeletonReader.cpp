/*
 * Turns the JSON texts of a skeleton and its atlas into SkeletonData, resolving names to indices
 * on the way. The atlas comes first because attachments copy their texels from its regions; bones,
 * slots and animations follow in that order, since slots refer to bones and timelines to both. The
 * helpers throw on a fault and readSkeleton catches it, so a half-read skeleton never gets out.
 */
#include "engine/skeleton/SkeletonReader.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

/// Anything larger is damage, and could overflow when keys are blended.
constexpr double kLargestNumber = 1e6;

struct Atlas {
    std::string page;
    std::map<std::string, Rect> regions;
};

void require(bool holds, std::string_view fault) {
    if (!holds) throw std::runtime_error(std::string(fault));
}

float numberOf(const Json& json) {
    const auto number = json.get<double>();
    // Checked as a double, before the narrowing to float. The limits themselves pass.
    require(std::abs(number) <= kLargestNumber, "a number is out of range");
    return static_cast<float>(number);
}

Vec2 pointOf(const Json& json) {
    return {numberOf(json.at(0)), numberOf(json.at(1))};
}

Rect rectOf(const Json& json) {
    return {numberOf(json.at(0)), numberOf(json.at(1)), numberOf(json.at(2)), numberOf(json.at(3))};
}

/// A list that may be left out.
const Json& listOf(const Json& json, const char* key) {
    // Static, because callers get a reference that must outlive this call.
    static const Json kNone = Json::array();
    return json.contains(key) ? json.at(key) : kNone;
}

template <typename Named>
int referenceTo(const std::vector<Named>& items, const Json& name) {
    // Finds only what has been read so far. A parent or a leader must therefore stand earlier in
    // the file than the bone or slot that names it, which rules out cycles and gives a parent the
    // smaller index. Of two items with the same name, the first is found.
    const auto index = indexOf(items, name.get<std::string>());
    if (!index) throw std::runtime_error(name.dump() + " is not defined");
    return *index;
}

// The position found becomes the enum's value, so the names must be listed in the order of the
// enum: "turn" is at 2, which is Channel::Turn.
template <typename Enum, std::size_t Count>
Enum choiceOf(const std::array<std::string_view, Count>& names, const Json& name) {
    const auto found = std::ranges::find(names, name.get<std::string>());
    if (found == names.end()) throw std::runtime_error(name.dump() + " is not understood");
    return static_cast<Enum>(found - names.begin());
}

Atlas readAtlas(const Json& json) {
    const Vec2 size = pointOf(json.at("size"));
    require(size.x > 0 && size.y > 0, "the page has no size");
    Atlas atlas{.page = json.at("page")};
    for (const auto& [name, pixels] : json.at("regions").items()) {
        const Rect region = rectOf(pixels);
        // Pixels become shares of the page: at a page width of 200, a region with x 50 and width
        // 100 gets 0.25 and 0.5.
        atlas.regions[name] = {region.x / size.x, region.y / size.y, region.width / size.x,
                               region.height / size.y};
    }
    return atlas;
}

Bone readBone(const Json& json, const SkeletonData& data) {
    Bone bone{.name = json.at("name"), .pivot = pointOf(json.at("pivot"))};
    if (json.contains("parent")) bone.parent = referenceTo(data.bones, json.at("parent"));
    for (const Channel channel : kBoneChannels) {
        // A channel left out keeps its default from BonePose: 0 for position and turn, 1 for
        // scales and stretch.
        if (const auto value = json.find(nameOf(channel)); value != json.end())
            bone.setup[channel] = numberOf(*value);
    }
    return bone;
}

Bend readBend(const Json& json, const SkeletonData& data) {
    const Bend bend{referenceTo(data.bones, json.at("bone")), pointOf(json.at("from")),
                    pointOf(json.at("to"))};
    // Equal points would give no direction along which to hand the picture over.
    require(bend.from != bend.to, "a bend has no length");
    return bend;
}

Attachment readAttachment(const Json& json, const SkeletonData& data, const Atlas& atlas) {
    Attachment attachment{
        .name = json.at("name"), .region = json.at("region"), .box = rectOf(json.at("box"))};
    require(atlas.regions.contains(attachment.region), "the atlas lacks " + attachment.region);
    attachment.texels = atlas.regions.at(attachment.region);
    for (const Json& bend : listOf(json, "bends")) attachment.bends.push_back(readBend(bend, data));
    return attachment;
}

Slot readSlot(const Json& json, const SkeletonData& data, const Atlas& atlas) {
    Slot slot{.name = json.at("name"), .bone = referenceTo(data.bones, json.at("bone"))};
    for (const Json& attachment : listOf(json, "attachments")) {
        slot.attachments.push_back(readAttachment(attachment, data, atlas));
    }
    // Looked up among the slot's own attachments, so those must be read first. Without this key
    // the slot starts out showing nothing.
    if (json.contains("attachment"))
        slot.setup.attachment = referenceTo(slot.attachments, json.at("attachment"));
    if (json.contains("alpha")) slot.setup.alpha = numberOf(json.at("alpha"));
    if (json.contains("with")) slot.leader = referenceTo(data.slots, json.at("with"));
    return slot;
}

float keyValue(const Json& value, const KeyedChannel& timeline, const SkeletonData& data) {
    // A curve holds floats, so an attachment is keyed by its index in the target slot's list, and
    // null by -1 for none. The timeline's target must be set before this is called.
    if (timeline.channel != Channel::Attachment) return numberOf(value);
    const int attachment =
        value.is_null() ? kNoIndex : referenceTo(data.slots[timeline.target].attachments, value);
    return static_cast<float>(attachment);
}

KeyedChannel readTimeline(const Json& json, const SkeletonData& data) {
    KeyedChannel timeline{.channel = choiceOf<Channel>(kChannelNames, json.at("channel"))};
    timeline.target = movesBone(timeline.channel) ? referenceTo(data.bones, json.at("bone"))
                                                  : referenceTo(data.slots, json.at("slot"));
    Curve& curve = timeline.curve;
    if (json.contains("easing")) curve.easing = choiceOf<Easing>(kEasingNames, json.at("easing"));
    // Overrules any easing in the file, as indices cannot be blended: halfway between attachments
    // 0 and 2 lies 1, an unrelated picture.
    if (timeline.channel == Channel::Attachment) curve.easing = Easing::Step;
    for (const Json& key : json.at("keys")) {
        curve.keys.push_back({numberOf(key.at(0)), keyValue(key.at(1), timeline, data)});
    }
    require(!curve.keys.empty(), "a timeline has no keys");
    // Two keys at the same time pass; only a step back in time is refused.
    require(std::ranges::is_sorted(curve.keys, {}, &CurveKey::time), "keys are out of order");
    return timeline;
}

Animation readAnimation(const Json& json, const SkeletonData& data) {
    Animation animation{.name = json.at("name"), .duration = numberOf(json.at("duration"))};
    require(animation.duration >= 0, "a duration is negative");
    for (const Json& timeline : listOf(json, "timelines"))
        animation.timelines.push_back(readTimeline(timeline, data));
    return animation;
}

SkeletonData readData(const Json& json, const Atlas& atlas) {
    SkeletonData data{.page = atlas.page};
    for (const Json& bone : json.at("bones")) data.bones.push_back(readBone(bone, data));
    for (const Json& slot : json.at("slots")) data.slots.push_back(readSlot(slot, data, atlas));
    for (const Json& animation : listOf(json, "animations"))
        data.animations.push_back(readAnimation(animation, data));
    return data;
}

}  // namespace

SkeletonData readSkeleton(NamedText skeleton, NamedText atlas) {
    // Follows the text being read, so that the error names the right file. A region that the atlas
    // lacks is noticed while reading the skeleton, and is reported under the skeleton's name.
    std::string_view reading = atlas.name;
    try {
        const Atlas regions = readAtlas(Json::parse(atlas.text));
        reading = skeleton.name;
        return readData(Json::parse(skeleton.text), regions);
    } catch (const std::exception& fault) {
        logError("cannot load the skeleton {}: {}", reading, fault.what());
        return {};
    }
}

}  // namespace engine
