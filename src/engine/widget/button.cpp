/*
 * Draws a picture that reflects the button's state, with a title over it. Touches only move the
 * child offset, while draw() picks the face from the current state. The title is not a child, so
 * its box, position, sinking and drawing are all handled here.
 */
#include "engine/widget/button.h"

#include "engine/render/draw_list.h"
#include "engine/scene/director.h"

namespace vorthane::engine {
namespace {

constexpr Vec2 sinking{0, -2};
constexpr Rgba pressedShade{175, 175, 175};
constexpr float titleShareOfWidth = 0.9f;

}  // namespace

Button::Button() {
    title_.setFormat({.align = Align::Centre, .verticalAlign = Align::Centre, .shrinks = true});
}

std::unique_ptr<Node> Button::clone() const {
    return std::make_unique<Button>(*this);
}

void Button::setFrame(std::string_view frameName) {
    look.normal = director().frames().get(frameName);
}

void Button::follow(const Touch&, TouchPhase) {
    setChildOffset(isPressed() ? sinking : Vec2{});
}

// Brings the contents back up, in case the button leaves while they are sunk.
void Button::onExit() {
    Widget::onExit();
    setChildOffset({});
}

void Button::onSizeChanged() {
    title_.setBox({size().width * titleShareOfWidth, size().height});
    title_.setPosition(centre());
}

void Button::draw(DrawList& list, const DrawState& state) {
    drawFace(list, state);
    // The disabled colour is lent for this one drawing and then put back, so the title keeps its
    // own colour for when the button is enabled again.
    const Color titleColor = title_.color();
    if (!isEnabled()) title_.setColor(look.disabledTitleColor.value_or(titleColor));
    title_.visit(list, {state.transform * Transform::translation(childOffset()), state.tint});
    title_.setColor(titleColor);
}

// Takes the state by value, so that darkening the tint does not reach the title.
void Button::drawFace(DrawList& list, DrawState state) const {
    const SpriteFrame* face = look.normal.get();
    if (!isEnabled()) {
        if (look.disabled) face = look.disabled.get();
    } else if (isPressed() && look.pressed) {
        face = look.pressed.get();
    } else if (isPressed()) {
        state.tint = state.tint * pressedShade;
    }
    if (face) list.addNineSlice(*face, size(), look.insets.value_or(face->insets), state);
}

}  // namespace vorthane::engine
