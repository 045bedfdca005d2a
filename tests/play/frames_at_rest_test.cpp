#include "engine/render/draw_list.h"
#include "engine/render/gl_renderer.h"
#include "play/game_driver.h"
#include "ui/menu/ui_title.h"

namespace vorthane {
namespace {

using engine::director;

/// Runs frames of the real scene, each drawn on a kept picture only where it differs from the frame before, as the
/// window draws, and answers how many frames were not the same, in the picture, as a fresh drawing of them.
int framesDrawnOtherwise(engine::GlRenderer& canvas, int frames) {
    int otherwise = 0;
    for (int frame = 0; frame < frames; ++frame) {
        director().step();
        engine::DrawList list;
        director().draw(list);
        canvas.drawOnCanvas(list);
        if (canvas.readCanvas().pixels != director().capture().pixels) ++otherwise;
    }
    return otherwise;
}

/// The title's torch, falls and motes, and the map's creatures, water and flames all move while the player looks.
TEST(FramesAtRest, DrawnOnlyWhereTheyChangeTheTitleAndTheMapLookAsEver) {
    GameDriver game({.rendered = true});
    game.waitFor<UITitle>();
    engine::GlRenderer canvas(director().assets());
    EXPECT_EQ(framesDrawnOtherwise(canvas, 40), 0);

    game.startRun(HeroClassId::Mage, 2);
    game.settle();
    EXPECT_EQ(framesDrawnOtherwise(canvas, 40), 0);
}

}  // namespace
}  // namespace vorthane
