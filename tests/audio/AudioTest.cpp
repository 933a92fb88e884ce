/*
 * Plays short synthetic tones through the engine's audio and measures the samples that come out,
 * so loops, pauses, stops, volumes and bad files are judged by sound. The fixture encodes its
 * files into a folder of its own, and `ear` runs the engine over them in simulated frames. Calls
 * made between two hears fall in the same frame, so the hears between steps matter: fades and
 * endings need them to run. Error lines collect in `errors` for the tests of bad files.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <functional>

#include "engine/audio/Decoder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "tests/audio/Listening.h"
#include "tools/bake/core/Files.h"
#include "tools/bake/sound/Encoder.h"

namespace {

namespace fs = std::filesystem;
using namespace bake::sound;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A root mean square level 80 dB below full scale, as 20 * log10(1e-4) is -80.
constexpr double kSilent = 1e-4;
constexpr std::size_t kToneFrames = 30100;  // Whole cycles of the tone, but not whole frames of a codec.
constexpr std::size_t kToneCycle = 100;
constexpr std::size_t kPipeCycle = 25;

class AudioTest : public testing::Test {
protected:
    // The member initialisers below have run by now, so the sink and the ear exist before the
    // files do; the ear looks a file up when it is asked for.
    AudioTest() {
        Signal tone(kToneFrames);
        Signal pipe(kToneFrames);
        Signal swell(framesIn(3));
        for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.4 * std::sin(kTau * i / kToneCycle);
        for (std::size_t i = 0; i < pipe.size(); ++i) pipe[i] = 0.4 * std::sin(kTau * i / kPipeCycle);
        // Grows in a straight line, so the level tells how far playback has come: the height is
        // 0.2 halfway through. Multiplying before dividing keeps this in floating point, where i /
        // swell.size() alone would be cut to zero.
        for (std::size_t i = 0; i < swell.size(); ++i) swell[i] = tone[i % kToneCycle] * i / swell.size();
        write("tone.mp3", tone);
        write("tone.m4a", tone);
        write("pipe.mp3", pipe);
        write("swell.mp3", swell);
        write("hush.mp3", Signal(framesIn(1)));
        for (const char* file : {"round.mp3", "round.m4a"})
            bake::writeFile(folder / file, encode({tone, tone}, containerOf(file), /*loops=*/true));
    }
    ~AudioTest() override {
        engine::setLogSink(formerSink);
        fs::remove_all(folder);
    }

    void write(const std::string& file, const Signal& signal) {
        bake::writeFile(folder / file, encode({signal, signal}, containerOf(file)));
    }

    /// The level once a change of volume has had time to take hold.
    double settledLevel() {
        ear.hear(0.05);
        return levelOf(ear.hear(0.2));
    }

    const fs::path folder = fs::path(testing::TempDir()) / fmt::format("audio-test-{}", getpid());
    std::vector<std::string> errors;
    // setLogSink hands back the sink it replaces, kept for the destructor. This stands after
    // errors, which the new sink fills, and before ear, so errors logged while the engine starts
    // are caught too.
    engine::LogSink formerSink = engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    Listening ear{folder};
    engine::Audio& audio = ear.audio;
};

void expectUnbrokenTone(const Mix& mix) {
    const double level = levelOf(mix);
    // Silence would pass the comparison below, so a level is required first. A failed ASSERT
    // leaves this helper but not the test that called it.
    ASSERT_GT(level, 0.1);
    float jolt = 0;
    // Each sample is held against the one a cycle earlier, which a steady tone repeats; the start
    // is skipped to let fades pass. A join two samples out jolts by 0.126 of the tone's height,
    // over the limit of 0.15 * 0.707 = 0.106.
    for (std::size_t i = kToneFrames / 2; i < mix.size(); ++i)
        jolt = std::max(jolt, std::abs(mix[i] - mix[i - kToneCycle]));
    EXPECT_LT(jolt, 0.15 * level);
}

float loudestOf(std::span<const float> mix) {
    return std::ranges::max(mix, {}, [](float sample) { return std::abs(sample); });
}

/// The height of the tone that repeats every `cycle` samples, over `frames` of whole cycles from `start` on.
double toneIn(std::span<const float> mix, std::size_t cycle, std::size_t start, std::size_t frames) {
    // Correlating with a cosine and a sine finds the height whatever the phase, and over whole
    // cycles the other tone sums to nothing. A sine of height 0.4 over 900 samples brings across
    // to 0.4 * 900 / 2 = 180, and 2 * 180 / 900 is 0.4 again.
    double inPhase = 0;
    double across = 0;
    for (std::size_t i = start; i < start + frames; ++i) {
        inPhase += mix[i] * std::cos(kTau * i / cycle);
        across += mix[i] * std::sin(kTau * i / cycle);
    }
    return 2 * std::hypot(inPhase, across) / frames;
}

TEST_F(AudioTest, LoopsJoinWithoutTheEncodersPadding) {
    for (const char* file : {"tone.mp3", "tone.m4a"}) {
        SCOPED_TRACE(file);
        audio.playMusic(file);
        expectUnbrokenTone(ear.hear(3));
        audio.stopMusic();
        const engine::SoundId loop = audio.playEffect(file, true);
        expectUnbrokenTone(ear.hear(3));
        audio.stopEffect(loop);
    }
}

TEST_F(AudioTest, AnEncodedLoopIsHeardGoingRound) {
    // Above what either codec keeps, where only a seam leaves anything.
    constexpr double kAboveTheCodecs = 20000;
    const auto seamOf = [this](const std::string& file) {
        const engine::Samples samples = engine::Decoder(folder / file, engine::Channels::Mono).readAll();
        Mix heard(samples.size());
        std::ranges::transform(samples, heard.begin(), [](std::int16_t sample) { return sample / 32768.0f; });
        return seamAbove(heard, kAboveTheCodecs);
    };
    for (const char* container : {"mp3", "m4a"}) {
        SCOPED_TRACE(container);
        // The plain file has to show its seam, or the low figure for the looped one would prove
        // nothing.
        EXPECT_GT(seamOf(fmt::format("tone.{}", container)), 10);
        EXPECT_LT(seamOf(fmt::format("round.{}", container)), 4);
    }
}

TEST_F(AudioTest, MusicOutlastsSlowFramesAndRecoversFromAStall) {
    audio.playMusic("tone.mp3");
    expectUnbrokenTone(ear.hear(4, 0.8f));
    // A single update of five seconds. Its sound is not judged, but the tone must be unbroken
    // again in what follows.
    ear.hear(5, 5);
    expectUnbrokenTone(ear.hear(2));
}

TEST_F(AudioTest, VolumesReachWhatIsPlayingAndOutliveIt) {
    audio.playMusic("tone.mp3");
    const double full = settledLevel();
    audio.setMusicVolume(0.5);
    EXPECT_NEAR(settledLevel(), full / 2, 0.01);

    audio.playEffect("tone.mp3", true);
    audio.setMusicVolume(0);
    audio.setEffectsVolume(0);
    EXPECT_LT(settledLevel(), kSilent);
    // These start with both volumes at zero and are measured without time to settle: a new sound
    // must not begin loud and then turn down.
    audio.playMusic("tone.m4a");
    audio.playEffect("tone.m4a");
    EXPECT_LT(levelOf(ear.hear(0.2)), kSilent);
    audio.setEffectsVolume(1);
    EXPECT_GT(settledLevel(), 0.01);
}

TEST_F(AudioTest, APauseIsSilentAndEverythingGoesOnFromTheSamePlace) {
    const auto playOn = [](Listening& ear, bool pause) {
        ear.audio.playMusic("swell.mp3");
        ear.audio.playEffect("swell.mp3");
        ear.hear(1);
        if (pause) {
            ear.audio.pauseMusic();
            ear.audio.pauseAllEffects();
            // Four seconds outlast the three of the swell, so an effect that ran on unheard would
            // be over by the resume. The first hundredth of a second is left to the glide down.
            const Mix paused = ear.hear(4);
            EXPECT_LT(levelOf(std::span(paused).subspan(framesIn(0.01))), kSilent);
        }
        ear.audio.resumeMusic();
        ear.audio.resumeAllEffects();
        return levelOf(ear.hear(0.5));
    };
    Listening unpaused(folder);
    // Two engines go through the same steps, one without the pause. In the file, a tenth of a
    // second out of place shifts the level by about 0.283 * 0.1 / 3 = 0.009.
    EXPECT_NEAR(playOn(ear, true), playOn(unpaused, false), 0.002);
}

TEST_F(AudioTest, APauseAndItsResumeGlideAsAStopDoes) {
    const struct {
        const char* what;
        std::function<void()> start;
    } sounds[] = {
        {"music", [this] { audio.playMusic("tone.mp3"); }},
        {"an effect", [this] { audio.playEffect("tone.m4a"); }},
        {"a loop", [this] { audio.playEffect("tone.m4a", true); }},
        {"a track giving way",
         [this] {
             // hush.mp3 makes no sound, so what is heard is the old track on its way out, paused
             // in the middle of its fade.
             audio.playMusic("tone.mp3");
             ear.hear(0.2);
             audio.playMusic("hush.mp3");
         }},
    };
    const auto pause = [this] {
        audio.pauseMusic();
        audio.pauseAllEffects();
    };
    const auto resume = [this] {
        audio.resumeMusic();
        audio.resumeAllEffects();
    };
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {{"paused", pause}, {"resumed", resume}};
    for (const auto& [what, start] : sounds) {
        // Each at another point of the wave: cut dead, the tone would jump by up to its height.
        for (int frames = 0; frames < 4; ++frames) {
            SCOPED_TRACE(fmt::format("{}, {} frames later", what, frames));
            start();
            ear.hear(0.1 + frames / 60.0);
            Mix heard = ear.hear(0.05);
            // In the file the tone's steepest step is about 0.4 * 2 * pi / 100 = 0.025, while a
            // cut at its peak would step 0.4, sixteen times as much. The assertion makes sure that
            // there is a sound to cut.
            const float ownStep = largestStep(heard);
            ASSERT_GT(ownStep, 0.01);
            for (const auto& [name, change] : changes) {
                SCOPED_TRACE(name);
                change();
                // Keeps the last sample, so the step across the change itself is measured and not
                // just those after it.
                heard.erase(heard.begin(), heard.end() - 1);
                std::ranges::copy(ear.hear(0.1), std::back_inserter(heard));
                EXPECT_LT(largestStep(heard), 1.2 * ownStep);
            }
            audio.stopMusic();
            audio.stopAllEffects();
            ear.hear(1);
        }
    }

    // What is set while paused is what is heard on resuming.
    audio.playMusic("tone.mp3");
    audio.playEffect("tone.m4a", true);
    pause();
    audio.setMusicVolume(0);
    audio.setEffectsVolume(0);
    resume();
    EXPECT_LT(settledLevel(), kSilent);
}

TEST_F(AudioTest, AnIdStopsOnlyItsOwnSound) {
    const engine::SoundId stale = audio.playEffect("tone.mp3");
    ear.hear(1);
    const engine::SoundId loop = audio.playEffect("tone.m4a", true);
    // 0 is what playEffect returns for a sound it could not play, so stopping it must leave the
    // loop alone.
    audio.stopEffect(0);
    audio.stopEffect(stale);
    EXPECT_GT(settledLevel(), 0.1);
    audio.stopEffect(loop);
    EXPECT_LT(settledLevel(), kSilent);
    EXPECT_THAT(audio.takePlayedEffects(), ElementsAre("tone.mp3", "tone.m4a"));
}

TEST_F(AudioTest, ASoundCutShortFadesOutInAFewMilliseconds) {
    const struct {
        const char* how;
        bool loops;
        std::function<void(engine::SoundId)> cut;
    } cuts[] = {
        {"stopped", true, [this](engine::SoundId id) { audio.stopEffect(id); }},
        {"all stopped", true, [this](engine::SoundId) { audio.stopAllEffects(); }},
        {"crowded out", false,
         [this](engine::SoundId) {
             // Each in a place of its own, or they would be one sound.
             for (int i = 0; i < 32; ++i) audio.playEffect("hush.mp3", false, 1, i / 32.0f);
         }},
    };
    for (const auto& [how, loops, cut] : cuts) {
        // Each at another point of the wave: cut dead, the tone would jump by up to its height.
        for (int frames = 0; frames < 4; ++frames) {
            SCOPED_TRACE(fmt::format("{}, {} frames later", how, frames));
            const engine::SoundId id = audio.playEffect("tone.m4a", loops);
            // Short enough that the one-shot of the last case still sounds when it is crowded out.
            ear.hear(0.2 + frames / 60.0);
            Mix heard = ear.hear(0.05);
            const float ownStep = largestStep(heard);
            cut(id);
            EXPECT_THAT(audio.loopingEffects(), IsEmpty());
            heard.erase(heard.begin(), heard.end() - 1);
            std::ranges::copy(ear.hear(0.1), std::back_inserter(heard));
            EXPECT_LT(largestStep(heard), 1.2 * ownStep);
            EXPECT_LT(levelOf(std::span(heard).subspan(framesIn(0.01))), kSilent);
            audio.stopAllEffects();
        }
    }
}

TEST_F(AudioTest, AnEffectAskedForTwiceInOneFrameSoundsOnce) {
    // Ten whole cycles of the tone a frame, so that a copy one frame late doubles it.
    constexpr float kFrame = 1000.0f / engine::Audio::kSampleRate;
    audio.playEffect("tone.mp3");
    const float once = loudestOf(ear.hear(0.5, kFrame));
    ear.hear(1, kFrame);

    const engine::SoundId first = audio.playEffect("tone.mp3");
    EXPECT_EQ(audio.playEffect("tone.mp3"), first);
    EXPECT_NEAR(loudestOf(ear.hear(0.5, kFrame)), once, 0.02);
    ear.hear(1, kFrame);

    // Either id stops the one sound.
    audio.playEffect("tone.mp3", true);
    audio.stopEffect(audio.playEffect("tone.mp3", true));
    EXPECT_THAT(audio.loopingEffects(), IsEmpty());
    const Mix fading = ear.hear(0.2, kFrame);
    EXPECT_LT(levelOf(std::span(fading).subspan(framesIn(0.01))), kSilent);

    audio.playEffect("tone.mp3");
    // One update passes, so the next call belongs to a later frame and starts a sound of its own
    // instead of joining the first.
    ear.hear(kFrame, kFrame);
    audio.playEffect("tone.mp3");
    EXPECT_NEAR(loudestOf(ear.hear(0.5, kFrame)), 2 * once, 0.04);
}

TEST_F(AudioTest, AMusicChangeFadesTheOldTrackOutAndStartsTheNewOneAtOnce) {
    // Whole cycles of both tones, a fiftieth of a second.
    constexpr std::size_t kWindow = 900;
    const auto heardOver = [](const Mix& mix, std::size_t cycle, double seconds) {
        return toneIn(mix, cycle, framesIn(seconds) / kWindow * kWindow, kWindow);
    };
    const struct {
        const char* how;
        std::function<void()> change;
        bool newTrack;
    } changes[] = {
        {"stopped and replaced", [this] { audio.stopMusic(), audio.playMusic("pipe.mp3"); }, true},
        {"replaced", [this] { audio.playMusic("pipe.mp3"); }, true},
        {"stopped", [this] { audio.stopMusic(); }, false},
    };
    for (const auto& [how, change, newTrack] : changes) {
        SCOPED_TRACE(how);
        audio.playMusic("tone.mp3");
        const double old = heardOver(ear.hear(1), kToneCycle, 0.5);
        change();
        EXPECT_EQ(audio.currentMusic(), newTrack ? "pipe.mp3" : "");
        const Mix heard = ear.hear(1);
        // The first window must keep most of the old height, which a dead cut would not; 0.3
        // seconds in, less than a hundredth may be left.
        EXPECT_GT(heardOver(heard, kToneCycle, 0), 0.6 * old);
        EXPECT_LT(heardOver(heard, kToneCycle, 0.3), 0.01 * old);
        if (newTrack) {
            // toneIn hears the pipe apart from the fading tone, so the new track's first window
            // can be held against a later one: it must start at its height, without fading in.
            EXPECT_NEAR(heardOver(heard, kPipeCycle, 0), heardOver(heard, kPipeCycle, 0.8), 0.1 * old);
        }
        audio.stopMusic();
        ear.hear(1);
    }
}

TEST_F(AudioTest, AFloodOfEffectsSparesTheLoopAndRunsOutUnheard) {
    const engine::SoundId loop = audio.playEffect("tone.m4a", true);
    for (int i = 0; i < 1000; ++i) audio.playEffect("tone.mp3");
    EXPECT_THAT(audio.loopingEffects(), ElementsAre("tone.m4a"));
    audio.stopEffect(loop);
    // A second passes with no listener on, longer than tone.mp3 lasts, so the effects are over
    // before the next mix is heard.
    audio.update(1);
    EXPECT_LT(levelOf(ear.hear(0.2)), kSilent);
}

/// Its frames are all there, as its index says, but what they hold is noise to the decoder.
std::string garbled(std::string m4a) {
    // A box's name follows its four-byte size, so the noise starts after the name mdat and stops
    // before the size of moov. This needs mdat to come before moov.
    const std::size_t start = m4a.find("mdat") + 4;
    const std::size_t end = m4a.find("moov") - 4;
    engine::Random random(1);
    for (std::size_t i = start; i < end; ++i) m4a[i] = static_cast<char>(random.next());
    return m4a;
}

TEST_F(AudioTest, ABadFileIsNamedOnceAndPlaysAsSilence) {
    bake::writeFile(folder / "empty.mp3", "");
    bake::writeFile(folder / "text.mp3", std::string(5000, 'x'));
    bake::writeFile(folder / "cut.m4a", bake::readFile(folder / "tone.m4a").substr(0, 900));
    bake::writeFile(folder / "garbled.m4a", garbled(bake::readFile(folder / "tone.m4a")));
    for (const char* file : {"missing.mp3", "empty.mp3", "text.mp3", "cut.m4a", "garbled.m4a"}) {
        audio.playMusic("tone.mp3");
        audio.playMusic(file);
        EXPECT_EQ(audio.playEffect(file, true), 0u);
        ear.hear(0.3);  // The track that it replaced fades out.
        EXPECT_LT(settledLevel(), kSilent);
        // One line for the file, although it was asked for as music and as an effect. The exchange
        // empties errors for the next file.
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr(file)));
    }
}

TEST_F(AudioTest, AnEffectThatFailsAfterItOpensStaysSilentAndUnlisted) {
    bake::writeFile(folder / "garbled.m4a", garbled(bake::readFile(folder / "tone.m4a")));
    // Held whole, an effect this long would take a great deal of memory and time.
    Signal tone(framesIn(31));
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.4 * std::sin(kTau * i / kToneCycle);
    write("long.mp3", tone);
    for (const char* file : {"garbled.m4a", "long.mp3"}) {
        SCOPED_TRACE(file);
        // Each try must answer 0, yet the check on errors below allows one line for the three
        // together.
        for (int play = 0; play < 3; ++play) EXPECT_EQ(audio.playEffect(file, true), 0u);
        EXPECT_THAT(audio.loopingEffects(), IsEmpty());
        EXPECT_LT(settledLevel(), kSilent);
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr(file)));
    }
}

TEST_F(AudioTest, WorksWhetherOrNotThereIsADevice) {
    engine::Audio speakers(
        engine::AudioOutput::Device,
        [this](const std::string& file, const engine::FileLimit&) { return folder / file; });
    // Keeps the test quiet on a machine with a device. On one without, the lack must not be logged
    // as an error.
    speakers.setEffectsVolume(0);
    speakers.playEffect("tone.mp3", true);
    speakers.update(0.1f);
    EXPECT_THAT(speakers.loopingEffects(), ElementsAre("tone.mp3"));
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
