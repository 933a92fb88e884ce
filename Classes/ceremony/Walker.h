#pragma once

#include <array>

#include "engine/skeleton/SkeletonNode.h"

/// A guest who crosses the reception hall from the left, turns round beyond its right edge and comes back,
/// stopping once each way. It moves only when told to, and says how long it will be until it must be told
/// again.
class Walker {
public:
    struct Gait {
        const char* skeleton;
        float skeletonScale;
        float turnaround;
        float legTime;          ///< For one whole crossing.
        float hurriedTo;        ///< After the first stop, reaches the turnaround in the time due to this x.
        float firstStopSpread;  ///< By how many seconds each stop may come later than its earliest.
        float secondStopSpread;
        int resumedStrides;
    };

    /// Stands off the left edge of `hall`, facing right.
    Walker(engine::Node* hall, const Gait& gait);

    [[nodiscard]] engine::SkeletonNode* figure() const { return body; }
    [[nodiscard]] bool isOnWayOut() const { return body->scaleX() > 0; }

    /// Returns the seconds until the first stop.
    [[nodiscard]] float walkIn();
    void lookBack();
    /// On from the first stop. Returns the seconds until the second.
    [[nodiscard]] float walkOn();
    /// On from the second stop. Returns the seconds until it is time to walk in again.
    [[nodiscard]] float walkOff();

private:
    static constexpr std::array walkerAnimations{"Walk", "Walk_EB", "Back_Idle"};

    void stride(int count);
    [[nodiscard]] float resume(float distance);
    [[nodiscard]] engine::Action outAndBack(float timeOut) const;
    [[nodiscard]] engine::Action leg(float seconds, float toX, float thenFacing) const;

    const Gait& gait;
    engine::SkeletonNode* body;
};
