#pragma once

#include "tools/bake/sound/Signal.h"

namespace bake::sound {

/// Performs and mixes a `<score>` on the instruments of `library`, in stereo.
[[nodiscard]] Track renderScore(pugi::xml_node score, pugi::xml_node library);

/// Renders an `<effect>`, which may play the sounds of `library`, in mono.
[[nodiscard]] Track renderEffect(pugi::xml_node effect, pugi::xml_node library);

}  // namespace bake::sound
