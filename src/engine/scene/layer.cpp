/*
 * Builds nodes that take the director's window size once, when constructed, so a later change of
 * the window does not resize them.
 */
#include "engine/scene/layer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/director.h"

namespace vorthane::engine {

Layer::Layer() {
    setSize(director().windowSize()).setAnchor(0.5f, 0.5f);
    // The middle anchor serves scaling; the position names the corner instead.
    placeByCorner();
}

std::unique_ptr<Node> Layer::clone() const {
    return std::make_unique<Layer>(*this);
}

ColorLayer::ColorLayer(Color color, std::uint8_t opacity) {
    setSize(director().windowSize()).setColor(color).setOpacity(opacity);
}

std::unique_ptr<Node> ColorLayer::clone() const {
    return std::make_unique<ColorLayer>(*this);
}

void ColorLayer::draw(DrawList& list, const DrawState& state) {
    list.addRect({}, state.transform, Rect::of(size()), {}, state.tint);
}

}  // namespace vorthane::engine
