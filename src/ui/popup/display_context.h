#pragma once

#include "engine/scene/geometry.h"

namespace vorthane {

/// How layouts, which are all designed for one size, fit the window.
struct DisplayContext {
    static constexpr engine::Size designSize{960, 640};

    /// The context of the engine's present window.
    static DisplayContext getSharedContext();
    static DisplayContext forWindow(engine::Size window);

    engine::Size size() const { return {width, height}; }
    engine::Vec2 centre() const { return size().centre(); }
    /// How far the window reaches beyond each side of a centred layout, in the layout's own units.
    float sideMargin() const { return (width / scale - designSize.width) / 2; }

    float width = 0;
    float height = 0;
    float scale = 1;
};

inline DisplayContext displayContext() {
    return DisplayContext::getSharedContext();
}

}  // namespace vorthane
