/*
 * Makes pictures for looking at, over a flat ground colour. contactSheet loads finished files into
 * cells, lets layOutToFit choose their scales and boxes, and then draws them with their names.
 * preview and stack work from the drawings instead: one shows a single element, the other gathers
 * manifest rows on a page, and both end in proofOf, which picks the pixel size and renders.
 */
#include "tools/bake/picture/Proofs.h"

#include <algorithm>

#include "tools/bake/core/Text.h"

namespace bake {
namespace {

constexpr auto kGround = engine::Color::hex(0x7d8590);
constexpr int kSheetWidth = 1600;
constexpr int kSheetHeight = 1600;
constexpr int kGap = 8;
constexpr int kLabelHeight = 18;
constexpr double kLabelSize = 13;
constexpr double kNarrowestCell = 96;
constexpr double kLargestScale = 2;
constexpr double kShrinkStep = 0.95;
constexpr double kCellShade = 0.12;
constexpr float kPreviewMargin = 0.04f;

// The scale and box are set by layOut() and must be there before drawCell() reads them. The box
// can be wider than the scaled picture, to leave room for the label.
struct Cell {
    std::string label;
    Image image;
    double scale = 1;
    Rect box;
};

/// Fills rows from the left, with no picture longer than `longestSide`. Returns the height used.
int layOut(std::vector<Cell>& cells, double longestSide, double largestScale) {
    float x = kGap;
    float y = kGap;
    float bottom = 0;
    for (auto& cell : cells) {
        // With a longestSide of 200, a picture of 400 by 200 gets scale 0.5; a small one is
        // enlarged up to largestScale at most.
        cell.scale = std::min(largestScale, longestSide / std::max(cell.image.width(), cell.image.height()));
        const double width = std::ceil(std::max(kNarrowestCell, cell.image.width() * cell.scale));
        // `bottom` already counts the label and gap under the tallest cell so far, so a new row
        // can start right there.
        if (x + width + kGap > kSheetWidth) std::tie(x, y) = std::pair(kGap, bottom);
        cell.box = Rect(x, y, width, std::ceil(cell.image.height() * cell.scale));
        x = cell.box.right() + kGap;
        bottom = std::max(bottom, y + cell.box.height + kLabelHeight + kGap);
    }
    return static_cast<int>(bottom);
}

int layOutToFit(std::vector<Cell>& cells) {
    double longestSide = kPage.height;
    int height = layOut(cells, longestSide, kLargestScale);
    // A few pictures that fill at most half the sheet may stay enlarged up to double size.
    // Otherwise they are laid out again at no more than their own size.
    if (height <= kSheetHeight / 2) return height;
    // The layout runs before the test, so the cells match the height that is returned. Shrinking
    // stops once longestSide is down to the narrowest cell; the sheet may then be taller than
    // kSheetHeight.
    while ((height = layOut(cells, longestSide, 1)) > kSheetHeight && longestSide > kNarrowestCell)
        longestSide *= kShrinkStep;
    return height;
}

void drawCell(const Cell& cell, Image& sheet) {
    const auto canvas = sheet.canvas();
    auto* pen = canvas.get();
    cairo_set_source_rgba(pen, 0, 0, 0, kCellShade);
    cairo_rectangle(pen, cell.box.x, cell.box.y, cell.image.width() * cell.scale, cell.box.height);
    cairo_fill(pen);
    // draw() makes a context of its own, so its translation and scale do not carry over to the
    // label below.
    sheet.draw(cell.image, cell.box.x, cell.box.y, cell.scale);

    cairo_text_extents_t extents;
    cairo_set_font_size(pen, kLabelSize);
    cairo_text_extents(pen, cell.label.c_str(), &extents);
    cairo_translate(pen, cell.box.x, cell.box.y + cell.box.height + kLabelSize);
    // Squeezes a long name into its cell: an advance of 192 in a box of 96 gives 0.5. Shorter
    // names are not stretched.
    cairo_scale(pen, std::min(1.0, cell.box.width / extents.x_advance), 1);
    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_show_text(pen, cell.label.c_str());
}

Image proofOf(const Drawing& drawing, const Rect& view, std::optional<float> zoom) {
    const float scale = zoom.value_or(kPage.height / std::max(view.width, view.height));
    const auto pixels = [&](float length) {
        // At least one pixel, so that a very thin view still gives a picture.
        return std::max(1, static_cast<int>(std::lround(length * scale)));
    };
    auto image = drawing.render(view, pixels(view.width), pixels(view.height));
    image.underlay(kGround);
    return image;
}

void addLayer(Studio& studio, const std::string& layer, Markup& page) {
    // "leaf*.png@100,200" splits into the glob "leaf*.png" and the point (100, 200), which then
    // applies to whatever the glob matches. Without a point, a row uses its own "at", or else the
    // centre of the page.
    const auto mark = layer.find('@');
    const auto glob = layer.substr(0, mark);
    const auto point =
        mark == std::string::npos ? std::vector<double>{} : toNumbers(layer.substr(mark + 1), 2);
    bool matched = false;
    for (const auto& row : studio.manifest().rows) {
        if (!matchesGlob(row.file, glob)) continue;
        const auto at = point.empty() ? row.at.value_or(kPage.centre()) : engine::Vec2(point[0], point[1]);
        page.use(Drawing::cropped(studio.draw(row), row.view, row.size),
                 fmt::format("translate({} {})", at.x, kPage.height - at.y));
        matched = true;
    }
    if (!matched) fail("no picture matches \"{}\"", glob);
}

}  // namespace

Image contactSheet(const std::vector<std::filesystem::path>& files) {
    std::vector<Cell> cells;
    for (const auto& file : files) {
        if (file.extension() != ".png" && file.extension() != ".jpg") continue;
        cells.push_back({file.stem().string(), Image::load(file)});
    }
    if (cells.empty()) fail("there are no pictures for the sheet");
    // layOutToFit() also fills in the cells, so it has to run before they are drawn. The sheet
    // takes the height it returns.
    Image sheet(kSheetWidth, layOutToFit(cells));
    sheet.underlay(kGround);
    for (const auto& cell : cells) drawCell(cell, sheet);
    return sheet;
}

Image preview(Studio& studio, const std::string& reference, const Variables& variables,
              const Framing& framing) {
    const auto drawing = studio.draw(studio.sources().resolve(reference, nullptr), Scope(variables));
    if (framing.view) return proofOf(*drawing, *framing.view, framing.zoom);
    const Rect bounds = drawing->paintedBounds();
    // An empty box would also leave proofOf() dividing by a longer side of zero.
    if (bounds.empty()) fail("{} paints nothing", reference);
    // The margin follows the longer side: bounds of 200 by 100 grow by 8 on each side.
    return proofOf(*drawing, bounds.grown(std::max(bounds.width, bounds.height) * kPreviewMargin),
                   framing.zoom);
}

Image stack(Studio& studio, const std::vector<std::string>& layers, const Framing& framing) {
    Markup page;
    for (const auto& layer : layers) addLayer(studio, layer, page);
    return proofOf(*Drawing::group(std::move(page)), framing.view.value_or(kPage), framing.zoom);
}

}  // namespace bake
