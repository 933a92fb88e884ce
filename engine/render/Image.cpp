/*
 * Decodes PNG and JPEG bytes into premultiplied pixels and encodes such pixels back as PNG. load()
 * picks a decoder by the first bytes; the decoder checks the size in the header, calls resize()
 * and then writes straight into the pixels. Codec failures are thrown as std::runtime_error, and
 * Owned frees the contexts on the way out. writePng() catches those errors and hands them back as
 * text.
 */
#include "engine/render/Image.h"

#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <stdexcept>

#include "engine/platform/Files.h"
#include "engine/platform/Owned.h"

namespace engine {
namespace {

constexpr std::string_view kJpegSignature = "\xff\xd8";
/// Pictures are written in the middle of play, or into the build folder: speed counts for more than size.
constexpr int kPngCompression = 2;

using PngContext = Owned<spng_ctx, spng_ctx_free>;

void checkPng(int result) {
    if (result != SPNG_OK) throw std::runtime_error(spng_strerror(result));
}

void decodePng(std::string_view bytes, Image& image) {
    const PngContext png(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32));  // The chunks have checksums too.
    // Set before the header is read, so that an oversized picture fails there and not after
    // resize() has asked for the memory.
    checkPng(spng_set_image_limits(png.get(), Image::kLongestSide, Image::kLongestSide));
    checkPng(spng_set_png_buffer(png.get(), bytes.data(), bytes.size()));
    spng_ihdr header{};
    checkPng(spng_get_ihdr(png.get(), &header));
    image.resize(static_cast<int>(header.width), static_cast<int>(header.height));
    const std::span<Color> pixels = image.pixels();
    checkPng(
        spng_decode_image(png.get(), pixels.data(), pixels.size_bytes(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS));
    for (Color& pixel : pixels) {
        // PNG holds straight alpha. Opaque pixels are the same either way, and fully transparent
        // ones lose whatever colour the file gave them.
        if (pixel.a != kOpaque) pixel = pixel.a == 0 ? kTransparent : pixel.premultiplied();
    }
}

void decodeJpeg(std::string_view bytes, Image& image) {
    const Owned<void, tjDestroy> jpeg(tjInitDecompress());
    const auto check = [&jpeg](int result) {
        if (result != 0) throw std::runtime_error(tjGetErrorStr2(jpeg.get()));
    };
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    int width = 0;
    int height = 0;
    int unused = 0;
    check(tjDecompressHeader3(jpeg.get(), data, bytes.size(), &width, &height, &unused, &unused));
    if (std::min(width, height) < 1 || std::max(width, height) > Image::kLongestSide)
        throw std::runtime_error("bad size");
    image.resize(width, height);
    auto* pixels = reinterpret_cast<unsigned char*>(image.pixels().data());
    // JPEG has no alpha and TJPF_RGBA fills it in as opaque, so nothing needs premultiplying. The
    // pitch of 0 stands for tightly packed rows.
    check(tjDecompress2(jpeg.get(), data, bytes.size(), pixels, width, 0, height, TJPF_RGBA,
                        TJFLAG_STOPONWARNING));
}

int appendTo(spng_ctx* /*png*/, void* bytes, void* data, std::size_t size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
    return SPNG_OK;
}

}  // namespace

// offsetOf() uses width_, which is set by then because it is declared before pixels_.
Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(offsetOf(height), fill) {}

Image Image::decode(std::string_view bytes) {
    Image image(0, 0);
    image.load(bytes);
    return image;
}

// Whatever lacks the JPEG signature goes to the PNG decoder, which throws the reason if it is no
// PNG either. A failure after resize() leaves this image with the new size and unfinished pixels.
void Image::load(std::string_view bytes) {
    (bytes.starts_with(kJpegSignature) ? decodeJpeg : decodePng)(bytes, *this);
}

void Image::resize(int width, int height) {
    width_ = width;
    height_ = height;
    // The memory grows but does not shrink: going from 100 by 100 to 50 by 50 keeps 10000 pixels
    // and uses the first 2500.
    if (pixels_.size() < offsetOf(height)) pixels_ = std::vector<Color>(offsetOf(height));
}

std::string Image::encodePng() const {
    std::vector<Color> straight(pixels().size());
    std::ranges::transform(pixels(), straight.begin(), &Color::unpremultiplied);
    spng_ihdr header{.width = static_cast<std::uint32_t>(width_),
                     .height = static_cast<std::uint32_t>(height_),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};

    std::string bytes;
    const PngContext png(spng_ctx_new(SPNG_CTX_ENCODER));
    checkPng(spng_set_png_stream(png.get(), appendTo, &bytes));
    checkPng(spng_set_ihdr(png.get(), &header));
    checkPng(spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, kPngCompression));
    checkPng(spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP));
    checkPng(spng_encode_image(png.get(), straight.data(), std::span(straight).size_bytes(), SPNG_FMT_PNG,
                               SPNG_ENCODE_FINALIZE));
    return bytes;
}

std::string Image::writePng(const std::filesystem::path& path) const {
    try {
        // The picture is encoded before the file is touched, so a failed encoding leaves an older
        // file as it was.
        const std::error_code error = replaceFile(path, encodePng());
        return error ? error.message() : "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

void Image::flipVertically() {
    // With an odd height the middle row stays: of 5 rows, 0 and 4 swap, then 1 and 3.
    for (int y = 0; y < height_ / 2; ++y) std::ranges::swap_ranges(row(y), row(height_ - 1 - y));
}

}  // namespace engine
