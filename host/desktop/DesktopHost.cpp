#include "host/desktop/DesktopHost.h"

#include <random>
#include <thread>

#include "Classes/shell/HostBridge.h"
#include "engine/platform/Application.h"
#include "host/Installation.h"
#include "host/desktop/Dialogs.h"

namespace host {
using namespace engine;

DesktopHost::DesktopHost(Options options) : options_(std::move(options)), director_(platform()) {
    storeCouple();
    Application::current().onLaunch();
}

Platform DesktopHost::platform() {
    const auto makeView = [this](const std::string& title) {
        const SDL_Point size =
            options_.width > 0 ? SDL_Point{options_.width, options_.height} : display_.defaultWindowSize();
        auto window = std::make_unique<Window>(title, size, Application::current().contextAttributes());
        window_ = window.get();
        return window;
    };
    return {packagedAssets(), options_.dataDirectory, AudioOutput::Device, std::random_device()(), makeView};
}

void DesktopHost::storeCouple() {
    Settings& settings = director_.settings();
    if (options_.groom) settings.setText(kGroomNameKey, *options_.groom);
    if (options_.bride) settings.setText(kBrideNameKey, *options_.bride);
    if (options_.date) settings.setText(kDateKey, *options_.date);
    storeDefaultCouple(settings);
    settings.flush();
}

void DesktopHost::run() {
    lastFrame_ = nextFrame_ = Clock::now();
    for (handleEvents(); !leaving_; handleEvents()) {
        runFrame();
        showPendingDialog();
        waitForNextFrame();
    }
}

// In the background this sleeps until the window comes back.
void DesktopHost::handleEvents() {
    SDL_Event event;
    while (!leaving_ && (inBackground_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) handle(event);
}

void DesktopHost::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        leaving_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window);
    } else if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_ESCAPE) {
        director_.input().keyReleased(KeyCode::Back);
    } else if (!inBackground_) {
        pointers_.handle(event, {window_->size(), window_->pictureArea(), director_.windowSize()});
    }
}

void DesktopHost::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return setInBackground(false);
        default: return;
    }
}

void DesktopHost::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (inBackground) {
        pointers_.cancelAll();
        Application::current().onEnterBackground();
    } else {
        lastFrame_ = nextFrame_ = Clock::now();
        Application::current().onEnterForeground();
    }
}

void DesktopHost::runFrame() {
    const Clock::time_point now = Clock::now();
    director_.update(std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count());
    director_.draw();
    window_->present();
}

// Vsync may be missing, or faster than the game's rate. A late frame is not made up for.
void DesktopHost::waitForNextFrame() {
    const std::chrono::duration<double> interval(director_.frameInterval());
    nextFrame_ = std::max(nextFrame_ + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

// A dialog blocks, so it waits until the game's own frame is over.
bool DesktopHost::callStatic(const std::string& name, const std::string& signature) {
    static const std::map<std::string, Dialog> kMethods{{kExitDialogMethod, &DesktopHost::showExitDialog},
                                                        {kShareDialogMethod, &DesktopHost::showShareDialog}};
    if (signature != kPlainSignature || !kMethods.contains(name)) return false;
    pendingDialog_ = kMethods.at(name);
    return true;
}

void DesktopHost::showPendingDialog() {
    if (!pendingDialog_) return;
    setInBackground(true);
    (this->*std::exchange(pendingDialog_, nullptr))();
    // Whatever was pressed on the game's window meanwhile was not meant for the game.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
    setInBackground(false);
}

void DesktopHost::showExitDialog() {
    leaving_ = confirmExit(window_->handle());
}

void DesktopHost::showShareDialog() {
    offerPicture(window_->handle(), options_.dataDirectory / kSharedPicture);
}

}  // namespace host
