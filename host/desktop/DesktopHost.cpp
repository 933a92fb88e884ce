/*
 * Runs the game in a desktop window and shows the dialogs it asks for. Each turn of the loop takes
 * in the waiting events, updates and draws a frame, opens or closes a dialog, then sleeps until
 * the next frame is due. A dialog is first only requested and takes effect between frames. Being
 * minimised and having a dialog open both put the game in the background, and one shared flag
 * keeps it from being told twice.
 */
#include "host/desktop/DesktopHost.h"

#include <cctype>
#include <random>
#include <thread>

#include "Classes/shell/HostBridge.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "host/Installation.h"

namespace host {
using namespace engine;
namespace {

// Escapes byte by byte, so "my pic.png" becomes "my%20pic.png" and a percent sign becomes %25. The
// bytes are unsigned because isalnum does not accept negative values.
std::string fileUrl(const std::filesystem::path& path) {
    std::string url = "file://";
    for (const unsigned char letter : path.string()) {
        const bool plain = std::isalnum(letter) || letter == '/' || letter == '.';
        url += plain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return url;
}

void openInViewer(const std::filesystem::path& picture) {
    if (SDL_OpenURL(fileUrl(picture).c_str()) != 0)
        logWarning("cannot open {}: {}", picture.string(), SDL_GetError());
}

}  // namespace

// platform() reads options_, so the options have to be initialised before the director. The couple
// is stored before the launch, so the game starts with the names and date in place.
DesktopHost::DesktopHost(Options options) : options_(std::move(options)), director_(platform()) {
    storeCouple();
    Application::current().onLaunch();
}

Platform DesktopHost::platform() {
    const auto makeView = [this](const std::string& title) {
        const SDL_Point size =
            options_.width > 0 ? SDL_Point{options_.width, options_.height} : display_.defaultWindowSize();
        auto window = std::make_unique<Window>(title, size, Application::current().contextAttributes());
        // The caller gets ownership of the window; this pointer only borrows it for events and
        // presenting.
        window_ = window.get();
        return window;
    };
    return {packagedAssets(), options_.dataDirectory, AudioOutput::Device, std::random_device()(), makeView};
}

// The order decides which value wins: stored text is mended first, the given options replace it,
// and the defaults fill only what is still empty.
void DesktopHost::storeCouple() {
    Settings& settings = director_.settings();
    mendStoredCouple(settings);
    if (options_.groom) settings.setText(kGroomNameKey, *options_.groom);
    if (options_.bride) settings.setText(kBrideNameKey, *options_.bride);
    if (options_.date) settings.setText(kDateKey, *options_.date);
    storeDefaultCouple(settings);
    settings.flush();
}

void DesktopHost::run() {
    // Starting both clocks at the present makes the first time step close to zero.
    lastFrame_ = nextFrame_ = Clock::now();
    for (handleEvents(); !leaving_; handleEvents()) {
        runFrame();
        openOrCloseDialog();
        waitForNextFrame();
    }
}

// While the window is minimised this sleeps until it comes back.
void DesktopHost::handleEvents() {
    // The flag is read anew for each event, so the event that restores the window also turns
    // waiting back into polling. No frame is drawn in between.
    SDL_Event event;
    while (!leaving_ && (minimised_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) handle(event);
}

void DesktopHost::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        leaving_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window);
    } else if (event.type == SDL_KEYUP) {
        handleKey(event.key.keysym.sym);
    } else if (!minimised_) {
        pointers_.handle(event, {window_->size(), pictureArea(), director_.windowSize()});
    }
}

// The picture's place as fractions of the whole window: a picture 600 wide at x 200 in a viewport
// 1000 wide starts at 0.2 and spans 0.6. Fractions hold whether the window is counted in points or
// in pixels.
Rect DesktopHost::pictureArea() const {
    const Size whole = Size::of(window_->viewport().width, window_->viewport().height);
    const Viewport picture = director_.picture();
    return {static_cast<float>(picture.x) / whole.width, static_cast<float>(picture.y) / whole.height,
            static_cast<float>(picture.width) / whole.width,
            static_cast<float>(picture.height) / whole.height};
}

void DesktopHost::handleWindowEvent(const SDL_WindowEvent& event) {
    // Any window event may have spoilt or resized what is on screen, so an open dialog is drawn
    // once more.
    dialogDrawn_ = false;
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
        default: return;
    }
    pauseOrResume();
}

void DesktopHost::handleKey(SDL_Keycode key) {
    // Input goes to the dialog while one is open, so the same key reaches either the dialog or the
    // running scene.
    if (key == SDLK_ESCAPE) director_.input().keyReleased(KeyCode::Back);
    if (key == SDLK_RETURN && dialog_) dialog_->accept();
}

// The game is in the background while it is minimised or behind a dialog.
void DesktopHost::pauseOrResume() {
    const bool inBackground = minimised_ || dialog_;
    // Minimising the window behind an open dialog changes nothing here, so the game is told only
    // when it really moves between foreground and background.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (inBackground) {
        // Touches still held are ended first, before the game goes into the background.
        pointers_.cancelAll();
        Application::current().onEnterBackground();
    } else {
        // Leaves the time spent away out of the next step, which would otherwise arrive as one
        // long jump.
        lastFrame_ = Clock::now();
        Application::current().onEnterForeground();
    }
}

void DesktopHost::runFrame() {
    const Clock::time_point now = Clock::now();
    director_.update(std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count());
    // Behind a dialog the game stands still, and the dialog changes only when the window does.
    if (dialog_ && std::exchange(dialogDrawn_, true)) return;
    director_.draw();
    // Drawn after the game, so that it lies on top.
    if (dialog_) dialog_->render(director_.renderer(), {});
    director_.renderer().flush();
    window_->present();
}

// Vsync may be missing, or faster than the game's rate. A late frame is not made up for.
void DesktopHost::waitForNextFrame() {
    const std::chrono::duration<double> interval(director_.frameInterval());
    // With 16 ms between frames and the last one due at 100, a call at 110 sleeps until 116. A
    // call at 150 does not sleep, and the next frame is counted from 150.
    nextFrame_ = std::max(nextFrame_ + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

// Returns false for a name or signature it does not know. A known one only requests its dialog, so
// this returns before the dialog opens.
bool DesktopHost::callStatic(const std::string& name, const std::string& signature) {
    static const std::map<std::string, void (DesktopHost::*)()> kMethods{
        {kExitDialogMethod, &DesktopHost::showExitDialog},
        {kShareDialogMethod, &DesktopHost::showShareDialog},
    };
    if (signature != kPlainSignature || !kMethods.contains(name)) return false;
    (this->*kMethods.at(name))();
    return true;
}

bool DesktopHost::callStaticWithText(const std::string& name, const std::string& signature,
                                     const std::string& text) {
    if (signature != kTextSignature || name != kShareFailedDialogMethod) return false;
    showShareFailedDialog(text);
    return true;
}

void DesktopHost::showExitDialog() {
    // A second request before the frame ends replaces the first. Accepting sets the flag that ends
    // both the event loop and run().
    requestedDialog_ = make<Dialog>(Dialog::Question{.title = "Leaving so soon?",
                                                     .message = "Do you want to leave the wedding?",
                                                     .acceptPicture = "dialog_leave.png",
                                                     .onAccept = [this] { leaving_ = true; }},
                                    director_.picture());
}

void DesktopHost::showShareDialog() {
    const std::filesystem::path picture = options_.dataDirectory / kSharedPicture;
    // The path is captured by value because the dialog outlives this call.
    requestedDialog_ = make<Dialog>(Dialog::Question{.title = "Your picture is saved",
                                                     .message = picture.string(),
                                                     .acceptPicture = "dialog_open.png",
                                                     .onAccept = [picture] { openInViewer(picture); }},
                                    director_.picture());
}

void DesktopHost::showShareFailedDialog(const std::string& reason) {
    const std::filesystem::path picture = options_.dataDirectory / kSharedPicture;
    requestedDialog_ =
        make<Dialog>(Dialog::Question{.title = "Your picture could not be saved",
                                      .message = fmt::format("{}: {}", picture.string(), reason)},
                     director_.picture());
}

// Between frames, because the game asks for a dialog in the middle of its own input.
void DesktopHost::openOrCloseDialog() {
    // Goes on in two cases only: a dialog was requested, or the open one has been answered.
    if (!requestedDialog_ && !(dialog_ && dialog_->isAnswered())) return;
    // The rest of a double click that answered the dialog is the dialog's too.
    if (dialog_ && !requestedDialog_) pointers_.ignoreRepeatedClicks();
    // One exchange serves both cases: a request becomes the open dialog, replacing any before it,
    // and without one the null closes the answered dialog.
    dialog_ = std::exchange(requestedDialog_, nullptr);
    dialogDrawn_ = false;
    pauseOrResume();
    // Hands input to the dialog, or back to the running scene once it has closed.
    director_.input().setScene(dialog_ ? static_cast<Node*>(dialog_.get()) : director_.runningScene());
}

}  // namespace host
