#include "engine/text/LetterSheet.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "engine/platform/Owned.h"

namespace engine {
namespace {

constexpr int kSheetWidth = 1024;
constexpr int kMostSheetHeight = 4096;

PangoGlyphString asGlyphString(std::vector<PangoGlyphInfo>& glyphs) {
    return {.num_glyphs = static_cast<int>(glyphs.size()), .glyphs = glyphs.data()};
}

Image whiteWithAlphaOf(cairo_surface_t* mask) {
    cairo_surface_flush(mask);
    Image image(cairo_image_surface_get_width(mask), cairo_image_surface_get_height(mask));
    const unsigned char* coverage = cairo_image_surface_get_data(mask);
    for (int y = 0; y < image.height(); ++y, coverage += cairo_image_surface_get_stride(mask)) {
        std::transform(coverage, coverage + image.width(), image.row(y).begin(), [](std::uint8_t alpha) {
            return Color{alpha, alpha, alpha, alpha};
        });
    }
    return image;
}

}  // namespace

LetterSheet::Cell LetterSheet::add(PangoFont* font, std::vector<PangoGlyphInfo> glyphs) {
    Key key{font, {}};
    for (const PangoGlyphInfo& info : glyphs) key.second.push_back(info.glyph);
    if (const auto known = entries_.find(key); known != entries_.end()) return known->second.cell;

    PangoGlyphString string = asGlyphString(glyphs);
    PangoRectangle ink{};
    pango_glyph_string_extents(&string, font, &ink, nullptr);
    pango_extents_to_pixels(&ink, nullptr);
    Cell cell{.origin = {static_cast<float>(kMargin - ink.x), static_cast<float>(kMargin - ink.y)}};
    if (ink.width > 0) cell.source = reserve(Size::of(ink.width + 2 * kMargin, ink.height + 2 * kMargin));
    entries_.emplace(std::move(key), Entry{std::move(glyphs), cell});
    return cell;
}

Rect LetterSheet::reserve(Size size) {
    if (cursor_.x + size.width > kSheetWidth) cursor_ = {0, bottom_};
    if (size.width > kSheetWidth || cursor_.y + size.height > kMostSheetHeight) return {};
    const Rect cell{cursor_.x, cursor_.y, size.width, size.height};
    cursor_.x = cell.right();
    bottom_ = std::max(bottom_, cell.top());
    return cell;
}

Image LetterSheet::paint() {
    const Owned<cairo_surface_t, cairo_surface_destroy> mask(
        cairo_image_surface_create(CAIRO_FORMAT_A8, kSheetWidth, static_cast<int>(bottom_)));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(mask.get()));
    for (auto& [key, entry] : entries_) {
        const auto& [source, origin] = entry.cell;
        if (source.empty()) continue;
        PangoGlyphString string = asGlyphString(entry.glyphs);
        cairo_move_to(pen.get(), source.x + origin.x, source.y + origin.y);
        pango_cairo_show_glyph_string(pen.get(), key.first, &string);
    }
    return whiteWithAlphaOf(mask.get());
}

}  // namespace engine
