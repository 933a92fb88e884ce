#pragma once

#include "engine/actions/Action.h"

/// Gives a sprite another picture of the same size as it starts, and then takes 0.1 s.
class TextureChangeAction final : public engine::IntervalAction {
public:
    /// The name is held, not copied: pass a literal.
    [[nodiscard]] static TextureChangeAction create(const char* imageName);
    bool init(const char* name);

    void start(engine::Node& target) override;

private:
    const char* imageName = nullptr;
};
