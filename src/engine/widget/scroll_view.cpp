/*
 * Scrolls children inside a clipped view by drag, wheel or flick. Each way ends in moveTo(), which
 * keeps the scroll within range() and shifts the children. The scroll is measured from the
 * top-left of the content, with y growing downwards. During a drag, update() estimates the speed
 * from the steps that drag() sums up, and after the release it coasts on that speed.
 */
#include "engine/widget/scroll_view.h"

#include "engine/render/draw_list.h"
#include "engine/scene/director.h"

namespace vorthane::engine {
namespace {

/// A finger that strays less than this is still pressing what it came down on.
constexpr float dragThreshold = 10;
constexpr float pointsPerNotch = 70;
// A flick of 800 points a second coasts for about 200 points.
constexpr float frictionPerSecond = 4;
constexpr float restingSpeed = 10;

constexpr float thumbThickness = 4;
constexpr float thumbMargin = 2;
constexpr Rgba thumbColor{255, 255, 255, 90};

}  // namespace

ScrollView::ScrollView() {
    setClipping(true);
    setUpdating(true);
}

std::unique_ptr<Node> ScrollView::clone() const {
    return std::make_unique<ScrollView>(*this);
}

// Never smaller than the view, so range() is not negative and the clamps in moveTo() stay valid.
Size ScrollView::innerSize() const {
    return {std::max(innerSize_.width, size().width), std::max(innerSize_.height, size().height)};
}

void ScrollView::setInnerSize(Size size) {
    innerSize_ = size;
    moveTo(scroll_);
}

Vec2 ScrollView::range() const {
    return {innerSize().width - size().width, innerSize().height - size().height};
}

void ScrollView::moveTo(Vec2 scroll) {
    scroll_ = {std::clamp(scroll.x, 0.f, range().x), std::clamp(scroll.y, 0.f, range().y)};
    // Children are placed with y up, so the top shows at the lowest offset. With a view of 300 and
    // content of 1000, scroll 0 gives -700 and scroll 700 gives 0.
    setChildOffset({-scroll_.x, scroll_.y - range().y});
}

void ScrollView::scrollTo(Vec2 scroll) {
    // Ends any coasting, which would otherwise carry the view on from the new place.
    velocity_ = {};
    moveTo(scroll);
}

void ScrollView::reveal(const Node& node) {
    const Rect box = (toWorldTransform().inverse() * node.toWorldTransform()).bounds(Rect::of(node.size()));
    // A node already in view gives 0. One larger than the view is lined up by its left and top
    // edges, since the smaller value wins.
    const float right = std::min(box.x, std::max(0.f, box.right() - size().width));
    const float down = std::min(size().height - box.top(), std::max(0.f, -box.y));
    scrollTo(scroll_ + Vec2{right, down});
}

bool ScrollView::respondsAt(Vec2 location) const {
    return isTouchEnabled() && range() != Vec2{} && isUsable() && containsWorldPoint(location);
}

bool ScrollView::onWheel(Vec2 location, float notches) {
    if (!respondsAt(location)) return false;
    const Vec2 axis = range().y > 0 ? Vec2{0, 1} : Vec2{1, 0};
    scrollTo(scroll_ - axis * (notches * pointsPerNotch));
    return true;
}

Vec2 ScrollView::toScroll(Vec2 from, Vec2 to) const {
    const Vec2 moved = toLocal(to) - toLocal(from);
    // Content follows the finger, so moving left or up raises the scroll. An axis without range
    // yields 0 and so does not count towards the drag threshold.
    return {range().x > 0 ? -moved.x : 0, range().y > 0 ? moved.y : 0};
}

void ScrollView::follow(const Touch& touch, TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        // A touch stops a coasting view at once.
        velocity_ = draggedThisFrame_ = {};
    } else if (phase == TouchPhase::Moved) {
        drag(touch);
    } else if (std::exchange(dragging_, false)) {
        onDragEnded(toScroll(touch.start, touch.location));
    }
}

void ScrollView::drag(const Touch& touch) {
    Vec2 step = toScroll(touch.previous, touch.location);
    if (!dragging_) {
        // The first step counts from where the finger came down, so the content catches up with
        // the distance spent below the threshold.
        step = toScroll(touch.start, touch.location);
        if (step.length() < dragThreshold) return;
        dragging_ = true;
        director().events().takeTouchFromChildren(touch.id, *this);
    }
    draggedThisFrame_ += step;
    moveTo(scroll_ + step);
}

void ScrollView::update(float seconds) {
    if (seconds <= 0) return;
    if (dragging_) {
        // Half of the estimate carries over, so that one still frame does not kill a flick.
        velocity_ = mix(velocity_, std::exchange(draggedThisFrame_, {}) / seconds, 0.5f);
    } else if (velocity_.length() > restingSpeed) {
        // Uses moveTo(), since scrollTo() would clear the velocity.
        moveTo(scroll_ + velocity_ * seconds);
        velocity_ = velocity_ * std::exp(-frictionPerSecond * seconds);
    }
}

void ScrollView::onExit() {
    Widget::onExit();
    dragging_ = false;
}

void ScrollView::drawOverChildren(DrawList& list, const DrawState& state) {
    const auto drawThumb = [&](const Rect& thumb) {
        list.addRect({}, state.transform, thumb, {}, thumbColor * state.tint);
    };
    // With 300 of 1000 points shown, the thumb is 90 tall; at scroll 0 its lower edge is at 700 *
    // 0.3 = 210, so it touches the top.
    const Vec2 shown{size().width / innerSize().width, size().height / innerSize().height};
    if (range().y > 0) {
        drawThumb({size().width - thumbThickness - thumbMargin, (range().y - scroll_.y) * shown.y, thumbThickness,
                   size().height * shown.y});
    }
    if (range().x > 0) drawThumb({scroll_.x * shown.x, thumbMargin, size().width * shown.x, thumbThickness});
}

}  // namespace vorthane::engine
