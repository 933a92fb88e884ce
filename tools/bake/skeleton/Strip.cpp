/*
 * Paints posed skeletons into images with cairo, either one frame or a labelled strip of
 * animations. frameStrip reads the baked files, turns each chosen animation into a film of
 * patches, and finds one view and zoom for all of them, so that the frames can be compared.
 * paintFrame then draws a frame's patches in order, each as two triangles cut from the page.
 * Patches and their bounds have y up, while views and images have y down.
 */
#include "tools/bake/skeleton/Strip.h"

#include "engine/skeleton/Pose.h"
#include "engine/skeleton/SkeletonReader.h"
#include "tools/bake/core/Error.h"
#include "tools/bake/core/Files.h"
#include "tools/bake/core/Text.h"

namespace bake {
namespace {

using engine::Patch;
using engine::Transform;
using engine::Vec2;

constexpr auto kGround = engine::Color::hex(0x3c5a78);
// Limits the frames only where the zoom is left open; the label rows come on top of it.
constexpr engine::Size kLargestStrip{1900, 1500};
constexpr float kLabelHeight = 18;
constexpr float kLabelMargin = 4;
/// In square pixels; anything thinner covers none, and has no usable inverse.
constexpr float kThinnestTriangle = 0.01f;

struct Film {
    std::string name;
    std::vector<std::vector<Patch>> frames;
    Rect bounds;
};

Film filmOf(const engine::SkeletonData& data, const engine::Animation& animation, int frames) {
    Film film{animation.name};
    for (int i = 0; i < frames; ++i) {
        auto pose = engine::Pose::setupOf(data);
        // The frames stop one step short of the end, where a loop would show its start again: four
        // frames of 2 seconds fall at 0, 0.5, 1 and 1.5. Each begins from a fresh setup pose, so
        // nothing carries over from the frame before.
        pose.apply(animation, animation.duration * i / frames);
        film.bounds = film.bounds.united(boundsOf(film.frames.emplace_back(patchesOf(data, pose))));
    }
    return film;
}

std::vector<Film> filmsOf(const engine::SkeletonData& data, const std::vector<std::string>& globs,
                          int frames) {
    // An animation without timelines leaves the setup pose as it is, so one frame is enough,
    // whatever `frames` says.
    if (globs.empty()) return {filmOf(data, {.name = "setup"}, 1)};
    std::vector<Film> films;
    for (const auto& animation : data.animations) {
        const auto matches = [&](const std::string& glob) { return matchesGlob(animation.name, glob); };
        if (std::ranges::any_of(globs, matches)) films.push_back(filmOf(data, animation, frames));
    }
    if (films.empty()) fail("no animation matches");
    return films;
}

/// Maps the unit triangle onto the one at `corner`.
Transform spanning(const std::array<Vec2, 4>& quad, int corner) {
    // (1, 0) goes to the next corner and (0, 1) to the one before. Corners 0 and 2 give the
    // triangles 0-1-3 and 2-3-1, which share a diagonal and fill the quad. `corner + 1` does not
    // wrap, so `corner` may be 2 at most.
    const Vec2 along = quad[corner + 1] - quad[corner];
    const Vec2 across = quad[(corner + 3) % 4] - quad[corner];
    return {along.x, along.y, across.x, across.y, quad[corner].x, quad[corner].y};
}

void drawPatch(cairo_t* pen, const Patch& patch, const Transform& toStrip, Image& page) {
    const Rect part = Transform{.a = 1.0f * page.width(), .d = 1.0f * page.height()}.apply(patch.texels);
    // Has to go round in the same order as `patch.corners`, or the picture would be turned or
    // mirrored.
    const std::array<Vec2, 4> texels{
        {{part.x, part.top()}, {part.right(), part.top()}, {part.right(), part.y}, {part.x, part.y}}};
    for (const int corner : {0, 2}) {
        const Transform onStrip = toStrip * spanning(patch.corners, corner);
        // The determinant is twice the area: legs of 0.1 and 0.05 pixels at a right angle give
        // 0.005, and the triangle is skipped.
        if (std::abs(onStrip.determinant()) < kThinnestTriangle) continue;
        // A clip can only shrink, so without the save and restore the second triangle would be cut
        // down to its overlap with the first.
        cairo_save(pen);
        for (const int i : {corner, corner + 1, (corner + 3) % 4}) {
            const Vec2 point = toStrip.apply(patch.corners[i]);
            cairo_line_to(pen, point.x, point.y);
        }
        cairo_clip(pen);
        // Read from the right: a pixel of the page goes to the unit triangle, and from there to
        // the strip.
        const auto [a, b, c, d, tx, ty] = onStrip * spanning(texels, corner).inverse();
        const cairo_matrix_t matrix{a, b, c, d, tx, ty};
        // Comes after the clip, whose points are already in strip pixels, and before the source,
        // which cairo ties to the matrix in force when it is set.
        cairo_set_matrix(pen, &matrix);
        cairo_set_source_surface(pen, cairo_get_target(page.canvas().get()), 0, 0);
        cairo_paint_with_alpha(pen, patch.alpha);
        cairo_restore(pen);
    }
}

void drawLabel(cairo_t* pen, const Film& film, float baseline) {
    // These bounds have y up, so the y range in the label has the opposite sign to that of a view.
    const Rect& box = film.bounds;
    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_set_font_size(pen, kLabelHeight - kLabelMargin);
    cairo_move_to(pen, kLabelMargin, baseline - kLabelMargin);
    cairo_show_text(pen, fmt::format("{}: x {:.0f}..{:.0f}, y {:.0f}..{:.0f}", film.name, box.x, box.right(),
                                     box.y, box.top())
                             .c_str());
    cairo_new_path(pen);
}

}  // namespace

Image paintFrame(const std::vector<Patch>& patches, Image& page, const Rect& view, float zoom) {
    Image frame(static_cast<int>(view.width * zoom), static_cast<int>(view.height * zoom));
    // Turns y over and moves the view's corner to 0, 0: at zoom 2 with view.y = -10, a point at
    // height 10 lands on row -20 + 20 = 0.
    const Transform toFrame{zoom, 0, 0, -zoom, -view.x * zoom, -view.y * zoom};
    const auto pen = frame.canvas();
    // Smoothed edges would show as seams between the patches.
    cairo_set_antialias(pen.get(), CAIRO_ANTIALIAS_NONE);
    for (const Patch& patch : patches) drawPatch(pen.get(), patch, toFrame, page);
    return frame;
}

Image frameStrip(const std::filesystem::path& skeleton, const std::vector<std::string>& globs, int frames,
                 const Framing& framing) {
    const auto json = skeleton.string() + ".json";
    const auto atlas = skeleton.string() + ".atlas";
    const auto data = engine::readSkeleton({json, bake::readFile(json, engine::kSkeletonLimit)},
                                           {atlas, bake::readFile(atlas, engine::kSkeletonLimit)});
    Image page = Image::load(skeleton.parent_path() / data.page);
    const auto films = filmsOf(data, globs, frames);

    Rect all;
    for (const Film& film : films) all = all.united(film.bounds);
    const Rect view = framing.view.value_or(flipped(all));
    // Checked before the zoom is worked out, which divides by the view's width and height.
    if (view.empty()) fail("there is nothing to see");
    // The films all have the same number of frames, and filmsOf fails rather than return none, so
    // the first speaks for the rest.
    const float columns = films.front().frames.size();
    // The tighter side decides: eight columns of 100 units and two rows of 150 give min(1900 /
    // 800, 1500 / 300) = 2.375.
    const float zoom = framing.zoom.value_or(std::min(kLargestStrip.width / (columns * view.width),
                                                      kLargestStrip.height / (films.size() * view.height)));
    // Rounded down as paintFrame does with its image, so that frames fill their cells exactly and
    // start on whole pixels.
    const float columnWidth = std::floor(view.width * zoom);
    const float rowHeight = std::floor(view.height * zoom) + kLabelHeight;
    Image strip(static_cast<int>(columns * columnWidth), static_cast<int>(films.size() * rowHeight));
    strip.underlay(kGround);

    for (std::size_t row = 0; row < films.size(); ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            // Leaves the label's band free above the frame: with frames 300 high, row 1 starts at
            // 318 and its frames at 336.
            strip.draw(paintFrame(films[row].frames[column], page, view, zoom), column * columnWidth,
                       row * rowHeight + kLabelHeight);
        }
        drawLabel(strip.canvas().get(), films[row], row * rowHeight + kLabelHeight);
    }
    return strip;
}

}  // namespace bake
