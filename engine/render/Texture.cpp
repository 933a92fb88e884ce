/*
 * Uploads only the painted part of a picture and works out which rectangles of it are worth
 * drawing. The scans work in image pixels with y running down; the constructor divides their
 * results by the scale, so the members are in points. The other constructor makes storage to draw
 * into, which counts as stored in full and as a single part. Both need a current GL context.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ranges>

namespace engine {
namespace {

bool canUploadPartsOfRows() {
    // Asked once, on the first call, and kept. Plain OpenGL ES 2 has no row length setting, so
    // without the extension rows must be uploaded whole.
    static const bool can =
        std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_EXT_unpack_subimage");
    return can;
}

bool painted(Color pixel) {
    return pixel.a != 0;
}

/// The box around the painted pixels, with a clear pixel all round for the filter to fade into.
Rect paintedPart(const Image& image) {
    Rect box;
    for (int y = 0; y < image.height(); ++y) {
        const std::span<const Color> row = image.row(y);
        const auto first = std::ranges::find_if(row, painted);
        if (first == row.end()) continue;
        const auto last = std::ranges::find_if(std::views::reverse(row), painted).base();
        // `last` is one past the last painted pixel. With pixels 5 to 9 painted in row 20, the box
        // is x 4, y 19, 7 wide and 3 high: one clear pixel on each side. At the image's edge the
        // margin sticks out, and the overlap at the end cuts it off.
        box = box.united({static_cast<float>(first - row.begin() - 1), static_cast<float>(y - 1),
                          static_cast<float>(last - first + 2), 3});
    }
    if (!canUploadPartsOfRows()) box = {0, box.y, static_cast<float>(image.width()), box.height};
    return box.overlap(Rect::of(Size::of(image.width(), image.height())));
}

/// The largest clear rectangle that stands on the middle of the bottom edge of `box`.
Rect doorwayIn(const Image& image, const Rect& box) {
    const int middle = static_cast<int>(box.centre().x);
    Rect clear = box;
    Rect largest;
    // Climbs from the lowest row, and `clear` only ever narrows to what is free in every row so
    // far. The largest area wins, not the tallest: 500 by 300 beats the 300 by 450 it may become
    // further up.
    for (int y = static_cast<int>(box.top()) - 1; y >= static_cast<int>(box.y) && !clear.empty(); --y) {
        const std::span<const Color> row = image.row(y);
        const auto left = std::ranges::find_if(std::views::reverse(row.first(middle)), painted).base();
        const auto right = std::ranges::find_if(row.subspan(middle), painted);
        clear = clear.overlap(
            {static_cast<float>(left - row.begin()), 0, static_cast<float>(right - left), box.top()});
        const Rect doorway{clear.x, static_cast<float>(y), clear.width, box.top() - static_cast<float>(y)};
        if (doorway.width * doorway.height > largest.width * largest.height) largest = doorway;
    }
    // Gives a clear pixel on each side back to the neighbouring parts, for the filter to fade
    // into.
    return largest.grown(-1);
}

/// Arches, drapes and pairs of pillars are mostly the space between their sides, which need not be filled.
std::vector<Rect> partsWorthDrawing(const Image& image, const Rect& box) {
    constexpr float kSmallestDoorway = 200;
    const Rect doorway = box.width > kSmallestDoorway ? doorwayIn(image, box) : Rect{};
    // In pixels, not points. A doorway that is too narrow or too low leaves the box whole;
    // otherwise the parts are the left side, the piece above the doorway and the right side.
    if (std::min(doorway.width, doorway.height) < kSmallestDoorway) return {box};
    return {{box.x, box.y, doorway.x - box.x, box.height},
            {doorway.x, box.y, doorway.width, doorway.y - box.y},
            {doorway.right(), box.y, box.right() - doorway.right(), box.height}};
}

}  // namespace

Texture::Texture(std::string name, const Image& image, float scale)
    : name_(std::move(name)),
      scale_(scale),
      size_(Size::of(image.width(), image.height()).scaled(1 / scale)),
      opaque_(std::ranges::all_of(image.pixels(), [](Color pixel) { return pixel.a == kOpaque; })),
      handle_(glGenTextures, glDeleteTextures) {
    const Rect stored = paintedPart(image);
    stored_ = stored.scaled(1 / scale);
    for (const Rect& part : partsWorthDrawing(image, stored)) parts_.push_back(part.scaled(1 / scale));
    // Nothing is painted, so the GL texture gets no storage, and `stored_` stays empty to tell
    // users so.
    if (stored.empty()) return;
    const bool narrower = stored.width < static_cast<float>(image.width());
    // GL steps a whole image row from one line to the next while it copies only the stored width.
    // This is reached only with the extension, as the box is otherwise as wide as the image. The
    // setting is global, so it goes back to 0 for later uploads.
    if (narrower) glPixelStorei(GL_UNPACK_ROW_LENGTH_EXT, image.width());
    upload(&image.row(static_cast<int>(stored.y))[static_cast<int>(stored.x)], stored);
    if (narrower) glPixelStorei(GL_UNPACK_ROW_LENGTH_EXT, 0);
}

Texture::Texture(Size size, Size pixels)
    : scale_(std::max(pixels.width / size.width, pixels.height / size.height)),
      size_(size),
      stored_(Rect::of(size_)),
      parts_{stored_},
      handle_(glGenTextures, glDeleteTextures) {
    upload(nullptr, Rect::of(pixels));
}

void Texture::upload(const Color* pixels, const Rect& stored) const {
    glBindTexture(GL_TEXTURE_2D, glName());
    // The default filter expects mipmaps, which are not made here. OpenGL ES 2 also needs clamping
    // for sides that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int>(std::lround(stored.width)),
                 static_cast<int>(std::lround(stored.height)), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace engine
