#pragma once

#include <string>
#include <vector>

#include "tools/bake/sound/Notation.h"
#include "tools/bake/sound/Signal.h"

namespace bake::sound {

/// Turns beats into seconds.
struct Pulse {
    double tempo = 60;
    int beatsPerBar = 4;
    /// Where in the beat its second half falls: 0.5 is straight, 0.67 a triplet.
    double swing = 0.5;

    [[nodiscard]] double secondsAt(double beat) const;
};

/// How an instrument is played: with breath or a bow, plucked, or with hammers that cannot bend a note.
enum class Technique { Blown, Plucked, Struck };

/// A move of the pitch, in seconds from the note's start.
struct Bend {
    double start = 0;
    double length = 0;
    double semitones = 0;
};

/// One breath, pluck or stroke, with all the slides that follow from it. Times are in seconds.
struct Note {
    double start = 0;
    double length = 0;
    /// From 0 to 1.
    double force = 0;
    int key = 0;
    std::string stroke;
    std::vector<Bend> bends;

    /// Semitones away from `key`.
    [[nodiscard]] double bendAt(double seconds) const;
};

/// Plays a line as a musician would: ornaments, leaning on the beat, and never twice quite the same.
class Performer {
public:
    Performer(Pulse pulse, int tonicKey, Technique technique, engine::Random& dice)
        : pulse_(pulse), tonicKey_(tonicKey), technique_(technique), dice_(dice) {}

    [[nodiscard]] std::vector<Note> perform(const Line& line, Alphabet alphabet);

private:
    Note noteOf(const Event& event);
    double forceOf(const Event& event);
    void play(const Event& event, Note note);
    void slideTo(const Note& note);
    void addGrace(Note& note, int graceKey);
    void addTremolo(const Note& note);

    Pulse pulse_;
    int tonicKey_;
    Technique technique_;
    engine::Random& dice_;
    std::vector<Note> notes_;
};

}  // namespace bake::sound
