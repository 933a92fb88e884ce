/*
 * Turns a line of beats into notes in seconds, with force, key and pitch bends. An event gives one
 * base note, from which each symbol adds a copy, an ornamented version, or a slide that reshapes
 * the note added last. Notes gather in `notes_` in written order, which slides rely on, and are
 * sorted by start only at the end.
 */
#include "tools/bake/sound/Performance.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Geometry.h"

namespace bake::sound {

namespace {

// In seconds.
constexpr double kLooseness = 0.005;
constexpr double kStrumSpacing = 0.012;
constexpr double kGraceLength = 0.06;
constexpr double kSlideLength = 0.17;
constexpr double kTremoloSpacing = 0.085;

// How hard a note is played, from 0 to 1: its place in the bar, and what is added to that.
constexpr double kBarForce = 0.8;
constexpr double kBeatForce = 0.75;
constexpr double kOffbeatForce = 0.68;
constexpr double kAccent = 0.1;
constexpr double kSoftening = -0.22;
constexpr double kUnevenness = 0.035;
constexpr double kPhraseSwell = 0.05;
constexpr int kBarsPerPhrase = 4;

// Ornaments, as shares of their note's force.
constexpr double kGraceForce = 0.7;
constexpr double kTremoloForce = 0.72;
constexpr double kTremoloFading = 0.2;
constexpr double kTremoloUnevenness = 0.04;

double metreAt(double beat, int beatsPerBar) {
    // Exact comparison works because the first sign of a beat starts on a whole number.
    if (std::fmod(beat, beatsPerBar) == 0) return kBarForce;
    return std::fmod(beat, 1) == 0 ? kBeatForce : kOffbeatForce;
}

}  // namespace

double Pulse::secondsAt(double beat) const {
    const double whole = std::floor(beat);
    // At tempo 60 with a swing of 0.67, beat 2.5 falls at 2.67 s.
    return (whole + curveAt({0, swing, 1}, beat - whole)) * 60 / tempo;
}

double Note::bendAt(double seconds) const {
    double semitones = 0;
    for (const Bend& bend : bends) {
        // A finished bend stays at its full size, so later bends add to it.
        const double progress = std::clamp((seconds - bend.start) / bend.length, 0.0, 1.0);
        semitones += bend.semitones * engine::smoothstep(progress);
    }
    return semitones;
}

std::vector<Note> Performer::perform(const Line& line, Alphabet alphabet) {
    for (const Event& event : line.events) {
        Note note = noteOf(event);
        for (const std::string& symbol : event.symbols) {
            if (alphabet == Alphabet::Strokes) {
                notes_.emplace_back(note).stroke = symbol;
            } else {
                note.key = tonicKey_ + semitonesOf(symbol);
                play(event, note);
                // Spreads a chord: its third note starts 24 ms after the first.
                note.start += kStrumSpacing;
            }
        }
    }
    std::ranges::stable_sort(notes_, {}, &Note::start);
    return std::exchange(notes_, {});
}

Note Performer::noteOf(const Event& event) {
    const double start = std::max(0.0, pulse_.secondsAt(event.start) + dice_.around(kLooseness));
    // The length is counted back from the written end, so loosening the start does not move the
    // end.
    return {start, pulse_.secondsAt(event.start + event.length) - start, forceOf(event), tonicKey_};
}

double Performer::forceOf(const Event& event) {
    const double phrases = event.start / (kBarsPerPhrase * pulse_.beatsPerBar);
    // In four-beat bars a phrase is 16 beats, and the swell peaks at beat 8. The sine is negative
    // in every second phrase, hence the absolute value.
    const double swell = kPhraseSwell * std::abs(std::sin(std::numbers::pi * phrases));
    return metreAt(event.start, pulse_.beatsPerBar) + swell + (event.accented ? kAccent : 0) +
           (event.soft ? kSoftening : 0) + dice_.around(kUnevenness);
}

void Performer::play(const Event& event, Note note) {
    // A slide adds no note, so grace and tremolo are passed over. A struck instrument, or a slide
    // with no note before it, gets a new note instead.
    if (event.slides && technique_ != Technique::Struck && !notes_.empty()) return slideTo(note);
    if (!event.grace.empty()) addGrace(note, tonicKey_ + semitonesOf(event.grace));
    if (event.shaken) return addTremolo(note);
    notes_.push_back(note);
}

void Performer::slideTo(const Note& note) {
    Note& held = notes_.back();
    const double arrival = note.start - held.start;
    const double length = std::min({kSlideLength, note.length / 2, held.length / 2});
    // Centred on the arrival, and measured from the pitch already reached: if key 60 has slid to
    // 64, a slide to 67 adds 3.
    held.bends.push_back({arrival - length / 2, length, note.key - held.key - held.bendAt(INFINITY)});
    held.length = arrival + note.length;
}

void Performer::addGrace(Note& note, int graceKey) {
    if (technique_ == Technique::Struck) {
        notes_.push_back(
            {std::max(0.0, note.start - kGraceLength), kGraceLength, note.force * kGraceForce, graceKey});
        return;
    }
    const double interval = graceKey - note.key;
    // The first bend is over at time 0, so the note begins on the grace pitch; the second brings
    // it back between 0.03 and 0.09 s.
    note.bends = {{-kGraceLength, kGraceLength, interval}, {kGraceLength / 2, kGraceLength, -interval}};
}

void Performer::addTremolo(const Note& note) {
    notes_.push_back({note.start, kTremoloSpacing, note.force, note.key});
    // Only strokes that fit entirely are added: 0.5 s gives four after the first.
    for (int stroke = 1; (stroke + 1) * kTremoloSpacing < note.length; ++stroke) {
        const double time = stroke * kTremoloSpacing;
        const double force = note.force * (kTremoloForce - kTremoloFading * time / note.length) +
                             dice_.around(kTremoloUnevenness);
        notes_.push_back({note.start + time + dice_.around(kLooseness), kTremoloSpacing, force, note.key});
    }
}

}  // namespace bake::sound
