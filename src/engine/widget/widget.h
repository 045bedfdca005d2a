#pragma once

#include <any>
#include <functional>
#include <optional>

#include "engine/scene/node.h"

namespace vorthane::engine {

/// A node that follows one finger which comes down within it. Anchored at its centre, and drawn behind its children.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget& sender, TouchPhase phase)>;

    Widget();
    std::unique_ptr<Node> clone() const override;

    /// Hears every phase. A finger that lifts outside the widget, or that a list takes for a drag, is `Cancelled`.
    void setTouchHandler(TouchHandler handler) { handler_ = std::move(handler); }

    /// A disabled widget, and every widget below it, does nothing; but touches on it still go no further.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isPressed() const { return pressed_; }

    /// The user data if it is a `T`, otherwise an empty `T`: `userDataAs<Item*>()`.
    template <class T>
    T userDataAs() const {
        const T* data = std::any_cast<T>(&userData);
        return data ? *data : T{};
    }

    bool onTouchBegan(const Touch& touch) final;
    void onTouchMoved(const Touch& touch) final;
    void onTouchEnded(const Touch& touch) final;
    void onTouchCancelled(const Touch& touch) final;

    std::any userData;

protected:
    /// Whether this widget and all the widgets above it are enabled.
    bool isUsable() const;
    /// Called for each phase of the finger that the widget follows, before the handler.
    virtual void follow(const Touch& /*touch*/, TouchPhase /*phase*/) {}
    void onExit() override;

private:
    void handle(const Touch& touch, TouchPhase phase);

    TouchHandler handler_;
    std::optional<int> finger_;
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace vorthane::engine
