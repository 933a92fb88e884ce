#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>
#include <ranges>

namespace engine {
namespace {

bool canUploadPartsOfRows() {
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
    for (int y = static_cast<int>(box.top()) - 1; y >= static_cast<int>(box.y) && !clear.empty(); --y) {
        const std::span<const Color> row = image.row(y);
        const auto left = std::ranges::find_if(std::views::reverse(row.first(middle)), painted).base();
        const auto right = std::ranges::find_if(row.subspan(middle), painted);
        clear = clear.overlap(
            {static_cast<float>(left - row.begin()), 0, static_cast<float>(right - left), box.top()});
        const Rect doorway{clear.x, static_cast<float>(y), clear.width, box.top() - static_cast<float>(y)};
        if (doorway.width * doorway.height > largest.width * largest.height) largest = doorway;
    }
    return largest.grown(-1);
}

/// Arches, drapes and pairs of pillars are mostly the space between their sides, which need not be filled.
std::vector<Rect> partsWorthDrawing(const Image& image, const Rect& box) {
    constexpr float kSmallestDoorway = 200;
    const Rect doorway = box.width > kSmallestDoorway ? doorwayIn(image, box) : Rect{};
    if (std::min(doorway.width, doorway.height) < kSmallestDoorway) return {box};
    return {{box.x, box.y, doorway.x - box.x, box.height},
            {doorway.x, box.y, doorway.width, doorway.y - box.y},
            {doorway.right(), box.y, box.right() - doorway.right(), box.height}};
}

}  // namespace

Texture::Texture(std::string name, const Image& image)
    : name_(std::move(name)),
      size_(Size::of(image.width(), image.height())),
      stored_(paintedPart(image)),
      parts_(partsWorthDrawing(image, stored_)),
      opaque_(std::ranges::all_of(image.pixels(), [](Color pixel) { return pixel.a == kOpaque; })),
      handle_(glGenTextures, glDeleteTextures) {
    if (stored_.empty()) return;
    const bool narrower = stored_.width < size_.width;
    if (narrower) glPixelStorei(GL_UNPACK_ROW_LENGTH_EXT, image.width());
    upload(&image.row(static_cast<int>(stored_.y))[static_cast<int>(stored_.x)]);
    if (narrower) glPixelStorei(GL_UNPACK_ROW_LENGTH_EXT, 0);
}

Texture::Texture(int width, int height)
    : size_(Size::of(width, height)),
      stored_(Rect::of(size_)),
      parts_{stored_},
      handle_(glGenTextures, glDeleteTextures) {
    upload(nullptr);
}

void Texture::upload(const Color* pixels) const {
    glBindTexture(GL_TEXTURE_2D, glName());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int>(stored_.width), static_cast<int>(stored_.height),
                 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace engine
