#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>

#include "engine/audio/Audio.h"

using Mix = std::vector<float>;

/// The engine's audio, on the files of one folder, with an ear on its mix.
class Listening {
public:
    explicit Listening(const std::filesystem::path& folder)
        : audio(engine::AudioOutput::Loopback, [folder](const std::string& file) {
              return std::filesystem::exists(folder / file) ? folder / file : std::filesystem::path();
          }) {}

    /// The left channel over the next `seconds`.
    Mix hear(double seconds, float frame = 1.0f / 60) {
        Mix left;
        audio.setMixListener([&](std::span<const float> stereo) {
            for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
        });
        for (long frames = std::lround(seconds / frame); frames > 0; --frames) audio.update(frame);
        audio.setMixListener({});
        return left;
    }

    engine::Audio audio;
};

inline double levelOf(std::span<const float> mix) {
    return std::sqrt(std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.0) / mix.size());
}

/// The level of the softest stretch of `window` samples.
inline double softestOf(std::span<const float> mix, std::size_t window) {
    double softest = INFINITY;
    for (std::size_t i = 0; i + window <= mix.size(); i += window / 2) {
        softest = std::min(softest, levelOf(mix.subspan(i, window)));
    }
    return softest;
}
