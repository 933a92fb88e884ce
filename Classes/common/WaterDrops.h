#pragma once

#include <span>
#include <vector>

#include "engine/scene/Sprite.h"

/// The dripping drops that a shower brings up and a towel wipes away. Their opacity is how wet the skin is.
class WaterDrops {
public:
    /// Adds them dry, each dripping at a pace of its own.
    void add(engine::Node* layer, std::span<const engine::Vec2> points);

    /// The first drop, which stands for all of them when a tool asks how far it has come.
    [[nodiscard]] engine::Sprite* gauge() const { return drops.front(); }
    [[nodiscard]] int wetness() const { return gauge()->opacity(); }
    [[nodiscard]] int count() const { return static_cast<int>(drops.size()); }

    void setWetness(int opacity);
    void wetByOneStep();
    /// Fades the drops under `towel` by `amount`. Returns true when that finished one off; never more than
    /// one.
    bool wipeUnder(const engine::Node* towel, int amount);

private:
    std::vector<engine::Sprite*> drops;
};
