#pragma once

#include <concepts>
#include <memory>
#include <optional>

namespace engine {

class Node;

/// Sums of frame times miss a round duration by a hair; this close counts as arrived.
inline constexpr double kTimeTolerance = 1e-5;

/// One performance of an action on a node.
struct ActionRun {
    Node& target;
    bool stopped = false;  ///< May become true under an action's feet, in a callback.
};

/// The part of a step that an action did not need, once it has ended; nothing while it runs.
using TimeLeft = std::optional<double>;

/// What every kind of action implements.
class ActionBase {
public:
    virtual ~ActionBase() = default;

    /// Called again for every repetition.
    virtual void start(Node& target) = 0;
    virtual TimeLeft advance(ActionRun& run, double seconds) = 0;
};

/// Any action, as a value: a copy is a separate action.
class Action {
public:
    template <std::derived_from<ActionBase> T>
    Action(T action) : action_(std::make_unique<T>(std::move(action))), copy_(copyAs<T>) {}
    Action(const Action& other) : action_(other.copy_(*other.action_)), copy_(other.copy_) {}
    Action(Action&&) noexcept = default;
    Action& operator=(const Action& other) { return *this = Action(other); }
    Action& operator=(Action&&) noexcept = default;
    ~Action() = default;

    void start(Node& target) { action_->start(target); }
    TimeLeft advance(ActionRun& run, double seconds) { return action_->advance(run, seconds); }

private:
    template <typename T>
    static std::unique_ptr<ActionBase> copyAs(const ActionBase& action) {
        return std::make_unique<T>(static_cast<const T&>(action));
    }

    std::unique_ptr<ActionBase> action_;
    std::unique_ptr<ActionBase> (*copy_)(const ActionBase&);
};

/// An action of fixed length. By itself it only lets the time pass.
class IntervalAction : public ActionBase {
public:
    explicit IntervalAction(float duration = 0) : duration_(duration) {}

    void start(Node& /*target*/) override { elapsed_ = 0; }
    TimeLeft advance(ActionRun& run, double seconds) final;

protected:
    void setDuration(float duration) { duration_ = duration; }
    /// `progress` rises to exactly 1.
    virtual void update(float /*progress*/) {}

private:
    double duration_;
    double elapsed_ = 0;
};

}  // namespace engine
