#pragma once

#include <memory>

#include "engine/platform/View.h"

namespace engine {

/// A real GL surface that needs no display.
class OffscreenView final : public View {
public:
    OffscreenView(int width, int height, const ContextAttributes& attributes);
    ~OffscreenView() override;

    [[nodiscard]] Viewport viewport() const override { return viewport_; }

private:
    struct Egl;

    Viewport viewport_;
    std::unique_ptr<Egl> egl_;
};

}  // namespace engine
