#include "tools/bake/sound/Performance.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bake::sound {

namespace {

constexpr double kLooseness = 0.005;
constexpr double kStrumSpacing = 0.012;
constexpr double kGraceLength = 0.06;
constexpr double kSlideLength = 0.17;
constexpr double kTremoloSpacing = 0.085;

}  // namespace

double Pulse::secondsAt(double beat) const {
    const double whole = std::floor(beat);
    return (whole + curveAt({0, swing, 1}, beat - whole)) * 60 / tempo;
}

double Note::bendAt(double seconds) const {
    double semitones = 0;
    for (const Bend& bend : bends) {
        const double progress = std::clamp((seconds - bend.start) / bend.length, 0.0, 1.0);
        semitones += bend.semitones * progress * progress * (3 - 2 * progress);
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
                note.start += kStrumSpacing;
            }
        }
    }
    std::ranges::stable_sort(notes_, {}, &Note::start);
    return std::exchange(notes_, {});
}

Note Performer::noteOf(const Event& event) {
    const double start = std::max(0.0, pulse_.secondsAt(event.start) + dice_.around(kLooseness));
    return {start, pulse_.secondsAt(event.start + event.length) - start, forceOf(event), tonicKey_};
}

double Performer::forceOf(const Event& event) {
    const bool opensBar = std::fmod(event.start, pulse_.beatsPerBar) == 0;
    const bool onBeat = std::fmod(event.start, 1) == 0;
    const double metre = opensBar ? 0.8 : onBeat ? 0.75 : 0.68;
    const double phraseArch = 0.05 * std::abs(std::sin(kTau * event.start / (8 * pulse_.beatsPerBar)));
    return metre + phraseArch + (event.accented ? 0.1 : 0) - (event.soft ? 0.22 : 0) + dice_.around(0.035);
}

void Performer::play(const Event& event, Note note) {
    if (event.slides && technique_ != Technique::Struck && !notes_.empty()) return slideTo(note);
    if (!event.grace.empty()) addGrace(note, tonicKey_ + semitonesOf(event.grace));
    if (event.shaken) return addTremolo(note);
    notes_.push_back(note);
}

void Performer::slideTo(const Note& note) {
    Note& held = notes_.back();
    const double arrival = note.start - held.start;
    const double length = std::min({kSlideLength, note.length / 2, held.length / 2});
    held.bends.push_back({arrival - length / 2, length, note.key - held.key - held.bendAt(INFINITY)});
    held.length = arrival + note.length;
}

void Performer::addGrace(Note& note, int graceKey) {
    if (technique_ == Technique::Struck) {
        notes_.push_back(
            {std::max(0.0, note.start - kGraceLength), kGraceLength, note.force * 0.7, graceKey});
        return;
    }
    const double interval = graceKey - note.key;
    note.bends = {{-kGraceLength, kGraceLength, interval}, {kGraceLength / 2, kGraceLength, -interval}};
}

void Performer::addTremolo(const Note& note) {
    notes_.push_back({note.start, kTremoloSpacing, note.force, note.key});
    for (double time = kTremoloSpacing; time < note.length - kTremoloSpacing; time += kTremoloSpacing) {
        const double force = note.force * (0.72 - 0.2 * time / note.length) + dice_.around(0.04);
        notes_.push_back({note.start + time + dice_.around(kLooseness), kTremoloSpacing, force, note.key});
    }
}

}  // namespace bake::sound
