#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// Premultiplied pixels in memory, the top row first.
class Image {
public:
    /// Of a picture that can be decoded, so that a garbled header cannot ask for gigabytes.
    static constexpr int kLongestSide = 4096;

    Image(int width, int height, Color fill = kTransparent);

    /// Reads a PNG or a JPEG. Throws `std::runtime_error` with the reason for anything else, or for damage.
    [[nodiscard]] static Image decode(std::string_view bytes);
    /// The same, into the memory that this image already has.
    void load(std::string_view bytes);
    [[nodiscard]] std::string encodePng() const;
    /// Empty when the file is written, else why it is not.
    [[nodiscard]] std::string writePng(const std::filesystem::path& path) const;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] std::span<Color> pixels() { return {pixels_.data(), offsetOf(height_)}; }
    [[nodiscard]] std::span<const Color> pixels() const { return {pixels_.data(), offsetOf(height_)}; }
    [[nodiscard]] std::span<Color> row(int y) { return pixels().subspan(offsetOf(y), width_); }
    [[nodiscard]] std::span<const Color> row(int y) const { return pixels().subspan(offsetOf(y), width_); }

    /// Keeps the memory it has, and leaves the pixels meaningless.
    void resize(int width, int height);
    void flipVertically();

private:
    [[nodiscard]] std::size_t offsetOf(int y) const { return static_cast<std::size_t>(y) * width_; }

    int width_;
    int height_;
    std::vector<Color> pixels_;
};

}  // namespace engine
