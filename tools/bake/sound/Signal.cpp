/*
 * Provides the groundwork for sounds: conversions between seconds, frames, decibels and keys, then
 * mixing, resampling, cutting and filtering, and the reading of numbers from XML attributes.
 * Signals are changed in place, except by atSpeed, which returns a new one.
 */
#include "tools/bake/sound/Signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include "tools/bake/core/Error.h"
#include "tools/bake/core/Text.h"

namespace bake::sound {

void checkLength(double seconds) {
    // The negated test also catches NaN.
    if (!(seconds <= kLongestSeconds)) fail("a sound lasts at most {} s, not {} s", kLongestSeconds, seconds);
}

std::size_t framesIn(double seconds) {
    checkLength(seconds);
    // Negative times become frame 0. The check comes first, so that the rounding never meets NaN
    // or a huge number.
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

double secondsIn(std::size_t frames) {
    return static_cast<double>(frames) / kSampleRate;
}

double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

double hertzOf(double midiKey) {
    constexpr int kConcertKey = 69;
    // Key 69 gives the concert pitch and 81 twice that; fractions of a key work as well.
    return kConcertPitch * std::exp2((midiKey - kConcertKey) / kOctave);
}

void mixInto(Signal& mix, const Signal& part, double atSeconds, double gain) {
    const std::size_t start = framesIn(atSeconds);
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

Signal atSpeed(const Signal& signal, double speed) {
    if (speed <= 0) fail("a speed must be above 0");
    checkLength(secondsIn(signal.size()) / speed);
    Signal played;
    // The + 1 keeps signal[i + 1] in range: 5 frames at speed 2 give 2, read at places 0 and 2.
    for (std::size_t frame = 0; frame * speed + 1 < signal.size(); ++frame) {
        const double place = frame * speed;
        const auto i = static_cast<std::size_t>(place);
        played.push_back(signal[i] + (signal[i + 1] - signal[i]) * (place - i));
    }
    return played;
}

void cutTo(Signal& signal, std::size_t frames, bool loops) {
    if (frames == 0) fail("a sound needs a length");
    // A loop folds its tail back onto its start: with 100 frames, sample 250 is added to sample
    // 50.
    for (std::size_t i = frames; loops && i < signal.size(); ++i) signal[i % frames] += signal[i];
    signal.resize(frames);
    constexpr std::size_t kFadesLastOneIn = 8;
    // A loop must meet its start at full level, so only other sounds fade: of 800 frames the last
    // 100, down to 0.
    const std::size_t fade = loops ? 0 : frames / kFadesLastOneIn;
    for (std::size_t i = 0; i < fade; ++i) signal[frames - 1 - i] *= static_cast<double>(i) / fade;
}

std::vector<double> numbersOf(pugi::xml_node node, const char* name, const char* fallback) {
    const std::vector<double> numbers = toNumbers(node.attribute(name).value());
    return numbers.empty() ? toNumbers(fallback) : numbers;
}

double numberOf(pugi::xml_node node, const char* name, double fallback) {
    return node.attribute(name) ? toNumber(node.attribute(name).value()) : fallback;
}

double numberOf(pugi::xml_node node, const char* name, double fallback, double least, double most) {
    const double number = numberOf(node, name, fallback);
    // Only a written value is checked, so a fallback may lie outside the range, as the 0 for
    // missing bars does.
    if (node.attribute(name) && !(number >= least && number <= most))
        fail("\"{}\" must be from {} to {}, not {}", name, least, most, node.attribute(name).value());
    return number;
}

int countOf(pugi::xml_node node, const char* name, int fallback, int least, int most) {
    return static_cast<int>(std::round(numberOf(node, name, fallback, least, most)));
}

double curveAt(const std::vector<double>& values, double progress) {
    // The values are evenly spaced: {0, 0.67, 1} at 0.75 gives place 1.5 and so 0.835. Needs at
    // least one value and no negative progress; from 1 on, the last value holds.
    const double place = progress * (values.size() - 1);
    if (!(place < values.size() - 1)) return values.back();
    const auto i = static_cast<std::size_t>(place);
    return values[i] + (values[i + 1] - values[i]) * (place - i);
}

// A state-variable filter, which stays stable while its frequency moves.
void filter(Signal& signal, Pass pass, const std::vector<double>& hertz, double q) {
    // The tangent is costly, so a moving frequency is followed in steps of 32 frames.
    constexpr std::size_t kRetuneEvery = 32;
    double slope = 0;
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i % kRetuneEvery == 0) {
            slope = std::tan(kTau / 2 * curveAt(hertz, static_cast<double>(i) / signal.size()) / kSampleRate);
        }
        // Solves for this frame's output from the two stored states, with no delay in the
        // feedback.
        const double high =
            (signal[i] - (1 / q + slope) * bandState - lowState) / (1 + slope * (1 / q + slope));
        const double band = slope * high + bandState;
        const double low = slope * band + lowState;
        bandState = slope * high + band;
        lowState = slope * band + low;
        // The array must follow the order of Pass. Dividing by q gives the band a gain of 1 at its
        // centre.
        signal[i] = std::array{low, band / q, high}[static_cast<std::size_t>(pass)];
    }
}

}  // namespace bake::sound
