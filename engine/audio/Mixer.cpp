/*
 * Plays sound through OpenAL: on the default device, or on a loopback one when no context comes of
 * that. The context is made current at once, since buffers and sources are made in whichever is
 * current. A device mixes on its own and can be paused, resumed and waited for, while a loopback
 * one mixes only when `render` is called.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <numbers>
#include <ratio>
#include <thread>

#include "engine/platform/Log.h"

namespace engine {

namespace {

/// A device whose periods are longer than this would lag far behind the game anyway.
constexpr std::chrono::milliseconds kLongestMixWait(100);
constexpr std::chrono::milliseconds kMixPoll(1);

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
    // `original_` is initialised before this body runs, so the real stderr is saved before it is
    // replaced.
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
    // Lives until the device has been opened, so stderr is back before the caller logs anything.
    const MutedStderr muted;
    return alcOpenDevice(nullptr);
}

}  // namespace

void Mixer::destroyContext(ALCcontext* context) {
    // OpenAL refuses to destroy a context that is current, so it is released first.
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
    // Gain glides over the stretch of one call, so a long span is cut up: 1200 samples go as 512,
    // 512 and 176, which is 256, 256 and 88 frames.
    for (std::size_t start = 0; start < stereo.size(); start += kGlideSamples) {
        const std::span<float> stretch =
            stereo.subspan(start, std::min(kGlideSamples, stereo.size() - start));
        alcRenderSamplesSOFT(device_.get(), stretch.data(), static_cast<ALCsizei>(stretch.size() / 2));
    }
}

void Mixer::setAsleep(bool asleep) {
    // The exchange stores the new state and yields the old one, so a repeated call does not reach
    // the device.
    if (loopback_ || std::exchange(asleep_, asleep) == asleep) return;
    (asleep ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_.get());
}

void Mixer::awaitMix() const {
    if (loopback_ || asleep_) return;
    ALCint periodsPerSecond = 0;
    alcGetIntegerv(device_.get(), ALC_REFRESH, 1, &periodsPerSecond);
    // The period under way when this was called may have begun before the change.
    const std::int64_t enough = 2 * std::nano::den / std::max(periodsPerSecond, 1);
    // At 50 periods a second `enough` is 40 ms. A refresh of 0 makes it 2 s, which the deadline
    // cuts to about 100 ms.
    const std::int64_t start = clock();
    // Also ends the wait when the clock stands still, as it does at 0 without the extension.
    const auto deadline = std::chrono::steady_clock::now() + kLongestMixWait;
    while (clock() - start < enough && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kMixPoll);
}

std::int64_t Mixer::clock() const {
    ALCint64SOFT nanoseconds = 0;
    if (alcIsExtensionPresent(device_.get(), "ALC_SOFT_device_clock"))
        alcGetInteger64vSOFT(device_.get(), ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
    return nanoseconds;
}

void SoundBuffer::fill(const Samples& samples, Channels channels) {
    alBufferData(name(), channels == Channels::Mono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), Audio::kSampleRate);
    seconds_ = static_cast<float>(samples.size()) / (static_cast<float>(channels) * Audio::kSampleRate);
    channels_ = channels;
}

// Places the source on a half circle of radius 1 ahead of the listener, so distance does not
// change with pan: -1 gives (-1, 0, 0), 0 gives (0, 0, -1). OpenAL positions only mono buffers.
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
