/*
 * Leads through the end of a run as a chain of fades: a snapshot of the map turns grey, the
 * summary appears, and then a page for each floor that pages_ returns. The end of one fade starts
 * the next step, and a tap is needed to leave a page. When no floor is left, the run is deleted,
 * and either a box is requested or the main menu opens. The flag inputAllowed_ guards the chain,
 * rising when a page has faded in and falling with the tap that leaves it.
 */
#include "ui/menu/ui_game_over.h"

#include "engine/render/shader.h"
#include "engine/scene/director.h"
#include "platform/host/native_wrapper.h"
#include "platform/net/game_net.h"
#include "rules/hero/player.h"
#include "runtime/display/display.h"
#include "runtime/display/stage.h"
#include "runtime/game_runtime.h"
#include "state/game_data.h"
#include "state/progress_info.h"
#include "state/text_format.h"
#include "support/settings.h"
#include "text/run_results.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/result_layouts.h"
#include "ui/menu/ui_mainmenu.h"
#include "ui/popup/ui_common.h"
#include "ui/popup/ui_message_box.h"
#include "view/map/dungeon_view.h"
#include "view/timed_actions.h"

namespace vorthane {
namespace {

namespace act = engine::act;

constexpr float greyOutSeconds = 2;
constexpr float pageFadeSeconds = 0.5F;
constexpr engine::Color behindPage = engine::Color::grey(91);
constexpr std::string_view captureFile = "VorthaneCap.png";

void shareScreen(int floorNumber) {
    const std::string path = settings().savePath(captureFile);
    if (!engine::director().captureScreen(path)) return;

    const std::string savedAs =
        NativeWrapper::share(SPRINTF2(Text::ResultsShareText, floorNumber), getText(Text::ResultsShareTitle), path);
    if (!savedAs.empty()) UIMessageBox::open(MessageBoxKind::Notice, SPRINTF2(Text::ResultsPictureSaved, savedAs));
}

// Removes the run from memory and its save as well, so whatever is still needed from it must be
// copied beforehand.
void deleteRun() {
    stage().resetAllTimer();
    GameRuntime::destroyInstance();
    dungeonView().clearAllObjects();
    Player::removePlayer();
    GameData::deleteGameDataObject();
    GameData::deleteSavedData();
}

NewBoxKind boxKindOf(GameMode mode, bool cleared) {
    if (mode == GameMode::Hard) return cleared ? NewBoxKind::HardBoss : NewBoxKind::HardEndOfRun;
    return cleared ? NewBoxKind::NormalBoss : NewBoxKind::NormalEndOfRun;
}

}  // namespace

std::unique_ptr<UIGameOver> UIGameOver::create(bool cleared) {
    return std::make_unique<UIGameOver>(cleared);
}

UIGameOver::UIGameOver(bool cleared) : cleared_(cleared) {
    background_ = &add<engine::Sprite>(engine::director().snapshot(dungeonView())).setPosition(centre());
    background_->setShader("gray.vsh", "gray.fsh").setUniform(interpolateUniform, 0.F);
    background_->run(GrayTo::create(greyOutSeconds, 1), [this] { showSummary(); });
    uiLayer().stopSoundBG();
}

bool UIGameOver::onTouchBegan(const engine::Touch&) {
    onSystemBackKey();
    return true;
}

void UIGameOver::onSystemBackKey() {
    // Clearing the flag in the same step as testing it makes a second tap during the fade do
    // nothing, so no page is skipped.
    if (!std::exchange(inputAllowed_, false)) return;

    if (const std::optional<int> floor = pages_.next()) return fadePageOut(*floor);

    // Copied first because requestBox needs it after the run is gone. The flag stays false from
    // here on, so no later tap can ask pages_ about a deleted run.
    const int lastFloor = GameData::getInstance()->currentFloorIndex;
    deleteRun();
    requestBox(lastFloor);
}

void UIGameOver::showSummary() {
    page_ = &addLayout("page_result_01.csb", 1);
    fillSummaryPage(*page_);
    // The number is fixed when the page is built, and is the index plus one: a best index of 7 is
    // shared as floor 8.
    bindButton(*page_, "Button_2", [this, floorNumber = GameData::getInstance()->runMaxGroundLevel + 1] {
        if (inputAllowed_) shareScreen(floorNumber);
    });
    fadePageIn();
}

void UIGameOver::setGameResultInfo(int floor) {
    const bool isHard = ProgressInfo::getInstance().gameMode == GameMode::Hard;
    page_->removeFromParent();
    page_ = &addLayout("page_result_02.csb", 1);
    // In hard mode, building the page is also what grants the item. Without it pages_ would return
    // this same floor at the next tap.
    fillFloorPage(*page_, floor, isHard ? grantHardModeBonus(floor) : unlocksOfFloor(floor));
    fadePageIn();
}

void UIGameOver::fadePageIn() {
    background_->run(act::tintTo(pageFadeSeconds, behindPage));
    page_->setOpacity(0).run(act::fadeIn(pageFadeSeconds), [this] { inputAllowed_ = true; });
}

void UIGameOver::fadePageOut(int nextFloor) {
    background_->run(act::tintTo(pageFadeSeconds, engine::white));
    page_->run(act::fadeOut(pageFadeSeconds), [this, nextFloor] { setGameResultInfo(nextFloor); });
}

void UIGameOver::requestBox(int floor) const {
    const ProgressInfo& account = ProgressInfo::getInstance();
    // Only a won run can have its box already. If it ends on floor index 9 and the mode's last box
    // floor is 9, the menu opens at once; a lost run on that floor still sends the request.
    const bool alreadyEarned = cleared_ && account.lastBoxFloor[account.modeIndex()] >= floor;
    if (alreadyEarned) return uiLayer().closePopupAndOpenPopupFade(UIMainmenu::create());

    uiLayer().gameNet().prepareNewBox(floor, boxKindOf(account.gameMode, cleared_));
    uiLayer().sendPacket();
}

}  // namespace vorthane
