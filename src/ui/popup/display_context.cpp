/*
 * Picks the single scale at which the layouts are drawn from the size of the window, and works it
 * out anew at each call.
 */
#include "ui/popup/display_context.h"

#include "engine/scene/director.h"

namespace vorthane {
namespace {

constexpr float hugeWidth = 2732;
constexpr float doubledWidth = 2048;
constexpr engine::Size largeWindow{1800, 1080};
constexpr float wideRatio = 1.8F;

/// Whole factors keep the art sharpest, so they are preferred wherever they fill enough of the window.
float scaleFor(engine::Size window) {
    constexpr engine::Size design = DisplayContext::designSize;
    // The smaller ratio, so that the whole design fits: a window of 1280 by 720 gives 1.125.
    const float fitted = std::min(window.width / design.width, window.height / design.height);
    // Huge or wide windows skip the whole factors. At 1280 by 720 the ratio is about 1.78, so the
    // checks go on and end at 1; 2048 by 1536 gets 2.
    if (window.width >= hugeWidth || window.width / window.height >= wideRatio) return fitted;
    if (window.width >= doubledWidth) return 2;

    const bool isLarge = window.width >= largeWindow.width || window.height >= largeWindow.height;
    const bool isSmall = window.width < design.width || window.height < design.height;
    return isLarge || isSmall ? fitted : 1;
}

}  // namespace

DisplayContext DisplayContext::getSharedContext() {
    return forWindow(engine::director().windowSize());
}

DisplayContext DisplayContext::forWindow(engine::Size window) {
    return {.width = window.width, .height = window.height, .scale = scaleFor(window)};
}

}  // namespace vorthane
