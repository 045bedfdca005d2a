#pragma once

#include <memory>

#include "engine/action/actions.h"

namespace vorthane {

/// The uniform that the grey shader blends by: 0 is the plain picture, 1 the other look.
inline constexpr const char* interpolateUniform = "u_interpolate";

/// The z order of something that moves at this height on the map. Higher things are drawn behind lower ones.
int zOrderByHeight(float y);

/// Fades a node's colour.
class ColorTo final : public engine::IntervalAction {
public:
    static engine::ActionPtr create(float duration, engine::Color to);
    ColorTo(float duration, engine::Color to) : IntervalAction(duration), to_(to) {}

    void startWithTarget(engine::Node& target) override;
    void update(float t) override;

private:
    engine::Color from_;
    engine::Color to_;
};

/// Fades a node to the shade of its cell, in place of any such fade under way. A negative time changes it at once.
void fadeToShade(engine::Node& node, engine::Color shade, float seconds);

/// Runs the blend uniform of a node's shader to a value, always from the opposite end: from 1 to reach 0, else from 0.
class InterpolateTo final : public engine::IntervalAction {
public:
    static engine::ActionPtr create(float duration, float to);
    InterpolateTo(float duration, float to) : IntervalAction(duration), to_(to) {}

    void update(float t) override;

private:
    float to_;
};

/// Greys out a node that has the grey shader.
using GrayTo = InterpolateTo;

/// Moves a node and keeps its drawing order as it goes: by its height, or at a fixed z order.
class MoveWZTo final : public engine::MoveTo {
public:
    static engine::ActionPtr create(float duration, engine::Vec2 end, bool zByHeight = true, int fixedZOrder = 0);
    MoveWZTo(float duration, engine::Vec2 end, bool zByHeight, int fixedZOrder)
        : MoveTo(duration, end), zByHeight_(zByHeight), fixedZOrder_(fixedZOrder) {}

    void update(float t) override;

private:
    bool zByHeight_;
    int fixedZOrder_;
};

}  // namespace vorthane
