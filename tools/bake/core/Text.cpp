/*
 * Turns the text of attributes into numbers, flags and lists, and back into text for output. The
 * parsers build on `split` and `asNumber`: `asNumber` returns nothing for text that is no number,
 * while the `to...` parsers fail with a message that quotes the text.
 */
#include "tools/bake/core/Text.h"

#include <fnmatch.h>

#include <cmath>

#include "engine/platform/Numbers.h"
#include "tools/bake/core/Error.h"

namespace bake {
namespace {

std::string_view trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

// Hashing in steps equals hashing the joined bytes: `hashOf("b", hashOf("a"))` is `hashOf("ab")`.
// Where one piece ends and the next begins therefore leaves no trace in the result.
std::uint64_t hashOf(std::string_view bytes, std::uint64_t seed) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    for (const unsigned char byte : bytes) seed = (seed ^ byte) * kPrime;
    return seed;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (auto start = text.find_first_not_of(separators); start != std::string::npos;) {
        const auto end = text.find_first_of(separators, start);
        // For the last piece `end` is npos, so the rest of the text is taken and the next search
        // ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::optional<double> asNumber(std::string_view text) {
    return engine::parseNumber<double>(trimmed(text));
}

double toNumber(std::string_view text) {
    if (const auto number = asNumber(text)) return *number;
    fail("\"{}\" is not a number", text);
}

std::vector<double> toNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const auto& piece : split(text)) numbers.push_back(toNumber(piece));
    return numbers;
}

std::vector<double> toNumbers(std::string_view text, std::size_t count) {
    auto numbers = toNumbers(text);
    if (numbers.size() != count) fail("\"{}\" should be {} numbers", text, count);
    return numbers;
}

bool toFlag(std::string_view text) {
    if (text != "yes" && text != "no") fail("\"{}\" should be yes or no", text);
    return text == "yes";
}

bool isHexColour(std::string_view text, std::size_t digits) {
    return text.size() == digits + 1 && text.front() == '#' &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
}

std::string toText(double number) {
    return fmt::format("{}", std::round(number * 1e4) / 1e4 + 0.0);  // Adding zero turns -0 into 0.
}

std::vector<std::string> listedValues(std::string_view list) {
    std::vector<std::string> values;
    for (const auto& piece : split(list, ",")) {
        // The search starts at 1 so that a leading minus stays a sign: "-3--1" splits into -3 and
        // -1.
        const auto dash = piece.find('-', 1);
        const auto first = asNumber(piece.substr(0, dash));
        const auto last = dash == std::string::npos ? std::nullopt : asNumber(piece.substr(dash + 1));
        if (!first || !last) {
            values.emplace_back(trimmed(piece));
            continue;
        }
        // Checked before anything is added, so a huge range costs no memory. A distance of 99,999
        // still passes in an empty list, as it makes 100,000 values.
        if (std::abs(*last - *first) + values.size() >= kMostRepeats)
            fail("\"{}\" lists more than {} values", list, kMostRepeats);
        for (int step = 0; step <= std::abs(*last - *first); ++step) {
            // The step takes the sign of the distance, so "3-1" counts down as 3, 2, 1. A range of
            // "1-2.5" ends at 2.
            values.push_back(toText(*first + std::copysign(step, *last - *first)));
        }
    }
    return values;
}

bool matchesGlob(const std::string& name, const std::string& glob) {
    // Without flags, `*` also matches slashes.
    return fnmatch(glob.c_str(), name.c_str(), 0) == 0;
}

// Apostrophes stay as they are, so in an attribute the result belongs between double quotes.
std::string xmlEscaped(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        switch (letter) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += letter;
        }
    }
    return escaped;
}

}  // namespace bake
