// Where a node is, and in which order it and its children are drawn.

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace vorthane::engine {
namespace {

/// Up to this many moved children, shifting each into place beats sorting them all.
constexpr int fewChildren = 16;

}  // namespace

// With size 100 by 50, the anchor in the middle, position (200, 100), scale 2 and no rotation, the
// pivot is (50, 25) and the corner lands at (200, 100) - 2 * (50, 25) = (100, 50). When placed by
// its corner, the pivot goes to (250, 125) instead, so that at scale 1 the corner is on the
// position itself.
Transform Node::toParentTransform() const {
    const Vec2 pivot = size_.at(anchor_);
    Transform transform =
        Transform::compose(placedByCorner_ ? position_ + pivot : position_, -rotation_ * radiansPerDegree, scale_);
    const Vec2 origin = transform.apply(-pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->childrenToWorldTransform() * toParentTransform() : toParentTransform();
}

Transform Node::childrenToWorldTransform() const {
    return toWorldTransform() * Transform::translation(childOffset_);
}

bool Node::containsWorldPoint(Vec2 world) const {
    // The point is taken into each node's own space, so a turned or scaled node is tested by its
    // real outline.
    const auto covers = [world](const Node& node) { return Rect::of(node.size_).contains(node.toLocal(world)); };
    if (!covers(*this)) return false;
    for (const Node* above = parent_; above; above = above->parent_) {
        if (above->clipping_ && !covers(*above)) return false;
    }
    return true;
}

const std::vector<Node*>& Node::drawOrder() {
    const auto isBehind = [](const Node* a, const Node* b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    };
    // Taking the count also clears it: until another child is misplaced, the list is returned as
    // it stands.
    const int misplaced = std::exchange(misplacedChildren_, 0);
    if (misplaced > fewChildren) {
        std::ranges::sort(drawOrder_, isBehind);
    } else if (misplaced > 0) {
        for (std::size_t sorted = 1; sorted < drawOrder_.size(); ++sorted) {
            for (std::size_t i = sorted; i > 0 && isBehind(drawOrder_[i], drawOrder_[i - 1]); --i) {
                std::swap(drawOrder_[i], drawOrder_[i - 1]);
            }
        }
    }
    return drawOrder_;
}

void Node::visit(DrawList& list, const DrawState& above) {
    if (!visible_) return;
    const DrawState own{above.transform * toParentTransform(), tint_ * above.tint, shader_.get()};
    if (children_.empty()) return draw(list, own);
    // A cascading node hands its zero opacity down, so nothing below could show. Without cascading
    // the children get the tint from above and still have to be visited.
    if (cascading_ && own.tint.a == 0) return;

    const DrawState passedOn{own.transform * Transform::translation(childOffset_), cascading_ ? own.tint : above.tint};
    const std::vector<Node*>& order = drawOrder();
    auto child = order.begin();
    if (clipping_) list.pushClip(own.transform.bounds(Rect::of(size_)));
    // The order is sorted by z, so the negative ones come first. For a backdrop this loop is
    // skipped and the one after `draw` takes them all.
    for (; !isBackdrop_ && child != order.end() && (*child)->z_ < 0; ++child) (*child)->visit(list, passedOn);
    draw(list, own);
    for (; child != order.end(); ++child) (*child)->visit(list, passedOn);
    drawOverChildren(list, own);
    if (clipping_) list.popClip();
}

void Node::collectVisible(std::vector<Node*>& nodes) {
    if (!visible_) return;
    const std::vector<Node*>& order = drawOrder();
    auto child = order.begin();
    // Has to follow the same order as `visit`, or input would reach nodes in another order than
    // they are seen. Opacity plays no part here.
    for (; !isBackdrop_ && child != order.end() && (*child)->z_ < 0; ++child) (*child)->collectVisible(nodes);
    nodes.push_back(this);
    for (; child != order.end(); ++child) (*child)->collectVisible(nodes);
}

}  // namespace vorthane::engine
