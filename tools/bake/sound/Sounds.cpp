/*
 * Turns the scores and effects of the sound folder into bake jobs. Collecting a file reads only
 * the output name of each source; the job later calls the planner, which picks a renderer and a
 * container and hands back a closure that renders and encodes.
 */
#include "tools/bake/sound/Sounds.h"

#include <sstream>

#include "tools/bake/core/Text.h"
#include "tools/bake/sound/Encoder.h"
#include "tools/bake/sound/Score.h"

namespace bake {

namespace {

constexpr const char* kLibrary = "sound/instruments.xml";
constexpr double kScoreCost = 3;
constexpr double kEffectCost = 0.2;

std::string textOf(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text);
    return text.str();
}

Recipe planSound(const Element& source, pugi::xml_node library) {
    const bool isScore = source.name() == "score";
    if (!isScore && source.name() != "effect") fail("<{}> is neither a score nor an effect", source.name());
    const auto render = isScore ? sound::renderScore : sound::renderEffect;
    const sound::Container container = sound::containerOf(source.required("file"));
    // The library's text is hashed in with the source's own, so a change to any instrument gives
    // every score and effect a new key.
    return {.key = hashOf(textOf(source.node), hashOf(textOf(library))),
            .cost = isScore ? kScoreCost : kEffectCost,
            .make = [=] {
                // The captured nodes are handles that own nothing, so the parsed files must stay
                // loaded until this has run.
                return std::vector{
                    sound::encode(render(source.node, library), container, sound::loops(source.node))};
            }};
}

void collectFile(const SourceFile& file, pugi::xml_node library, Catalog& catalog) {
    for (const Element& source : file.root().children()) {
        const std::string output(locating(source, [&] { return source.required("file"); }));
        catalog.jobs.push_back({{output}, source.place(), [=] { return planSound(source, library); }});
    }
}

}  // namespace

void collectSounds(Sources& sources, Catalog& catalog) {
    for (const auto& name : sources.list("sound/*.xml")) {
        // The library is passed to the jobs of the other files and makes none itself.
        if (name == kLibrary) continue;
        catalog.attempt(
            [&] { collectFile(sources.file(name), sources.file(kLibrary).root().node, catalog); });
    }
}

}  // namespace bake
