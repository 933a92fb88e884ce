#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

[[nodiscard]] bool isValidUtf8(std::string_view text);

/// Letters as a reader counts them: a base with its marks, or an emoji with its joiners, is one.
/// Invalid UTF-8 counts as replacement marks.
[[nodiscard]] std::size_t countLetters(std::string_view text);
/// The first `count` letters of valid UTF-8, or all of it.
[[nodiscard]] std::string firstLetters(std::string_view text, std::size_t count);
/// `count` letters of the text, its first and its last, around an ellipsis; all of it if it has no more.
/// Invalid UTF-8 counts as replacement marks.
[[nodiscard]] std::string withoutMiddle(std::string_view text, std::size_t count);

}  // namespace engine
