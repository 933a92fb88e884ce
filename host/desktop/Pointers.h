#pragma once

#include <SDL.h>

#include <map>

#include "engine/input/InputDispatcher.h"

namespace host {

/// Turns fingers and the mouse into the engine's touches. The mouse is one finger; dragging with Ctrl puts a
/// second one down beside it, which stays there, so that things can be pinched and turned.
class Pointers {
public:
    struct Layout {
        engine::Size window;   ///< In the units of mouse events.
        engine::Rect picture;  ///< In fractions of the window, from its bottom left.
        engine::Size design;   ///< The picture's size in the engine's points.
    };

    explicit Pointers(engine::InputDispatcher& input) : input_(input) {}

    /// Ignores events of other kinds.
    void handle(const SDL_Event& event, const Layout& layout);
    void cancelAll();
    /// The further clicks of a double click that has just answered something reach nothing, until the mouse
    /// is clicked afresh.
    void ignoreRepeatedClicks() { ignoringRepeats_ = true; }

private:
    /// The device, and the finger on it.
    using Source = std::pair<SDL_TouchID, SDL_FingerID>;
    enum class Phase { Down, Move, Up };

    [[nodiscard]] bool isIgnored(const SDL_MouseButtonEvent& button);
    void handleFinger(Phase phase, const SDL_TouchFingerEvent& event, const Layout& layout);
    void handleMouse(Phase phase, Uint32 mouse, SDL_Point at, const Layout& layout);
    void send(Phase phase, Source source, engine::Vec2 point);
    void cancel(Source source);

    engine::InputDispatcher& input_;
    std::map<Source, int> touchIds_;
    int nextTouchId_ = 0;
    bool ignoringRepeats_ = false;
};

}  // namespace host
