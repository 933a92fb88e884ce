/*
 * Draws batches of quads with one shader program, which multiplies each texel by the tint. The
 * constructor links the program and fills an index buffer for the largest batch; `draw` then
 * uploads only vertices and makes one indexed call. It binds its own program, buffers and
 * attributes each time, but takes the texture, blend, framebuffer and viewport as the caller left
 * them in GL. A GL context must be current throughout, also for the destructor.
 */
#include "engine/render/QuadProgram.h"

#include <GLES2/gl2.h>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kTexel, kTint };

// Triangles 0 1 2 and 2 1 3 share the diagonal from bottom right to top left, and both wind
// anticlockwise.
constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 2, 1, 3};

constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 tint;
varying vec2 vTexel;
varying vec4 vTint;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    vTexel = texel;
    vTint = tint;
})";

// `picture` is never assigned, and GL starts uniforms at 0, so it samples texture unit 0.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 vTexel;
varying vec4 vTint;
void main() {
    gl_FragColor = texture2D(picture, vTexel) * vTint;
})";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Locations take effect at the next link, so these come before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kTint, "tint");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that did not compile also fails the link, so this one check covers both.
    if (linked == GL_FALSE) throw std::runtime_error("the graphics driver cannot run OpenGL ES 2 shaders");
    return program;
}

std::vector<GLushort> allIndices() {
    std::vector<GLushort> indices;
    // The last quad starts at 65532 and its corner 3 is 65535, the largest `GLushort`. The counter
    // is wider, as a 16-bit one would wrap before it reached the limit.
    for (std::size_t first = 0; first < QuadProgram::kMostVertices; first += QuadProgram::kVerticesPerQuad) {
        for (const GLushort corner : kQuadIndices) indices.push_back(static_cast<GLushort>(first + corner));
    }
    return indices;
}

void describe(Attribute attribute, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so a tint of 255 reaches the shader as 1.0. The offset counts from the
    // start of the buffer bound to GL_ARRAY_BUFFER at this moment, so `draw` binds it first.
    glVertexAttribPointer(
        attribute, size, type, type == GL_UNSIGNED_BYTE, sizeof(QuadProgram::Vertex),
        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr): GL's way
}

}  // namespace

QuadProgram::QuadProgram()
    : program_(linkProgram()),
      vertexBuffer_(glGenBuffers, glDeleteBuffers),
      indexBuffer_(glGenBuffers, glDeleteBuffers) {
    const std::vector<GLushort> indices = allIndices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()),
                 indices.data(), GL_STATIC_DRAW);
}

QuadProgram::~QuadProgram() {
    glDeleteProgram(program_);
}

void QuadProgram::draw(std::span<const Vertex> vertices) const {
    glUseProgram(program_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);
    describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(kTexel, 2, GL_FLOAT, offsetof(Vertex, texel));
    describe(kTint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    // Eight vertices are two quads and so twelve indices. The count must not pass `kMostVertices`,
    // where the index buffer ends.
    const std::size_t indexCount = vertices.size() / kVerticesPerQuad * kQuadIndices.size();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace engine
