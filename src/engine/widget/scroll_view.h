#pragma once

#include "engine/widget/widget.h"

namespace vorthane::engine {

/// A window on a larger area, moved by dragging (it coasts afterwards) or by the wheel, along whichever axes the area
/// is the larger. Children are placed in that area, whose origin is its bottom-left corner. It opens at the top left.
/// With touch disabled it stays still, though its children can be touched.
class ScrollView : public Widget {
public:
    ScrollView();
    std::unique_ptr<Node> clone() const override;

    /// Never smaller than the view.
    Size innerSize() const;
    /// Keeps the distance scrolled from the top left, as far as the new size allows.
    void setInnerSize(Size size);

    /// How far the view has moved right and down from the top-left corner.
    Vec2 scroll() const { return scroll_; }
    /// Goes there at once, or as near as it can, and stops coasting.
    void scrollTo(Vec2 scroll);
    /// Scrolls as little as brings a node below this one wholly into view.
    void reveal(const Node& node);

    bool onWheel(Vec2 location, float notches) override;
    void update(float seconds) override;

protected:
    bool watchesChildTouches() const override { return true; }
    void follow(const Touch& touch, TouchPhase phase) override;
    void onSizeChanged() override { moveTo(scroll_); }
    void onExit() override;
    void drawOverChildren(DrawList& list, const DrawState& state) override;

    /// `distance` is how far the whole drag scrolled.
    virtual void onDragEnded(Vec2 /*distance*/) {}
    bool isDragging() const { return dragging_; }
    bool respondsAt(Vec2 location) const;

private:
    Vec2 range() const;
    void moveTo(Vec2 scroll);
    /// A movement of the finger as the scrolling that it asks for, along the axes that can scroll.
    Vec2 toScroll(Vec2 from, Vec2 to) const;
    void drag(const Touch& touch);

    Size innerSize_;
    Vec2 scroll_;
    Vec2 velocity_;
    Vec2 draggedThisFrame_;
    bool dragging_ = false;
};

}  // namespace vorthane::engine
