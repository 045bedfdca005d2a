#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

namespace vorthane::engine {

class Node;

/// Something that happens to a node over time. The builders are in actions.h; `Node::run` starts one.
class Action {
public:
    static constexpr int noTag = -1;

    explicit Action(double duration) : duration_(duration) {}
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    virtual ~Action() = default;

    /// Called before the first `seek`, and again for each round when the action is repeated.
    virtual void startWithTarget(Node& target) { target_ = &target; }
    /// Shows the state `seconds` after the start. Time never runs backwards, and the last call passes `duration()`.
    virtual void seek(double seconds) = 0;
    /// After this nothing more of the action happens, even when one of its own call-backs is what stopped it.
    virtual void stop() { stopped_ = true; }

    double duration() const { return duration_; }
    bool isStopped() const { return stopped_; }

    int tag = noTag;

protected:
    Node& target() const { return *target_; }

private:
    double duration_;
    Node* target_ = nullptr;
    bool stopped_ = false;
};

using ActionPtr = std::unique_ptr<Action>;

/// An action that is told which fraction of its duration has passed.
class IntervalAction : public Action {
public:
    using Action::Action;

    void seek(double seconds) final { update(seconds >= duration() ? 1.f : static_cast<float>(seconds / duration())); }
    virtual void update(float fraction) = 0;
};

namespace act {

/// Calls a function, which may own things that cannot be copied.
template <std::invocable Function>
ActionPtr call(Function function) {
    struct Call final : Action {
        explicit Call(Function&& function) : Action(0), function(std::move(function)) {}
        void seek(double) override { function(); }
        Function function;
    };
    return std::make_unique<Call>(std::move(function));
}

/// Wherever a list of steps is taken, a step is an action or a function to call.
template <class T>
concept Step = std::convertible_to<T, ActionPtr> || std::invocable<T>;

template <Step T>
ActionPtr toAction(T step) {
    if constexpr (std::invocable<T>) {
        return call(std::move(step));
    } else {
        return step;
    }
}

template <Step... Steps>
std::vector<ActionPtr> toActions(Steps... steps) {
    std::vector<ActionPtr> actions;
    (actions.push_back(toAction(std::move(steps))), ...);
    return actions;
}

ActionPtr delay(float seconds);

/// One step after another. Every step happens, in order, however large a frame is.
ActionPtr sequence(std::vector<ActionPtr> steps);

template <Step... Steps>
ActionPtr sequence(Steps... steps) {
    if constexpr (sizeof...(Steps) == 1) {
        return toAction(std::move(steps)...);
    } else {
        return sequence(toActions(std::move(steps)...));
    }
}

}  // namespace act
}  // namespace vorthane::engine
