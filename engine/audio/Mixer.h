#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <span>

#include "engine/audio/Audio.h"
#include "engine/audio/Decoder.h"
#include "engine/platform/Handle.h"
#include "engine/platform/Owned.h"

namespace engine {

/// An OpenAL device and its context. Where no real device opens, a loopback one stands in.
class Mixer {
public:
    /// A change of gain glides over the next stretch that is mixed: this long here, a device period on a
    /// device. So a sound silenced at once fades out over it, without a click.
    static constexpr std::size_t kGlideFrames = 256;
    /// Those frames in stereo, two samples each.
    static constexpr std::size_t kGlideSamples = 2 * kGlideFrames;

    explicit Mixer(AudioOutput output);

    void makeCurrent() const;
    [[nodiscard]] bool isLoopback() const { return loopback_; }
    /// Loopback only: mixes the next stretch of interleaved stereo.
    void render(std::span<float> stereo);
    /// A sleeping device uses no processor time.
    void setAsleep(bool asleep);
    /// A device mixes on its own: returns once it has mixed a whole period begun after the call, so that what
    /// was changed before has been heard. At once on a loopback one, which mixes only in `render`.
    void awaitMix() const;

private:
    static void destroyContext(ALCcontext* context);

    void openDevice();
    void openLoopback();
    /// Nanoseconds of sound mixed, or 0 where the device does not tell.
    [[nodiscard]] std::int64_t clock() const;

    Owned<ALCdevice, alcCloseDevice> device_;
    Owned<ALCcontext, destroyContext> context_;
    bool loopback_ = false;
    bool asleep_ = false;
};

// Buffers and sources belong to the mixer that is current when they are made.

class SoundBuffer : public Handle {
public:
    SoundBuffer() : Handle(alGenBuffers, alDeleteBuffers) {}

    void fill(const Samples& samples, Channels channels);
    [[nodiscard]] float seconds() const { return seconds_; }
    [[nodiscard]] Channels channels() const { return channels_; }

private:
    float seconds_ = 0;
    Channels channels_ = Channels::Mono;
};

class SoundSource : public Handle {
public:
    SoundSource() : Handle(alGenSources, alDeleteSources) {}

    void play() { alSourcePlay(name()); }
    void pause() { alSourcePause(name()); }
    void setGain(float gain) { alSourcef(name(), AL_GAIN, gain); }
    void setPan(float pan);
    [[nodiscard]] bool isPlaying() const { return get(AL_SOURCE_STATE) == AL_PLAYING; }
    [[nodiscard]] bool isPaused() const { return get(AL_SOURCE_STATE) == AL_PAUSED; }
    [[nodiscard]] ALint get(ALenum property) const;
};

}  // namespace engine
