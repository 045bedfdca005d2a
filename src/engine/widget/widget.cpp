/*
 * Follows one finger from its landing in the widget until it lifts or is cancelled. The touch
 * methods choose a phase and pass it to handle, which ignores other fingers and updates the state
 * before it calls follow and then the handler.
 */
#include "engine/widget/widget.h"

namespace vorthane::engine {

Widget::Widget() {
    setAnchor(0.5f, 0.5f).setCascading(true);
    setTouchEnabled(true);
    drawAsBackdrop();
}

std::unique_ptr<Node> Widget::clone() const {
    return std::make_unique<Widget>(*this);
}

bool Widget::isUsable() const {
    for (const Node* node = this; node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && !widget->enabled_) return false;
    }
    return true;
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location)) return false;
    if (!finger_ && isUsable()) {
        finger_ = touch.id;
        handle(touch, TouchPhase::Began);
    }
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    handle(touch, TouchPhase::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    // A widget that was disabled or hidden during the touch gets Cancelled, even if the finger
    // lifts inside it.
    const bool counts = isUsable() && isShown() && containsWorldPoint(touch.location);
    handle(touch, counts ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Widget::onTouchCancelled(const Touch& touch) {
    handle(touch, TouchPhase::Cancelled);
}

void Widget::onExit() {
    // Neither follow nor the handler is told. Later events of this finger fail the id check in
    // handle.
    finger_.reset();
    pressed_ = false;
}

void Widget::handle(const Touch& touch, TouchPhase phase) {
    if (finger_ != touch.id) return;
    // Released before the calls below, so they already see the widget as not pressed and free for
    // another finger.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) finger_.reset();
    pressed_ = finger_ && containsWorldPoint(touch.location);
    follow(touch, phase);
    // A copy, because the handler may set another.
    if (const TouchHandler handler = handler_) handler(*this, phase);
}

}  // namespace vorthane::engine
