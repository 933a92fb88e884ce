#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/platform/ValidUtf8.h"

namespace engine {

/// Letters as a reader counts them: a base with its marks, or an emoji with its joiners, is one.
/// Invalid UTF-8 counts as replacement marks.
[[nodiscard]] std::size_t countLetters(std::string_view text);
/// The first `count` letters of valid UTF-8, or all of it, as far as whole letters fit in `mostBytes`.
[[nodiscard]] std::string firstLetters(std::string_view text, std::size_t count,
                                       std::size_t mostBytes = std::string_view::npos);
/// Why valid UTF-8 cannot stand as a name on one line, or "" when it can: it holds a character that breaks
/// or hides a line (a control, a line or paragraph separator, a direction embedding, override or isolate), or
/// it shows nothing but spaces.
[[nodiscard]] std::string faultOnOneLine(std::string_view text);
/// `count` letters of the text, its first and its last, around an ellipsis; all of it if it has no more.
/// Invalid UTF-8 counts as replacement marks.
[[nodiscard]] std::string withoutMiddle(std::string_view text, std::size_t count);

}  // namespace engine
