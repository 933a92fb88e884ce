/*
 * Gathers the jobs of pictures, skeletons, sounds, particles and fonts into one catalog, together
 * with the problems met on the way.
 */
#include "tools/bake/Collectors.h"

#include "tools/bake/font/Fonts.h"
#include "tools/bake/particle/Particles.h"
#include "tools/bake/picture/Pictures.h"
#include "tools/bake/skeleton/Skeletons.h"
#include "tools/bake/sound/Sounds.h"

namespace bake {

Catalog collectJobs(Studio& studio) {
    Catalog catalog;
    catalog.attempt([&] { collectPictures(studio, catalog); });
    collectSkeletons(studio, catalog);
    collectSounds(studio.sources(), catalog);
    catalog.attempt([&] { collectParticles(studio, catalog); });
    catalog.attempt([&] { collectFonts(studio.sources(), catalog); });
    // Finding nothing at all is reported as a problem, but only when no other problem already
    // explains the lack of jobs.
    if (catalog.jobs.empty() && catalog.problems.empty())
        catalog.problems.push_back(
            fmt::format("there are no manifests in {}", studio.sources().root().string()));
    return catalog;
}

}  // namespace bake
