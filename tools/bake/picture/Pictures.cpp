#include "tools/bake/picture/Pictures.h"

#include "tools/bake/core/Text.h"

namespace bake {
namespace {

constexpr double kSecondsPerElement = 3e-5;
constexpr double kSecondsPerPixel = 5e-7;
constexpr int kBleedPixels = 32;

/// librsvg blurs only what lies on its canvas, which would fade a blurred backdrop at the picture's edges.
Image renderWithBleed(const Row& row, const Drawing& drawing) {
    Image image(static_cast<int>(row.size.width), static_cast<int>(row.size.height));
    const Rect view = row.view.grown(kBleedPixels * row.view.width / row.size.width);
    image.draw(drawing.render(view, image.width() + 2 * kBleedPixels, image.height() + 2 * kBleedPixels),
               -kBleedPixels, -kBleedPixels);
    return image;
}

Bytes paint(const Row& row, const Drawing& drawing) {
    const auto image = renderWithBleed(row, drawing);
    if (!row.mayBeEmpty && image.paintedBounds().empty()) {
        fail(R"(the picture is empty; check its "at" or "view", or say empty="yes")");
    }
    return image.encodedAs(row.file);
}

Recipe planPicture(Studio& studio, const Row& row) {
    const auto drawing = studio.draw(row);
    const auto framed = Drawing::cropped(drawing, row.view, row.size);
    return {
        .key = hashOf(row.mayBeEmpty ? "empty" : "", framed->hash()),
        .cost = drawing->weight() * kSecondsPerElement + row.size.width * row.size.height * kSecondsPerPixel,
        .make = [&row, drawing] { return std::vector{paint(row, *drawing)}; }};
}

}  // namespace

void collectPictures(Studio& studio, Catalog& catalog) {
    const auto& manifest = studio.manifest();
    catalog.problems.insert(catalog.problems.end(), manifest.problems.begin(), manifest.problems.end());
    for (const auto& row : manifest.rows) {
        catalog.jobs.push_back(
            {{row.file}, row.element.place(), [&studio, &row] { return planPicture(studio, row); }});
    }
}

}  // namespace bake
