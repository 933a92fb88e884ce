#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/skeleton/Pose.h"
#include "tools/bake/picture/Proofs.h"

namespace bake {

/// What the patches show within `view` (y down), at `zoom` pixels to a unit.
[[nodiscard]] Image paintFrame(const std::vector<engine::Patch>& patches, Image& page, const Rect& view,
                               float zoom);

/// Frames of a baked skeleton (its path without the extension): a row for each animation that matches a glob,
/// or the setup pose if there are no globs. The view has y down, as in the sources.
[[nodiscard]] Image frameStrip(const std::filesystem::path& skeleton, const std::vector<std::string>& globs,
                               int frames, const Framing& framing);

}  // namespace bake
