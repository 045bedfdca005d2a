// The actions that arrange other actions in time.

#include <limits>

#include "engine/action/actions.h"

namespace vorthane::engine::act {
namespace {

// Infinity fits the arithmetic below without special cases: no finite time reaches it as a
// duration, and no count of rounds reaches it as a limit.
constexpr double endless = std::numeric_limits<double>::infinity();
/// Keeps rounding from holding a step's end over to the next frame.
constexpr double timeTolerance = 1e-6;

class Delay final : public Action {
public:
    using Action::Action;
    void seek(double) override {}
};

class Composite : public Action {
public:
    Composite(double duration, std::vector<ActionPtr> steps) : Action(duration), steps_(std::move(steps)) {}

    // Marks itself before its steps, so when a call-back deep inside stops the outermost action,
    // the `seek` loops in between see `isStopped()` as soon as that step returns.
    void stop() override {
        Action::stop();
        for (const ActionPtr& step : steps_) step->stop();
    }

protected:
    /// Brings a step that began at `begin` up to `now`, and answers whether that finished it.
    bool seekStep(Action& step, double begin, double now) {
        // The first test closes a step together with the whole, even if summed durations have
        // drifted. The second allows for rounding: a 0.5 s step begun at 1 counts as finished at
        // 1.4999995.
        const bool finishes = now >= duration() || now - begin + timeTolerance >= step.duration();
        // A finishing step gets exactly its own duration, so an interval action ends on fraction 1
        // and one of no length never divides by zero. Because the tolerance can end a step early,
        // `now` may lie just before the next one's `begin`; `max` keeps that from going negative.
        step.seek(finishes ? step.duration() : std::max(0.0, now - begin));
        return finishes;
    }

    std::vector<ActionPtr> steps_;
};

class Sequence final : public Composite {
public:
    using Composite::Composite;

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        current_ = 0;
        currentBegin_ = 0;
        if (!steps_.empty()) steps_.front()->startWithTarget(target);
    }

    void seek(double seconds) override {
        // With steps of 0.2, 0 and 0.5 s, `seek(0.3)` ends the first, runs the second and brings
        // the third to 0.1. The stop is tested after the step has run, since the step may be what
        // caused it; the next is then not even started.
        while (current_ < steps_.size() && seekStep(*steps_[current_], currentBegin_, seconds) && !isStopped()) {
            currentBegin_ += steps_[current_]->duration();
            // A step starts only once the one before has ended, so it reads the node as that one
            // left it.
            if (++current_ < steps_.size()) steps_[current_]->startWithTarget(target());
        }
    }

private:
    std::size_t current_ = 0;
    double currentBegin_ = 0;
};

class Spawn final : public Composite {
public:
    using Composite::Composite;

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        // Cleared on each start, so that a repeated spawn runs its steps again.
        finished_.assign(steps_.size(), false);
        for (const ActionPtr& step : steps_) step->startWithTarget(target);
    }

    void seek(double seconds) override {
        for (std::size_t i = 0; i < steps_.size() && !isStopped(); ++i) {
            // A finished step is not sought again, or a function call among the steps would fire
            // on every later frame.
            if (!finished_[i]) finished_[i] = seekStep(*steps_[i], 0, seconds);
        }
    }

private:
    std::vector<bool> finished_;
};

class Repeat final : public Composite {
public:
    Repeat(double duration, double rounds, ActionPtr body)
        : Composite(duration, toActions(std::move(body))), rounds_(rounds) {}

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        round_ = 0;
        steps_.front()->startWithTarget(target);
    }

    void seek(double seconds) override {
        Action& body = *steps_.front();
        // The round's start is multiplied out, not summed, so rounding does not pile up. With a
        // 0.5 s body and three rounds, `seek(1.2)` ends two rounds and brings the third to 0.2.
        while (round_ < rounds_ && seekStep(body, round_ * body.duration(), seconds) && !isStopped()) {
            if (++round_ < rounds_) body.startWithTarget(target());
            // A body of no length finishes at every try, so without this return an endless repeat
            // would never leave the loop.
            if (rounds_ == endless && body.duration() == 0) return;
        }
    }

private:
    double rounds_;
    double round_ = 0;
};

class Ease final : public Composite {
public:
    Ease(double duration, ActionPtr body, float power)
        : Composite(duration, toActions(std::move(body))), power_(power) {}

    void startWithTarget(Node& target) override {
        Action::startWithTarget(target);
        steps_.front()->startWithTarget(target);
    }

    void seek(double seconds) override {
        // With power 2 and a duration of 2 s, the body is at 0.5 s when 1 s has passed. The end is
        // passed on exactly, which also avoids 0 / 0 for a body of no length.
        steps_.front()->seek(seconds >= duration() ? duration() : duration() * std::pow(seconds / duration(), power_));
    }

private:
    double power_;
};

}  // namespace

ActionPtr delay(float seconds) {
    return std::make_unique<Delay>(std::max(0.f, seconds));
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    double total = 0;
    for (const ActionPtr& step : steps) total += step->duration();
    return std::make_unique<Sequence>(total, std::move(steps));
}

ActionPtr spawn(std::vector<ActionPtr> steps) {
    double longest = 0;
    for (const ActionPtr& step : steps) longest = std::max(longest, step->duration());
    return std::make_unique<Spawn>(longest, std::move(steps));
}

ActionPtr repeat(int times, ActionPtr action) {
    // For a count of zero or less the total is 0, and the body is started but never sought.
    const double total = action->duration() * std::max(0, times);
    return std::make_unique<Repeat>(total, times, std::move(action));
}

ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<Repeat>(endless, endless, std::move(action));
}

ActionPtr easeIn(ActionPtr action, float rate) {
    // Read before the call below, where the action is moved away.
    const double duration = action->duration();
    return std::make_unique<Ease>(duration, std::move(action), rate);
}

ActionPtr easeOut(ActionPtr action, float rate) {
    return easeIn(std::move(action), 1 / rate);
}

}  // namespace vorthane::engine::act
