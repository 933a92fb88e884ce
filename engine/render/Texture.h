#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/platform/Handle.h"
#include "engine/render/Image.h"

namespace engine {

/// A picture on the GPU. Its rectangles are in points from the top left: `scale` pixels to a point, so that a
/// picture made at twice the size has the size of the plain one and only draws more finely.
///
/// Most pictures are layers with wide transparent margins, so only the painted part is stored and drawn.
class Texture {
public:
    Texture(std::string name, const Image& image, float scale = 1);
    /// One to draw into, of `size` whole points held in `pixels`; they are undefined until it is cleared.
    Texture(Size size, Size pixels);

    /// The file it came from, if any.
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] Size size() const { return size_; }
    /// Its pixels to a point, along the axis that has more.
    [[nodiscard]] float scale() const { return scale_; }
    /// The part of the picture that the GL texture holds.
    [[nodiscard]] const Rect& stored() const { return stored_; }
    /// Rectangles within that, side by side, which hold all that is painted.
    [[nodiscard]] const std::vector<Rect>& parts() const { return parts_; }
    [[nodiscard]] bool isOpaque() const { return opaque_; }
    [[nodiscard]] unsigned glName() const { return handle_.name(); }

private:
    void upload(const Color* pixels, const Rect& stored) const;

    std::string name_;
    float scale_ = 1;
    Size size_;
    Rect stored_;
    std::vector<Rect> parts_;
    bool opaque_ = false;
    Handle handle_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
