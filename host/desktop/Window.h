#pragma once

#include <SDL.h>

#include <string>

#include "engine/math/Geometry.h"
#include "engine/platform/Owned.h"
#include "engine/platform/View.h"

namespace host {

/// The connection to the display. Throws `std::runtime_error` when there is none.
class Display {
public:
    Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display() { SDL_Quit(); }

    /// 768x1024, or the largest window of that shape that fits.
    [[nodiscard]] SDL_Point defaultWindowSize() const;
};

/// 768x1024, or the largest window of that shape that fits in `room` below its title bar, but never one
/// smaller than the smallest window.
[[nodiscard]] SDL_Point windowSizeIn(SDL_Point room);

/// The game's window. However it is resized, the director keeps the picture in its shape, between bars.
class Window final : public engine::View {
public:
    Window(const std::string& title, SDL_Point size, const engine::ContextAttributes& attributes);

    [[nodiscard]] engine::Viewport viewport() const override;
    void present() { SDL_GL_SwapWindow(window_.get()); }

    /// The window's size in the units that mouse events use.
    [[nodiscard]] engine::Size size() const;

private:
    engine::Owned<SDL_Window, SDL_DestroyWindow> window_;
    engine::Owned<void, SDL_GL_DeleteContext> context_;
};

}  // namespace host
