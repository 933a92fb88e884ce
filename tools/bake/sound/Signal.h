#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <numbers>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/platform/Random.h"

namespace bake::sound {

constexpr int kSampleRate = engine::Audio::kSampleRate;
constexpr int kOctave = 12;
constexpr double kConcertPitch = 440;
constexpr double kTau = 2 * std::numbers::pi;
/// Far longer than any sound of the game, so that a slip in a source fails at once rather than after minutes
/// and gigabytes.
constexpr double kLongestSeconds = 300;

using Signal = std::vector<float>;
/// One signal for mono, or left and right.
using Track = std::vector<Signal>;

/// Fails for a length that is not a number, or over `kLongestSeconds`.
void checkLength(double seconds);
/// Of a length that `checkLength` allows.
[[nodiscard]] std::size_t framesIn(double seconds);
[[nodiscard]] double secondsIn(std::size_t frames);
[[nodiscard]] double gainOf(double decibels);
[[nodiscard]] double hertzOf(double midiKey);

/// Adds `part` to `mix`, which grows to hold it.
void mixInto(Signal& mix, const Signal& part, double atSeconds, double gain);
/// The signal played faster, and so higher.
[[nodiscard]] Signal atSpeed(const Signal& signal, double speed);
/// Cuts to `frames`. A loop's overhang rings on over its start; any other sound is faded out.
void cutTo(Signal& signal, std::size_t frames, bool loops);

[[nodiscard]] double numberOf(pugi::xml_node node, const char* name, double fallback = 0);
/// The same, failing by name for a number that is given outside [least, most].
[[nodiscard]] double numberOf(pugi::xml_node node, const char* name, double fallback, double least,
                              double most);
/// A whole number, failing by name for one that is given outside [least, most].
[[nodiscard]] int countOf(pugi::xml_node node, const char* name, int fallback, int least, int most);
[[nodiscard]] std::vector<double> numbersOf(pugi::xml_node node, const char* name, const char* fallback);

/// Runs evenly through `values` as `progress` goes from 0 to 1, and then stays on the last.
[[nodiscard]] double curveAt(const std::vector<double>& values, double progress);

enum class Pass { Low, Band, High };

/// The sharpest that a filter can be without a peak.
constexpr double kFlatQ = 0.707;

/// A two-pole filter whose frequency follows a curve over the length of the signal.
void filter(Signal& signal, Pass pass, const std::vector<double>& hertz, double q = kFlatQ);

}  // namespace bake::sound
