/*
 * Turns random draws into touches on a Player, one action for each call of act(), and counts the
 * touches in events_. A finger that is up is pressed or taps; one that is down slides, is lifted
 * or is cancelled. fingerAt_ holds where each finger was last put: a slide starts from there, and
 * mustStay() looks there before a lift.
 */
#include "tests/robustness/Monkey.h"

#include "engine/platform/Application.h"

using namespace engine;

namespace {

constexpr Rect kWindow{0, 0, 768, 1024};

}  // namespace

void Monkey::act(bool mayLeave) {
    mayLeave_ = mayLeave;
    const int finger = random_.below(kFingers);
    const int dice = random_.below(100);
    // Of the 100 values, 0 is the back key, 1 the background, 2 a screenshot and 3 to 17 a wait;
    // the other 82 go to the finger. The back key, screenshots and waits leave events_ as it was,
    // so a caller that loops until a count needs more calls on some runs.
    if (dice < 1) {
        if (mayLeave) player_.back();
    } else if (dice < 2) {
        visitTheBackground();
    } else if (dice < 3) {
        std::ignore = player_.screenshot();
    } else if (dice < 18) {
        player_.wait(random_.unit());
    } else if (player_.isDown(finger)) {
        dice < 60 ? slide(finger) : lift(finger);
    } else {
        dice < 60 ? press(finger, target()) : tapQuickly(finger);
    }
}

void Monkey::liftAllFingers() {
    for (int finger = 0; finger < kFingers; ++finger) {
        if (player_.isDown(finger)) mustStay(finger) ? player_.cancel(finger) : player_.up(finger);
    }
}

void Monkey::cancelAllFingers() {
    for (int finger = 0; finger < kFingers; ++finger) {
        if (player_.isDown(finger)) player_.cancel(finger);
    }
}

Vec2 Monkey::anywhere() {
    return {random_.unit() * kWindow.width, random_.unit() * kWindow.height};
}

Vec2 Monkey::target() {
    // One of each picture, or hundreds of checkpoints would draw all the taps.
    std::multimap<std::string, Vec2> places;
    std::vector<std::string> names;
    for (const playtest::NodeInfo& node : player_.nodes()) {
        if (!node.visible || node.box.empty() || !kWindow.contains(node.box.centre())) continue;
        if (!places.contains(node.name)) names.push_back(node.name);
        places.emplace(node.name, node.box.centre());
    }
    if (random_.below(5) == 0) return anywhere();
    const std::string& name = names[random_.below(static_cast<int>(names.size()))];
    // Places of one name lie side by side in the multimap, so a step of 0 to count - 1 from the
    // first stays among them.
    return std::next(places.lower_bound(name), random_.below(static_cast<int>(places.count(name))))->second;
}

void Monkey::press(int finger, Vec2 point) {
    player_.down(finger, fingerAt_[finger] = point);
    ++events_;
}

void Monkey::slide(int finger) {
    // Must be read before the next line puts the new end into fingerAt_.
    const Vec2 from = fingerAt_[finger];
    const Vec2 to = fingerAt_[finger] = target();
    const int steps = 1 + random_.below(6);
    // Starts at 1, as the finger is already at `from`: 4 steps go to 1/4, 2/4, 3/4 and then `to`
    // itself.
    for (int i = 1; i <= steps; ++i)
        player_.move(finger, lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    events_ += steps;
}

void Monkey::lift(int finger) {
    // The `||` binds before the `?`: a finger that must stay is cancelled, and so is about one in
    // six of the others.
    mustStay(finger) || random_.below(6) == 0 ? player_.cancel(finger) : player_.up(finger);
    ++events_;
}

bool Monkey::mustStay(int finger) const {
    const auto wouldLeave = [&](const playtest::NodeInfo& button) {
        return button.box.contains(fingerAt_[finger]);
    };
    // mayLeave_ is what the latest act() was given, so liftAllFingers() goes by it too.
    return !mayLeave_ && std::ranges::any_of(player_.inView("Level.png"), wouldLeave);
}

void Monkey::tapQuickly(int finger) {
    const Vec2 point = target();
    for (int taps = 1 + random_.below(3); taps > 0; --taps) {
        press(finger, point);
        lift(finger);
    }
}

void Monkey::visitTheBackground() {
    Application::current().onEnterBackground();
    player_.wait(0.1);
    Application::current().onEnterForeground();
    events_ += 2;
}
