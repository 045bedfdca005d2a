#pragma once

#include "engine/scene/node.h"

namespace vorthane::engine {

/// A node the size of the window. At position (0, 0) it covers the window, and it scales about its middle.
class Layer : public Node {
public:
    Layer();
    std::unique_ptr<Node> clone() const override;
};

/// A rectangle filled with its own colour at its own opacity. At first it covers the window.
class ColorLayer : public Node {
public:
    explicit ColorLayer(Color color = black, std::uint8_t opacity = opaque);
    std::unique_ptr<Node> clone() const override;

protected:
    void draw(DrawList& list, const DrawState& state) override;
};

}  // namespace vorthane::engine
