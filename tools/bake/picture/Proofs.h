#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/bake/svg/Studio.h"

// Pictures for the artist to look at, on a mid-tone ground.
namespace bake {

struct Framing {
    std::optional<Rect> view;
    /// Pixels per point; by default the longer side comes to about a page's height.
    std::optional<float> zoom;
};

/// Baked pictures with their names, shrunk as far as needed to fit one sheet.
[[nodiscard]] Image contactSheet(const std::vector<std::filesystem::path>& files);

/// One element; without a view, all that it paints.
[[nodiscard]] Image preview(Studio& studio, const std::string& reference, const Variables& variables,
                            const Framing& framing);

/// Rows laid over each other on the page.
/// A layer is a glob of file names, with "@X,Y" to override their "at".
[[nodiscard]] Image stack(Studio& studio, const std::vector<std::string>& layers, const Framing& framing);

}  // namespace bake
