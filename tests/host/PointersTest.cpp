/*
 * Feeds made-up SDL mouse and finger events to the pointers and checks the touches that come out
 * at a scene node. The events pass through the input dispatcher to a listener that notes each
 * touch as a line of kind, number and place in design units. A test compares the whole list at its
 * end, so order, numbering and dropped events are all covered.
 */
#include "host/desktop/Pointers.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

/// A window twice as wide as the picture, which shows at half its design size.
const host::Pointers::Layout kLayout{{768, 512}, {0.25f, 0, 0.5f, 1}, {768, 1024}};

class Pointers : public testing::Test {
protected:
    void SetUp() override {
        const auto noting = [this](const char* what) {
            return [this, what](Touch* touch, Event*) {
                seen.push_back(fmt::format("{} {} {:.0f},{:.0f}", what, touch->id, touch->location.x,
                                           touch->location.y));
                return true;
            };
        };
        scene->setTouchListener({noting("down"), noting("move"), noting("up"), noting("cancel")});
        input.setScene(scene.get());
        input.keepTouchesIn(Rect::of(kLayout.design));
        // SDL keeps the modifier keys for the whole process, so a Ctrl left by an earlier test
        // would carry over.
        SDL_SetModState(KMOD_NONE);
    }

    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        if (type == SDL_MOUSEMOTION) {
            event.motion = {.type = type, .which = which, .x = x, .y = y};
        } else {
            event.button = {.type = type, .which = which, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
        }
        pointers.handle(event, kLayout);
    }

    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        pointers.handle({.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = x, .y = y}}, kLayout);
    }

    RefPtr<Node> scene = new Node;
    InputDispatcher input;
    // Holds on to the dispatcher, which must be declared before it.
    host::Pointers pointers{input};
    std::vector<std::string> seen;
};

TEST_F(Pointers, TheMouseIsAFingerThatBeginsAndStaysOnThePicture) {
    // The press on the bar at the left takes a number, and reaches nothing.
    mouse(SDL_MOUSEMOTION, 300, 100);
    mouse(SDL_MOUSEBUTTONDOWN, 10, 100);
    mouse(SDL_MOUSEBUTTONUP, 300, 100);
    // The picture spans 192 to 576 across the window, and y is turned upward: 384 becomes (384 -
    // 192) * 2 = 384, and 128 becomes (512 - 128) * 2 = 768.
    mouse(SDL_MOUSEBUTTONDOWN, 384, 128);
    // 700 lies right of the picture, so the touch is held at its edge, 768.
    mouse(SDL_MOUSEMOTION, 700, 128);
    mouse(SDL_MOUSEBUTTONUP, 192, 512);
    EXPECT_THAT(seen, ElementsAre("down 1 384,768", "move 1 768,768", "up 1 0,0"));
}

TEST_F(Pointers, FingersWorkTogetherAndTheirMouseEchoesAreDropped) {
    finger(SDL_FINGERDOWN, 40, 0.5f, 0.5f);
    // SDL marks the mouse events it makes out of touches with this id; counting them would double
    // the finger.
    mouse(SDL_MOUSEBUTTONDOWN, 384, 256, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 41, 0.25f, 0);
    finger(SDL_FINGERUP, 40, 0.5f, 0.75f);
    // Finger 40 is already up, so only 41 is left to cancel.
    pointers.cancelAll();
    EXPECT_THAT(seen, ElementsAre("down 0 384,512", "down 1 0,1024", "up 0 384,256", "cancel 1 0,1024"));
}

TEST_F(Pointers, CtrlAddsARestingFingerThatTapsNothing) {
    SDL_SetModState(KMOD_LCTRL);
    mouse(SDL_MOUSEBUTTONDOWN, 384, 256);
    // 25 window pixels are 50 design units, and the added finger stays where it was, 100 to the
    // left of the press.
    mouse(SDL_MOUSEMOTION, 409, 256);
    mouse(SDL_MOUSEBUTTONUP, 409, 256);
    EXPECT_THAT(seen, ElementsAre("down 0 384,512", "down 1 284,512", "move 0 434,512", "up 0 434,512",
                                  "cancel 1 284,512"));
}

}  // namespace
