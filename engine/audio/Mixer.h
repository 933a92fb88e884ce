#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <span>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/Decoder.h"

namespace engine {

/// An OpenAL device and its context. Where no real device opens, a loopback one stands in.
class Mixer {
public:
    explicit Mixer(AudioOutput output);

    void makeCurrent() const;
    [[nodiscard]] bool isLoopback() const { return loopback_; }
    /// Loopback only: mixes the next stretch of interleaved stereo.
    void render(std::span<float> stereo);
    /// A sleeping device uses no processor time.
    void setAsleep(bool asleep);

private:
    struct Closer {
        void operator()(ALCdevice* device) const;
        void operator()(ALCcontext* context) const;
    };

    void openDevice();
    void openLoopback();

    std::unique_ptr<ALCdevice, Closer> device_;
    std::unique_ptr<ALCcontext, Closer> context_;
    bool loopback_ = false;
    bool asleep_ = false;
};

/// Owns one object of the current mixer.
template <auto create, auto destroy>
class MixerObject {
public:
    MixerObject() { create(1, &name_); }
    MixerObject(MixerObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    MixerObject& operator=(MixerObject&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~MixerObject() {
        if (name_ != 0) destroy(1, &name_);
    }

    [[nodiscard]] ALuint name() const { return name_; }

private:
    ALuint name_ = 0;
};

class SoundBuffer : public MixerObject<alGenBuffers, alDeleteBuffers> {
public:
    void fill(const Samples& samples, Channels channels);
    [[nodiscard]] float seconds() const { return seconds_; }

private:
    float seconds_ = 0;
};

class SoundSource : public MixerObject<alGenSources, alDeleteSources> {
public:
    void play() { alSourcePlay(name()); }
    void pause() { alSourcePause(name()); }
    void setGain(float gain) { alSourcef(name(), AL_GAIN, gain); }
    void setPan(float pan);
    [[nodiscard]] bool isPlaying() const { return get(AL_SOURCE_STATE) == AL_PLAYING; }
    [[nodiscard]] ALint get(ALenum property) const;
};

}  // namespace engine
