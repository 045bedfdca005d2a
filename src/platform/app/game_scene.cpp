/*
 * Builds the one game scene and keeps the timer of the turn loop. getInstance looks the scene up
 * by name and, if there is none, runs a new one and opens it with its layers, the title and a
 * greeting to the server. While entered, the scene is installed as the stage. A timer set through
 * it ends in onTimer, which lets the runtime go on.
 */
#include "platform/app/game_scene.h"

#include "engine/scene/director.h"
#include "platform/host/native_wrapper.h"
#include "platform/net/game_net.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "state/progress_info.h"
#include "support/log.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/ui_title.h"
#include "view/map/dungeon_view.h"

namespace vorthane {
namespace {

constexpr const char* sceneName = "game";
constexpr int turnTimerTag = 20161905;
constexpr int mapZOrder = 0;
constexpr int hudZOrder = 1;
constexpr float usualMapScale = 0.8F;

void greetServer(UILayer& ui) {
    // A negative userId leads to signing in; from 0 upwards a login packet is sent.
    if (ProgressInfo::getInstance().userId < 0) return ui.signIn();
    ui.gameNet().prepareLogin();
    ui.sendPacket();
}

}  // namespace

GameScene& GameScene::getInstance() {
    engine::Director& director = engine::director();
    if (auto* running = director.root().find<GameScene>(sceneName)) return *running;

    GameScene& scene = director.runScene(std::make_unique<GameScene>());
    // Named before open, so that a call to getInstance from within it finds this scene.
    scene.setName(sceneName);
    scene.open();
    return scene;
}

void GameScene::open() {
    engine::director().frames().addSheet("all_sheets.plist");
    uiLayer_ = &addChild(UILayer::create(), hudZOrder);
    // Needs uiLayer_, which the new view is given by reference.
    recreateGameView();
    uiLayer_->openPopup(UITitle::create(), false);
    greetServer(*uiLayer_);
}

void GameScene::recreateGameView() {
    gameView_.remove();
    gameView_ = addChild(DungeonView::create(*uiLayer_), mapZOrder);
    gameView_->setScaleWithLimit(usualMapScale);
}

void GameScene::onEnter() {
    installStage(this);
}

void GameScene::onExit() {
    installStage(nullptr);
}

void GameScene::setTimer(float seconds) {
    // Ignored while the scene has any action: after a request for 1 second, one for 0.2 changes
    // nothing.
    if (!hasActions()) after(seconds, [this] { onTimer(); }).tag = turnTimerTag;
}

void GameScene::onTimer() {
    // Cleared before progressAct, because setTimer would ignore a new request while the old action
    // remained.
    resetAllTimer();
    if (GameRuntime* runtime = GameRuntime::findInstance()) runtime->progressAct();
}

void GameScene::resetAllTimer() {
    stopActions(turnTimerTag);
}

bool GameScene::isTimerExist() const {
    return hasAction(turnTimerTag);
}

bool GameScene::canShowUnityAds() const {
    return NativeWrapper::canShowUnityAds();
}

void GameScene::endApplication() {
    // The rules give up only when a floor cannot be made, however often it is tried. The player and the shell are told.
    fatal("a floor of the dungeon could not be made; the game has to stop");
}

}  // namespace vorthane
