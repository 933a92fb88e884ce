#pragma once

#include <memory>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

/// The actions and timers of one node.
class Timeline {
public:
    using Method = void (Node::*)();

    /// Moves every timeline in the tree on by `seconds`: first all actions and self-animating nodes, then all
    /// timers. What is begun meanwhile waits for the next step. Stops early once `interrupted` is set.
    static void advanceTree(Node& root, double seconds, const bool& interrupted);

    explicit Timeline(Node& owner) : owner_(owner) {}

    void run(Action action);
    void stopActions();
    [[nodiscard]] int actionCount() const { return static_cast<int>(actions_.size()); }

    /// Replaces a timer already set for that method.
    void schedule(Method method, double delay, bool everyFrame);
    void unschedule(Method method);
    void unscheduleAll();

private:
    struct Performance {
        Action action;
        ActionRun run;
    };

    struct Timer {
        Method method;
        double remaining;
        bool everyFrame;
        bool cancelled = false;
    };

    struct Agenda;

    void advance(const std::shared_ptr<Performance>& performance, double seconds);
    void advance(Timer& timer, double seconds);

    Node& owner_;
    // Shared with the step under way, which must outlive a callback that stops them.
    std::vector<std::shared_ptr<Performance>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace engine
