/*
 * Wraps a cairo ARGB32 surface for drawing, measuring, halving and encoding pictures. Drawing goes
 * through a cairo context from canvas(), while loading, halving, measuring and encoding reach the
 * pixels through words() and row(). Pixels stay premultiplied in the surface; pixel() undoes that
 * on the value it returns. Code that writes pixels directly has to mark the surface dirty
 * afterwards, as load() and halved() do.
 */
#include "tools/bake/picture/Image.h"

#include <turbojpeg.h>

#include <algorithm>
#include <array>

#include "engine/render/Image.h"
#include "tools/bake/core/Files.h"

namespace bake {
namespace {

constexpr int kJpegQuality = 93;
constexpr int kAlphaShift = 24;

/// Cairo keeps a premultiplied pixel as 0xAARRGGBB.
std::uint32_t packed(engine::Color pixel) {
    // The alpha is made unsigned first, since an alpha above 127 shifted by 24 as an int would
    // reach the sign bit.
    return std::uint32_t{pixel.a} << kAlphaShift | pixel.r << 16 | pixel.g << 8 | pixel.b;
}

engine::Color unpacked(std::uint32_t argb) {
    return engine::Color::hex(argb).withAlpha(argb >> kAlphaShift);
}

/// Of each channel, rounded.
std::uint32_t meanOf(const std::array<std::uint32_t, 4>& pixels) {
    constexpr int kChannelBits = 8;
    std::uint32_t mean = 0;
    for (int shift = 0; shift < 4 * kChannelBits; shift += kChannelBits) {
        // Starting from half the divisor rounds to the nearest: channels of 0, 0, 1 and 1 then sum
        // to 4 and give 1, not 0.
        std::uint32_t sum = 2;
        for (const std::uint32_t pixel : pixels) sum += pixel >> shift & 0xff;
        mean |= sum / 4 << shift;
    }
    return mean;
}

}  // namespace

Image::Image(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    // Cairo reports a failed creation through the status of the surface, not by returning null.
    if (const auto status = cairo_surface_status(surface_.get()))
        fail("cairo: {}", cairo_status_to_string(status));
}

Image Image::load(const std::filesystem::path& path) {
    const auto decoded = engine::Image::decode(bake::readFile(path, engine::kPictureLimit));
    Image image(decoded.width(), decoded.height());
    // The channels are not multiplied by alpha here, nor divided by it in png(): both pass them on
    // as they are.
    std::ranges::transform(decoded.pixels(), image.words().begin(), packed);
    cairo_surface_mark_dirty(image.surface_.get());
    return image;
}

std::span<std::uint32_t> Image::words() const {
    // The span relies on rows without padding, which holds for ARGB32 at four bytes a pixel.
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_.get())),
            static_cast<std::size_t>(width()) * height()};
}

std::span<const std::uint32_t> Image::row(int y) const {
    return words().subspan(static_cast<std::size_t>(y) * width(), width());
}

engine::Color Image::pixel(int x, int y) const {
    return unpacked(row(y)[x]).unpremultiplied();
}

engine::Rect Image::paintedBounds(std::uint8_t faintest) const {
    engine::Rect bounds;
    for (int y = 0; y < height(); ++y) {
        const auto blank = [pixels = row(y), faintest](int x) { return unpacked(pixels[x]).a < faintest; };
        int left = 0;
        int right = width();
        while (left < right && blank(left)) ++left;
        while (left < right && blank(right - 1)) --right;
        // In a blank row left has run up to right, and the row adds nothing to the box.
        if (left < right) bounds = bounds.united(engine::Rect(left, y, right - left, 1));
    }
    return bounds;
}

Canvas Image::canvas() {
    return Canvas(cairo_create(surface_.get()));
}

void Image::draw(const Image& other, double x, double y, double scale) {
    const auto pen = canvas();
    // Moving before scaling keeps x and y in this image's pixels, whatever the scale.
    cairo_translate(pen.get(), x, y);
    cairo_scale(pen.get(), scale, scale);
    cairo_set_source_surface(pen.get(), other.surface_.get(), 0, 0);
    cairo_paint(pen.get());
}

Image Image::halved() const {
    // An odd last column or row is dropped: a width of 5 becomes 2, made from columns 0 to 3, so 2
    // * x + 1 stays inside the row.
    Image half(width() / 2, height() / 2);
    cairo_surface_flush(surface_.get());
    const auto out = half.words();
    for (int y = 0; y < half.height(); ++y) {
        const auto above = row(2 * y);
        const auto below = row(2 * y + 1);
        for (int x = 0; x < half.width(); ++x) {
            out[static_cast<std::size_t>(y) * half.width() + x] =
                meanOf({above[2 * x], above[2 * x + 1], below[2 * x], below[2 * x + 1]});
        }
    }
    cairo_surface_mark_dirty(half.surface_.get());
    return half;
}

void Image::underlay(engine::Color ground) {
    const auto pen = canvas();
    // This operator paints beneath what is there, and the opaque source leaves the whole image
    // opaque.
    cairo_set_operator(pen.get(), CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_rgb(pen.get(), ground.r / 255.0, ground.g / 255.0, ground.b / 255.0);
    cairo_paint(pen.get());
}

Bytes Image::encodedAs(const std::filesystem::path& name) const {
    // The comparison is exact, so ".jpeg" or ".JPG" gives a PNG.
    return name.extension() == ".jpg" ? jpeg() : png();
}

Bytes Image::png() const {
    engine::Image image(width(), height());
    std::ranges::transform(words(), image.pixels().begin(), unpacked);
    return image.encodePng();
}

Bytes Image::jpeg() const {
    const engine::Owned<void, tjDestroy> codec(tjInitCompress());
    unsigned long size = tjBufSize(width(), height(), TJSAMP_444);
    Bytes bytes(size, 0);
    auto* buffer = reinterpret_cast<unsigned char*>(bytes.data());
    const auto* pixels = reinterpret_cast<const unsigned char*>(words().data());
    // The buffer has the worst-case size from tjBufSize and may not be reallocated, so both calls
    // must name the same subsampling. `size` goes in as the capacity and comes back as the length
    // written. BGRA is how 0xAARRGGBB lies in little-endian memory. JPEG has no alpha, so a
    // translucent premultiplied pixel comes out as if laid over black.
    const int status = tjCompress2(codec.get(), pixels, width(), 0, height(), TJPF_BGRA, &buffer, &size,
                                   TJSAMP_444, kJpegQuality, TJFLAG_NOREALLOC);
    if (status != 0) fail("JPEG: {}", tjGetErrorStr2(codec.get()));
    bytes.resize(size);
    return bytes;
}

}  // namespace bake
