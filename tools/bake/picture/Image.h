#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "tools/bake/core/Job.h"

namespace bake {

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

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
    [[nodiscard]] engine::Rect paintedBounds(int faintest = 1) const;

    [[nodiscard]] Canvas canvas();
    /// Lays `other` over this, with its top left corner at (x, y).
    void draw(const Image& other, double x, double y, double scale = 1);
    /// Fills whatever is not opaque from behind.
    void underlay(engine::Color ground);

    /// A JPEG for a name that ends in ".jpg", otherwise a PNG.
    [[nodiscard]] Bytes encodedAs(const std::filesystem::path& name) const;

private:
    explicit Image(cairo_surface_t* surface);

    [[nodiscard]] unsigned char* data() const { return cairo_image_surface_get_data(surface_.get()); }
    [[nodiscard]] std::uint32_t argb(int x, int y) const;
    [[nodiscard]] Bytes png() const;
    [[nodiscard]] Bytes jpeg() const;

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

}  // namespace bake
