/*
 * Keeps a list of nodes and, once a frame, advances their actions, calls `update` on those that
 * want it and then closes the gaps. Each node stores its own index in the list, which makes
 * removal immediate.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/node.h"

namespace vorthane::engine {

void Scheduler::add(Node& node) {
    node.schedulerSlot_ = static_cast<int>(nodes_.size());
    nodes_.push_back(&node);
}

void Scheduler::remove(Node& node) {
    // Only blanked, since `advance` may be walking the list by index; erasing would shift later
    // nodes and make their stored slots wrong.
    nodes_[static_cast<std::size_t>(node.schedulerSlot_)] = nullptr;
    node.schedulerSlot_ = Node::unscheduled;
}

void Scheduler::advance(float seconds) {
    ++frame_;
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (nodes_[i]) nodes_[i]->advanceActions(seconds, frame_);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (nodes_[i] && nodes_[i]->updating_) nodes_[i]->update(seconds);
    }
    dropIdleNodes();
}

void Scheduler::dropIdleNodes() {
    std::size_t kept = 0;
    for (Node* node : nodes_) {
        if (!node) continue;
        if (node->needsTime()) {
            node->schedulerSlot_ = static_cast<int>(kept);
            nodes_[kept++] = node;
        } else {
            node->schedulerSlot_ = Node::unscheduled;
        }
    }
    nodes_.resize(kept);
}

}  // namespace vorthane::engine
