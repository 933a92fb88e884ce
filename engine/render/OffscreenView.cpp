/*
 * Makes an OpenGL ES 2 context that draws into a pbuffer, through Mesa's surfaceless EGL platform.
 * The constructor goes from display to config to surface to context and leaves the context current
 * on the calling thread, so GL calls may follow at once. A step that fails throws a
 * `std::runtime_error` that names it, and `Egl` then releases whatever had been made.
 */
#include "engine/render/OffscreenView.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

void require(bool done, const char* step) {
    if (!done) throw std::runtime_error(fmt::format("no off-screen OpenGL ES: cannot {}", step));
}

/// Opened once and kept: loading the driver is the slow part of making a view.
EGLDisplay surfacelessDisplay() {
    // EGL gives the same display for the same arguments, and initialising it again does nothing.
    // So it must stay initialised when a view goes: `~Egl` does not terminate it.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    require(display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr), "open EGL");
    return display;
}

EGLConfig chooseConfig(EGLDisplay display, const ContextAttributes& bits) {
    // clang-format off
    const std::array wanted{
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, bits.red, EGL_GREEN_SIZE, bits.green, EGL_BLUE_SIZE, bits.blue,
        EGL_ALPHA_SIZE, bits.alpha, EGL_DEPTH_SIZE, bits.depth, EGL_STENCIL_SIZE, bits.stencil, EGL_NONE};
    // clang-format on
    // EGL lists the deepest colour first, and deeper than asked is slower.
    std::array<EGLConfig, 64> configs{};
    // Stays 0 if the call fails, so one check covers both an error and an empty list.
    EGLint count = 0;
    eglChooseConfig(display, wanted.data(), configs.data(), configs.size(), &count);
    require(count > 0, "find a pixel format");
    // The sizes asked for are minimums: a request for 5 bits of red may list 8 first. Red stands
    // for the whole colour depth here.
    for (EGLint i = 0, red = 0; i < count; ++i) {
        if (eglGetConfigAttrib(display, configs[i], EGL_RED_SIZE, &red) && red == bits.red) return configs[i];
    }
    return configs.front();
}

}  // namespace

struct OffscreenView::Egl {
    EGLDisplay display = surfacelessDisplay();
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;

    Egl() = default;
    Egl(const Egl&) = delete;
    Egl& operator=(const Egl&) = delete;
    ~Egl() {
        // EGL puts off destroying a context or surface that is still current, so they are let go
        // first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    }
};

OffscreenView::OffscreenView(int width, int height, const ContextAttributes& attributes)
    : viewport_{0, 0, width, height}, egl_(std::make_unique<Egl>()) {
    EGLConfig config = chooseConfig(egl_->display, attributes);
    const std::array size{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const std::array version{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    egl_->surface = eglCreatePbufferSurface(egl_->display, config, size.data());
    require(egl_->surface != EGL_NO_SURFACE, "make a surface of that size");
    egl_->context = eglCreateContext(egl_->display, config, EGL_NO_CONTEXT, version.data());
    require(egl_->context != EGL_NO_CONTEXT, "make a context");
    require(eglMakeCurrent(egl_->display, egl_->surface, egl_->surface, egl_->context), "use the context");
}

OffscreenView::~OffscreenView() = default;

}  // namespace engine
