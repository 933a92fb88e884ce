#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <numeric>
#include <vector>

#include "engine/audio/Audio.h"

using Mix = std::vector<float>;

/// The engine's audio, on the files of one folder, with an ear on its mix.
class Listening {
public:
    explicit Listening(const std::filesystem::path& folder)
        : audio(engine::AudioOutput::Loopback, [folder](const std::string& file, const engine::FileLimit&) {
              return std::filesystem::exists(folder / file) ? folder / file : std::filesystem::path();
          }) {}

    /// The left and the right channel over the next `seconds`.
    std::vector<Mix> hearBoth(double seconds, float frame = 1.0f / 60) {
        std::vector<Mix> sides(2);
        audio.setMixListener([&](std::span<const float> stereo) {
            for (std::size_t i = 0; i < stereo.size(); ++i) sides[i % 2].push_back(stereo[i]);
        });
        for (long frames = std::lround(seconds / frame); frames > 0; --frames) audio.update(frame);
        audio.setMixListener({});
        return sides;
    }

    /// The left channel over the next `seconds`.
    Mix hear(double seconds, float frame = 1.0f / 60) { return hearBoth(seconds, frame).front(); }

    engine::Audio audio;
};

inline double levelOf(std::span<const float> mix) {
    return std::sqrt(std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.0) / mix.size());
}

inline float largestStep(std::span<const float> mix) {
    float largest = 0;
    for (std::size_t i = 1; i < mix.size(); ++i) largest = std::max(largest, std::abs(mix[i] - mix[i - 1]));
    return largest;
}

/// The level of the softest stretch of `window` samples.
inline double softestOf(std::span<const float> mix, std::size_t window) {
    double softest = INFINITY;
    for (std::size_t i = 0; i + window <= mix.size(); i += window / 2) {
        softest = std::min(softest, levelOf(mix.subspan(i, window)));
    }
    return softest;
}

/// A windowed sinc that keeps what lies above `hertz`, and is 70 dB down half a kilohertz below it.
inline Mix highpassAt(double hertz) {
    constexpr int kReach = 255;
    const double cutoff = hertz / engine::Audio::kSampleRate;
    Mix taps;
    for (int i = -kReach; i <= kReach; ++i) {
        const double lowpass =
            i == 0 ? 2 * cutoff : std::sin(2 * std::numbers::pi * cutoff * i) / (std::numbers::pi * i);
        const double place = std::numbers::pi * (i + kReach) / kReach;
        const double blackman = 0.42 - 0.5 * std::cos(place) + 0.08 * std::cos(2 * place);
        taps.push_back(static_cast<float>((i == 0 ? 1 : 0) - lowpass * blackman));
    }
    return taps;
}

/// The level through `taps` of `frames` of the loop from `start` on, going round past its end.
inline double levelThrough(std::span<const float> taps, std::span<const float> loop, std::size_t start,
                           std::size_t frames) {
    double power = 0;
    for (std::size_t i = start; i < start + frames; ++i) {
        double sum = 0;
        for (std::size_t k = 0; k < taps.size(); ++k) sum += taps[k] * loop[(i + k) % loop.size()];
        power += sum * sum;
    }
    return std::sqrt(power / frames);
}

/// In decibels, the share of the sound's power that lies above `hertz`.
inline double shareAbove(std::span<const float> sound, double hertz) {
    return 20 * std::log10(levelThrough(highpassAt(hertz), sound, 0, sound.size()) / levelOf(sound));
}

/// In decibels, how far what lies above `hertz` stands out where the loop's end meets its start, over its
/// usual level. Above a codec's cut-off there is next to nothing, but a loop that the encoder took for an
/// end and a new start clicks there.
inline double seamAbove(std::span<const float> loop, double hertz) {
    constexpr std::size_t kWindow = engine::Audio::kSampleRate / 50;
    constexpr std::size_t kElsewhere = 40;
    const Mix taps = highpassAt(hertz);
    const auto levelAround = [&](std::size_t middle) {
        return levelThrough(taps, loop, middle + 2 * loop.size() - taps.size() / 2 - kWindow / 2, kWindow);
    };
    std::vector<double> usual;
    for (std::size_t i = 1; i < kElsewhere; ++i) usual.push_back(levelAround(loop.size() * i / kElsewhere));
    std::ranges::nth_element(usual, usual.begin() + usual.size() / 2);
    return 20 * std::log10(levelAround(0) / std::max(usual[usual.size() / 2], 1e-9));
}
