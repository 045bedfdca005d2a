// How the rules open the screens of a run, and the ways out of one.

#include "engine/action/action.h"
#include "platform/net/game_net.h"
#include "rules/hero/player.h"
#include "runtime/display/actor_view.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "state/game_data.h"
#include "state/persistant_object_manager.h"
#include "state/progress_info.h"
#include "state/text_format.h"
#include "text/message_boxes.h"
#include "text/sounds.h"
#include "ui/craft/ui_craft_item.h"
#include "ui/dungeon/ui_camp.h"
#include "ui/dungeon/ui_inventory.h"
#include "ui/dungeon/ui_item_detail.h"
#include "ui/dungeon/ui_rest.h"
#include "ui/dungeon/ui_select_item.h"
#include "ui/dungeon/ui_select_location.h"
#include "ui/dungeon/ui_select_spell.h"
#include "ui/dungeon/ui_select_spell_upgrade.h"
#include "ui/dungeon/ui_view_info.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/ui_game_over.h"
#include "ui/menu/ui_mainmenu.h"
#include "ui/menu/ui_title.h"
#include "ui/popup/ui_message_box.h"
#include "view/map/dungeon_view.h"

namespace vorthane {
namespace {

/// Takes the run out of memory without saving it.
void unloadRun() {
    stage().resetAllTimer();
    dungeonView().clearAllObjects();
    GameRuntime::destroyInstance();
    Player::removePlayer();
    GameData::deleteGameDataObject();
}

/// The main menu, or the title for one who has yet to reach it.
std::unique_ptr<PopupWindow> createHomeScreen() {
    if (ProgressInfo::getInstance().testTutorialStep(TutorialStepBit::MainMenuReached)) return UIMainmenu::create();
    return UITitle::create();
}

}  // namespace

void UILayer::openInventory() {
    playSound(Text::InventorySound);
    openPopupFade(UIInventory::create());
}

void UILayer::openMagicBook() {
    openPopupFade(UISelectSpell::create());
}

void UILayer::openMessageBox(MessageBoxKind kind, std::string_view text, Cell cell, Structure* structure) {
    UIMessageBox::open(kind, text, {.cell = cell, .structure = structure});
}

void UILayer::openItemDetail(Item& item, bool equipped, ItemDetailLayout layout) {
    openPopup(UIItemDetail::create(item, equipped, layout));
}

void UILayer::openSelectItem(SelectItemMode mode, Structure* structure, Actor* actor, Item* item, int value) {
    openPopup(
        UISelectItem::create({.mode = mode, .structure = structure, .actor = actor, .item = item, .value = value}));
}

void UILayer::openSelectSpellUpgrade(Structure* station) {
    openPopup(UISelectSpellUpgrade::create(station));
}

void UILayer::openSelectLocation(TextId prompt) {
    openPopup(UISelectLocation::create(prompt), false);
    setAllButtonEnabled(false);
}

void UILayer::openInfoPopup(Cell cell) {
    openPopup(UIViewInfo::create(cell));
}
void UILayer::openCamp(Structure& camp) {
    openPopupFade(UICamp::create(camp));
}

void UILayer::openCraftStation(Structure& station, bool higherRate) {
    openPopupFade(UICraftItem::create(CraftCategory::Brewing, &station, RecipeId::None, higherRate));
}

void UILayer::openRestResult(const RestResult& result) {
    openPopup(UIRest::create(result), false);
}
void UILayer::openResurrectionPopup() {
    // A change behind the curtain closes whatever lies on top when it comes, and the fallen hero would be left with
    // no way to rise or to give up.
    if (changesUnderWay_ > 0) {
        isResurrectionAwaited_ = true;
        return;
    }
    UIMessageBox::open(MessageBoxKind::Resurrection, {});
}
void UILayer::openGameOver() {
    // The run's own windows, such as the bags from which a fatal potion was drunk, end with it.
    while (popupCount() > 0) closePopup(false);
    openPopup(UIGameOver::create(false), false);
}

void UILayer::leaveRun() {
    PersistantObjectManager::getInstance().saveAllModifiedObjects();
    unloadRun();
    closePopupAndOpenPopupFade(createHomeScreen(), popupCount());
    gameNet_->prepareUpdateProgressInfo();
    sendPacket();
}

void UILayer::abandonRun(std::string_view reason) {
    auto goHome = [this, notice = SPRINTF2(Text::NoticeRunSetAside, reason)] {
        while (popupCount() > 0) closePopup(false);
        unloadRun();
        PersistantObjectManager::getInstance().setRunFileAside();
        closeLoadingMap();
        fadeIn({}, 0);
        openPopup(createHomeScreen(), false);
        UIMessageBox::open(MessageBoxKind::Notice, notice);
    };
    changeBehindCurtain(engine::act::call(std::move(goHome)), curtainSeconds, curtainSeconds);
}

void UILayer::resumeTurn() {
    GameRuntime* runtime = GameRuntime::findInstance();
    const Player* hero = Player::getInstance();
    if (!runtime || !hero) return;
    runtime->setPause(false);
    hero->sprite().currentAction = ActionCode::Idle;
    hero->sprite().onCompleteAnimation(ActionCode::Idle);
}

}  // namespace vorthane
