// The actions that change something about their node.

#include "engine/action/actions.h"
#include "engine/scene/node.h"

namespace vorthane::engine {

// Both points begin at the present position, so the first `update` finds no shift by others.
void MoveBy::startWithTarget(Node& target) {
    IntervalAction::startWithTarget(target);
    start_ = previous_ = target.position();
}

void MoveBy::update(float fraction) {
    // Whatever else moved the node since the last update is added to the start. If this move left
    // it at x = 10 and another took it to 13, `start_` shifts by 3 and the 3 is kept.
    start_ += target().position() - previous_;
    // Worked out from the start each time, not from the last step, so rounding does not add up
    // over the frames.
    previous_ = start_ + travelled(fraction);
    target().setPosition(previous_);
}

void MoveTo::startWithTarget(Node& target) {
    MoveBy::startWithTarget(target);
    // The end is reached exactly only if nothing else moves the node meanwhile; other moves still
    // add up on top. Worked out anew at each start, so a repeated move heads for the same point.
    offset_ = end_ - target.position();
}

namespace act {
namespace {

// The start is unknown until the action runs, so the control points are kept relative to the end.
// Adding `offset_` makes them relative to the start: from 2 to 10 with a control at 4, that is 8 +
// (4 - 10) = 2.
class BezierTo final : public MoveTo {
public:
    BezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end)
        : MoveTo(seconds, end), control1FromEnd_(control1 - end), control2FromEnd_(control2 - end) {}

private:
    Vec2 travelled(float t) const override {
        const float rest = 1 - t;
        // The cubic Bernstein weights. The start's own term is left out, being zero when measured
        // from the start. At `t` = 1 only `offset_` remains.
        return (offset_ + control1FromEnd_) * (3 * rest * rest * t) +
               (offset_ + control2FromEnd_) * (3 * rest * t * t) + offset_ * (t * t * t);
    }

    Vec2 control1FromEnd_;
    Vec2 control2FromEnd_;
};

/// Reads a value from the node at the start, then hands it to `apply` with each fraction.
template <class Value, class Apply>
ActionPtr tween(float seconds, Value (Node::*read)() const, Apply apply) {
    // `from` stays fixed for the whole run and is read again at each start. Unlike a move, a tween
    // takes no account of changes others make meanwhile: it overwrites them.
    struct Tween final : IntervalAction {
        Tween(float seconds, Value (Node::*read)() const, Apply apply)
            : IntervalAction(seconds), read(read), apply(apply) {}

        void startWithTarget(Node& target) override {
            IntervalAction::startWithTarget(target);
            from = (target.*read)();
        }
        void update(float fraction) override { apply(target(), from, fraction); }

        Value (Node::*read)() const;
        Apply apply;
        Value from{};
    };
    return std::make_unique<Tween>(seconds, read, apply);
}

// Takes a plain function pointer, so the lambdas given to it cannot capture anything. With a
// duration of 0 it is finished by its first `seek` within a sequence or a spawn.
class Instant final : public Action {
public:
    explicit Instant(void (*change)(Node&)) : Action(0), change_(change) {}
    void seek(double) override { change_(target()); }

private:
    void (*change_)(Node&);
};

}  // namespace

ActionPtr moveBy(float seconds, Vec2 offset) {
    return std::make_unique<MoveBy>(seconds, offset);
}

ActionPtr moveTo(float seconds, Vec2 end) {
    return std::make_unique<MoveTo>(seconds, end);
}

ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return std::make_unique<BezierTo>(seconds, control1, control2, end);
}

ActionPtr scaleTo(float seconds, float scale) {
    // Two values in braces can only make a `Vec2`, so this picks the other overload and does not
    // call itself.
    return scaleTo(seconds, {scale, scale});
}

ActionPtr scaleTo(float seconds, Vec2 scale) {
    return tween(seconds, &Node::scale, [scale](Node& node, Vec2 from, float fraction) {
        node.setScale(std::lerp(from.x, scale.x, fraction), std::lerp(from.y, scale.y, fraction));
    });
}

ActionPtr tintTo(float seconds, Color color) {
    return tween(seconds, &Node::color,
                 [color](Node& node, Color from, float fraction) { node.setColor(mix(from, color, fraction)); });
}

ActionPtr fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, &Node::opacity, [opacity](Node& node, std::uint8_t from, float fraction) {
        node.setOpacity(mixChannel(from, opacity, fraction));
    });
}

// The opacity is not set to 0 first: a node that is `opaque` already shows no fade.
ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, opaque);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr hide() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return std::make_unique<Instant>([](Node& node) { node.removeFromParent(); });
}

}  // namespace act
}  // namespace vorthane::engine
