#pragma once

#include <cstddef>
#include <memory>

namespace vorthane::engine {

/// A pointer to a node that turns null when the node is removed or destroyed. Use it for any node kept across frames
/// that something else may remove. It converts to and from a plain pointer.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* node) : node_(node) {
        if (node) lifetime_ = node->lifetime();
    }
    Handle(T& node) : Handle(&node) {}

    T* get() const { return lifetime_.expired() ? nullptr : node_; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    /// Removes the node from its parent if it is still there, and forgets it.
    void remove() {
        T* node = get();
        *this = nullptr;
        if (node) node->removeFromParent();
    }

private:
    T* node_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

}  // namespace vorthane::engine
