#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Host.h"
#include "engine/platform/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "tools/playtest/TemporaryDirectory.h"

namespace playtest {

struct Options {
    int width = 768;
    int height = 1024;
    std::uint32_t seed = 1;
    std::filesystem::path dataDirectory;  ///< A temporary one when empty.
    bool echoErrors = true;               ///< Whether warnings and errors also go to stderr.
};

/// A sprite, label or skeleton of the running scene.
struct NodeInfo {
    std::string name;
    engine::Rect box;  ///< In window points.
    int opacity = 0;
    bool visible = false;  ///< With all its ancestors.
    int tag = 0;
};

/// A bone of a skeleton on the screen.
struct BoneInfo {
    std::string name;
    engine::Vec2 point;  ///< Its joint, in window points.
    float rotation = 0;  ///< Its angle on the screen, in degrees clockwise.
};

struct SkeletonInfo {
    std::string name;  ///< The skeleton's file.
    std::vector<BoneInfo> bones;
};

/// The whole game, freshly launched, with no window or sound device and on a virtual clock.
/// It draws only when asked for a picture. Points are window points, y up, and each touch or key event is
/// followed by one frame.
class Game : private engine::Host {
public:
    explicit Game(Options options = {});

    void step();
    void wait(double seconds);

    void down(int finger, engine::Vec2 point);
    void move(int finger, engine::Vec2 point);
    void up(int finger);
    void cancel(int finger);
    [[nodiscard]] bool isDown(int finger) const { return fingers_.contains(finger); }
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, int steps);
    void back();

    /// Opens that level's scene as its introduction would.
    void openLevel(int level);

    /// The class of the running scene's layer.
    [[nodiscard]] std::string sceneName() const;
    /// In draw order.
    [[nodiscard]] std::vector<NodeInfo> nodes() const;
    /// The visible skeletons, in draw order.
    [[nodiscard]] std::vector<SkeletonInfo> skeletons() const;
    [[nodiscard]] engine::Image screenshot();
    [[nodiscard]] int completions();

    /// The asset errors so far.
    [[nodiscard]] const std::vector<std::string>& errors() const { return errors_; }
    /// The latest log lines of every level since the last call.
    std::vector<std::string> takeLog();
    /// The host methods called so far, each with its text if it has one.
    [[nodiscard]] const std::vector<std::string>& hostCalls() const { return hostCalls_; }

protected:
    /// Every frame goes through here: its input, if any, then the update.
    virtual void runFrame(const std::function<void()>& input);

private:
    /// Sends the log to the game for as long as it lives.
    class LogCapture {
    public:
        explicit LogCapture(engine::LogSink sink) : previous_(engine::setLogSink(std::move(sink))) {}
        LogCapture(const LogCapture&) = delete;
        LogCapture& operator=(const LogCapture&) = delete;
        ~LogCapture() { engine::setLogSink(previous_); }

    private:
        engine::LogSink previous_;
    };

    bool callStatic(const std::string& name, const std::string& signature) override;
    bool callStaticWithText(const std::string& name, const std::string& signature,
                            const std::string& text) override;
    void record(engine::LogLevel level, std::string_view line);
    [[nodiscard]] engine::Platform platform();

    Options options_;
    std::deque<std::string> log_;
    std::vector<std::string> errors_;
    std::vector<std::string> hostCalls_;
    std::map<int, engine::Vec2> fingers_;
    std::optional<TemporaryDirectory> temporaryData_;
    LogCapture logCapture_;
    engine::Director director_;
};

}  // namespace playtest
