/*
 * Renders scores and effects from XML into finished tracks. For a score, Band turns each part's
 * phrases into a line, performs it as notes, plays these from the sound bank or from recipes, and
 * levels the stem. The stems are panned into a dry stereo pair and also sent to one shared hall,
 * whose echoes join the dry sound. An effect is one synthesized sound, with echoes if it asks for
 * them. Both end in the same steps: filter, cut or loop, then master.
 */
#include "tools/bake/sound/Score.h"

#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

#include "tools/bake/core/Error.h"
#include "tools/bake/core/Text.h"
#include "tools/bake/sound/Mixing.h"
#include "tools/bake/sound/Sampler.h"
#include "tools/bake/sound/Synth.h"

namespace bake::sound {

namespace {

constexpr double kMusicLoudness = -18;
constexpr double kEffectLoudness = -20;
/// In LUFS: from a whisper to full scale. A louder target only overflows the samples, which the encoders
/// refuse.
constexpr double kQuietestLoudness = -60;
constexpr double kLoudestLoudness = 0;
constexpr double kEchoLevel = -9;
constexpr double kHallSeconds = 1.8;
/// Hertz below which everything is filtered out.
constexpr double kRumble = 38;
constexpr int kTakesPerStroke = 3;
/// The octave above where the sound bank's recordings run out, and how soon a breath there follows the part.
constexpr double kAirLowest = 5500;
constexpr double kAirHighest = 11000;
constexpr double kAirSwellSeconds = 0.03;
// Far beyond any score, so that a slip fails at once; the length of the whole is bounded as well.
constexpr double kSlowestTempo = 20;
constexpr double kFastestTempo = 400;
constexpr int kMostBeatsPerBar = 32;
constexpr int kMostBars = 1000;
constexpr double kMostPhraseRepeats = 1000;

/// The MIDI key of a name such as "D4" or "F#3".
int keyOf(std::string_view name) {
    // The spaces stand in for the sharps, so an index is a semitone: D is 2, F is 5. Octave 4
    // starts at key 60, which makes D4 62 and F#3 54.
    const std::size_t step =
        name.empty() ? std::string::npos : std::string_view("C D EF G A B").find(name.front());
    if (step == std::string::npos) fail("the tonic must be a note such as D4");
    const bool sharp = name.substr(1).starts_with('#');
    return static_cast<int>(step + sharp + kOctave * (toNumber(name.substr(1 + sharp)) + 1));
}

Technique techniqueOf(pugi::xml_node instrument) {
    const std::string_view name = instrument.attribute("technique").value();
    if (name == "blown") return Technique::Blown;
    // A missing or unknown name counts as struck.
    return name == "plucked" ? Technique::Plucked : Technique::Struck;
}

Preset presetOf(pugi::xml_node instrument) {
    return {.program = instrument.attribute("program").as_int(),
            .technique = techniqueOf(instrument),
            .ring = numberOf(instrument, "ring"),
            .lead = numberOf(instrument, "lead"),
            .vibrato = numberOf(instrument, "vibrato"),
            .tuning = numberOf(instrument, "tuning")};
}

/// Twice through a two-pole filter, for a steeper slope.
void filterTwice(Signal& signal, Pass pass, double hertz) {
    for (int round = 0; round < 2; ++round) filter(signal, pass, {hertz});
}

double levelOf(const Signal& signal) {
    // The 0.0 makes the sum a double. An empty signal gives NaN, which fails the test for a level
    // above 0 in breathe.
    return std::sqrt(std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0) / signal.size());
}

/// Noise in the octave above the sound bank's top, `decibels` from the part, that swells and fades with it as
/// a flute's breath does.
void breathe(Signal& stem, double decibels, engine::Random& dice) {
    // With this factor `swell` covers about 63% of a jump in 0.03 s.
    const double follow = 1 - std::exp(-1 / (kAirSwellSeconds * kSampleRate));
    double swell = 0;
    Signal air(stem.size());
    for (std::size_t i = 0; i < stem.size(); ++i) {
        swell += follow * (std::abs(stem[i]) - swell);
        air[i] = static_cast<float>(swell * dice.around(1));
    }
    filterTwice(air, Pass::High, kAirLowest);
    filterTwice(air, Pass::Low, kAirHighest);
    // A silent part makes silent air, which has no level to divide by. At -20 decibels the air
    // gets a tenth of the part's level.
    if (const double level = levelOf(air); level > 0)
        mixInto(stem, air, 0, gainOf(decibels) * levelOf(stem) / level);
}

// Plays the parts of one score. They share the dice, so what a part draws depends on the parts
// played before it.
class Band {
public:
    Band(pugi::xml_node score, pugi::xml_node library)
        : score_(score),
          synth_(library),
          pulse_{numberOf(score, "tempo", 60, kSlowestTempo, kFastestTempo),
                 countOf(score, "beats", 4, 1, kMostBeatsPerBar), numberOf(score, "swing", 0.5)},
          beats_(pulse_.beatsPerBar * countOf(score, "bars", 0, 1, kMostBars)) {
        // Limits on each number are not enough: 1000 bars of 32 beats at tempo 20 would last 96000
        // s.
        checkLength(seconds());
    }

    [[nodiscard]] double seconds() const { return pulse_.secondsAt(beats_); }

    /// The part alone, dry, at its written loudness.
    Signal play(pugi::xml_node part, pugi::xml_node instrument) {
        const Alphabet alphabet = instrument.attribute("kit") ? Alphabet::Strokes : Alphabet::Notes;
        const int tonic =
            keyOf(score_.attribute("tonic").value()) + kOctave * part.attribute("octave").as_int();
        const std::vector<Note> notes = Performer(pulse_, tonic, techniqueOf(instrument), dice_)
                                            .perform(lineOf(part, alphabet), alphabet);

        Track stem{instrument.attribute("program") ? playSampled(presetOf(instrument), notes)
                                                   : playRecipes(instrument, notes)};
        applyFilters(stem.front(), instrument);
        if (instrument.attribute("air")) breathe(stem.front(), numberOf(instrument, "air"), dice_);
        const double loudness = kMusicLoudness + numberOf(part, "level");
        // Measured after the filters and the air, so that these do not shift the part's loudness.
        // A level of -6 aims at -24 LUFS.
        amplify(stem, gainOf(loudness - loudnessOf(stem)));
        return std::move(stem.front());
    }

private:
    /// A word of a part is a phrase's name, or "." for a silent bar; "*3" after either repeats it.
    [[nodiscard]] Line lineOf(pugi::xml_node part, Alphabet alphabet) const {
        Line line;
        for (const std::string& word : split(part.child_value())) {
            const std::size_t star = word.find('*');
            const Line phrase = phraseOf(word.substr(0, star), alphabet);
            const double times = star == std::string::npos ? 1 : toNumber(word.substr(star + 1));
            // Written as a negation so that NaN fails too.
            if (!(times <= kMostPhraseRepeats))
                fail("\"{}\" is repeated more than {} times", word, kMostPhraseRepeats);
            for (int i = 0; i < times; ++i) line.append(phrase);
        }
        // A part shorter than the score starts over until the score is full.
        line = line.repeatedTo(beats_);
        const pugi::xml_attribute figure = part.attribute("figure");
        // The figure is repeated over the whole part, so it may be longer or shorter than a
        // phrase.
        return figure ? arpeggiate(line, parseLine(figure.value(), Alphabet::Places, pulse_.beatsPerBar))
                      : line;
    }

    [[nodiscard]] Line phraseOf(const std::string& name, Alphabet alphabet) const {
        if (name == ".") return {.beats = pulse_.beatsPerBar};
        return parseLine(childNamed(score_, "phrase", name).child_value(), alphabet, pulse_.beatsPerBar);
    }

    // Only a note's start, stroke, key and force count here; its length and bends are not passed
    // on to the recipe.
    Signal playRecipes(pugi::xml_node instrument, const std::vector<Note>& notes) {
        const std::string prefix =
            instrument.attribute("kit").as_string(instrument.attribute("sound").value());
        std::map<std::tuple<std::string, int, int>, Signal> takes;
        Signal signal;
        for (const Note& note : notes) {
            const bool isStroke = !note.stroke.empty();
            const int number = isStroke ? static_cast<int>(dice_.between(0, kTakesPerStroke)) : 0;
            // Each combination is rendered once and then reused. Strokes are spread over several
            // takes, while other sounds have only take 0.
            Signal& take = takes[{note.stroke, note.key, number}];
            if (take.empty())
                take = synth_.renderNamed(isStroke ? prefix + "." + note.stroke : prefix, hertzOf(note.key));
            // Squaring widens the dynamics: force 0.8 gives a gain of 0.64, force 0.5 one of 0.25.
            mixInto(signal, take, note.start, note.force * note.force);
        }
        return signal;
    }

    pugi::xml_node score_;
    Synth synth_;
    engine::Random dice_;
    // Must stay ahead of `beats_`, whose initializer reads it.
    Pulse pulse_;
    int beats_;
};

double targetLoudnessOf(pugi::xml_node source, double fallback) {
    return numberOf(source, "loudness", fallback, kQuietestLoudness, kLoudestLoudness);
}

// The order matters: a loop's tail is folded onto its start before mastering, so that loudness and
// peaks are those of the final sound.
void finish(Track& track, double seconds, bool loops, double loudness) {
    for (Signal& signal : track) {
        filter(signal, Pass::High, {kRumble});
        cutTo(signal, framesIn(seconds), loops);
    }
    master(track, loudness);
}

}  // namespace

bool loops(pugi::xml_node source) {
    return source.attribute("loop").as_bool(std::string_view(source.name()) == "score");
}

Track renderScore(pugi::xml_node score, pugi::xml_node library) {
    Band band(score, library);
    Track dry(2);
    Signal hall;
    for (const pugi::xml_node part : score.children("part")) {
        const pugi::xml_node instrument = childNamed(library, "instrument", part.attribute("on").value());
        const Signal stem = band.play(part, instrument);
        // Maps a pan from -1 to 1 onto a quarter turn, so that the squares of the two gains add up
        // to 1: the centre gives each side 0.707.
        const double angle = (numberOf(part, "pan") + 1) * kTau / 8;
        mixInto(dry[0], stem, 0, std::cos(angle));
        mixInto(dry[1], stem, 0, std::sin(angle));
        mixInto(hall, stem, 0, gainOf(numberOf(instrument, "echo", kEchoLevel)));
    }
    // One hall rings for the sum of the parts, in which `echo` has set each instrument's share.
    Track mix = reverberate(hall, numberOf(score, "hall", kHallSeconds));
    for (std::size_t side = 0; side < mix.size(); ++side) mixInto(mix[side], dry[side], 0, 1);
    finish(mix, band.seconds(), loops(score), targetLoudnessOf(score, kMusicLoudness));
    return mix;
}

Track renderEffect(pugi::xml_node effect, pugi::xml_node library) {
    Track track{Synth(library).render(effect, kConcertPitch)};
    if (const pugi::xml_attribute hall = effect.attribute("hall")) {
        // The effect stays mono, so only the first channel of the echoes is used.
        const Track echoes = reverberate(track.front(), toNumber(hall.value()));
        mixInto(track.front(), echoes.front(), 0, gainOf(numberOf(effect, "echo", kEchoLevel)));
    }
    finish(track, numberOf(effect, "length"), loops(effect), targetLoudnessOf(effect, kEffectLoudness));
    return track;
}

}  // namespace bake::sound
