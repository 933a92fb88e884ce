#include "engine/render/Canvas.h"

#include <GLES2/gl2.h>

namespace engine {

Canvas::Canvas(Size size, float scale)
    : texture_(std::make_shared<Texture>(size, scale)),
      framebuffer_(glGenFramebuffers, glDeleteFramebuffers) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->glName(), 0);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace engine
