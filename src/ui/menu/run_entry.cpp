#include "ui/menu/run_entry.h"

#include "rules/hero/player.h"
#include "state/game_data.h"
#include "state/persistant_object_manager.h"
#include "ui/hud/ui_layer.h"
#include "view/map/dungeon_view.h"

namespace vorthane {

bool loadSavedRun() {
    if (GameData::loadGameData()) return true;

    PersistantObjectManager::getInstance().setRunFileAside();
    return false;
}

void enterRun(int screensToClose) {
    dungeonView().initializeDungeonView(Player::getInstance()->creatureLevel);
    uiLayer().closePopupFade(screensToClose);
    uiLayer().setSearchSurroundings();
    uiLayer().startTutorial(TutorialContext::Dungeon, nullptr);
}

}  // namespace vorthane
