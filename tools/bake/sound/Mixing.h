#pragma once

#include "tools/bake/sound/Signal.h"

namespace bake::sound {

/// Integrated loudness in LUFS. Stretches of silence do not count.
[[nodiscard]] double loudnessOf(const Track& track);

void amplify(Track& track, double gain);

/// Brings the track to a loudness, and ducks the few peaks that would then clip.
void master(Track& track, double loudness);

/// The echoes alone, in stereo and about as loud as `dry`, of a hall that rings for `seconds`.
[[nodiscard]] Track reverberate(Signal dry, double seconds);

}  // namespace bake::sound
