#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake::sound {

/// What a line is written in: sargam notes, drum syllables, or places in a chord.
enum class Alphabet { Notes, Strokes, Places };

/// One written note, chord or stroke. Times are in beats.
struct Event {
    double start = 0;
    double length = 0;
    std::vector<std::string> symbols;
    std::string grace;
    bool slides = false;
    bool accented = false;
    bool soft = false;
    bool shaken = false;
};

struct Line {
    std::vector<Event> events;
    int beats = 0;

    void append(const Line& next);
    /// Throws unless the line fits a whole number of times.
    [[nodiscard]] Line repeatedTo(int totalBeats) const;
};

/// Reads bars split by "|". Each word is a beat, shared evenly by its symbols. Throws for a miscounted bar.
[[nodiscard]] Line parseLine(std::string_view text, Alphabet alphabet, int beatsPerBar);

/// Plays `chords` broken up: each place in `figure` picks a note of the chord of that moment.
[[nodiscard]] Line arpeggiate(const Line& chords, const Line& figure);

/// Semitones above the tonic of a note such as "g", "N," or "S'".
[[nodiscard]] int semitonesOf(std::string_view note);

}  // namespace bake::sound
