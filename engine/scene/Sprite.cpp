/*
 * Shows a texture as a node, whole or cut off at the right. Setting a picture changes both texture
 * and size, while setting only the texture leaves the size alone.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Sprite::Sprite(const std::string& file) {
    setAnchor(kAnchorCentre);
    setPicture(file);
}

void Sprite::setPicture(const std::string& file) {
    setPicture(director().textures().get(file));
}

void Sprite::setPicture(TexturePtr texture) {
    // The size must be read before the pointer is moved away.
    setContentSize(texture->size());
    setTexture(std::move(texture));
}

void Sprite::drawLeftPart(Renderer& renderer, const Transform& transform, float fraction) const {
    // Source and target are cut by the same fraction, so the picture is uncovered, not squeezed:
    // 0.25 of a width of 200 shows the left 50.
    const auto leftPartOf = [fraction](Size size) { return Rect{0, 0, size.width * fraction, size.height}; };
    renderer.draw(texture_, {leftPartOf(texture_->size()), leftPartOf(contentSize()), tint(), blend_},
                  transform);
}

}  // namespace engine
