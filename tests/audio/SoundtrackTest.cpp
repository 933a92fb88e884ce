#include "engine/audio/Decoder.h"
#include "tests/audio/Listening.h"
#include "tools/bake/sound/Mixing.h"

namespace {

using namespace bake::sound;

const std::filesystem::path kAssets = VIVAH_BAKED_ASSETS;

constexpr const char* kMusic[] = {
    "Phone cllas.mp3", "Spa-makeup-dressup.mp3",     "Reception.mp3", "Mehandi.mp3",
    "Haldii.mp3",      "Mandap-Card-decoration.m4a", "wedding.m4a",   "Engagement.mp3",
    "Sangeet.mp3"};
constexpr const char* kSteadyLoops[] = {"p1_p2_p4_shower.mp3", "soap_mask.mp3",     "p1_bubble on face.mp3",
                                        "applying_mask.mp3",   "p3_steam face.mp3", "Fan.mp3"};
constexpr const char* kTyping = "KeyboardType.mp3";
constexpr const char* kOneShots[] = {"tap.mp3",         "click.mp3",
                                     "title.mp3",       "object_tap_sparkle.mp3",
                                     "plucker.mp3",     "p4_pimle.mp3",
                                     "cucumber.mp3",    "effect_crunch.mp3",
                                     "effect_clap.mp3", "sounds_heroboyashamed.mp3"};

Track decoded(const char* file, engine::Channels channels) {
    const engine::Samples samples = engine::Decoder(kAssets / file, channels).readAll();
    Track track(static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i) track[i % track.size()].push_back(samples[i] / 32768.0f);
    return track;
}

void expectHeadroom(const Track& track) {
    for (const Signal& signal : track) {
        const auto [low, high] = std::ranges::minmax(signal);
        EXPECT_LT(std::max(-low, high), gainOf(-1));
    }
}

/// No gap, and no step steeper than the sound's own, where the end meets the start.
void expectNoSeam(const Signal& loop) {
    const auto reach = static_cast<std::ptrdiff_t>(framesIn(0.03));
    Signal join(loop.end() - reach, loop.end());
    join.insert(join.end(), loop.begin(), loop.begin() + reach);
    EXPECT_GT(softestOf(join, framesIn(0.004)), gainOf(-26) * levelOf(loop));

    Signal steps(join.size());
    std::adjacent_difference(join.begin(), join.end(), steps.begin());
    EXPECT_LT(std::abs(steps[reach]), 4 * levelOf(std::span(steps).subspan(1)));
}

/// In decibels, the level of the octave around `hertz` against that of the octave around `reference`.
double octaveAgainst(const Signal& signal, double hertz, double reference) {
    const auto octave = [&](double centre) {
        Signal band = signal;
        for (int pass = 0; pass < 2; ++pass) filter(band, Pass::Band, {centre}, std::numbers::sqrt2);
        return levelOf(band);
    };
    return 20 * std::log10(octave(hertz) / octave(reference));
}

TEST(Soundtrack, TracksAreEquallyLoudAndLoopCleanly) {
    for (const char* file : kMusic) {
        SCOPED_TRACE(file);
        const Track track = decoded(file, engine::Channels::Stereo);
        EXPECT_NEAR(secondsIn(track.front().size()), 45, 15);
        EXPECT_NEAR(loudnessOf(track), -18, 1);
        expectHeadroom(track);
        for (const Signal& side : track) expectNoSeam(side);
        // Flutes breathe and strings ring on above the sound bank's recordings.
        for (const Signal& side : track) EXPECT_GT(octaveAgainst(side, 8000, 500), -24);
    }
}

TEST(Soundtrack, EffectsCarryOverTheMusicAndSteadyOnesLoopCleanly) {
    constexpr double kMusicAtHalfVolume = -24;
    const auto expectCarries = [](const char* file, bool loops) {
        SCOPED_TRACE(file);
        const Track track = decoded(file, engine::Channels::Mono);
        EXPECT_GT(loudnessOf(track), kMusicAtHalfVolume - 1);
        expectHeadroom(track);
        if (loops) expectNoSeam(track.front());
    };
    for (const char* file : kSteadyLoops) expectCarries(file, true);
    for (const char* file : kOneShots) expectCarries(file, false);
    expectCarries(kTyping, false);
}

TEST(Soundtrack, LoopingEffectsJoinWithoutAClick) {
    // The codec keeps nothing of a mono effect above 17 kHz. A loop coded as a one-shot stands out there by
    // up to 40 dB; going round, by what two codings of the same noise differ.
    constexpr double kAboveTheCodec = 17000;
    constexpr double kLargestSeam = 30;
    for (const char* file : kSteadyLoops) {
        EXPECT_LT(seamAbove(decoded(file, engine::Channels::Mono).front(), kAboveTheCodec), kLargestSeam)
            << file;
    }
    EXPECT_LT(seamAbove(decoded(kTyping, engine::Channels::Mono).front(), kAboveTheCodec), kLargestSeam);
}

/// Seconds until the sound first comes within 40 dB of its peak.
double startOf(const Signal& signal) {
    const auto loudness = [](float sample) { return std::abs(sample); };
    const float peak = loudness(std::ranges::max(signal, {}, loudness));
    return secondsIn(
        std::ranges::find_if(signal, [&](float sample) { return loudness(sample) > peak / 100; }) -
        signal.begin());
}

TEST(Soundtrack, OneShotsStartOnTheirCue) {
    for (const char* file : kOneShots)
        EXPECT_LT(startOf(decoded(file, engine::Channels::Mono).front()), 0.005) << file;
}

TEST(Soundtrack, TapsAndTicksAreShortAndBright) {
    for (const char* file : {"tap.mp3", "click.mp3", "plucker.mp3", "p4_pimle.mp3"}) {
        const Signal sound = decoded(file, engine::Channels::Mono).front();
        EXPECT_LT(secondsIn(sound.size()), 0.3) << file;
        EXPECT_GT(shareAbove(sound, 2000), -12) << file;
    }
    EXPECT_LT(secondsIn(decoded("tap.mp3", engine::Channels::Mono).front().size()), 0.2);
}

TEST(Soundtrack, StereoEffectsAreHeardAsTheyWereMixed) {
    for (const char* file : {"title.mp3", "object_tap_sparkle.mp3"}) {
        SCOPED_TRACE(file);
        const engine::Decoder asMixed(kAssets / file);
        EXPECT_EQ(asMixed.channels(), engine::Channels::Stereo);
        Listening ear(kAssets);
        ear.audio.playEffect(file);
        const Track heard = ear.hearBoth(3);
        const Track mixed = decoded(file, engine::Channels::Stereo);
        EXPECT_NEAR(loudnessOf(heard), loudnessOf(mixed), 0.2);
        for (int side = 0; side < 2; ++side)
            EXPECT_NEAR(loudnessOf({heard[side]}), loudnessOf({mixed[side]}), 0.2);
    }
    EXPECT_EQ(engine::Decoder(kAssets / "tap.mp3").channels(), engine::Channels::Mono);
}

TEST(Soundtrack, TheTapIsHeardAtOnce) {
    Listening ear(kAssets);
    ear.audio.playEffect("tap.mp3");
    EXPECT_GT(levelOf(ear.hear(0.01, 0.01f)), 0.05);
}

}  // namespace
