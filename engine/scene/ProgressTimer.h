#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that shows as a bar filling from the left. It starts empty.
class ProgressTimer final : public Sprite {
public:
    static constexpr float kFull = 100;

    using Sprite::Sprite;

    [[nodiscard]] static ProgressTimer* create(const std::string& file) { return make<ProgressTimer>(file); }

    [[nodiscard]] float percentage() const { return percentage_; }
    void setPercentage(float percentage);

private:
    void draw(Renderer& renderer, const Transform& transform) override;

    float percentage_ = 0;
};

/// Fills a progress timer from the percentage it has.
[[nodiscard]] Tween progressTo(float duration, float percentage);

}  // namespace engine
