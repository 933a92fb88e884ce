#pragma once

#include <string_view>

namespace engine {

/// Whether every table of a TrueType or OpenType file is all there and matches its checksum.
/// The font libraries do not look, and draw nothing or nonsense from a damaged file without a word.
[[nodiscard]] bool isIntactFont(std::string_view bytes);

}  // namespace engine
