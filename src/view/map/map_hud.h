#pragma once

#include "engine/scene/geometry.h"
#include "state/text_id.h"

namespace vorthane {

/// What the map asks of the heads-up layer, beyond what the rules do.
class MapHud {
public:
    virtual ~MapHud() = default;

    // The buttons of a long press. Points are on the screen.

    /// Shows the buttons for the cell under the point, unless `closeListButton` comes within half a second.
    virtual void openListButton(engine::Vec2 point) = 0;
    /// Lights the button under the point. Answers whether the buttons are up.
    virtual bool updateListButton(engine::Vec2 point, bool pressed) = 0;
    virtual void runListButton(engine::Vec2 point) = 0;
    virtual void closeListButton() = 0;

    // Sound

    virtual void stopSoundFX(int id) = 0;
    virtual void playSoundBG(TextId music, bool loop) = 0;
    virtual void stopSoundBG() = 0;
    virtual bool isPlaySoundBGNow() const = 0;

    // Floors

    virtual void openLoadingMap() = 0;
    virtual void closeLoadingMap() = 0;
    /// Asks the server for the memory box of a beaten boss. The answer leads to `DungeonView::moveNewLevelSub`.
    virtual void requestBossBox(int bossFloorIndex) = 0;
    /// Fades to the main menu, showing the ending.
    virtual void openEnding() = 0;
};

}  // namespace vorthane
