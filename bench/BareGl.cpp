/*
 * Draws a fixed set of textured quads with plain OpenGL ES 2 calls, and holds the stopwatch and
 * statistics for comparing other work with it. The constructor prepares program, vertices and an
 * offscreen target once; drawFrame() and erase() then pick a target and a blend and share draw().
 * A GL context must be current from construction to destruction.
 */
#include "bench/BareGl.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>

using namespace engine;

namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;

GLuint plainProgram() {
    const std::pair<GLenum, const char*> shaders[] = {
        {GL_VERTEX_SHADER,
         "attribute vec4 v; varying vec2 t; void main() { gl_Position = vec4(v.xy, 0, 1); t = v.zw; }"},
        {GL_FRAGMENT_SHADER,
         "precision highp float; uniform highp sampler2D s; varying vec2 t; void main() { gl_FragColor = "
         "texture2D(s, t); }"},
    };
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : shaders) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // This only flags the shader: GL keeps it for as long as it is attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    return program;
}

std::vector<Vec2> triangles(std::span<const Vec2> centres, Size size) {
    std::vector<Vec2> data;
    for (const Vec2 centre : centres) {
        for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}) {
            // For a 768x1024 quad centred at (384, 512), corner (0, 0) becomes pixel (0, 0), clip
            // position (-1, -1) and texture coordinate (0, 1); the flip puts the image's first row
            // on top.
            const Vec2 pixel = centre - size.centre() + Vec2{corner.x * size.width, corner.y * size.height};
            data.insert(data.end(),
                        {{pixel.x * 2 / kWidth - 1, pixel.y * 2 / kHeight - 1}, {corner.x, 1 - corner.y}});
        }
    }
    return data;
}

}  // namespace

BareQuads::BareQuads(std::span<const Vec2> centres, Size size, unsigned texture)
    : program_(plainProgram()),
      texture_(texture),
      vertexCount_(static_cast<int>(centres.size()) * 6),
      buffer_(glGenBuffers, glDeleteBuffers),
      paint_(glGenTextures, glDeleteTextures),
      framebuffer_(glGenFramebuffers, glDeleteFramebuffers) {
    const std::vector<Vec2> data = triangles(centres, size);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(data).size_bytes()), data.data(),
                 GL_STATIC_DRAW);
    glBindTexture(GL_TEXTURE_2D, paint_.name());
    // Null reserves storage with undefined pixels; erase() draws into it and nothing here samples
    // it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, paint_.name(), 0);
}

// The texture passed in is borrowed, so it is not deleted here and must outlive the drawing.
BareQuads::~BareQuads() {
    glDeleteProgram(program_);
}

void BareQuads::drawFrame() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    draw();
}

void BareQuads::erase() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    // The quads add no colour and scale what is there by one minus their alpha: at alpha 0.5, two
    // overlapping quads leave a quarter.
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    draw();
}

void BareQuads::draw() const {
    // All this is set on every call, since other GL work may run between two draws.
    glViewport(0, 0, kWidth, kHeight);
    glEnable(GL_BLEND);
    glUseProgram(program_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.name());
    glEnableVertexAttribArray(0);
    // Four floats per vertex match the two Vec2 that triangles() writes; the null is an offset
    // into the buffer bound above.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount_);
}

double millisecondsOf(const std::function<void()>& work) {
    // The first finish keeps earlier GL work out of the measurement, the second waits for the
    // work's own drawing.
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    work();
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    // The index rounds down: of 300 values, 50 percent picks index 149 and 95 percent index 284.
    // An empty list throws.
    return values.at((values.size() - 1) * percent / 100);
}
