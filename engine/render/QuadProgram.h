#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/platform/Handle.h"

namespace engine {

/// The one shader and the buffers through which every tinted, textured quad goes.
class QuadProgram {
public:
    struct Vertex {
        Vec2 position;  ///< In clip space.
        Vec2 texel;
        Color tint;
    };

    static constexpr std::size_t kVerticesPerQuad = 4;
    /// As many as 16-bit indices can reach.
    static constexpr std::size_t kMostVertices = 1 << 16;

    QuadProgram();
    QuadProgram(const QuadProgram&) = delete;
    QuadProgram& operator=(const QuadProgram&) = delete;
    ~QuadProgram();

    /// One draw call. Each quad is bottom left, bottom right, top left, top right.
    void draw(std::span<const Vertex> vertices) const;

private:
    unsigned program_;
    Handle vertexBuffer_;
    Handle indexBuffer_;
};

}  // namespace engine
