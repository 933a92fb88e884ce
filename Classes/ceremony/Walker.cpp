/*
 * Moves one guest along a there-and-back path in steps that the owner triggers: walkIn, lookBack,
 * walkOn, lookBack, walkOff, and then walkIn again. The walking steps return how long to wait
 * before the next call, with a random part so that stops vary. The body's own position carries the
 * state from one step to the next.
 */
#include "Classes/ceremony/Walker.h"

#include "Classes/common/Characters.h"
#include "Classes/common/DesignSpace.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr Vec2 kStart{-100, 94.19f};
constexpr int kWalkerZ = 5;
constexpr float kFacingRight = 1;
constexpr float kFacingLeft = -1;
constexpr int kFirstStrides = 500;
constexpr int kWalkTrack = 0;
constexpr int kLookTrack = 1;

constexpr float kEarliestFirstStop = 2;      // From the start.
constexpr float kEarliestSecondStop = 1.5f;  // From the turnaround.
constexpr float kShortestRest = 1;
constexpr float kRestSpread = 1;

float upTo(float seconds) {
    return seconds * director().random().unit();
}

}  // namespace

// Only a reference to the gait is kept, so the gait must outlive the walker.
Walker::Walker(Node* hall, const Gait& ownGait)
    : gait(ownGait),
      body(addCharacter(hall, gait.skeleton, nearBottom(kStart), kWalkerZ, gait.skeletonScale)) {}

float Walker::walkIn() {
    stride(kFirstStrides);
    body->runAction(outAndBack(gait.legTime));
    return kEarliestFirstStop + upTo(gait.firstStopSpread);
}

void Walker::lookBack() {
    // Freezes the body where it is. The facing stays, and the next step measures from this
    // position.
    body->stopAllActions();
    body->clearTracks();
    body->setAnimation(kLookTrack, walkerAnimations.back(), /*loop=*/true);
}

float Walker::walkOn() {
    // The time is worked out to hurriedTo, but the walk goes on to the turnaround. If 1000 units
    // take 10 s, a stop 400 short of hurriedTo gives 4 s for the whole remaining way.
    const float seconds = resume(gait.hurriedTo - body->position().x);
    body->runAction(outAndBack(seconds));
    return seconds + kEarliestSecondStop + upTo(gait.secondStopSpread);
}

float Walker::walkOff() {
    const float seconds = resume(body->position().x - kStart.x);
    body->runAction(leg(seconds, kStart.x, kFacingRight));
    // The wait covers the walk home plus 1 to 2 s out of sight.
    return seconds + kShortestRest + upTo(kRestSpread);
}

void Walker::stride(int count) {
    body->clearTracks();
    queueAtRandom(body, kWalkTrack, {walkerAnimations[0], walkerAnimations[1]}, count);
}

/// Returns the seconds that `distance` takes at the usual pace.
float Walker::resume(float distance) {
    stride(gait.resumedStrides);
    logInfo("reset {:f}", distance);
    return distance * gait.legTime / (gait.turnaround - kStart.x);
}

Action Walker::outAndBack(float timeOut) const {
    return sequence(leg(timeOut, gait.turnaround, kFacingLeft), leg(gait.legTime, kStart.x, kFacingRight));
}

Action Walker::leg(float seconds, float toX, float thenFacing) const {
    // Keeps the body's own y, since nearBottom() may have moved it from kStart, and turns the
    // figure in no time on arrival.
    return sequence(moveTo(seconds, {toX, body->position().y}), scaleTo(0, thenFacing, 1));
}
