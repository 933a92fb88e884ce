/*
 * Bakes the skeletons of the cast files and draws single poses of them. For baking,
 * collectSkeletons queues jobs, whose plan reads the script, builds the rig and its animations and
 * hashes the result, while the painting waits in the recipe. drawPose makes one moment of a script
 * the setup pose and defers its painting likewise. Both ways meet in paintAttachments, which has
 * to fill in the boxes before skeletonText writes the data, and in keyOf, which must do without
 * them.
 */
#include "tools/bake/skeleton/Skeletons.h"

#include "engine/render/LargePictures.h"
#include "engine/skeleton/SkeletonReader.h"
#include "tools/bake/core/Error.h"
#include "tools/bake/core/Text.h"
#include "tools/bake/picture/Pictures.h"
#include "tools/bake/skeleton/Atlas.h"
#include "tools/bake/skeleton/Motion.h"
#include "tools/bake/skeleton/Rig.h"
#include "tools/bake/skeleton/SkeletonWriter.h"
#include "tools/bake/skeleton/Strip.h"

namespace bake {
namespace {

using engine::SkeletonData;

constexpr double kSecondsPerPicture = 0.05;
constexpr float kLargeScale = engine::kLargePictureScale;
constexpr auto kCastFiles = "cast/*.xml";

// The pose must list its bones and slots in the order of the data, as they are matched by index.
SkeletonData setUpAs(SkeletonData data, const engine::Pose& setup) {
    for (std::size_t i = 0; i < data.bones.size(); ++i) data.bones[i].setup = setup.bones[i];
    for (std::size_t i = 0; i < data.slots.size(); ++i) data.slots[i].setup = setup.slots[i];
    return data;
}

SkeletonData animated(const SkeletonData& rig, const Script& script) {
    // The setup pose is time 0 of what always holds and the setup moves together. Each animation
    // below starts from the bare `rig` again, so the setup moves are not among its own; they reach
    // it only through the `setup` pose.
    const auto setup = Motion(rig).add(script.always).add(script.setup).poseAt(0);
    SkeletonData data = setUpAs(rig, setup);
    for (const auto& [name, seconds, moves] : script.animations) {
        // Looks through those added so far, so the second of two animations with one name fails.
        if (engine::indexOf(data.animations, name)) fail("there is an animation \"{}\" already", name);
        const auto duration = static_cast<float>(seconds);
        data.animations.push_back(
            {name, duration, Motion(rig).add(script.always).add(moves).timelines(duration, setup)});
    }
    return data;
}

// An attachment counts as shown if the setup pose has it or a single key of an animation switches
// to it. Keys hold the index as a float, which compares exactly with an int of this size.
bool isEverShown(const SkeletonData& data, int slot, int attachment) {
    const auto shows = [&](const engine::KeyedChannel& timeline) {
        return timeline.channel == engine::Channel::Attachment && timeline.target == slot &&
               std::ranges::count(timeline.curve.keys, attachment, &engine::CurveKey::value) > 0;
    };
    return data.slots[slot].setup.attachment == attachment ||
           std::ranges::any_of(data.animations,
                               [&](const auto& each) { return std::ranges::any_of(each.timelines, shows); });
}

/// Gives its box to every attachment that is ever shown, and paints it as large as the setup pose shows it.
Atlas paintAttachments(SkeletonData& data, const std::map<std::string, DrawingPtr>& drawings, float density) {
    const auto bones = engine::placeBones(data, engine::Pose::setupOf(data), density);
    Atlas atlas;
    for (int index = 0; index < std::ssize(data.slots); ++index) {
        engine::Slot& slot = data.slots[index];
        // The square root of the change in area: a frame stretched 3 by 12 gives 6, and a mirrored
        // one, whose determinant is negative, gives the same.
        const float scale = std::sqrt(std::abs(bones[slot.bone].frame.determinant()));
        for (int i = 0; i < std::ssize(slot.attachments); ++i) {
            if (!isEverShown(data, index, i)) continue;
            engine::Attachment& attachment = slot.attachments[i];
            try {
                // A bone squashed flat in the setup pose has scale 0, but an animation may still
                // open it out, so its picture is painted at `density`.
                const Rect view = atlas.add(attachment.region, *drawings.at(attachment.region),
                                            scale > 0 ? scale : density);
                // The view has y down, as in the drawings, and the skeleton's boxes have y up.
                attachment.box = flipped(view);
            } catch (const Error& error) {
                fail(R"("{}" in the slot "{}": {})", attachment.name, slot.name, error.what());
            }
        }
    }
    return atlas;
}

/// Boxes are not known until the pictures are painted, so any box stands in.
/// A region's name is its drawing's hash, which covers the pictures.
std::uint64_t keyOf(SkeletonData data, float density) {
    // The box also carries the density into the key: at 2 each attachment is written with 0, 0, 2,
    // 2, so a change of density alone changes the hash. `data` is a copy, so these boxes go no
    // further.
    for (auto& slot : data.slots) {
        for (auto& attachment : slot.attachments) attachment.box = {0, 0, density, density};
    }
    return hashOf(skeletonText(data));
}

Recipe planSkeleton(Studio& studio, const Element& element, const std::string& page) {
    const Script script(studio.sources(), element);
    const Rig rig(studio, script.rig);
    auto data = animated(rig.data, script);
    // The cost counts each picture at both page sizes, by area: were the large scale 2, ten
    // pictures would cost 0.05 * 10 * (1 + 4) = 2.5 seconds.
    return {.key = keyOf(data, script.density),
            .cost = kSecondsPerPicture * rig.drawings.size() * (1 + kLargeScale * kLargeScale),
            .make = [data, page, drawings = rig.drawings, density = script.density]() mutable {
                // Has to run before skeletonText, because it writes the boxes into `data`, and an
                // attachment without one is missing from the JSON.
                const Atlas atlas = paintAttachments(data, drawings, density);
                const auto [text, image] = atlas.pack(page);
                // The order must match the file names in jobFor: JSON, atlas, page, large page.
                // Only the text of the first packing is kept.
                return std::vector{skeletonText(data), text, image.encodedAs(page),
                                   atlas.pack(page, kLargeScale).page.encodedAs(page)};
            }};
}

Job jobFor(Studio& studio, const Element& element) {
    const std::string name(element.required("name"));
    const std::string page = name + ".png";
    // The plan runs later and holds `studio` by reference, so the studio must outlive the job; the
    // element and the page name are copies.
    return {{name + ".json", name + ".atlas", page, largeFileOf(page)},
            element.place(),
            [&studio, element, page] { return planSkeleton(studio, element, page); }};
}

// The first match in the order of the files wins. A <model> can be posed too, though
// collectSkeletons makes no job for it.
Element skeletonNamed(Sources& sources, std::string_view name) {
    for (const auto& file : sources.list(kCastFiles)) {
        for (const auto& element : sources.file(file).root().children()) {
            const bool poses = element.name() == "skeleton" || element.name() == "model";
            if (poses && element.required("name") == name) return element;
        }
    }
    fail("there is no skeleton \"{}\"", name);
}

/// Those of the named animation, or else of the setup pose.
const std::vector<Statement>& movesOf(const Script& script, const std::optional<std::string>& name) {
    if (!name) return script.setup;
    const auto animation = engine::indexOf(script.animations, *name);
    if (!animation) fail("there is no animation \"{}\"", *name);
    // Refers into `script`, which must outlive the result.
    return script.animations[*animation].moves;
}

/// Stands in for the game where it chooses an outfit by hiding slots.
void hideSlots(Attributes& attributes, SkeletonData& data) {
    const auto hidden = split(attributes.take("hide").value_or(""), ",");
    const auto kept = split(attributes.take("except").value_or(""), ",");
    for (engine::Slot& slot : data.slots) {
        const auto matches = [&](const std::string& glob) { return matchesGlob(slot.name, glob); };
        // `except` wins over `hide`: with hide="hat*" and except="hat_red", the slot hat_blue is
        // emptied and hat_red stays.
        if (std::ranges::any_of(hidden, matches) && std::ranges::none_of(kept, matches))
            slot.setup.attachment = engine::kNoIndex;
    }
}

/// The setup pose, painted from an atlas as the game would paint it.
Drawing::Bitmap paintSetup(SkeletonData data, const std::map<std::string, DrawingPtr>& drawings,
                           float density) {
    auto [atlas, page] = paintAttachments(data, drawings, density).pack("pose");
    // Goes through the text and back, so that the patches come from what the reader makes of the
    // JSON and atlas, with their places on the page.
    data = engine::readSkeleton({"pose", skeletonText(data)}, {"pose", atlas});
    const auto patches = patchesOf(data, engine::Pose::setupOf(data));
    const Rect view = flipped(boundsOf(patches));
    return {paintFrame(patches, page, view, density), view};
}

}  // namespace

DrawingPtr drawPose(Studio& studio, Attributes& attributes) {
    const Script script(studio.sources(),
                        skeletonNamed(studio.sources(), attributes.takeRequired("skeleton")));
    const auto& moves = movesOf(script, attributes.take("animation"));
    const auto seconds = static_cast<float>(attributes.takeNumber("at", 0));
    const auto density = static_cast<float>(attributes.takeNumber("density", script.density));
    const Rig rig(studio, script.rig);
    // The chosen moment becomes the setup pose and no animation is added, so only attachments
    // shown at that moment get painted.
    auto data = setUpAs(rig.data, Motion(rig.data).add(script.always).add(moves).poseAt(seconds));
    // Comes before the key is made, so that poses with different slots hidden get different keys.
    hideSlots(attributes, data);
    // Holds copies, since the script and the rig end with this call. `detail` multiplies the
    // density: 2 on a density of 3 paints 6 pixels to a unit.
    return Drawing::deferred(keyOf(data, density), [=, drawings = rig.drawings](float detail) {
        return paintSetup(data, drawings, density * detail);
    });
}

void collectSkeletons(Studio& studio, Catalog& catalog) {
    for (const auto& file : studio.sources().list(kCastFiles)) {
        // A fault ends the reading of the file it occurs in. Little is read here beyond the names,
        // so faults in a script or rig come up when its job is planned.
        catalog.attempt([&] {
            for (const auto& element : studio.sources().file(file).root().children()) {
                if (element.name() == "skeleton") catalog.jobs.push_back(jobFor(studio, element));
            }
        });
    }
}

}  // namespace bake
