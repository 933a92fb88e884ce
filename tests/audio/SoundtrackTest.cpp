#include <fmt/format.h>
#include <unistd.h>

#include "engine/audio/Decoder.h"
#include "tests/audio/Listening.h"
#include "tools/bake/core/Files.h"
#include "tools/bake/sound/Encoder.h"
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

Track decodedFrom(const std::filesystem::path& path, engine::Channels channels) {
    const engine::Samples samples = engine::Decoder(path, channels).readAll();
    Track track(static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i) track[i % track.size()].push_back(samples[i] / 32768.0f);
    return track;
}

Track decoded(const char* file, engine::Channels channels) {
    return decodedFrom(kAssets / file, channels);
}

/// A mono loop as it would be heard had the encoder taken it for a sound that starts and ends there.
Signal codedAsOneShot(const Signal& loop) {
    const std::filesystem::path path =
        std::filesystem::path(testing::TempDir()) / fmt::format("one-shot-{}.mp3", getpid());
    bake::writeFile(path, encode({loop}, Container::Mp3));
    const Signal heard = decodedFrom(path, engine::Channels::Mono).front();
    std::filesystem::remove(path);
    return heard;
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
    // The codec keeps nothing of a mono effect above 17 kHz, so a click at the join stands out there. How far
    // depends on the sound, so each loop is held against itself coded again as a one-shot, which clicks: a
    // loop coded so stands within 5 dB of that, one that the encoder heard go round 9 dB or more below it.
    // A loop that is silent at its join could not click however it was coded, so it fails here.
    constexpr double kAboveTheCodec = 17000;
    constexpr double kBelowAOneShot = 6.5;
    for (const char* file : kSteadyLoops) {
        SCOPED_TRACE(file);
        const Signal loop = decoded(file, engine::Channels::Mono).front();
        EXPECT_LT(seamAbove(loop, kAboveTheCodec),
                  seamAbove(codedAsOneShot(loop), kAboveTheCodec) - kBelowAOneShot);
    }
    // The typing keeps its keys away from its ends, so it joins without a click however it is coded.
    const Signal typing = decoded(kTyping, engine::Channels::Mono).front();
    const auto ends =
        std::array{std::span(typing).first(framesIn(0.01)), std::span(typing).last(framesIn(0.01))};
    for (const std::span<const float> end : ends) EXPECT_LT(levelOf(end), gainOf(-70));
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
