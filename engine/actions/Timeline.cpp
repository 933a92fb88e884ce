/*
 * Steps the actions and timers of a whole tree of nodes. Callbacks may start, stop or remove
 * entries at any moment, so the work is first gathered into an agenda that shares ownership of it,
 * then run from there. An entry stopped in between stays alive, and its flag makes `advance` pass
 * over it.
 */
#include "engine/actions/Timeline.h"

#include "engine/scene/Node.h"

namespace engine {

/// What is due in one step, gathered before any of it runs.
struct Timeline::Agenda {
    std::vector<std::pair<RefPtr<Node>, std::shared_ptr<Performance>>> actions;
    std::vector<RefPtr<Node>> animatedNodes;
    std::vector<std::pair<RefPtr<Node>, std::shared_ptr<Timer>>> timers;

    void gather(Node& node) {
        for (const auto& action : node.timeline_.actions_) actions.emplace_back(&node, action);
        for (const auto& timer : node.timeline_.timers_) timers.emplace_back(&node, timer);
        if (node.animated_) animatedNodes.emplace_back(&node);
        for (const RefPtr<Node>& child : node.children_) gather(*child);
    }
};

void Timeline::advanceTree(Node& root, double seconds, const bool& interrupted) {
    Agenda agenda;
    agenda.gather(root);
    for (const auto& [node, action] : agenda.actions) {
        if (!interrupted) node->timeline_.advance(action, seconds);
    }
    for (const RefPtr<Node>& node : agenda.animatedNodes) node->update(static_cast<float>(seconds));
    for (const auto& [node, timer] : agenda.timers) {
        if (!interrupted) node->timeline_.advance(*timer, seconds);
    }
}

void Timeline::run(Action action) {
    // Starts at once, so the action reads the node as it is at this call.
    action.start(owner_);
    actions_.push_back(std::make_shared<Performance>(Performance{std::move(action), {owner_}}));
}

void Timeline::stopActions() {
    // The agenda may still hold these, so emptying the list is not enough; composites also check
    // the flag before starting another child.
    for (const auto& performance : actions_) performance->run.stopped = true;
    actions_.clear();
}

void Timeline::schedule(Method method, double delay, bool everyFrame) {
    unschedule(method);
    timers_.push_back(std::make_shared<Timer>(Timer{method, delay, everyFrame}));
}

void Timeline::unschedule(Method method) {
    for (const auto& timer : timers_) timer->cancelled = timer->method == method;
    std::erase_if(timers_, [](const auto& timer) { return timer->cancelled; });
}

void Timeline::unscheduleAll() {
    for (const auto& timer : timers_) timer->cancelled = true;
    timers_.clear();
}

void Timeline::advance(const std::shared_ptr<Performance>& performance, double seconds) {
    if (performance->run.stopped) return;
    // Any answer, even 0 seconds left, means the action has ended.
    if (performance->action.advance(performance->run, seconds)) std::erase(actions_, performance);
}

void Timeline::advance(Timer& timer, double seconds) {
    // Never refilled, so a timer with `everyFrame` stays due after its first call: the delay holds
    // back only that one.
    timer.remaining -= seconds;
    if (timer.cancelled || timer.remaining > kTimeTolerance) return;
    // Removed before the call, so the method can schedule itself again without losing the new
    // timer.
    if (!timer.everyFrame) unschedule(timer.method);
    (owner_.*timer.method)();
}

}  // namespace engine
