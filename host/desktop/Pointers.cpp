#include "host/desktop/Pointers.h"

namespace host {
using namespace engine;
namespace {

constexpr std::pair<SDL_TouchID, SDL_FingerID> kMouse{SDL_MOUSE_TOUCHID, 0};
constexpr std::pair<SDL_TouchID, SDL_FingerID> kSecondFinger{SDL_MOUSE_TOUCHID, 1};
constexpr float kSecondFingerGap = 100;

/// `fraction` is of the window, from its top left.
Vec2 toDesign(Vec2 fraction, const Pointers::Layout& layout) {
    const Rect& picture = layout.picture;
    return {(fraction.x - picture.x) / picture.width * layout.design.width,
            (1 - fraction.y - picture.y) / picture.height * layout.design.height};
}

Vec2 beside(Vec2 point) {
    return {point.x + (point.x < kSecondFingerGap ? kSecondFingerGap : -kSecondFingerGap), point.y};
}

}  // namespace

void Pointers::handle(const SDL_Event& event, const Layout& layout) {
    const SDL_MouseButtonEvent& button = event.button;
    switch (event.type) {
        case SDL_FINGERDOWN: return handleFinger(Phase::Down, event.tfinger, layout);
        case SDL_FINGERMOTION: return handleFinger(Phase::Move, event.tfinger, layout);
        case SDL_FINGERUP: return handleFinger(Phase::Up, event.tfinger, layout);
        case SDL_MOUSEMOTION:
            return handleMouse(Phase::Move, event.motion.which, {event.motion.x, event.motion.y}, layout);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (button.button != SDL_BUTTON_LEFT || isIgnored(button)) return;
            return handleMouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, button.which,
                               {button.x, button.y}, layout);
        default: return;
    }
}

void Pointers::cancelAll() {
    while (!touchIds_.empty()) cancel(touchIds_.begin()->first);
}

// The release of an ignored press finds no touch, and so reaches nothing either.
bool Pointers::isIgnored(const SDL_MouseButtonEvent& button) {
    if (button.type != SDL_MOUSEBUTTONDOWN || button.which == SDL_TOUCH_MOUSEID) return false;
    if (button.clicks <= 1) ignoringRepeats_ = false;
    return ignoringRepeats_;
}

void Pointers::handleFinger(Phase phase, const SDL_TouchFingerEvent& event, const Layout& layout) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;  // An echo of the mouse.
    send(phase, {event.touchId, event.fingerId}, toDesign({event.x, event.y}, layout));
}

void Pointers::handleMouse(Phase phase, Uint32 mouse, SDL_Point at, const Layout& layout) {
    if (mouse == SDL_TOUCH_MOUSEID) return;  // An echo of a finger.
    const Vec2 fraction{static_cast<float>(at.x) / layout.window.width,
                        static_cast<float>(at.y) / layout.window.height};
    const Vec2 point = toDesign(fraction, layout);
    send(phase, kMouse, point);
    if (!touchIds_.contains(kMouse)) {
        cancel(kSecondFinger);  // Lifting it would tap whatever it happens to rest on.
    } else if ((SDL_GetModState() & KMOD_CTRL) != 0 && !touchIds_.contains(kSecondFinger)) {
        send(Phase::Down, kSecondFinger, beside(point));
    }
}

// The engine keeps touches on the picture: one that begins on a bar reaches nothing.
void Pointers::send(Phase phase, Source source, Vec2 point) {
    const auto touch = touchIds_.find(source);
    if (phase == Phase::Down) {
        cancel(source);
        input_.touchBegan(touchIds_[source] = nextTouchId_++, point);
    } else if (touch == touchIds_.end()) {
        return;
    } else if (phase == Phase::Move) {
        input_.touchMoved(touch->second, point);
    } else {
        input_.touchEnded(touchIds_.extract(touch).mapped(), point);
    }
}

void Pointers::cancel(Source source) {
    if (const auto touch = touchIds_.extract(source)) input_.touchCancelled(touch.mapped());
}

}  // namespace host
