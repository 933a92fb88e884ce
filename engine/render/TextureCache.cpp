#include "engine/render/TextureCache.h"

#include <stdexcept>

#include "engine/platform/Log.h"

namespace engine {
namespace {

/// Large enough that a button which lost its picture can still be tapped.
constexpr int kStandInSide = 64;

}  // namespace

TexturePtr TextureCache::get(const std::string& file) {
    TexturePtr& texture = textures_[file];
    if (!texture) texture = std::make_shared<Texture>(file, load(file));
    return texture;
}

void TextureCache::dropUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

const Image& TextureCache::load(const std::string& file) {
    try {
        decoded_.load(files_.read(file));
    } catch (const std::runtime_error& error) {
        logError("cannot load the picture {}: {}", file, error.what());
        decoded_ = Image(kStandInSide, kStandInSide, kWhite);
    }
    return decoded_;
}

}  // namespace engine
