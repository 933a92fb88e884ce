#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Of the copies or values that a source asks for: far more than any needs, and few enough to make at once.
inline constexpr int kMostRepeats = 100'000;

/// FNV-1a. Pass an earlier hash as `seed` to hash several things together.
[[nodiscard]] std::uint64_t hashOf(std::string_view bytes, std::uint64_t seed = 0xcbf29ce484222325);

/// The non-empty pieces between any of the separators.
[[nodiscard]] std::vector<std::string> split(std::string_view text, std::string_view separators = " ,\t\r\n");

[[nodiscard]] std::optional<double> asNumber(std::string_view text);
/// Fails unless the whole text is a number.
[[nodiscard]] double toNumber(std::string_view text);
[[nodiscard]] std::vector<double> toNumbers(std::string_view text);
/// Fails unless there are exactly `count`.
[[nodiscard]] std::vector<double> toNumbers(std::string_view text, std::size_t count);
/// "yes" or "no".
[[nodiscard]] bool toFlag(std::string_view text);
/// Whether it is "#" and that many hexadecimal digits.
[[nodiscard]] bool isHexColour(std::string_view text, std::size_t digits);
/// At most four decimals, and no trailing zeros.
[[nodiscard]] std::string toText(double number);

/// "1-3,7,red" is 1, 2, 3, 7, red. Fails for more than `kMostRepeats`.
[[nodiscard]] std::vector<std::string> listedValues(std::string_view list);

[[nodiscard]] bool matchesGlob(const std::string& name, const std::string& glob);
[[nodiscard]] std::string xmlEscaped(std::string_view text);

}  // namespace bake
