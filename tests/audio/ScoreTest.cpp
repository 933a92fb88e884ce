/*
 * Checks the notation parser by the events it returns, and the score renderer by the pitch and
 * length of its samples. Render wraps a phrase and a part in a small library, and keyAt reads the
 * pitch back out of the sound.
 */
#include <gmock/gmock.h>

#include <ranges>

#include "tests/audio/Listening.h"
#include "tools/bake/sound/Notation.h"
#include "tools/bake/sound/Score.h"

namespace {

using namespace bake::sound;
using testing::ElementsAre;

// Start and length are in beats and compared exactly, which suits halves and quarters. The event
// must hold this one symbol and no other.
auto isNote(double start, double length, const char* symbol) {
    return testing::AllOf(testing::Field(&Event::start, start), testing::Field(&Event::length, length),
                          testing::Field(&Event::symbols, ElementsAre(symbol)));
}

/// Two bars of four beats, each beat half a second long.
Signal render(const std::string& phrase, const std::string& part) {
    const std::string text = R"(<library>
        <instrument name="flute" program="74" technique="blown" echo="-90"/>
        <instrument name="pipe" sound="sine" echo="-90"/> <sound name="sine"><tone length="0.5"/></sound>
        <instrument name="drum" kit="drum"/> <sound name="drum.Dha"><play sound="drum.Dha"/></sound>
        <score tonic="A4" tempo="120" bars="2"><phrase name="a">)" +
                             phrase + "</phrase>" + part + "</score></library>";
    pugi::xml_document document;
    document.load_string(text.c_str());
    return renderScore(document.first_child().child("score"), document.first_child()).front();
}

/// The strongest key in the middle of a beat, in semitones above A4.
int keyAt(const Signal& signal, int beat) {
    const auto strength = [&](int key) {
        const auto middle = std::span(signal).subspan(framesIn(0.5 * beat + 0.15), framesIn(0.2));
        Signal heard(middle.begin(), middle.end());
        // The band is about a sixtieth of its centre wide, where a semitone is about a
        // seventeenth, so neighbouring keys stay apart.
        filter(heard, Pass::Band, {hertzOf(69 + key)}, 60);
        return levelOf(heard);
    };
    // Tries -6 to 8; a note outside that range would come back as some key within it.
    return std::ranges::max(std::views::iota(-6, 9), {}, strength);
}

TEST(Notation, SymbolsShareTheirBeatAndHoldsCrossBars) {
    // With two beats to a bar, S-RG splits beat 0 into quarters, the hyphen giving S two of them.
    // P, fills beat 1 and is held over the bar for half of beat 2, so it lasts 1.5.
    EXPECT_THAT(parseLine("S-RG P, | -. ~(R')S'!", Alphabet::Notes, 2).events,
                ElementsAre(isNote(0, 0.5, "S"), isNote(0.5, 0.25, "R"), isNote(0.75, 0.25, "G"),
                            isNote(1, 1.5, "P,"), isNote(3, 1, "S'")));
    EXPECT_THAT(parseLine("Dhin-TiRa", Alphabet::Strokes, 1).events,
                ElementsAre(isNote(0, 0.5, "Dhin"), isNote(0.5, 0.25, "Ti"), isNote(0.75, 0.25, "Ra")));
}

TEST(Notation, AFigurePicksFromTheChordOfTheMoment) {
    const Line chords = parseLine("[SGP] - | . [m,D,S]", Alphabet::Notes, 2);
    // Places past the chord go round an octave up: in [SGP] 3 is P and 5 is G'. The figure repeats
    // from beat 2, where the rest leaves nothing to pick.
    EXPECT_THAT(arpeggiate(chords, parseLine("1 35", Alphabet::Places, 2)).events,
                ElementsAre(isNote(0, 1, "S"), isNote(1, 0.5, "P"), isNote(1.5, 0.5, "G'"),
                            isNote(3, 0.5, "S"), isNote(3.5, 0.5, "D,'")));
}

TEST(Score, NotesAndSlidesSoundAtTheirPitchAndTime) {
    for (const std::string instrument : {"flute", "pipe"}) {
        const Signal signal = render("S ~G ~P (R)N,", "<part on='" + instrument + "'>. a</part>");
        EXPECT_EQ(signal.size(), framesIn(4));
        // The part rests for its first bar, so the phrase sounds on beats 4 to 7.
        EXPECT_THAT((std::array{keyAt(signal, 4), keyAt(signal, 5), keyAt(signal, 6), keyAt(signal, 7)}),
                    ElementsAre(0, 4, 7, -1))
            << instrument;
    }
}

TEST(Score, MistakesAreNamed) {
    const struct {
        const char *phrase, *part, *reason;
    } cases[] = {
        {"S R G", "<part on='pipe'>a</part>", "has 3 beats"},
        {"S R X P", "<part on='pipe'>a</part>", "\"X\""},
        {"S R G P", "<part on='pipe'>a*3</part>", "does not fill"},
        {"S R G P", "<part on='pipe'>b</part>", "no phrase \"b\""},
        {"S R G P", "<part on='kazoo'>a</part>", "no instrument \"kazoo\""},
        {"S R G P", "", "silent"},
        {"Dha . . .", "<part on='drum'>a</part>", "plays itself"},
    };
    for (const auto& [phrase, part, reason] : cases) {
        const auto bake = [phrase = phrase, part = part] { render(phrase, part); };
        // The message must contain the reason, so failing for another cause does not pass: a*3,
        // say, is three bars in a score of two.
        EXPECT_THAT(bake, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
}

}  // namespace
