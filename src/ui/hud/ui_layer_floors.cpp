// What the heads-up layer does for the map when the hero leaves a floor.

#include "platform/net/game_net.h"
#include "state/game_mode.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/ui_mainmenu.h"

namespace vorthane {

void UILayer::requestBossBox(int bossFloorIndex) {
    const bool hard = currentGameMode() == GameMode::Hard;
    gameNet().prepareNewBox(bossFloorIndex, hard ? NewBoxKind::HardBoss : NewBoxKind::NormalBoss);
    sendPacket();
}

void UILayer::openEnding() {
    std::unique_ptr<UIMainmenu> menu = UIMainmenu::create();
    menu->setEndingMenu();
    openPopupFade(std::move(menu));
}

}  // namespace vorthane
