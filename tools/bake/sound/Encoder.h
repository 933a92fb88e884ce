#pragma once

#include <string>
#include <string_view>

#include "tools/bake/sound/Signal.h"

namespace bake::sound {

enum class Container { Mp3, M4a };

/// The container that a file's name asks for.
[[nodiscard]] Container containerOf(std::string_view file);

/// A file that states the track's exact length, so that a player can drop the encoder's padding. The end of a
/// loop leads into its start without a seam.
[[nodiscard]] std::string encode(const Track& track, Container container, bool loops = false);

}  // namespace bake::sound
