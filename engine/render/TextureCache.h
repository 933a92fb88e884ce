#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/platform/Files.h"
#include "engine/render/LargePictures.h"
#include "engine/render/Texture.h"

namespace engine {

/// Loads each picture file once, from the set that suits the view's density: the plain pictures, or those
/// made at twice the size, which sit in a folder of their own beside them.
class TextureCache {
public:
    explicit TextureCache(const Files& files) : files_(files) {}

    /// The set for a view of `density` pixels to a point: whichever is nearer in proportion.
    [[nodiscard]] static float scaleFor(float density);

    /// Never null: a missing or damaged file is logged and gives a plain white texture.
    [[nodiscard]] TexturePtr get(const std::string& file);
    /// Frees the textures that nothing else holds.
    void dropUnused();

    /// The pixels to a point of the pictures that `get` gives.
    [[nodiscard]] float scale() const { return scale_; }
    /// Loads the pictures held now again from the other set, in place, so that whatever shows them follows.
    void setScale(float scale);

private:
    [[nodiscard]] Texture load(const std::string& file);
    [[nodiscard]] bool decodeLarge(const std::string& file);
    void decodePlain(const std::string& file);

    const Files& files_;
    float scale_ = 1;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    Image decoded_{0, 0};  ///< Reused: fresh memory for each picture costs as much as decoding it.
};

}  // namespace engine
