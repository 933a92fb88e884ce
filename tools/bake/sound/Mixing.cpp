#include "tools/bake/sound/Mixing.h"

#include <ebur128.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include "engine/platform/Owned.h"
#include "tools/bake/core/Error.h"

namespace bake::sound {

namespace {

constexpr double kPeakCeiling = -2.5;  // Leaves room for the encoders' overshoot.
constexpr float kLimiterDip = 100.0f / kSampleRate;
constexpr float kLimiterRecovery = 6.0f / kSampleRate;
constexpr double kShortestMeasurable = 0.4;

// In frames; primes, so that no two echoes keep falling together.
constexpr std::array<std::size_t, 4> kDiffuserDelays{149, 211, 379, 557};
constexpr std::array<std::size_t, 12> kHallDelays{1087, 1283, 1493, 1709, 1931, 2153,
                                                  2399, 2663, 2927, 3217, 3511, 3833};
constexpr float kDiffusion = 0.65f;
constexpr float kWallBrightness = 0.72f;
constexpr double kLowestEchoHertz = 220;
/// A hall has stopped ringing when its echoes are this many decibels down.
constexpr double kRungOut = -60;

class Delay {
public:
    explicit Delay(std::size_t frames) : memory_(frames) {}

    [[nodiscard]] float out() const { return memory_[place_]; }
    void push(float value) {
        memory_[place_] = value;
        if (++place_ == memory_.size()) place_ = 0;
    }

private:
    Signal memory_;
    std::size_t place_ = 0;
};

struct Echo {
    Delay delay;
    float gain = 0;
    float heard = 0;
};

/// Smears each click into a dense burst without colouring it.
void diffuse(Signal& signal) {
    for (const std::size_t frames : kDiffuserDelays) {
        Delay delay(frames);
        for (float& sample : signal) {
            const float stored = sample + kDiffusion * delay.out();
            sample = delay.out() - kDiffusion * stored;
            delay.push(stored);
        }
    }
}

/// The gain dips just before each peak and recovers after it. Both sweeps go round twice, for a loop's sake.
void limit(Track& track) {
    const auto ceiling = static_cast<float>(gainOf(kPeakCeiling));
    const std::size_t frames = track.front().size();
    Signal gains(frames, 1);
    for (const Signal& signal : track) {
        for (std::size_t i = 0; i < frames; ++i) {
            if (std::abs(signal[i]) * gains[i] > ceiling) gains[i] = ceiling / std::abs(signal[i]);
        }
    }
    const auto sweep = [](auto&& range, float step) {
        float last = 1;
        for (int round = 0; round < 2; ++round) {
            for (float& gain : range) last = gain = std::min(gain, last + step);
        }
    };
    sweep(gains, kLimiterRecovery);
    sweep(std::views::reverse(gains), kLimiterDip);
    for (Signal& signal : track) std::ranges::transform(signal, gains, signal.begin(), std::multiplies());
}

}  // namespace

double loudnessOf(const Track& track) {
    const std::size_t frames = std::max(track.front().size(), framesIn(kShortestMeasurable));
    Signal interleaved(frames * track.size());
    for (std::size_t channel = 0; channel < track.size(); ++channel) {
        for (std::size_t i = 0; i < track[channel].size(); ++i)
            interleaved[i * track.size() + channel] = track[channel][i];
    }
    const engine::Owned<ebur128_state, ebur128_destroy> meter(
        ebur128_init(track.size(), kSampleRate, EBUR128_MODE_I));
    ebur128_add_frames_float(meter.get(), interleaved.data(), frames);
    double loudness = 0;
    ebur128_loudness_global(meter.get(), &loudness);
    if (!std::isfinite(loudness)) fail("the sound is silent");
    return loudness;
}

void amplify(Track& track, double gain) {
    for (Signal& signal : track) {
        for (float& sample : signal) sample *= gain;
    }
}

void master(Track& track, double loudness) {
    amplify(track, gainOf(loudness - loudnessOf(track)));
    limit(track);
}

// A feedback delay network: every echo feeds all the others, and loses treble on each pass.
Track reverberate(Signal dry, double seconds) {
    dry.resize(dry.size() + framesIn(seconds));
    filter(dry, Pass::High, {kLowestEchoHertz});
    diffuse(dry);
    std::vector<Echo> echoes;
    for (const std::size_t frames : kHallDelays) {
        echoes.push_back({Delay(frames), static_cast<float>(gainOf(kRungOut * secondsIn(frames) / seconds))});
    }

    const auto level = static_cast<float>(1 / std::sqrt(2 * echoes.size() * seconds));
    Track wet(2, Signal(dry.size()));
    for (std::size_t i = 0; i < dry.size(); ++i) {
        float sum = 0;
        for (Echo& echo : echoes) {
            echo.heard += kWallBrightness * (echo.gain * echo.delay.out() - echo.heard);
            sum += echo.heard;
        }
        // The echoes get the input, and give their output, with mixed signs, so that none stands out.
        for (std::size_t k = 0; k < echoes.size(); ++k) {
            const float passedOn = echoes[(k + 1) % echoes.size()].heard - 2 * sum / echoes.size();
            echoes[k].delay.push(passedOn + (k % 3 == 0 ? -dry[i] : dry[i]));
            wet[k % 2][i] += level * (k % 4 < 2 ? echoes[k].heard : -echoes[k].heard);
        }
    }
    return wet;
}

}  // namespace bake::sound
