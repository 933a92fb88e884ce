#pragma once

#include "tools/bake/core/Job.h"
#include "tools/bake/svg/Studio.h"

namespace bake {

/// The same picture at twice the size, for dense screens, where the game looks for it: in a folder beside it.
[[nodiscard]] std::string largeFileOf(const std::string& file);
/// Whether the file is such a picture.
[[nodiscard]] bool isLargeFile(const std::string& file);

/// A job for every picture of the manifests: the plain picture and the large one.
void collectPictures(Studio& studio, Catalog& catalog);

}  // namespace bake
