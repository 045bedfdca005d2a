#pragma once

#include <cstdint>
#include <vector>

namespace vorthane::engine {

class Node;

/// Gives time to the nodes of the scene that want it, in the order in which they asked.
class Scheduler {
public:
    void add(Node& node);
    void remove(Node& node);
    /// Advances every action, then updates every node. What is added meanwhile waits for the next frame.
    void advance(float seconds);

    std::uint64_t frame() const { return frame_; }

private:
    void dropIdleNodes();

    std::vector<Node*> nodes_;
    std::uint64_t frame_ = 0;
};

}  // namespace vorthane::engine
