#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether all of `text` is UTF-8. A NUL is a character like any other.
[[nodiscard]] bool isValidUtf8(std::string_view text);
/// `text` with each NUL and each byte that is not part of valid UTF-8 replaced by U+FFFD, so that it can be
/// shown on a line.
[[nodiscard]] std::string withBrokenUtf8Replaced(std::string_view text);

}  // namespace engine
