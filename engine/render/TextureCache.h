#pragma once

#include <string>
#include <unordered_map>

#include "engine/platform/Files.h"
#include "engine/render/Texture.h"

namespace engine {

/// Loads each picture file once.
class TextureCache {
public:
    explicit TextureCache(const Files& files) : files_(files) {}

    /// Never null: a missing or damaged file is logged and gives a plain white texture.
    [[nodiscard]] TexturePtr get(const std::string& file);
    /// Frees the textures that nothing else holds.
    void dropUnused();

private:
    [[nodiscard]] Image load(const std::string& file) const;

    const Files& files_;
    std::unordered_map<std::string, TexturePtr> textures_;
};

}  // namespace engine
