#pragma once

#include "tests/support/GameTest.h"

/// Plays like a small child: up to three fingers, mostly on things that can be seen, and far too quickly.
class Monkey {
public:
    Monkey(Player& player, std::uint32_t seed) : player_(player), random_(seed) {}

    /// One thing, which may be a flurry of events. Only when `mayLeave` does it use the back key or the Level
    /// button.
    void act(bool mayLeave);
    void liftAllFingers();
    /// As the system does when it takes the window away.
    void cancelAllFingers();

    [[nodiscard]] int events() const { return events_; }

private:
    static constexpr int kFingers = 3;

    [[nodiscard]] engine::Vec2 anywhere();
    [[nodiscard]] engine::Vec2 target();
    void press(int finger, engine::Vec2 point);
    void slide(int finger);
    void lift(int finger);
    /// Lifting this finger would press the Level button, and the monkey may not leave.
    [[nodiscard]] bool mustStay(int finger) const;
    void tapQuickly(int finger);
    void visitTheBackground();

    Player& player_;
    engine::Random random_;
    std::array<engine::Vec2, kFingers> fingerAt_;
    bool mayLeave_ = true;
    int events_ = 0;
};
