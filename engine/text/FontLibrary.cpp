/*
 * Sets text in fonts loaded from files, either to measure it or to cut it into letters with a
 * painted sheet of their pictures. Both ways go through Backend::layOut, which builds a Pango
 * layout in pixels, so they break lines alike for the same arguments. LetterCutter then walks the
 * layout's runs, puts each cluster of glyphs on the sheet and scales its box back to points. The
 * backend ties a font map to its own fontconfig configuration and keeps one description per font
 * file.
 */
#include "engine/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <map>

#include "engine/platform/Log.h"
#include "engine/platform/Owned.h"
#include "engine/text/FontFile.h"
#include "engine/text/LetterSheet.h"

namespace engine {
namespace {

template <typename T>
using GObjectPtr = Owned<T, g_object_unref>;
using FontDescription = Owned<PangoFontDescription, pango_font_description_free>;

constexpr const char* kStandInFont = "Sans Bold";

float pixelsOf(int pangoUnits) {
    // PANGO_SCALE is 1024, so 1536 units are 1.5 pixels.
    return static_cast<float>(pangoUnits) / PANGO_SCALE;
}

PangoAlignment toPango(HorizontalAlignment alignment) {
    switch (alignment) {
        case HorizontalAlignment::Left: return PANGO_ALIGN_LEFT;
        case HorizontalAlignment::Centre: return PANGO_ALIGN_CENTER;
        case HorizontalAlignment::Right: return PANGO_ALIGN_RIGHT;
    }
    return PANGO_ALIGN_LEFT;
}

/// Letters are scaled and turned freely, so they are not fitted to the pixel grid.
void switchOffHinting(PangoContext* context) {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    // By default Pango rounds glyph positions to whole pixels, which would show as uneven gaps
    // once the text is scaled.
    pango_context_set_round_glyph_positions(context, FALSE);
}

void keepTailUnbroken(PangoLayout* layout, std::size_t tailBytes) {
    const std::size_t length = std::string_view(pango_layout_get_text(layout)).size();
    PangoAttribute* unbroken = pango_attr_allow_breaks_new(FALSE);
    // Attributes count in bytes: a tail of 5 in a text of 20 covers 15 to 20. The minimum keeps
    // the unsigned subtraction from wrapping when the tail is longer than the text.
    unbroken->start_index = static_cast<guint>(length - std::min(tailBytes, length));
    unbroken->end_index = static_cast<guint>(length);
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    // The list takes over the attribute, which is why that has no owner of its own here.
    pango_attr_list_insert(attributes.get(), unbroken);
    pango_layout_set_attributes(layout, attributes.get());
}

/// Cuts a finished layout into letters.
class LetterCutter {
public:
    explicit LetterCutter(float pixelsPerPoint)
        : toPoints_(Transform::of({}, 0, Vec2{1, 1} / pixelsPerPoint)) {}

    TypesetText cut(PangoLayout* layout) {
        const Owned<PangoLayoutIter, pango_layout_iter_free> runs(pango_layout_get_iter(layout));
        do {
            // Pango marks the end of each line with a null run, which has no glyphs to cut.
            if (const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs.get())) {
                cutRun(*run, penAt(runs.get()));
            }
        } while (pango_layout_iter_next_run(runs.get()));

        TypesetText text{
            .size = sizeOf(layout), .lines = pango_layout_get_line_count(layout), .sheet = sheet_.paint()};
        // Runs come in the order they are seen, which differs from the text's where it runs right
        // to left. The map is keyed by byte offset and so returns the letters in the order of the
        // text.
        for (const auto& [offset, letter] : lettersByOffset_) text.letters.push_back(letter);
        return text;
    }

private:
    static Vec2 penAt(PangoLayoutIter* run) {
        PangoRectangle extents{};
        pango_layout_iter_get_run_extents(run, nullptr, &extents);
        return {pixelsOf(extents.x), pixelsOf(pango_layout_iter_get_baseline(run))};
    }

    Size sizeOf(PangoLayout* layout) const {
        int width = 0;
        int height = 0;
        pango_layout_get_size(layout, &width, &height);
        return toPoints_.apply(Rect{0, 0, pixelsOf(width), pixelsOf(height)}).size();
    }

    void cutRun(const PangoLayoutRun& run, Vec2 pen) {
        const PangoGlyphString& string = *run.glyphs;
        // Glyphs of one cluster, such as a letter and a separate accent, make one letter: clusters
        // 0, 0, 2 give glyphs 0 and 1 together, then glyph 2. The inner loop first compares a
        // glyph with itself, so it moves on by at least one.
        for (int first = 0, end = 0; first < string.num_glyphs; first = end) {
            while (end < string.num_glyphs && string.log_clusters[end] == string.log_clusters[first]) ++end;
            const auto [source, origin, coloured] =
                sheet_.add(run.item->analysis.font, {string.glyphs + first, string.glyphs + end});
            // Only the baseline is rounded to a whole pixel: a pen at (10.4, 20.6) with origin (2,
            // 15) puts the box at (8.4, 6).
            const Rect box{pen.x - origin.x, std::round(pen.y) - origin.y, source.width, source.height};
            // Cluster offsets count from the start of the run's item, so the item's own offset
            // makes them positions in the whole text.
            lettersByOffset_[run.item->offset + string.log_clusters[first]] = {toPoints_.apply(box), source,
                                                                               coloured};
            for (int i = first; i < end; ++i) pen.x += pixelsOf(string.glyphs[i].geometry.width);
        }
    }

    Transform toPoints_;
    LetterSheet sheet_;
    std::map<int, TypesetText::Letter> lettersByOffset_;
};

}  // namespace

struct FontLibrary::Backend {
    // Held by reference and used at each first load of a font, so it must outlive the library.
    const Files& files;
    Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    GObjectPtr<PangoFontMap> fontMap{pango_cairo_font_map_new()};
    std::map<std::string, FontDescription> faces;

    PangoFontDescription* face(const std::string& file) {
        FontDescription& description = faces[file];
        if (!description) description = load(file);
        return description.get();
    }

    /// The layout holds on to its context.
    [[nodiscard]] GObjectPtr<PangoLayout> layOut(const std::string& text, const TextStyle& style,
                                                 float pixelsPerPoint) {
        const float unitsPerPoint = pixelsPerPoint * PANGO_SCALE;
        PangoFontDescription* description = face(style.fontFile);
        // The description is shared by all sizes of the font, so the size is set anew for every
        // layout, which keeps its own copy. Size 20 at 2 pixels per point is 40960 units.
        pango_font_description_set_absolute_size(description, style.fontSize * unitsPerPoint);

        const GObjectPtr<PangoContext> context(pango_font_map_create_context(fontMap.get()));
        switchOffHinting(context.get());
        GObjectPtr<PangoLayout> layout(pango_layout_new(context.get()));
        const Owned<char, g_free> validText(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
        pango_layout_set_font_description(layout.get(), description);
        pango_layout_set_width(layout.get(),
                               style.wrapWidth > 0 ? static_cast<int>(style.wrapWidth * unitsPerPoint) : -1);
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout.get(), toPango(style.alignment));
        pango_layout_set_text(layout.get(), validText.get(), -1);
        // Repairing the text replaces bad bytes with a character of three bytes. The tail's byte
        // count may then no longer fit, so the tail is kept whole only if nothing was changed.
        if (style.unbrokenTail > 0 && validText.get() == text)
            keepTailUnbroken(layout.get(), style.unbrokenTail);
        return layout;
    }

    [[nodiscard]] FontDescription load(const std::string& file) const {
        const std::filesystem::path path = files.locate(file, kFontLimit);
        const auto* name = reinterpret_cast<const FcChar8*>(path.c_str());
        int faceCount = 0;
        const Owned<FcPattern, FcPatternDestroy> pattern(FcFreeTypeQuery(name, 0, nullptr, &faceCount));
        // The file joins the configuration last, once it has passed the other checks. One that
        // cannot be read counts as empty and fails, being shorter than a font's header.
        if (!pattern || !isIntactFont(readFile(path, kFontLimit).value_or("")) ||
            !FcConfigAppFontAddFile(config.get(), name)) {
            logError("cannot load the font {}: {}", file,
                     path.empty() ? "no such file" : "the file is damaged");
            return FontDescription(pango_font_description_from_string(kStandInFont));
        }
        // The font map caches what it has looked up, and would not notice the new font untold.
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(fontMap.get()));
        return FontDescription(pango_fc_font_description_from_pattern(pattern.get(), FALSE));
    }
};

FontLibrary::FontLibrary(const Files& files) : backend_(new Backend{files}) {
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(backend_->fontMap.get()), backend_->config.get());
}

FontLibrary::~FontLibrary() = default;

TypesetText FontLibrary::typeset(const std::string& text, const TextStyle& style, float pixelsPerPoint) {
    return LetterCutter(pixelsPerPoint).cut(backend_->layOut(text, style, pixelsPerPoint).get());
}

TextMeasure FontLibrary::measure(const std::string& text, const TextStyle& style, float pixelsPerPoint) {
    const GObjectPtr<PangoLayout> layout = backend_->layOut(text, style, pixelsPerPoint);
    int width = 0;
    int height = 0;
    pango_layout_get_size(layout.get(), &width, &height);
    // From units to pixels to points: 40960 units are 40 pixels, or 20 points at 2 pixels per
    // point.
    return {{pixelsOf(width) / pixelsPerPoint, pixelsOf(height) / pixelsPerPoint},
            pango_layout_get_line_count(layout.get())};
}

}  // namespace engine
