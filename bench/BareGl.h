#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/platform/Handle.h"

/// The yardstick: textured, blended quads from a ready-made buffer, in one draw call and with no engine code.
class BareQuads {
public:
    /// `centres` are pixels of a 768x1024 target.
    BareQuads(std::span<const engine::Vec2> centres, engine::Size size, unsigned texture);
    BareQuads(const BareQuads&) = delete;
    BareQuads& operator=(const BareQuads&) = delete;
    ~BareQuads();

    /// Clears the view and lays the quads over it.
    void drawFrame() const;
    /// Erases with them from a texture of its own.
    void erase() const;

private:
    void draw() const;

    unsigned program_;
    unsigned texture_;
    int vertexCount_;
    engine::Handle buffer_;
    engine::Handle paint_;
    engine::Handle framebuffer_;
};

/// How long `work` takes, with all the drawing that it asks for.
[[nodiscard]] double millisecondsOf(const std::function<void()>& work);
[[nodiscard]] double percentile(std::vector<double> values, int percent);
