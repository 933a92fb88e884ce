#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace engine {

/// Takes a finite number off the front of `text`, in any locale. An integer may be given a base.
template <typename T, typename... Base>
[[nodiscard]] std::optional<T> takeNumber(std::string_view& text, Base... base) {
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    text = {end, text.end()};
    return number;
}

/// Nothing unless the whole text is one number.
template <typename T, typename... Base>
[[nodiscard]] std::optional<T> parseNumber(std::string_view text, Base... base) {
    const std::optional<T> number = takeNumber<T>(text, base...);
    return text.empty() ? number : std::nullopt;
}

}  // namespace engine
