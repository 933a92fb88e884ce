#pragma once

#include "tools/bake/core/Job.h"
#include "tools/bake/svg/Studio.h"

namespace bake {

/// A job for every row of particles.xml, which writes it out as a property list.
void collectParticles(Studio& studio, Catalog& catalog);

}  // namespace bake
