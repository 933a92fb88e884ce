/*
 * Makes a framebuffer that draws straight into a texture of its own, and clears it to transparent.
 */
#include "engine/render/Canvas.h"

#include <GLES2/gl2.h>

namespace engine {

Canvas::Canvas(Size size, const Viewport& pixels)
    : pixels_{0, 0, pixels.width, pixels.height},
      texture_(std::make_shared<Texture>(size, Size::of(pixels.width, pixels.height))),
      framebuffer_(glGenFramebuffers, glDeleteFramebuffers) {
    // It stays bound afterwards, so drawing to another target needs a bind first.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->glName(), 0);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace engine
