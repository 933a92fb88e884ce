/*
 * Turns written bars into timed events with regular expressions, one grammar per alphabet. Parsing
 * goes from bar to beat to sign: a sign takes an equal share of its beat and becomes an event, or
 * lengthens the one before. Lines of events can then be joined, repeated to fill a length, or used
 * as a figure that picks notes out of chords. Pitches stay text until semitonesOf turns them into
 * numbers.
 */
#include "tools/bake/sound/Notation.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <regex>
#include "tools/bake/core/Error.h"
#include "tools/bake/core/Text.h"
#include "tools/bake/sound/Signal.h"

namespace bake::sound {

namespace {

// A letter's index is its semitone above the tonic: S is 0, g is 3, N is 11.
constexpr std::string_view kScale = "SrRgGmMPdDnN";
// Slack in beats, for starts that were summed from rounded shares such as thirds.
constexpr double kHair = 1e-6;

struct Grammar {
    // `pattern` is pasted in three times and must hold no capturing group, which would shift the
    // numbers in Field.
    explicit Grammar(std::string_view pattern)
        : symbol(pattern.begin(), pattern.end()),
          sign(fmt::format(R"((~?)(?:\(({0})\))?({0}|\[(?:{0})+\]|-|\.)([!?*]*))", pattern)) {}

    enum Field { Slide = 1, Grace, Body, Marks };
    std::regex symbol;
    std::regex sign;
};

const Grammar& grammarOf(Alphabet alphabet) {
    // Built once, in the order of the Alphabet values that index it.
    static const std::array grammars{Grammar(fmt::format("[{}][',]*", kScale)), Grammar("[A-Z][a-z]*"),
                                     Grammar("[1-9]")};
    return grammars.at(static_cast<std::size_t>(alphabet));
}

std::vector<std::smatch> signsOf(const std::string& beat, const Grammar& grammar) {
    std::vector<std::smatch> signs;
    // A sign has at least a body, so each match moves `next` on. The matches point into `beat`,
    // which must outlive them.
    for (auto next = beat.begin(); next != beat.end(); next = signs.back()[0].second) {
        if (!std::regex_search(next, beat.end(), signs.emplace_back(), grammar.sign,
                               std::regex_constants::match_continuous)) {
            fail("cannot read the beat \"{}\"", beat);
        }
    }
    return signs;
}

Event eventOf(const std::smatch& sign, const Grammar& grammar, double start, double length) {
    const std::string body = sign[Grammar::Body];
    const auto marked = [marks = sign.str(Grammar::Marks)](char mark) {
        return marks.find(mark) != std::string::npos;
    };
    return {.start = start,
            .length = length,
            .symbols = {std::sregex_token_iterator(body.begin(), body.end(), grammar.symbol), {}},
            .grace = sign[Grammar::Grace],
            .slides = sign.length(Grammar::Slide) > 0,
            .accented = marked('!'),
            .soft = marked('?'),
            .shaken = marked('*')};
}

void appendBeat(Line& line, const std::string& beat, const Grammar& grammar) {
    const std::vector<std::smatch> signs = signsOf(beat, grammar);
    const double share = 1.0 / signs.size();
    for (std::size_t i = 0; i < signs.size(); ++i) {
        // A hold lengthens the last event, even across a bar line: in "S-G." S lasts half a beat
        // and G a quarter. With nothing before it, it becomes a rest.
        if (signs[i][Grammar::Body] == "-" && !line.events.empty()) {
            line.events.back().length += share;
        } else {
            line.events.push_back(eventOf(signs[i], grammar, line.beats + i * share, share));
        }
    }
    ++line.beats;
}

}  // namespace

void Line::append(const Line& next) {
    for (const Event& event : next.events) events.emplace_back(event).start += beats;
    beats += next.beats;
}

Line Line::repeatedTo(int totalBeats) const {
    // Ruling out zero beats first keeps the remainder defined and the loop below finite.
    if (beats == 0 || totalBeats % beats != 0) {
        fail("a line of {} beats does not fill {}", beats, totalBeats);
    }
    Line whole;
    while (whole.beats < totalBeats) whole.append(*this);
    return whole;
}

Line parseLine(std::string_view text, Alphabet alphabet, int beatsPerBar) {
    Line line;
    for (const auto letters : std::views::split(text, '|')) {
        const std::string bar(letters.begin(), letters.end());
        const std::vector<std::string> beats = split(bar, " \t\r\n");
        if (std::ssize(beats) != beatsPerBar) {
            fail("the bar \"{}\" has {} beats, not {}", bar, beats.size(), beatsPerBar);
        }
        for (const std::string& beat : beats) appendBeat(line, beat, grammarOf(alphabet));
    }
    // They go only now, since a hold after a rest must lengthen the rest and not the note before
    // it.
    std::erase_if(line.events, [](const Event& event) { return event.symbols.empty(); });  // The rests.
    return line;
}

Line arpeggiate(const Line& chords, const Line& figure) {
    Line line{.beats = chords.beats};
    for (Event event : figure.repeatedTo(chords.beats).events) {
        const auto chord = std::ranges::find_if(chords.events, [&](const Event& candidate) {
            const double since = event.start + kHair - candidate.start;
            return since >= 0 && since < candidate.length;
        });
        if (chord == chords.events.end()) continue;
        for (std::string& symbol : event.symbols) {
            // With three notes in the chord, "5" is place 4: note 4 % 3 = 1, the second, raised by
            // 4 / 3 = 1 octave.
            const std::size_t place = symbol.front() - '1';
            const std::size_t count = chord->symbols.size();
            symbol = chord->symbols[place % count] + std::string(place / count, '\'');
        }
        line.events.push_back(event);
    }
    return line;
}

int semitonesOf(std::string_view note) {
    const auto octaves = std::ranges::count(note, '\'') - std::ranges::count(note, ',');
    return static_cast<int>(kScale.find(note.front())) + kOctave * static_cast<int>(octaves);
}

}  // namespace bake::sound
