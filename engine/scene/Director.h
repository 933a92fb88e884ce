#pragma once

#include <functional>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/input/InputDispatcher.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/platform/View.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"

namespace engine {

class FontLibrary;

/// What a host provides.
struct Platform {
    std::filesystem::path assets;
    std::filesystem::path writableDirectory;
    AudioOutput audioOutput = AudioOutput::Device;
    std::uint32_t seed = 0;
    std::function<std::unique_ptr<View>(const std::string& title)> makeView;
};

/// Runs one scene at a time and owns the engine's services. The host makes one, and each frame gives it
/// the input, then calls `update` and `draw`.
class Director {
public:
    explicit Director(Platform platform);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    [[nodiscard]] bool hasView() const { return view_ != nullptr; }
    /// Throws `std::runtime_error` when the host has no display or no GL.
    void openView(const std::string& title);

    /// The size in points that scenes are laid out in; the view's pixels until a design resolution is set.
    [[nodiscard]] Size windowSize() const { return windowSize_; }
    /// Stretches `size` over a picture of the proportions of `shape`, each axis on its own. The picture is
    /// as large as the view allows, in its middle, between bars of `bars`; so it keeps its shape however the
    /// view is sized, and a touch on a bar reaches nothing.
    void setDesignResolution(Size size, Size shape, Color bars);
    /// The shape of the picture, as the design resolution set it.
    [[nodiscard]] Size pictureShape() const { return pictureShape_; }
    /// Where the picture lies in the view, in pixels from its bottom left.
    [[nodiscard]] Viewport picture() const;
    /// The picture's pixels to a point, along the axis that has more.
    [[nodiscard]] float pixelDensity() const;

    [[nodiscard]] double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    void stopFrameLoop() { running_ = false; }
    void startFrameLoop() { running_ = true; }

    /// Runs `scene` from the end of this frame's update. Nothing more happens in the scene it replaces.
    void replaceScene(Scene* scene);
    [[nodiscard]] Scene* runningScene() const { return scene_.get(); }

    /// Actions, timers, then a pending scene change. A long step is cut short, so that nothing jumps.
    void update(double seconds);
    void draw();

    [[nodiscard]] Audio& audio() { return audio_; }
    [[nodiscard]] Files& files() { return files_; }
    [[nodiscard]] FontLibrary& fonts();
    [[nodiscard]] InputDispatcher& input() { return input_; }
    [[nodiscard]] Random& random() { return random_; }
    [[nodiscard]] Renderer& renderer() { return *renderer_; }
    [[nodiscard]] Settings& settings() { return settings_; }
    [[nodiscard]] TextureCache& textures() { return textures_; }

private:
    void enterNextScene();
    /// Takes the set of pictures that suits the view as it is now, however it was resized.
    void matchPicturesToView();

    // In the order they depend on each other: the view outlives every GL object, the services every node.
    Platform platform_;
    Files files_;
    Settings settings_;
    Random random_;
    Audio audio_;
    std::unique_ptr<View> view_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<FontLibrary> fonts_;
    TextureCache textures_{files_};
    InputDispatcher input_;
    RefPtr<Scene> scene_;
    RefPtr<Scene> nextScene_;

    Size windowSize_;
    Size pictureShape_;
    Color bars_ = kBlack;
    double frameInterval_ = 0;
    bool running_ = true;
    bool sceneReplaced_ = false;
};

/// The director that exists now.
[[nodiscard]] Director& director();

[[nodiscard]] inline Audio& audio() {
    return director().audio();
}

}  // namespace engine
