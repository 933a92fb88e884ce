#pragma once

#include <map>
#include <string>

#include "tools/bake/picture/Image.h"
#include "tools/bake/svg/Drawing.h"

namespace bake {

/// Drawings, trimmed and packed on one page.
class Atlas {
public:
    /// Renders the region at `density` pixels to a unit, unless it is here already.
    /// Returns the part of the drawing that it holds.
    Rect add(const std::string& region, const Drawing& drawing, float density);

    struct Packed {
        std::string text;
        Image page;
    };
    [[nodiscard]] Packed pack(const std::string& pageName) const;

private:
    struct Region {
        Rect view;
        Image image;
    };

    std::map<std::string, Region> regions_;
};

}  // namespace bake
