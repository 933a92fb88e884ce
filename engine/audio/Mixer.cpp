#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// clang-format off
constexpr std::array kDeviceFormat{ALC_HRTF_SOFT, ALC_FALSE, 0};
constexpr std::array kLoopbackFormat{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY, Audio::kSampleRate,
                                     ALC_HRTF_SOFT, ALC_FALSE, 0};
// clang-format on

/// Sound drivers write many lines to stderr when they find no card. Silence is not an error here.
class MutedStderr {
public:
    MutedStderr() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;
    ~MutedStderr() {
        dup2(original_, STDERR_FILENO);
        close(original_);
    }

private:
    int original_ = dup(STDERR_FILENO);
};

ALCdevice* openQuietly() {
    const MutedStderr muted;
    return alcOpenDevice(nullptr);
}

}  // namespace

void Mixer::destroyContext(ALCcontext* context) {
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

Mixer::Mixer(AudioOutput output) {
    if (output == AudioOutput::Device) openDevice();
    if (!context_) openLoopback();
    makeCurrent();
}

void Mixer::openDevice() {
    device_.reset(openQuietly());
    if (device_) context_.reset(alcCreateContext(device_.get(), kDeviceFormat.data()));
    if (!context_) logInfo("No sound device: playing in silence");
}

void Mixer::openLoopback() {
    loopback_ = true;
    device_.reset(alcLoopbackOpenDeviceSOFT(nullptr));
    if (device_) context_.reset(alcCreateContext(device_.get(), kLoopbackFormat.data()));
}

void Mixer::makeCurrent() const {
    if (alcGetCurrentContext() != context_.get()) alcMakeContextCurrent(context_.get());
}

void Mixer::render(std::span<float> stereo) {
    for (std::size_t start = 0; start < stereo.size(); start += 2 * kGlideFrames) {
        const std::span<float> stretch =
            stereo.subspan(start, std::min(2 * kGlideFrames, stereo.size() - start));
        alcRenderSamplesSOFT(device_.get(), stretch.data(), static_cast<ALCsizei>(stretch.size() / 2));
    }
}

void Mixer::setAsleep(bool asleep) {
    if (loopback_ || std::exchange(asleep_, asleep) == asleep) return;
    (asleep ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_.get());
}

void SoundBuffer::fill(const Samples& samples, Channels channels) {
    alBufferData(name(), channels == Channels::Mono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), Audio::kSampleRate);
    seconds_ = static_cast<float>(samples.size()) / (static_cast<float>(channels) * Audio::kSampleRate);
    channels_ = channels;
}

void SoundSource::setPan(float pan) {
    const float angle = std::clamp(pan, -1.0f, 1.0f) * std::numbers::pi_v<float> / 2;
    alSource3f(name(), AL_POSITION, std::sin(angle), 0, -std::cos(angle));
}

ALint SoundSource::get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(name(), property, &value);
    return value;
}

}  // namespace engine
