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
    /// The page has `detail` times the pixels of the places that the text gives, which are the same at any
    /// detail, so that one text serves a plain page and a larger one.
    [[nodiscard]] Packed pack(const std::string& pageName, float detail = 1) const;

private:
    struct Region {
        Rect view;
        const Drawing* drawing;
        Image image;
    };

    /// At `place` on the plain page, or as far in on a page of `detail` times its pixels.
    static void paint(const Region& region, Image& page, engine::Vec2 place, float detail);

    std::map<std::string, Region> regions_;
};

}  // namespace bake
