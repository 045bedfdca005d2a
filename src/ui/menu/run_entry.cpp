#include "ui/menu/run_entry.h"

#include "rules/hero/player.h"
#include "state/game_data.h"
#include "state/persistant_object_manager.h"
#include "ui/hud/ui_layer.h"
#include "view/map/dungeon_view.h"

namespace vorthane {
namespace {

constexpr float arrivalCheckSeconds = 0.1F;

bool hasFallen(const Player& hero) {
    return hero.stats.hp <= 0;
}

/// A run that was left while its hero lay fallen, at the question or at the results, asks again once the floor is
/// shown: the hero rises for the price, or the run ends.
void askWhetherToRiseOnArrival() {
    const bool arrived = !dungeonView().isLoading() && !uiLayer().isBlocked() && uiLayer().popupCount() == 0;
    if (!arrived) {
        uiLayer().after(arrivalCheckSeconds, askWhetherToRiseOnArrival);
        return;
    }
    if (const Player* hero = Player::getInstance(); hero && hasFallen(*hero)) uiLayer().openResurrectionPopup();
}

}  // namespace

bool loadSavedRun() {
    if (GameData::loadGameData()) return true;

    PersistantObjectManager::getInstance().setRunFileAside();
    return false;
}

void enterRun(int screensToClose) {
    const Player& hero = *Player::getInstance();
    dungeonView().initializeDungeonView(hero.creatureLevel);
    uiLayer().closePopupFade(screensToClose);
    uiLayer().setSearchSurroundings();
    if (hasFallen(hero)) return askWhetherToRiseOnArrival();
    uiLayer().startTutorial(TutorialContext::Dungeon, nullptr);
}

}  // namespace vorthane
