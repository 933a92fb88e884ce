#include "engine/render/TextureCache.h"

#include <cmath>
#include <stdexcept>

#include "engine/platform/Log.h"

namespace engine {
namespace {

/// Large enough that a button which lost its picture can still be tapped.
constexpr int kStandInSide = 64;

bool isThere(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::string contentsOf(const std::filesystem::path& path) {
    std::error_code error;
    std::optional<std::string> bytes = readFile(path, kPictureLimit, error);
    if (error == std::errc::file_too_large) throw std::runtime_error(kPictureLimit.reason());
    if (!bytes) throw std::runtime_error("no such file, or it cannot be read");
    return std::move(*bytes);
}

}  // namespace

float TextureCache::scaleFor(float density) {
    return density >= std::sqrt(kLargePictureScale) ? kLargePictureScale : 1;
}

TexturePtr TextureCache::get(const std::string& file) {
    std::shared_ptr<Texture>& texture = textures_[file];
    if (!texture) texture = std::make_shared<Texture>(load(file));
    return texture;
}

void TextureCache::dropUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::setScale(float scale) {
    if (scale == scale_) return;
    scale_ = scale;
    for (auto& [file, texture] : textures_) *texture = load(file);
}

Texture TextureCache::load(const std::string& file) {
    if (scale_ != 1 && decodeLarge(file)) return {file, decoded_, scale_};
    decodePlain(file);
    return {file, decoded_};
}

// Beside the plain picture, so that one put in a search path brings its own large one, or none: it is then
// enlarged, as the packaged large one is not of that picture.
bool TextureCache::decodeLarge(const std::string& file) {
    const std::filesystem::path plain = files_.locate(file, kPictureLimit);
    if (plain.empty()) return false;
    const std::filesystem::path large = plain.parent_path() / kLargePictureFolder / plain.filename();
    if (plain != files_.packagedAssets() / file && !isThere(large)) return false;
    try {
        decoded_.load(contentsOf(large));
        return true;
    } catch (const std::runtime_error& error) {
        logError("cannot load the large picture of {}, so the plain one stands in: {}", file, error.what());
        return false;
    }
}

void TextureCache::decodePlain(const std::string& file) {
    try {
        decoded_.load(files_.read(file, kPictureLimit));
    } catch (const std::runtime_error& error) {
        logError("cannot load the picture {}: {}", file, error.what());
        decoded_ = Image(kStandInSide, kStandInSide, kWhite);
    }
}

}  // namespace engine
