/*
 * Launches the game inside the test process and drives it one frame at a time. Input methods hand
 * their event to the director through runFrame, which then advances the clock by one frame
 * interval. The inspection methods read the running scene between frames, while log lines and host
 * calls pile up in lists for the caller. Much of the game's state is global, so it is reset before
 * launch.
 */
#include "tools/playtest/Game.h"

#include <cxxabi.h>

#include <cstdlib>
#include <limits>

#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/Introduction.h"
#include "engine/platform/Owned.h"
#include "engine/render/OffscreenView.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonNode.h"
#include "host/Installation.h"

namespace playtest {
using namespace engine;
namespace {

/// `tap` and `drag` have a finger of their own, so they work while others are down.
constexpr int kSpareFinger = std::numeric_limits<int>::max();
constexpr std::size_t kMostLogLines = 4096;

/// A new process would start like this; tests launch many games in one.
void forgetEarlierGames() {
    // These are globals that outlive a Game, so what one test left in them would otherwise leak
    // into the next.
    for (const LookNumber& number : lookNumbers()) number.value = number.start;
    latkanpos = {};
    isSoundOnOff = false;
    isMusicOnOff = false;
}

}  // namespace

// Members are built in declaration order, whatever the order here. platform() relies on `options_`
// and `temporaryData_` being ready, and the log capture precedes the director so that messages
// from the director's construction and destruction are still recorded.
Game::Game(Options options)
    : options_(std::move(options)), logCapture_(std::bind_front(&Game::record, this)), director_(platform()) {
    forgetEarlierGames();
    host::mendStoredCouple(director_.settings());
    host::storeDefaultCouple(director_.settings());
    vivahMain();
    Application::current().onLaunch();
    // Advances no time and bypasses runFrame, whose override a constructor could not reach.
    director_.update(0);
}

Platform Game::platform() {
    // The temporary folder's path is written back into the options, and the folder lasts as long
    // as the game.
    if (options_.dataDirectory.empty()) options_.dataDirectory = temporaryData_.emplace().path();
    const auto makeView = [this](const std::string& /*title*/) {
        return std::make_unique<OffscreenView>(options_.width, options_.height,
                                               Application::current().contextAttributes());
    };
    return {host::packagedAssets(), options_.dataDirectory, AudioOutput::Loopback, options_.seed, makeView};
}

void Game::runFrame(const std::function<void()>& input) {
    input();
    // Comes after the input, so the event is handled within the same frame.
    director_.update(director_.frameInterval());
    director_.renderer().finish();
}

void Game::step() {
    runFrame([] {});
}

void Game::wait(double seconds) {
    // Rounds up to whole frames, with the tolerance absorbing floating-point error. At an interval
    // of 1/60 s, 0.51 s is 30.6 frames and so 31 steps; a wait of zero runs none.
    const double frames = std::ceil((seconds - kTimeTolerance) / director_.frameInterval());
    for (long frame = 0; frame < static_cast<long>(frames); ++frame) step();
}

void Game::down(int finger, Vec2 point) {
    // Remembered because up() takes no point and releases the finger where it was last seen.
    fingers_[finger] = point;
    runFrame([&] { director_.input().touchBegan(finger, point); });
}

void Game::move(int finger, Vec2 point) {
    // Throws `std::out_of_range` if the finger is not down, before any event is sent.
    fingers_.at(finger) = point;
    runFrame([&] { director_.input().touchMoved(finger, point); });
}

void Game::up(int finger) {
    runFrame([&] { director_.input().touchEnded(finger, fingers_.at(finger)); });
    fingers_.erase(finger);
}

void Game::cancel(int finger) {
    runFrame([&] { director_.input().touchCancelled(finger); });
    fingers_.erase(finger);
}

void Game::tap(Vec2 point) {
    // With no steps there is no move: one frame for the touch, one for the release.
    drag(point, point, 0);
}

// Takes steps + 2 frames. From x = 0 to 100 in 4 steps, the moves go to 25, 50, 75 and 100. With 0
// steps the loop, and so the division, is skipped.
void Game::drag(Vec2 from, Vec2 to, int steps) {
    down(kSpareFinger, from);
    for (int i = 1; i <= steps; ++i)
        move(kSpareFinger, lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    up(kSpareFinger);
}

void Game::back() {
    runFrame([&] { director_.input().keyReleased(KeyCode::Back); });
}

void Game::openLevel(int level) {
    // The opener takes no argument, so the level has to be in place before the frame runs.
    Current_level = level;
    runFrame(Introduction::openCurrentLevel);
}

std::string Game::sceneName() const {
    // Needs a scene with at least one child; the first is taken as the layer. typeid on the
    // reference gives its actual class, and the demangled text is malloc'd, hence `free`.
    const Node& layer = *director_.runningScene()->children().front();
    const Owned<char, free> name(abi::__cxa_demangle(typeid(layer).name(), nullptr, nullptr, nullptr));
    return name.get();
}

std::vector<NodeInfo> Game::nodes() const {
    std::vector<NodeInfo> nodes;
    director_.runningScene()->forEachInDrawOrder([&nodes](const Node& node) {
        std::string name = node.contentName();
        // Labels are kept even without a content name; other unnamed nodes are left out. Hidden
        // nodes stay in the list, marked as such.
        if (name.empty() && !dynamic_cast<const Label*>(&node)) return;
        nodes.push_back({std::move(name), node.windowBox(), node.opacity(), node.isShown(), node.tag()});
    });
    return nodes;
}

std::vector<SkeletonInfo> Game::skeletons() const {
    std::vector<SkeletonInfo> skeletons;
    director_.runningScene()->forEachInDrawOrder([&skeletons](const Node& node) {
        const auto* skeleton = dynamic_cast<const SkeletonNode*>(&node);
        if (!skeleton || !node.isShown()) return;
        const Transform toWindow = node.toWindow();
        const std::vector<PlacedBone> placed = skeleton->placedBones();
        SkeletonInfo& info = skeletons.emplace_back(SkeletonInfo{node.contentName(), {}});
        for (std::size_t i = 0; i < placed.size(); ++i) {
            // Bones and their placements are matched by index. atan2 measures counterclockwise
            // with y up, so the sign is flipped: a = 0, b = 1 is 90 degrees and is reported as
            // -90.
            const Transform frame = toWindow * placed[i].frame;
            info.bones.push_back({skeleton->bones()[i].name, frame.apply(skeleton->bones()[i].pivot),
                                  -degrees(std::atan2(frame.b, frame.a))});
        }
    });
    return skeletons;
}

Image Game::screenshot() {
    // Frames only update the game, so the scene must be drawn before its pixels are read.
    director_.draw();
    return director_.renderer().read();
}

int Game::completions() {
    return storedCompletions(director_.settings());
}

std::vector<std::string> Game::takeLog() {
    const std::deque<std::string> lines = std::exchange(log_, {});
    return {lines.begin(), lines.end()};
}

bool Game::callStatic(const std::string& name, const std::string& /*signature*/) {
    hostCalls_.push_back(name);
    return true;
}

bool Game::callStaticWithText(const std::string& name, const std::string& /*signature*/,
                              const std::string& text) {
    hostCalls_.push_back(fmt::format("{}: {}", name, text));
    return true;
}

void Game::record(LogLevel level, std::string_view line) {
    // Makes room first, so the log never exceeds the limit and loses its oldest line. `errors_`
    // has no such limit and is not emptied by takeLog().
    if (log_.size() == kMostLogLines) log_.pop_front();
    log_.emplace_back(line);
    if (level == LogLevel::Error) errors_.emplace_back(line);
    if (options_.echoErrors) stderrSink(/*verbose=*/false)(level, line);
}

}  // namespace playtest
