#pragma once

#include "engine/render/Blend.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& file);

    [[nodiscard]] static Sprite* create(const std::string& file) { return make<Sprite>(file); }

    /// Shows another picture, and takes its size.
    void setPicture(const std::string& file);
    void setPicture(TexturePtr texture);
    /// Shows another picture in the rectangle of the old one.
    void setTexture(TexturePtr texture) { texture_ = std::move(texture); }
    void setBlend(Blend blend) { blend_ = blend; }

    [[nodiscard]] std::string contentName() const override { return texture_->name(); }

protected:
    void draw(Renderer& renderer, const Transform& transform) override {
        drawLeftPart(renderer, transform, 1);
    }
    void drawLeftPart(Renderer& renderer, const Transform& transform, float fraction) const;

private:
    TexturePtr texture_;
    Blend blend_;
};

}  // namespace engine
