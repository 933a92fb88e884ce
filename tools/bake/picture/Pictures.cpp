/*
 * Plans and paints the pictures of the manifest, each in a plain and a large version.
 * collectPictures passes on the manifest's problems and queues a job per row; planPicture gives
 * that job a key, a cost estimate and a step that calls paint(). The jobs refer to the studio and
 * to rows inside its manifest, so both must stay in place until they have run.
 */
#include "tools/bake/picture/Pictures.h"

#include "engine/render/LargePictures.h"
#include "tools/bake/core/Text.h"

namespace bake {
namespace {

constexpr double kSecondsPerElement = 3e-5;
constexpr double kSecondsPerPixel = 5e-7;
constexpr int kBleedPixels = 32;
// It has to be 2, because paint() gets the plain picture by halving the large one.
constexpr float kLargeScale = engine::kLargePictureScale;

/// librsvg blurs only what lies on its canvas, which would fade a blurred backdrop at the picture's edges.
Image renderWithBleed(const Row& row, const Drawing& drawing, float scale) {
    const engine::Size pixels = row.size.scaled(scale);
    const int bleed = static_cast<int>(kBleedPixels * scale);
    Image image(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    // Converts the bleed from pixels to units of the drawing. For 100 pixels showing 100 units at
    // scale 2, the bleed is 64 pixels or 32 units, and 164 units are rendered to 328 pixels, still
    // 2 to a unit.
    const Rect view = row.view.grown(bleed * row.view.width / pixels.width);
    image.draw(drawing.render(view, image.width() + 2 * bleed, image.height() + 2 * bleed, scale), -bleed,
               -bleed);
    return image;
}

// The plain picture is the large one halved: drawing it again would cost as much again, for small ones more.
std::vector<Bytes> paint(const Row& row, const Drawing& drawing) {
    const auto large = renderWithBleed(row, drawing, kLargeScale);
    const auto plain = large.halved();
    if (!row.mayBeEmpty && plain.paintedBounds().empty()) {
        fail(R"(the picture is empty; check its "at" or "view", or say empty="yes")");
    }
    // The order must match the job's file names in collectPictures: plain, then large.
    return {plain.encodedAs(row.file), large.encodedAs(row.file)};
}

Recipe planPicture(Studio& studio, const Row& row) {
    const auto drawing = studio.draw(row);
    // Serves for the key alone, so that it depends on the framing; paint() gets the uncropped
    // drawing, since the bleed shows what lies beyond the view.
    const auto framed = Drawing::cropped(drawing, row.view, row.size);
    const double pixels = row.size.width * row.size.height * kLargeScale * kLargeScale;
    // mayBeEmpty is in the key because it decides whether the same drawing passes or fails in
    // paint(). The cost counts the large picture's pixels: 1000 by 1000 at scale 2 is 4 million,
    // or 2 seconds.
    return {.key = hashOf(row.mayBeEmpty ? "empty" : "", framed->hash()),
            .cost = drawing->weight() * kSecondsPerElement + pixels * kSecondsPerPixel,
            .make = [&row, drawing] { return paint(row, *drawing); }};
}

}  // namespace

std::string largeFileOf(const std::string& file) {
    const std::filesystem::path plain(file);
    return (plain.parent_path() / engine::kLargePictureFolder / plain.filename()).string();
}

bool isLargeFile(const std::string& file) {
    return std::filesystem::path(file).parent_path().filename() == engine::kLargePictureFolder;
}

void collectPictures(Studio& studio, Catalog& catalog) {
    const auto& manifest = studio.manifest();
    catalog.problems.insert(catalog.problems.end(), manifest.problems.begin(), manifest.problems.end());
    for (const auto& row : manifest.rows) {
        catalog.jobs.push_back({{row.file, largeFileOf(row.file)}, row.element.place(), [&studio, &row] {
                                    return planPicture(studio, row);
                                }});
    }
}

}  // namespace bake
