/*
 * Keeps endlessly dripping sprites whose opacity serves as wetness. They start at 0, rise
 * together, and fade singly under a towel, while the drip itself changes only place and size.
 */
#include "Classes/common/WaterDrops.h"

#include "Classes/common/Stage.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kDropZ = 10;
constexpr Vec2 kDrip{0, 10};
/// The towel passes over a fainter drop, and takes away one that it has brought down to `kNearlyDry`.
constexpr int kFaintestWiped = 81;
constexpr int kNearlyDry = 85;

Action dripping(Vec2 home) {
    // Whole-number halving gives each drop its own pace: 7 becomes 3 beats, a fall of 0.6.
    const int beats = director().random().below(20) / 2;
    return repeatForever(moveTo(0.2f * static_cast<float>(beats), home - kDrip), scaleTo(0.3f, 0),
                         moveTo(0.01f, home + kDrip), scaleTo(0.3f, 1));
}

}  // namespace

void WaterDrops::add(Node* layer, std::span<const Vec2> points) {
    for (const Vec2 point : points) {
        drops.push_back(addSprite(layer, "Spa_Water_drop.png", point, kDropZ));
        drops.back()->runAction(dripping(point));
    }
    // This dries drops from an earlier call too.
    setWetness(0);
}

void WaterDrops::setWetness(int opacity) {
    for (Sprite* drop : drops) drop->setOpacity(opacity);
}

void WaterDrops::wetByOneStep() {
    for (Sprite* drop : drops) drop->setOpacity(drop->opacity() + 1);
}

bool WaterDrops::wipeUnder(const Node* towel, int amount) {
    for (Sprite* drop : drops) {
        if (drop->opacity() < kFaintestWiped || !towel->overlaps(*drop)) continue;
        drop->setOpacity(drop->opacity() - amount);
        // With an amount of 3, a drop at 90 stays at 87, but one at 88 reaches 85 and is finished
        // off.
        if (drop->opacity() > kNearlyDry) continue;
        drop->setOpacity(0);
        return true;
    }
    return false;
}
