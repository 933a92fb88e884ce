#include "engine/audio/Audio.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/audio/MusicStream.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr std::size_t kMaxVoices = 32;
/// Those that sound, and those still fading out.
constexpr std::size_t kMaxSources = 2 * kMaxVoices;
constexpr std::size_t kRememberedEffects = 256;
/// An effect is held whole, and the game's longest lasts a few seconds.
constexpr double kLongestEffectSeconds = 30;
/// Long enough for a device to mix the fall to silence, which lasts one of its periods.
constexpr float kSilencingSeconds = 0.1f;
/// A track that gives way fades out over this: long enough not to cut a note off, short enough not to blur
/// into the next.
constexpr float kMusicFadeSeconds = 0.25f;

struct Voice {
    SoundId id = 0;
    std::string file;
    bool loops = false;
    float pitch = 1;
    float pan = 0;
    float gain = 1;
    float secondsLeft = 0;
    bool paused = false;
    /// Silenced, and kept until the mixer has faded it out.
    bool stopping = false;
    /// Started since the mixer last ran.
    bool fresh = true;
    SoundSource source;

    [[nodiscard]] bool isTwinOf(const std::string& otherFile, bool otherLoops, float otherPitch,
                                float otherPan, float otherGain) const {
        return fresh && !stopping && file == otherFile && loops == otherLoops && pitch == otherPitch &&
               pan == otherPan && gain == otherGain;
    }
};

/// A track that has given way, fading out while the next one plays.
struct EndingTrack {
    std::string file;
    std::unique_ptr<MusicStream> stream;
    float secondsLeft = kMusicFadeSeconds;
};

}  // namespace

struct Audio::State {
    Mixer mixer;
    Locator locate;
    MixListener listener;
    double framesOwed = 0;

    std::set<std::string> badFiles;
    std::map<std::string, SoundBuffer> effects;
    std::vector<Voice> voices;
    std::vector<std::string> played;
    SoundId lastId = 0;
    float effectsVolume = 1;

    std::unique_ptr<MusicStream> music;
    std::string musicFile;
    float musicVolume = 1;
    std::vector<EndingTrack> endingMusic;
    /// Paused sounds are to stand still once the loopback's next mix has glided them to silence.
    bool holdPending = false;

    /// Runs `work` unless the file is known to be bad, and reports the file if it throws.
    template <typename Work>
    bool attempt(const std::string& file, Work work) {
        if (badFiles.contains(file)) return false;
        try {
            work();
            return true;
        } catch (const std::runtime_error& error) {
            badFiles.insert(file);
            logError("cannot play the sound {}: {}", file, error.what());
            return false;
        }
    }

    [[nodiscard]] std::filesystem::path pathOf(const std::string& file, const FileLimit& limit) const {
        std::filesystem::path path = locate(file, limit);
        if (path.empty()) throw std::runtime_error("no such file");
        return path;
    }

    bool loadEffect(const std::string& file) {
        return effects.contains(file) || attempt(file, [&] {
                   // Decoded before it is kept, so that an effect which fails halfway leaves nothing behind.
                   Decoder decoder(pathOf(file, kEffectLimit));
                   const Samples samples = decoder.readAll(kLongestEffectSeconds);
                   effects[file].fill(samples, decoder.channels());
               });
    }

    void remember(const std::string& file) {
        if (played.size() == kRememberedEffects) played.erase(played.begin());
        played.push_back(file);
    }

    /// The oldest effect gives way; a loop only if there is nothing else. One that is fading out is
    /// dropped only when there are very many.
    void makeRoomForVoice() {
        if (std::cmp_greater_equal(std::ranges::count(voices, false, &Voice::stopping), kMaxVoices)) {
            silence(*std::ranges::min_element(
                voices, {}, [](const Voice& voice) { return std::pair(voice.stopping, voice.loops); }));
        }
        if (voices.size() >= kMaxSources) voices.erase(std::ranges::find(voices, true, &Voice::stopping));
    }

    void applyVolume(Voice& voice) const { voice.source.setGain(voice.gain * effectsVolume); }

    /// Cut dead, a sound clicks: it glides to silence and is freed once the mixer has heard it fall.
    void silence(Voice& voice) {
        voice.stopping = true;
        voice.source.setGain(0);
        // The next mix here fades it out; a device may take a little longer to get to it.
        voice.secondsLeft = mixer.isLoopback() ? 0 : kSilencingSeconds;
    }

    template <typename Chosen>
    void stopVoices(Chosen chosen) {
        // A paused sound that stands still is not heard, so it can go at once.
        std::erase_if(voices, [&](const Voice& voice) {
            return voice.paused && !voice.source.isPlaying() && chosen(voice);
        });
        for (Voice& voice : voices) {
            if (!voice.stopping && chosen(voice)) silence(voice);
        }
    }

    void freeFinishedVoices(float dt) {
        const bool mixing = !mixer.isLoopback() || listener;
        for (Voice& voice : voices) voice.secondsLeft -= voice.paused ? 0 : dt;
        std::erase_if(voices, [&](const Voice& voice) {
            if (voice.paused) return false;
            if (voice.stopping) return voice.secondsLeft <= 0;
            if (voice.loops) return false;
            return mixing ? !voice.source.isPlaying() : voice.secondsLeft <= 0;
        });
    }

    /// The track that played fades out while the next one starts.
    void endMusic() {
        if (music) endingMusic.push_back({musicFile, std::move(music)});
        musicFile.clear();
    }

    void fadeEndingMusic(float dt) {
        std::erase_if(endingMusic, [&](EndingTrack& track) {
            track.secondsLeft -= dt;
            track.stream->setVolume(musicVolume * std::max(track.secondsLeft, 0.0f) / kMusicFadeSeconds);
            return track.secondsLeft <= -kSilencingSeconds ||
                   !attempt(track.file, [&] { track.stream->feed(); });
        });
    }

    void mixForListener(float dt) {
        framesOwed += static_cast<double>(dt) * kSampleRate;
        const double frames = std::round(framesOwed);
        framesOwed -= frames;
        std::vector<float> stereo(2 * static_cast<std::size_t>(frames));
        // Paused sounds stand still as soon as they have fallen silent, and so lose no more than the glide.
        const std::size_t glide = std::min(stereo.size(), Mixer::kGlideSamples);
        mixer.render(std::span(stereo).first(glide));
        if (holdPending && glide > 0) holdPaused();
        mixer.render(std::span(stereo).subspan(glide));
        listener(stereo);
    }

    void pauseMusic() {
        const bool sounded = musicSounds();
        if (music) music->setPaused(true);
        // A track that was fading out falls silent with the rest, and would not be missed afterwards.
        for (EndingTrack& track : endingMusic) {
            track.secondsLeft = 0;
            track.stream->setVolume(0);
        }
        holdOnceHeard(sounded);
    }

    /// Cut dead, a paused sound clicks as a stopped one would: it glides to silence first, and stands still
    /// once the mixer has heard it fall. A device mixes on its own and is waited for; a loopback one mixes
    /// in `update`, which holds them once it has mixed the glide.
    void holdOnceHeard(bool anythingSounded) {
        holdPending = mixer.isLoopback();
        if (holdPending) return;
        if (anythingSounded) mixer.awaitMix();
        holdPaused();
    }

    void holdPaused() {
        holdPending = false;
        for (Voice& voice : voices) {
            if (voice.paused && voice.source.isPlaying()) voice.source.pause();
        }
        if (music) music->hold();
        std::erase_if(endingMusic, [](const EndingTrack& track) { return track.secondsLeft <= 0; });
        settleDevice();
    }

    /// Lets the device rest while everything is paused, as it is behind a minimised window.
    void settleDevice() { mixer.setAsleep(!musicSounds() && std::ranges::all_of(voices, &Voice::paused)); }

    [[nodiscard]] bool musicSounds() const { return (music && !music->isPaused()) || !endingMusic.empty(); }
};

Audio::Audio(AudioOutput output, Locator locate) : state_(new State{Mixer(output), std::move(locate)}) {}

Audio::~Audio() {
    use();
}

Audio::State& Audio::use() {
    state_->mixer.makeCurrent();
    return *state_;
}

SoundId Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    State& state = use();
    state.remember(file);
    if (!state.loadEffect(file)) return 0;
    const SoundBuffer& buffer = state.effects.at(file);
    // Started again in the same frame, a sound would only be louder: both callers share the one.
    const auto twin = std::ranges::find_if(
        state.voices, [&](const Voice& voice) { return voice.isTwinOf(file, loop, pitch, pan, gain); });
    if (twin != state.voices.end()) return twin->id;

    state.makeRoomForVoice();
    Voice& voice = state.voices.emplace_back(
        Voice{++state.lastId, file, loop, pitch, pan, gain, buffer.seconds() / pitch});
    alSourcei(voice.source.name(), AL_BUFFER, static_cast<ALint>(buffer.name()));
    alSourcei(voice.source.name(), AL_LOOPING, loop);
    // A stereo effect goes to the speakers as it was mixed, at its own loudness, as the music does.
    alSourcei(voice.source.name(), AL_DIRECT_CHANNELS_SOFT, buffer.channels() == Channels::Stereo);
    alSourcef(voice.source.name(), AL_PITCH, pitch);
    voice.source.setPan(pan);
    state.applyVolume(voice);
    voice.source.play();
    state.settleDevice();
    return voice.id;
}

void Audio::stopEffect(SoundId id) {
    use().stopVoices([id](const Voice& voice) { return voice.id == id; });
}

void Audio::stopAllEffects() {
    use().stopVoices([](const Voice&) { return true; });
}

void Audio::pauseAllEffects() {
    State& state = use();
    state.freeFinishedVoices(0);
    bool anythingSounded = false;
    for (Voice& voice : state.voices) {
        anythingSounded |= !voice.paused;
        voice.paused = true;
        voice.source.setGain(0);
    }
    state.holdOnceHeard(anythingSounded);
}

void Audio::resumeAllEffects() {
    State& state = use();
    for (Voice& voice : state.voices) {
        if (!std::exchange(voice.paused, false)) continue;
        // It goes on from where it stood, and the mixer glides it back up from silence.
        if (!voice.stopping) state.applyVolume(voice);
        if (voice.source.isPaused()) voice.source.play();
    }
    state.settleDevice();
}

void Audio::setEffectsVolume(float volume) {
    use().effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    for (Voice& voice : state_->voices) {
        if (!voice.stopping && !voice.paused) state_->applyVolume(voice);
    }
}

float Audio::effectsVolume() const {
    return state_->effectsVolume;
}

void Audio::playMusic(const std::string& file) {
    State& state = use();
    state.endMusic();
    state.musicFile = file;
    state.attempt(file, [&] {
        state.music = std::make_unique<MusicStream>(state.pathOf(file, kMusicLimit), state.musicVolume);
    });
    state.settleDevice();
}

void Audio::stopMusic() {
    use().endMusic();
}

void Audio::pauseMusic() {
    use().pauseMusic();
}

void Audio::resumeMusic() {
    State& state = use();
    if (state.music) state.music->setPaused(false);
    state.settleDevice();
}

void Audio::setMusicVolume(float volume) {
    use().musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (state_->music) state_->music->setVolume(state_->musicVolume);
}

float Audio::musicVolume() const {
    return state_->musicVolume;
}

void Audio::update(float dt) {
    State& state = use();
    if (state.listener && state.mixer.isLoopback()) state.mixForListener(dt);
    if (state.music && !state.attempt(state.musicFile, [&] { state.music->feed(); })) state.music.reset();
    state.fadeEndingMusic(dt);
    state.freeFinishedVoices(dt);
    for (Voice& voice : state.voices) voice.fresh = false;
}

std::string Audio::currentMusic() const {
    return state_->musicFile;
}

std::vector<std::string> Audio::loopingEffects() const {
    std::vector<std::string> files;
    for (const Voice& voice : state_->voices) {
        if (voice.loops && !voice.stopping) files.push_back(voice.file);
    }
    return files;
}

std::vector<std::string> Audio::takePlayedEffects() {
    return std::exchange(state_->played, {});
}

void Audio::setMixListener(MixListener listener) {
    state_->listener = std::move(listener);
}

}  // namespace engine
