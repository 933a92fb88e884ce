#include "host/desktop/Window.h"

#include <algorithm>
#include <stdexcept>

namespace host {
using namespace engine;
namespace {

constexpr SDL_Point kPreferredSize{768, 1024};
/// Left for the title bar when the display is too low for the preferred size.
constexpr int kDecorationHeight = 40;
constexpr int kSmallestSide = 64;
/// A quarter of the height of the smallest window of whole multiples of 3 by 4 that is `kSmallestSide` wide.
constexpr int kSmallestQuarter = (kSmallestSide + 2) / 3;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Only real displays: left to itself, SDL settles for an invisible one.
const char* videoDrivers() {
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

void requestContext(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

}  // namespace

Display::Display() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, videoDrivers());
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no display to open a window on; start the game from a desktop");
}

SDL_Point Display::defaultWindowSize() const {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kPreferredSize;
    return windowSizeIn({room.w, room.h});
}

SDL_Point windowSizeIn(SDL_Point room) {
    if (room.x >= kPreferredSize.x && room.y >= kPreferredSize.y) return kPreferredSize;
    const Viewport fitted =
        fitInside(Size::of(kPreferredSize.x, kPreferredSize.y), {0, 0, room.x, room.y - kDecorationHeight});
    // Whole multiples of 3 by 4. On a display with less room than that, the window pokes out of it.
    const int quarter = std::max(fitted.height / 4, kSmallestQuarter);
    return {quarter * 3, quarter * 4};
}

Window::Window(const std::string& title, SDL_Point size, const ContextAttributes& attributes) {
    requestContext(attributes);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("cannot open an OpenGL ES 2 window");
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
}

Viewport Window::viewport() const {
    Viewport whole;
    SDL_GL_GetDrawableSize(window_.get(), &whole.width, &whole.height);
    return whole;
}

Size Window::size() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return Size::of(size.x, size.y);
}

}  // namespace host
