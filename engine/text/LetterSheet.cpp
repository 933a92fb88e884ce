/*
 * Gives each distinct letter a place in a single picture and draws them all at the end. Adding a
 * letter measures its ink and reserves a cell, or returns the cell it got before; nothing is drawn
 * until paint, which sizes the picture by the rows used. The glyphs and the font pointer are kept
 * from one step to the other, so paint belongs after the last add.
 */
#include "engine/text/LetterSheet.h"

#include <hb-ot.h>
#include <pango/pangocairo.h>

#include <algorithm>

#include "engine/platform/Owned.h"

namespace engine {
namespace {

constexpr int kSheetWidth = 1024;
constexpr int kMostSheetHeight = 4096;

// The result only borrows the vector's storage, so it must not be used once the vector is moved,
// resized or gone.
PangoGlyphString asGlyphString(std::vector<PangoGlyphInfo>& glyphs) {
    return {.num_glyphs = static_cast<int>(glyphs.size()), .glyphs = glyphs.data()};
}

/// Whether any of the glyphs is a picture or a stack of coloured layers rather than an outline.
bool hasColours(PangoFont* font, const std::vector<PangoGlyphInfo>& glyphs) {
    // Pango keeps ownership of this font, so it is not released here, unlike the picture blob
    // below, which comes with a reference of its own.
    hb_font_t* shaper = pango_font_get_hb_font(font);
    hb_face_t* face = hb_font_get_face(shaper);
    if (!hb_ot_color_has_png(face) && !hb_ot_color_has_layers(face)) return false;
    return std::ranges::any_of(glyphs, [&](const PangoGlyphInfo& info) {
        const Owned<hb_blob_t, hb_blob_destroy> picture(hb_ot_color_glyph_reference_png(shaper, info.glyph));
        return hb_blob_get_length(picture.get()) > 0 ||
               hb_ot_color_glyph_get_layers(face, info.glyph, 0, nullptr, nullptr) > 0;
    });
}

/// Cairo keeps a premultiplied pixel in one native word, alpha at the top.
Image imageOf(cairo_surface_t* surface) {
    // Cairo may hold back drawing until it is flushed, and the pixels are read directly below.
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* row = cairo_image_surface_get_data(surface);
    // Rows lie a stride apart, which may be more than the width.
    for (int y = 0; y < image.height(); ++y, row += cairo_image_surface_get_stride(surface)) {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(row);
        std::transform(pixels, pixels + image.width(), image.row(y).begin(), [](std::uint32_t pixel) {
            const auto channel = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
            // The word 0x80402010 gives red 0x40, green 0x20, blue 0x10 and alpha 0x80, still
            // premultiplied.
            return Color{channel(16), channel(8), channel(0), channel(24)};
        });
    }
    return image;
}

}  // namespace

LetterSheet::Cell LetterSheet::add(PangoFont* font, std::vector<PangoGlyphInfo> glyphs) {
    Key key{font, {}};
    // Only the glyph numbers enter the key, not their offsets or widths.
    for (const PangoGlyphInfo& info : glyphs) key.second.push_back(info.glyph);
    if (const auto known = entries_.find(key); known != entries_.end()) return known->second.cell;

    PangoGlyphString string = asGlyphString(glyphs);
    PangoRectangle ink{};
    pango_glyph_string_extents(&string, font, &ink, nullptr);
    // Passing the ink as the first argument rounds it outwards to whole pixels, so no edge is cut
    // off.
    pango_extents_to_pixels(&ink, nullptr);
    // Ink is measured from the pen on the baseline. Ink at x 1, y -12, 9 wide and 12 high, puts
    // the pen at (1, 14) in a cell of 13 by 16.
    Cell cell{.origin = {static_cast<float>(kMargin - ink.x), static_cast<float>(kMargin - ink.y)},
              .coloured = hasColours(font, glyphs)};
    if (ink.width > 0) cell.source = reserve(Size::of(ink.width + 2 * kMargin, ink.height + 2 * kMargin));
    entries_.emplace(std::move(key), Entry{std::move(glyphs), cell});
    return cell;
}

// Fills rows from left to right. After a cell 600 wide and 20 high, one 500 wide would pass 1024,
// so it starts a new row at y 20. A letter that does not fit gets an empty cell, which add
// remembers and paint skips.
Rect LetterSheet::reserve(Size size) {
    if (cursor_.x + size.width > kSheetWidth) cursor_ = {0, bottom_};
    if (size.width > kSheetWidth || cursor_.y + size.height > kMostSheetHeight) return {};
    const Rect cell{cursor_.x, cursor_.y, size.width, size.height};
    cursor_.x = cell.right();
    bottom_ = std::max(bottom_, cell.top());
    return cell;
}

Image LetterSheet::paint() {
    // The height starts at 1, so even a sheet without ink has a row of pixels.
    const Owned<cairo_surface_t, cairo_surface_destroy> sheet(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetWidth, static_cast<int>(bottom_)));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(sheet.get()));
    cairo_set_source_rgb(pen.get(), 1, 1, 1);
    for (auto& [key, entry] : entries_) {
        const Cell& cell = entry.cell;
        if (cell.source.empty()) continue;
        PangoGlyphString string = asGlyphString(entry.glyphs);
        cairo_move_to(pen.get(), cell.source.x + cell.origin.x, cell.source.y + cell.origin.y);
        pango_cairo_show_glyph_string(pen.get(), key.first, &string);
    }
    return imageOf(sheet.get());
}

}  // namespace engine
