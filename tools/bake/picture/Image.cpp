#include "tools/bake/picture/Image.h"

#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstring>

#include "tools/bake/core/Files.h"

namespace bake {
namespace {

constexpr int kJpegQuality = 93;
/// The files never leave the build folder, so speed counts for more than size.
constexpr int kPngCompression = 2;

using JpegCodec = std::unique_ptr<void, decltype(&tjDestroy)>;

bool isJpeg(const std::filesystem::path& name) {
    return name.extension() == ".jpg";
}

void checkJpeg(int status, const JpegCodec& codec) {
    if (status != 0) fail("JPEG: {}", tjGetErrorStr2(codec.get()));
}

void checkPng(int status) {
    if (status != 0) fail("PNG: {}", spng_strerror(status));
}

int appendTo(spng_ctx*, void* bytes, void* data, std::size_t size) {
    static_cast<Bytes*>(bytes)->append(static_cast<const char*>(data), size);
    return 0;
}

}  // namespace

Image::Image(int width, int height) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Image::Image(cairo_surface_t* surface) : surface_(surface, cairo_surface_destroy) {
    if (const auto status = cairo_surface_status(surface)) fail("cairo: {}", cairo_status_to_string(status));
}

Image Image::load(const std::filesystem::path& path) {
    if (!isJpeg(path)) return Image(cairo_image_surface_create_from_png(path.c_str()));
    auto bytes = readFile(path);
    auto* jpeg = reinterpret_cast<unsigned char*>(bytes.data());
    const JpegCodec codec(tjInitDecompress(), tjDestroy);
    int width = 0;
    int height = 0;
    checkJpeg(tjDecompressHeader(codec.get(), jpeg, bytes.size(), &width, &height), codec);
    Image image(width, height);
    checkJpeg(tjDecompress2(codec.get(), jpeg, bytes.size(), image.data(), width, 0, height, TJPF_BGRA, 0),
              codec);
    cairo_surface_mark_dirty(image.surface_.get());
    return image;
}

std::uint32_t Image::argb(int x, int y) const {
    std::uint32_t argb = 0;
    std::memcpy(&argb, data() + (static_cast<std::size_t>(y) * width() + x) * sizeof argb, sizeof argb);
    return argb;
}

engine::Color Image::pixel(int x, int y) const {
    const auto packed = argb(x, y);
    const auto alpha = static_cast<std::uint8_t>(packed >> 24);
    const auto colour = engine::Color::hex(packed);
    if (alpha == 0) return engine::kTransparent;
    if (alpha == engine::kOpaque) return colour;
    const auto straight = [&](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
    };
    return {straight(colour.r), straight(colour.g), straight(colour.b), alpha};
}

engine::Rect Image::paintedBounds(int faintest) const {
    engine::Rect bounds;
    for (int y = 0; y < height(); ++y) {
        const auto blank = [&](int x) { return static_cast<int>(argb(x, y) >> 24) < faintest; };
        int left = 0;
        int right = width();
        while (left < right && blank(left)) ++left;
        while (left < right && blank(right - 1)) --right;
        if (left < right) bounds = bounds.united(engine::Rect(left, y, right - left, 1));
    }
    return bounds;
}

Canvas Image::canvas() {
    return {cairo_create(surface_.get()), cairo_destroy};
}

void Image::draw(const Image& other, double x, double y, double scale) {
    const auto pen = canvas();
    cairo_translate(pen.get(), x, y);
    cairo_scale(pen.get(), scale, scale);
    cairo_set_source_surface(pen.get(), other.surface_.get(), 0, 0);
    cairo_paint(pen.get());
}

void Image::underlay(engine::Color ground) {
    const auto pen = canvas();
    cairo_set_operator(pen.get(), CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_rgb(pen.get(), ground.r / 255.0, ground.g / 255.0, ground.b / 255.0);
    cairo_paint(pen.get());
}

Bytes Image::encodedAs(const std::filesystem::path& name) const {
    return isJpeg(name) ? jpeg() : png();
}

Bytes Image::png() const {
    std::vector<engine::Color> pixels;
    pixels.reserve(static_cast<std::size_t>(width()) * height());
    for (int y = 0; y < height(); ++y) {
        for (int x = 0, end = width(); x < end; ++x) pixels.push_back(pixel(x, y));
    }
    Bytes bytes;
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> encoder(spng_ctx_new(SPNG_CTX_ENCODER),
                                                                      spng_ctx_free);
    spng_ihdr header(width(), height(), 8, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA);
    checkPng(spng_set_png_stream(encoder.get(), appendTo, &bytes));
    checkPng(spng_set_ihdr(encoder.get(), &header));
    checkPng(spng_set_option(encoder.get(), SPNG_IMG_COMPRESSION_LEVEL, kPngCompression));
    checkPng(spng_set_option(encoder.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP));
    checkPng(spng_encode_image(encoder.get(), pixels.data(), pixels.size() * sizeof(engine::Color),
                               SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));
    return bytes;
}

Bytes Image::jpeg() const {
    const JpegCodec codec(tjInitCompress(), tjDestroy);
    unsigned long size = tjBufSize(width(), height(), TJSAMP_444);
    Bytes bytes(size, 0);
    auto* buffer = reinterpret_cast<unsigned char*>(bytes.data());
    checkJpeg(tjCompress2(codec.get(), data(), width(), 0, height(), TJPF_BGRA, &buffer, &size, TJSAMP_444,
                          kJpegQuality, TJFLAG_NOREALLOC),
              codec);
    bytes.resize(size);
    return bytes;
}

}  // namespace bake
