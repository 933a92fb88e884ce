#pragma once

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that nodes are drawn into, anchored at its centre. It starts transparent and keeps what it gets.
class RenderTexture final : public Node {
public:
    using SavedCallback = std::function<void(RenderTexture*, const std::string& path)>;
    using FailedCallback = std::function<void(const std::string& reason)>;

    /// `size` is cut to whole points. It holds as many pixels to a point as the pictures do.
    explicit RenderTexture(Size size);
    /// The same, its pixels cut to the proportions of `shape`, as a picture of the screen is: on a screen
    /// whose points are narrower than tall, so are the texture's.
    RenderTexture(Size size, Size shape);

    [[nodiscard]] static RenderTexture* create(Size size) { return make<RenderTexture>(size); }
    [[nodiscard]] static RenderTexture* create(Size size, Size shape) {
        return make<RenderTexture>(size, shape);
    }

    /// Draws `node` and its children as they are now, with the node's own placement but not its ancestors'.
    /// A hidden node draws nothing. Calls in a row with one picture and blend cost one draw call.
    void capture(Node& node);
    void clear();

    /// Writes a PNG into the writable directory, then calls `onSaved`, or `onFailed` with the reason.
    void saveToFile(const std::string& name, const SavedCallback& onSaved,
                    const FailedCallback& onFailed = {});

private:
    void draw(Renderer& renderer, const Transform& transform) override;

    std::shared_ptr<Canvas> canvas_;
};

}  // namespace engine
