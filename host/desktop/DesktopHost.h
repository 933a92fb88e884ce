#pragma once

#include <chrono>

#include "engine/platform/Host.h"
#include "engine/scene/Director.h"
#include "host/desktop/Dialog.h"
#include "host/desktop/Options.h"
#include "host/desktop/Pointers.h"
#include "host/desktop/Window.h"

namespace host {

/// Runs the game in a window: its events, its frames, and the two dialogs that the game asks for.
class DesktopHost final : private engine::Host {
public:
    explicit DesktopHost(Options options);

    /// Returns when the player leaves.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    bool callStatic(const std::string& name, const std::string& signature) override;
    bool callStaticWithText(const std::string& name, const std::string& signature,
                            const std::string& text) override;
    void showExitDialog();
    void showShareDialog();
    void showShareFailedDialog(const std::string& reason);
    void openOrCloseDialog();

    [[nodiscard]] engine::Platform platform();
    void storeCouple();
    void handleEvents();
    void handle(const SDL_Event& event);
    /// Where the picture is, in fractions of the window from its bottom left.
    [[nodiscard]] engine::Rect pictureArea() const;
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleKey(SDL_Keycode key);
    void pauseOrResume();
    void runFrame();
    void waitForNextFrame();

    Options options_;
    Display display_;
    Window* window_ = nullptr;  ///< The director's view.
    engine::Director director_;
    Pointers pointers_{director_.input()};

    engine::RefPtr<Dialog> requestedDialog_;
    engine::RefPtr<Dialog> dialog_;
    bool dialogDrawn_ = false;  ///< Since it opened or the window last changed.
    Clock::time_point lastFrame_;
    Clock::time_point nextFrame_;
    bool minimised_ = false;
    bool inBackground_ = false;
    bool leaving_ = false;
};

}  // namespace host
