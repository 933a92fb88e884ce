#pragma once

#include <vector>

#include "tools/bake/sound/Performance.h"

namespace bake::sound {

/// An instrument of the General MIDI sound bank.
struct Preset {
    /// Counted from 1.
    int program = 1;
    Technique technique = Technique::Struck;
    /// How long a note sounds on after its written end, in seconds.
    double ring = 0;
    /// How early a note that is slow to speak must start, in seconds.
    double lead = 0;
    /// In semitones.
    double vibrato = 0;
    double tuning = 0;
};

/// Plays notes, given in the order of their starts, with the sound bank's recordings.
[[nodiscard]] Signal playSampled(const Preset& preset, const std::vector<Note>& notes);

}  // namespace bake::sound
