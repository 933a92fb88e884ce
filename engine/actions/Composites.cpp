/*
 * Builds actions out of other actions. A composite starts its children and hands them the step's
 * seconds; a child answers with the time it did not use, or with nothing while it is still going.
 * Passing that remainder on keeps the timing exact when one step spans several children. `start`
 * resets the progress, so composites can be nested and repeated.
 */
#include <algorithm>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

class Sequence final : public ActionBase {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    void start(Node& target) override { enter(0, target); }

    TimeLeft advance(ActionRun& run, double seconds) override {
        while (current_ < steps_.size()) {
            const TimeLeft left = steps_[current_].advance(run, seconds);
            if (!left || run.stopped) return std::nullopt;
            // If the child gives back 0.3 of a 0.5 second step, the next one starts now and gets
            // those 0.3.
            seconds = *left;
            enter(current_ + 1, run.target);
        }
        return seconds;
    }

private:
    // Each step starts only when its turn comes, so it reads the node as the earlier ones left it.
    void enter(std::size_t step, Node& target) {
        current_ = step;
        if (step < steps_.size()) steps_[step].start(target);
    }

    std::vector<Action> steps_;
    std::size_t current_ = 0;
};

class Spawn final : public ActionBase {
public:
    explicit Spawn(std::vector<Action> parts) : parts_(std::move(parts)) {}

    void start(Node& target) override {
        ended_.assign(parts_.size(), false);
        for (Action& part : parts_) part.start(target);
    }

    TimeLeft advance(ActionRun& run, double seconds) override {
        double leastLeft = seconds;
        for (std::size_t i = 0; i < parts_.size() && !run.stopped; ++i) {
            // An ended part gives back the whole step, so it never lowers the minimum: the part
            // that ends last decides what is left.
            const TimeLeft left = ended_[i] ? seconds : parts_[i].advance(run, seconds);
            ended_[i] = left.has_value();
            leastLeft = std::min(leastLeft, left.value_or(0));
        }
        return std::ranges::count(ended_, false) == 0 ? TimeLeft(leastLeft) : std::nullopt;
    }

private:
    std::vector<Action> parts_;
    std::vector<bool> ended_;
};

class Repeat final : public ActionBase {
public:
    Repeat(std::uint64_t times, Action action) : times_(times), action_(std::move(action)) {}

    void start(Node& target) override {
        remaining_ = times_;
        if (remaining_ > 0) action_.start(target);
    }

    TimeLeft advance(ActionRun& run, double seconds) override {
        while (remaining_ > 0) {
            const TimeLeft left = action_.advance(run, seconds);
            if (!left || run.stopped) return std::nullopt;
            if (--remaining_ == 0) return left;
            // Started even with no time left, so the next advance finds a round already begun.
            action_.start(run.target);
            // A round that took no time would go round for ever within one step.
            if (*left >= seconds) return std::nullopt;
            seconds = *left;
        }
        return seconds;
    }

private:
    std::uint64_t times_;
    std::uint64_t remaining_ = 0;
    Action action_;
};

}  // namespace

Action sequence(std::vector<Action> steps) {
    return Sequence(std::move(steps));
}

Action spawn(std::vector<Action> parts) {
    return Spawn(std::move(parts));
}

Action repeat(std::uint64_t times, Action action) {
    return Repeat(times, std::move(action));
}

}  // namespace engine
