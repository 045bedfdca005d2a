// The actions that run on a node. A stopped one is only marked, since it may be the very one that is calling; it is
// dropped once the node's turn in the frame is over.

#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace vorthane::engine {
namespace {

/// Keeps rounding from costing a frame: three frames of 1/30 s finish an action of 0.1 s.
constexpr double timeTolerance = 1e-5;

}  // namespace

Action& Node::runAction(ActionPtr action) {
    Action& started = *action;
    started.startWithTarget(*this);
    actions_.push_back({.action = std::move(action), .startFrame = director().scheduler().frame()});
    requestTime();
    return started;
}

void Node::advanceActions(float seconds, std::uint64_t frame) {
    for (std::size_t i = 0; i < actions_.size() && inScene_; ++i) {
        Action& action = *actions_[i].action;
        if (action.isStopped() || actions_[i].startFrame == frame) continue;

        const double elapsed = actions_[i].elapsed += seconds;
        const bool finishes = elapsed + timeTolerance >= action.duration();
        action.seek(finishes ? action.duration() : elapsed);
        if (finishes) action.stop();
    }
    std::erase_if(actions_, [](const RunningAction& running) { return running.action->isStopped(); });
}

void Node::stopActions(int tag) {
    for (const RunningAction& running : actions_) {
        if (running.action->tag == tag) running.action->stop();
    }
}

void Node::stopAllActions() {
    for (const RunningAction& running : actions_) running.action->stop();
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(actions_, [tag](const RunningAction& running) {
        return running.action->tag == tag && !running.action->isStopped();
    });
}

bool Node::hasActions() const {
    return std::ranges::any_of(actions_, [](const RunningAction& running) { return !running.action->isStopped(); });
}

void Node::setUpdating(bool updating) {
    updating_ = updating;
    requestTime();
}

void Node::requestTime() {
    if (inScene_ && schedulerSlot_ == unscheduled && needsTime()) director().scheduler().add(*this);
}

}  // namespace vorthane::engine
