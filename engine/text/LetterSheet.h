#pragma once

#include <pango/pango.h>

#include <map>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

/// Packs shaped letters into one picture, each distinct letter once. The fonts must outlive it.
class LetterSheet {
public:
    /// Clear pixels round each letter, so that filtering never picks up a neighbour.
    static constexpr int kMargin = 2;

    /// In pixels, y down.
    struct Cell {
        Rect source;            ///< Empty for a letter with no ink, or when the sheet is full.
        Vec2 origin;            ///< Where the pen starts, from the cell's top left.
        bool coloured = false;  ///< Painted in the font's own colours, such as an emoji; the rest in white.
    };

    [[nodiscard]] Cell add(PangoFont* font, std::vector<PangoGlyphInfo> glyphs);
    [[nodiscard]] Image paint();

private:
    struct Entry {
        std::vector<PangoGlyphInfo> glyphs;
        Cell cell;
    };
    using Key = std::pair<PangoFont*, std::vector<PangoGlyph>>;

    [[nodiscard]] Rect reserve(Size size);

    std::map<Key, Entry> entries_;
    Vec2 cursor_;
    float bottom_ = 1;
};

}  // namespace engine
