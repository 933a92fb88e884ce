/*
 * Checks the timing of actions and timers by counting frames, without a clock. A test starts them
 * on an Actor, runFrames advances it in steps of a sixtieth of a second, and callbacks note their
 * name with the current frame number. The tests then compare those notes, or read where the node
 * ended up.
 */
#include "engine/actions/Actions.h"

#include <gmock/gmock.h>

#include "engine/scene/Node.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr double kFrame = 1.0 / 60;

/// A node with two timers that note when they fire.
class Actor : public Node {
public:
    void first() { note("first"); }
    void second() { note("second"); }
    // Starts itself again from its own callback until three events are noted, and cancels second
    // each time.
    void again() {
        note("again");
        unschedule(&Actor::second);
        if (events.size() < 3) scheduleOnce(&Actor::again, 0);
    }

    void note(const std::string& what) { events.push_back(what + " " + std::to_string(frame)); }
    Action noting(const std::string& what) {
        return call([this, what] { note(what); });
    }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so the first frame is number 1.
            ++frame;
            Timeline::advanceTree(*this, kFrame, false);
        }
    }

    int frame = 0;
    std::vector<std::string> events;
};

class Time : public testing::Test {
protected:
    RefPtr<Actor> actor = new Actor;
};

// 0.7 + 3 × 0.3 and 1.6 seconds are both 96 frames; rounding in the floats must not push either
// end to frame 97.
TEST_F(Time, ActionsAndTimersOfEqualLengthEndInOneFrame) {
    actor->runAction(sequence(delay(0.7f), repeat(3, delay(0.3f)), actor->noting("action")));
    actor->scheduleOnce(&Actor::first, 1.6f);
    actor->runFrames(95);
    EXPECT_EQ(actor->runningActions(), 1);
    actor->runFrames(1);
    EXPECT_THAT(actor->events, ElementsAre("action 96", "first 96"));
    EXPECT_TRUE(actor->isIdle());
}

// The outer call runs in frame 1. Its 0.1 seconds are 6 frames, counted from frame 2, so both end
// in frame 7.
TEST_F(Time, WhatACallbackStartsWaitsForTheNextFrame) {
    actor->runAction(call([this] {
        actor->runAction(sequence(delay(0.1f), actor->noting("action")));
        actor->scheduleOnce(&Actor::first, 0.1f);
    }));
    actor->runFrames(10);
    EXPECT_THAT(actor->events, ElementsAre("action 7", "first 7"));
}

TEST_F(Time, ToActionsReadTheirStartLateAndEndExactly) {
    actor->runAction(
        sequence(delay(0.1f), spawn(easeBackInOut(moveTo(0.5f, {0.1f, 33.3f})), fadeTo(0.2f, 150))));
    actor->setPosition({-100, 0});
    actor->runFrames(12);
    EXPECT_LT(actor->position().x, -100) << "it draws back from where the node stood after the delay";
    actor->runFrames(24);
    // Compared exactly, after 6 frames of delay and 30 of movement: the last step has to land on
    // the target itself, not on a sum of rounded steps.
    EXPECT_EQ(actor->position(), (Vec2{0.1f, 33.3f}));
    EXPECT_EQ(actor->opacity(), 150);
    EXPECT_TRUE(actor->isIdle());
}

TEST_F(Time, TheLaterToActionWinsAndRelativeOnesAdd) {
    actor->runAction(moveTo(1, {-500, -500}));
    actor->runAction(moveTo(1, {100, 0}));
    actor->runAction(jumpBy(1, {20, 0}, 30, 1));
    actor->runFrames(30);
    // Halfway, the second move stands at 50 and the jump adds 10 across and its full height of 30.
    EXPECT_LT(actor->position().distanceTo({60, 30}), 0.01);
    actor->runFrames(30);
    EXPECT_LT(actor->position().distanceTo({120, 0}), 0.01);
}

TEST_F(Time, AnEndlessLoopOfNoLengthGoesRoundOnceAFrame) {
    actor->runAction(repeatForever(delay(0), actor->noting("round")));
    actor->runFrames(2);
    EXPECT_THAT(actor->events, ElementsAre("round 1", "round 2"));
}

TEST_F(Time, ALongLoopKeepsItsBeat) {
    int rounds = 0;
    // The count does not fit a signed 32-bit integer. A round lasts 7.5 frames, so time left over
    // must carry into the next one: rounds of 8 whole frames would give 27000 in the hour, not
    // 28800.
    actor->runAction(repeat(4'000'000'000, sequence(rotateBy(0.125f, 360), call([&rounds] { ++rounds; }))));
    actor->runFrames(60 * 3600);
    EXPECT_EQ(rounds, 8 * 3600);
    EXPECT_LE(actor->rotation(), 360);
}

TEST_F(Time, ACallbackMayStopItsOwnSequenceOrRemoveItsNode) {
    Node* child = actor->addChild(new Node);
    child->runAction(sequence(call([child] { child->removeFromParent(); }), actor->noting("after removal")));
    actor->runAction(sequence(call([this] { actor->stopAllActions(); }), actor->noting("after stopping")));
    // Started after the action that stops everything, so it is cancelled in frame 1 before its
    // turn comes.
    actor->runAction(actor->noting("another action"));
    actor->runFrames(2);
    EXPECT_THAT(actor->events, ElementsAre());
}

TEST_F(Time, TimersAreKeyedByTheirMethod) {
    actor->scheduleOnce(&Actor::first, 0.1f);
    actor->scheduleOnce(&Actor::first, 0.1f);
    actor->scheduleOnce(&Actor::again, 0);
    actor->scheduleEveryFrame(&Actor::second);
    actor->runFrames(20);
    // The second request for first adds no second timer, and again cancels second in frame 1
    // before it has fired.
    EXPECT_THAT(actor->events, ElementsAre("again 1", "again 2", "again 3", "first 6"));
}

}  // namespace
