#pragma once

#include <cstdint>

#include "engine/action/action.h"
#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

namespace vorthane::engine {

/// Moves the node by an offset. Moves that run on one node at the same time add up.
class MoveBy : public IntervalAction {
public:
    MoveBy(float seconds, Vec2 offset) : IntervalAction(seconds), offset_(offset) {}

    void startWithTarget(Node& target) override;
    void update(float fraction) override;

protected:
    /// How far from its start the node is at this fraction of the move.
    virtual Vec2 travelled(float fraction) const { return offset_ * fraction; }

    Vec2 offset_;

private:
    Vec2 start_;
    Vec2 previous_;
};

/// A move whose offset is worked out when it starts.
class MoveTo : public MoveBy {
public:
    MoveTo(float seconds, Vec2 end) : MoveBy(seconds, {}), end_(end) {}

    void startWithTarget(Node& target) override;

private:
    Vec2 end_;
};

/// The builders: `node.run(act::fadeIn(0.3f), act::delay(2), [this] { close(); })`.
namespace act {

ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr moveTo(float seconds, Vec2 end);
/// Along a cubic curve; the points are in the parent's space.
ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, Vec2 scale);
ActionPtr tintTo(float seconds, Color color);
/// The fades start from whatever opacity the node has.
ActionPtr fadeTo(float seconds, std::uint8_t opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);

ActionPtr hide();
ActionPtr removeSelf();

/// Bends the action's time by the power `rate`: slow at first, or slow at the end.
ActionPtr easeIn(ActionPtr action, float rate);
ActionPtr easeOut(ActionPtr action, float rate);

/// All steps at once, for as long as the longest lasts.
ActionPtr spawn(std::vector<ActionPtr> steps);
template <Step... Steps>
ActionPtr spawn(Steps... steps) {
    return spawn(toActions(std::move(steps)...));
}

ActionPtr repeat(int times, ActionPtr action);
/// An action that takes no time is repeated once a frame.
ActionPtr repeatForever(ActionPtr action);
template <Step... Steps>
ActionPtr forever(Steps... steps) {
    return repeatForever(sequence(std::move(steps)...));
}

}  // namespace act
}  // namespace vorthane::engine
