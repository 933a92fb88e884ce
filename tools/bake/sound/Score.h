#pragma once

#include "tools/bake/sound/Signal.h"

namespace bake::sound {

/// A score loops unless it says `loop="no"`, an effect only if it says `loop="yes"`.
[[nodiscard]] bool loops(pugi::xml_node source);

/// Performs and mixes a `<score>` on the instruments of `library`, in stereo.
[[nodiscard]] Track renderScore(pugi::xml_node score, pugi::xml_node library);

/// Renders an `<effect>`, which may play the sounds of `library`, in mono.
[[nodiscard]] Track renderEffect(pugi::xml_node effect, pugi::xml_node library);

}  // namespace bake::sound
