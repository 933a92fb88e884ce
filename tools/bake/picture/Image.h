#pragma once

#include <cairo.h>

#include <filesystem>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/platform/Owned.h"
#include "tools/bake/core/Job.h"

namespace bake {

using Canvas = engine::Owned<cairo_t, cairo_destroy>;

/// Pixels, y down; transparent when new.
class Image {
public:
    Image(int width, int height);
    /// Reads a PNG or a JPEG.
    [[nodiscard]] static Image load(const std::filesystem::path& path);

    [[nodiscard]] int width() const { return cairo_image_surface_get_width(surface_.get()); }
    [[nodiscard]] int height() const { return cairo_image_surface_get_height(surface_.get()); }
    /// Not premultiplied.
    [[nodiscard]] engine::Color pixel(int x, int y) const;
    /// The box around the pixels with at least that alpha; empty when there are none.
    [[nodiscard]] engine::Rect paintedBounds(std::uint8_t faintest = 1) const;

    [[nodiscard]] Canvas canvas();
    /// Lays `other` over this, with its top left corner at (x, y).
    void draw(const Image& other, double x, double y, double scale = 1);
    /// Fills whatever is not opaque from behind.
    void underlay(engine::Color ground);
    /// Half the size, each pixel the mean of the four it stands for.
    [[nodiscard]] Image halved() const;

    /// A JPEG for a name that ends in ".jpg", otherwise a PNG.
    [[nodiscard]] Bytes encodedAs(const std::filesystem::path& name) const;

private:
    /// One to a pixel, row after row.
    [[nodiscard]] std::span<std::uint32_t> words() const;
    [[nodiscard]] std::span<const std::uint32_t> row(int y) const;
    [[nodiscard]] Bytes png() const;
    [[nodiscard]] Bytes jpeg() const;

    engine::Owned<cairo_surface_t, cairo_surface_destroy> surface_;
};

}  // namespace bake
