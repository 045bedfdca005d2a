/*
 * Holds the actions that change a node over time: with each progress value t they blend from a
 * start to an end and write the result to the node. What is written is a colour, a shader uniform,
 * or a position together with its z order.
 */
#include "view/timed_actions.h"

#include "engine/render/shader.h"
#include "engine/scene/node.h"

namespace vorthane {

// At y 0 this gives 10079, at y 79 it gives 10000.
int zOrderByHeight(float y) {
    constexpr float standingLayer = 10000;
    constexpr float halfCellHeight = 79;
    return static_cast<int>(standingLayer - y + halfCellHeight);
}

engine::ActionPtr ColorTo::create(float duration, engine::Color to) {
    return std::make_unique<ColorTo>(duration, to);
}

void ColorTo::startWithTarget(engine::Node& target) {
    IntervalAction::startWithTarget(target);
    from_ = target.color();
}

void ColorTo::update(float t) {
    target().setColor(engine::mix(from_, to_, t));
}

void fadeToShade(engine::Node& node, engine::Color shade, float seconds) {
    constexpr int shadeTag = 190504;
    node.stopActions(shadeTag);
    // The node then has the shade already, so the next line finds no difference and starts no
    // fade.
    if (seconds < 0) node.setColor(shade);
    if (node.color() != shade) node.runTagged(shadeTag, ColorTo::create(seconds, shade));
}

engine::ActionPtr InterpolateTo::create(float duration, float to) {
    return std::make_unique<InterpolateTo>(duration, to);
}

void InterpolateTo::update(float t) {
    const float from = to_ <= 0 ? 1 : 0;
    if (engine::Shader* shader = target().shader()) shader->setUniform(interpolateUniform, engine::mix(from, to_, t));
}

engine::ActionPtr MoveWZTo::create(float duration, engine::Vec2 end, bool zByHeight, int fixedZOrder) {
    return std::make_unique<MoveWZTo>(duration, end, zByHeight, fixedZOrder);
}

void MoveWZTo::update(float t) {
    MoveTo::update(t);
    target().setZOrder(zByHeight_ ? zOrderByHeight(target().position().y) : fixedZOrder_);
}

}  // namespace vorthane
