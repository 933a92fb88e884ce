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
    [[nodiscard]] const Image& load(const std::string& file);

    const Files& files_;
    std::unordered_map<std::string, TexturePtr> textures_;
    Image decoded_{0, 0};  ///< Reused: fresh memory for each picture costs as much as decoding it.
};

}  // namespace engine
