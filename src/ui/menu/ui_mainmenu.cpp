/*
 * Builds the menu from two side panels, a centre panel and a background that is replaced whenever
 * the game mode changes. Taps go through `onButton`, which opens other screens or steps the mode,
 * and `appeared` refreshes the figures and badges each time the menu is uncovered unlocked. A run
 * begins elsewhere: another screen posts `openDungeonGateEvent`, the panels hide, the door
 * animation plays, and its callback enters a new or saved run. In ending mode the same door closes
 * instead and leads to `UIEnding`. While `inputLocked_` is set, the back key and the refresh are
 * off.
 */
#include "ui/menu/ui_mainmenu.h"

#include <array>

#include "engine/layout/timeline.h"
#include "engine/scene/director.h"
#include "platform/net/game_net.h"
#include "state/game_data.h"
#include "state/progress_info.h"
#include "state/text_format.h"
#include "text/achievement_list.h"
#include "text/craft.h"
#include "text/main_menu.h"
#include "text/rune_screens.h"
#include "text/sounds.h"
#include "text/sprites.h"
#include "text/store.h"
#include "ui/craft/ui_craft_list.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/main_menu_badge.h"
#include "ui/menu/run_entry.h"
#include "ui/menu/ui_achievements.h"
#include "ui/menu/ui_ending.h"
#include "ui/menu/ui_get_rune.h"
#include "ui/menu/ui_mainmenu_popup.h"
#include "ui/menu/ui_option_popup.h"
#include "ui/menu/ui_rune_list.h"
#include "ui/menu/ui_select_class1.h"
#include "ui/menu/ui_store_popup.h"
#include "ui/menu/ui_title.h"
#include "ui/popup/ui_common.h"
#include "ui/popup/ui_message_box.h"
#include "view/ktr_spine_animation.h"

namespace vorthane {

using namespace engine;

namespace {

// The background is added again after the panels exist, so its depth is what keeps it behind them.
enum Depth { BackgroundZ, SidePanelZ, CentrePanelZ };
// The shadow is added after the hero, yet must lie beneath him.
enum BackgroundDepth { ShadowZ = 1, HeroZ };

// Each value serves both as the panel's anchor and as its place across the display.
constexpr float leftSide = 0;
constexpr float rightSide = 1;

constexpr Vec2 heroPosition{405, 190};
constexpr float heroScale = 0.3F;
constexpr float shadowScale = 0.4F;

constexpr std::string_view idling = "animation_0";
constexpr std::string_view doorOpening = "animation_1";
constexpr std::string_view doorClosing = "animation_2";
constexpr std::string_view newDepthFlourish = "animation_3";
constexpr int doorOpenFrame = 350;

constexpr std::string_view finishedBoxGlow = "M_crystal_2_2";

/// The menu and the hidden screen that opened its door.
constexpr int screensBeforeRun = 2;

// Each button listed here needs a case in `getButton`, because `bindButtons` uses the result
// without a null check.
constexpr std::array buttons{MainMenuButton::Recipes,     MainMenuButton::Runes,        MainMenuButton::Start,
                             MainMenuButton::MemoryBoxes, MainMenuButton::Achievements, MainMenuButton::Store,
                             MainMenuButton::Options,     MainMenuButton::Coupon,       MainMenuButton::PreviousMode,
                             MainMenuButton::NextMode};

ProgressInfo& progress() {
    return ProgressInfo::getInstance();
}

void setCaption(Node& panel, std::string_view label, std::string_view shadow, const Wording& text) {
    findTextAndSetText(panel, label, text);
    findTextAndSetText(panel, shadow, text);
}

// Adding the count before the remainder keeps a step back from going negative: with two modes,
// stepping back from 0 gives (0 - 1 + 2) % 2 = 1.
void stepGameMode(int steps) {
    progress().gameMode = GameMode{(toInt(progress().gameMode) + steps + gameModeCount) % gameModeCount};
}

}  // namespace

std::unique_ptr<UIMainmenu> UIMainmenu::create() {
    return std::make_unique<UIMainmenu>();
}

UIMainmenu* UIMainmenu::getInstance() {
    return uiLayer().findPopup<UIMainmenu>();
}

UIMainmenu::UIMainmenu()
    : left_(addSidePanel("mainmenu_L.csb", leftSide)),
      right_(addSidePanel("mainmenu_R.csb", rightSide)),
      centre_(addLayout("mainmenu.csb", CentrePanelZ)) {
    UILayer::setBackground(*this, false);
    timelineOf(centre_).play(idling, true);
    centre_.get(finishedBoxGlow).setVisible(false);

    fillLabels();
    bindButtons();
    // Creates the first background, which the door methods use without a null check.
    onChangeGameMode();

    // The cast throws unless the event carries exactly a `HeroClassId`, so a sender must not post
    // a plain number.
    listen(openDungeonGateEvent, [this](const std::any& data) { openDungeonDoor(std::any_cast<HeroClassId>(data)); });
    uiLayer().playSoundBG(Text::MainMenuMusic);
}

// Anchors the panel by its outer edge, so that it stays flush at any display width: side 0 puts
// its left edge at 0, side 1 its right edge at the full width.
Node& UIMainmenu::addSidePanel(std::string_view file, float side) {
    const DisplayContext display = displayContext();
    return addLayout(file, SidePanelZ).setAnchor(side, 0.5F).setPosition(display.width * side, display.height / 2);
}

void UIMainmenu::fillLabels() {
    setCaption(left_, "Text_1", "Text_1_0", Text::RecipeBookTitle);
    setCaption(left_, "Text_2", "Text_2_0", Text::Runes);
    setCaption(centre_, "Text_1_1", "Text_1_0_0", Text::MenuMemoryBoxes);
    setCaption(right_, "Text_7", "Text_7_0", Text::Achievements);
    setCaption(right_, "Text_9", "Text_9_0", Text::Store);
    findButton(centre_, "Text_3").setTitle(getText(Text::MenuStart));
}

void UIMainmenu::bindButtons() {
    for (const MainMenuButton button : buttons) {
        Widget& widget = *getButton(button);
        widget.setTag(toInt(button));
        onTap(widget, [this, button] { onButton(button); });
    }
    // Only a first setting; `appeared` also requires the class choice lesson.
    getButton(MainMenuButton::Coupon)->setVisible(progress().couponAvailable);
}

// Node names repeat between panels, so the panel matters as much as the name: "Button_1" is the
// recipes on the left, the coupon on the right and the previous mode in the centre.
Widget* UIMainmenu::getButton(MainMenuButton button) const {
    switch (button) {
        case MainMenuButton::Recipes: return &findButton(left_, "Button_1");
        case MainMenuButton::Runes: return &findButton(left_, "Button_2");
        case MainMenuButton::Start: return &findButton(centre_, "Text_3");
        case MainMenuButton::MemoryBoxes: return &findButton(centre_, "Button_6_0_0");
        case MainMenuButton::Achievements: return &findButton(right_, "Button_7");
        case MainMenuButton::Store: return &findButton(right_, "Button_8");
        case MainMenuButton::Options: return &findButton(right_, "Button_4");
        case MainMenuButton::Coupon: return &findButton(right_, "Button_1");
        case MainMenuButton::PreviousMode: return &findButton(centre_, "Button_1");
        case MainMenuButton::NextMode: return &findButton(centre_, "Button_1_0");
    }
    return nullptr;
}

void UIMainmenu::showStartButton(bool shown) {
    using enum MainMenuButton;
    for (const MainMenuButton button : {Options, Start, PreviousMode, NextMode}) getButton(button)->setVisible(shown);
    for (const char* name : {"Text_3_0", "Text_2", "Text_1", "Text_1_0"}) centre_.get(name).setVisible(shown);
    for (const char* name : {"icon_cash_20", "Text_19", "Text_19_0"}) left_.get(name).setVisible(shown);
}

// Hiding the panels also locks input, so the two cannot drift apart. The background stays visible,
// since the door is part of it.
void UIMainmenu::showPanels(bool shown) {
    inputLocked_ = !shown;
    for (Node* panel : {&left_, &right_, &centre_}) panel->setVisible(shown);
}

// The recorded level is one less than the floor shown: a record of 4 reads as 5.
void UIMainmenu::showDeepestFloor() {
    // One who has cleared the dungeon is recorded a floor beyond its last.
    const int floor = std::min(progress().getMaxGroundLevel() + 1, ProgressInfo::clearedFloor);
    setCaption(centre_, "Text_1", "Text_1_0", SPRINTF2(Text::MenuDeepestFloor, floor));
}

void UIMainmenu::onChangeGameMode() {
    const bool isHard = progress().gameMode == GameMode::Hard;
    showDeepestFloor();
    findTextAndSetText(centre_, "Text_2", isHard ? Text::HardMode : Text::NormalMode);

    // The hero and his shadow are children of the background and go with it, so `setPlayer` has to
    // run again after each replacement.
    if (background_) background_->removeFromParent();
    background_ = &addLayout(isHard ? "mainmenu_BG_hard.csb" : "mainmenu_BG.csb", BackgroundZ);
    timelineOf(*background_).play(idling, true);
    setPlayer();
}

void UIMainmenu::setPlayer() {
    auto& hero =
        background_->addChild(KTRSpineAnimation::createWithFile("player.json", "actor.atlas", heroScale), HeroZ);
    hero.setPosition(heroPosition).setScaleX(-1);
    hero.setSkin(getText(Text::HeroPlainSkin));
    for (const char* slot : {"weapon_L", "weapon_R", "shield", "knuckle_L", "knuckle_R"}) hero.clearAttachment(slot);
    hero.setAnimation(0, "ani_idle", true);
    // Advances the idle by a random amount, so that the hero does not start from the same pose
    // each time.
    hero.update(director().random());

    background_->addChild(loadLayout("effect_Shadow_ground.csb"), ShadowZ)
        .setPosition(heroPosition)
        .setScale(shadowScale);
}

void UIMainmenu::appeared() {
    // In ending mode nothing is refreshed and no lesson starts; the menu only shuts its door.
    if (endingMode_) return closeDungeonDoor();
    // With the door open, the menu is uncovered only on its way out.
    if (inputLocked_) return;

    findTextAndSetText(left_, "Text_19", std::to_string(progress().medals));
    findTextAndSetText(left_, "Text_19_0", std::to_string(progress().ankhs));
    showDeepestFloor();
    getButton(MainMenuButton::Coupon)
        ->setVisible(progress().couponAvailable && progress().testTutorialStep(TutorialStepBit::ClassChoice));
    updateBadge();
    if (!uiLayer().isPlaySoundBGNow()) uiLayer().playSoundBG(Text::MainMenuMusic);
    celebrateNewDepth();

    // The lessons wait until the notice has been closed, and the menu appears again.
    if (std::exchange(hasLostRun_, false)) {
        // The flag has been cleared by now, so the notice comes once. The delay of zero leaves its
        // opening to the timer instead of nesting it in this call.
        after(0, [] { UIMessageBox::open(MessageBoxKind::Notice, Text::SavedRunUnreadable); });
    } else if (progress().testTutorialStep(TutorialStepBit::MainMenuReached)) {
        uiLayer().startTutorial(TutorialContext::MainMenu, nullptr);
    }
}

// Compares the best level with the one last celebrated. Storing and saving the new one at once
// keeps the flourish from repeating on the next visit or after a restart.
void UIMainmenu::celebrateNewDepth() {
    if (progress().getPrevMaxGroundLevel() >= progress().getMaxGroundLevel()) return;

    timelineOf(centre_).play(newDepthFlourish);
    progress().setPrevMaxGroundLevel(progress().getMaxGroundLevel());
    progress().save();
}

// Returns a reference and so must always name a node: the free reward, and any value without a
// case, get the one after the switch.
Node& UIMainmenu::badgeNode(MainMenuBadge badge) const {
    switch (badge) {
        case MainMenuBadge::Recipes: return left_.get("FileNode_1");
        case MainMenuBadge::Runes: return left_.get("FileNode_1_0");
        case MainMenuBadge::MemoryBoxes: return centre_.get("FileNode_1_0_0");
        case MainMenuBadge::Achievements: return right_.get("FileNode_2");
        case MainMenuBadge::FreeReward: break;
    }
    return right_.get("FileNode_1");
}

// The glow depends on a finished box alone, whatever number the badge shows.
void UIMainmenu::updateBadge() {
    centre_.get(finishedBoxGlow).setVisible(hasFinishedBox());
    for (const MainMenuBadge badge : mainMenuBadges) updateBadgeSub(badge, countBadge(badge));
}

// A badge that falls to zero is hidden and also sent back to its resting animation, which does not
// loop.
void UIMainmenu::updateBadgeSub(MainMenuBadge badge, int count) {
    const bool isShown = count > 0;
    Node& node = badgeNode(badge).setVisible(isShown);
    findTextAndSetText(node, "Text_1", std::to_string(count));
    timelineOf(node).play(isShown ? "animation_1" : "animation_0", isShown);
}

void UIMainmenu::onButton(MainMenuButton button) {
    switch (button) {
        case MainMenuButton::Recipes: return uiLayer().openPopupFade(UICraftList::create(CraftListMode::RecipeBook));
        case MainMenuButton::Runes: return uiLayer().openPopupFade(UIRuneList::create());
        case MainMenuButton::Start: return onStart();
        case MainMenuButton::MemoryBoxes: return uiLayer().openPopupFade(UIGetRune::create());
        case MainMenuButton::Achievements: return uiLayer().openPopupFade(UIAchievements::create());
        case MainMenuButton::Store: return uiLayer().openPopupFade(UIStorePopup::create());
        case MainMenuButton::Options: return uiLayer().openPopup(UIOptionPopup::create(OptionMode::MainMenu));
        case MainMenuButton::Coupon: return UIMessageBox::open(MessageBoxKind::Coupon, Text::EnterCoupon);
        case MainMenuButton::PreviousMode:
        case MainMenuButton::NextMode:
            stepGameMode(button == MainMenuButton::NextMode ? 1 : -1);
            return onChangeGameMode();
    }
}

// The lock on hard mode is tested first, so a locked player is not asked about full box slots.
// Full slots lead to a question rather than a refusal, and `offerRun` is not called here until
// there is room.
void UIMainmenu::onStart() {
    if (progress().gameMode == GameMode::Hard && progress().bestNormalFloor() < ProgressInfo::clearedFloor) {
        UIMessageBox::open(MessageBoxKind::Notice, Text::HardModeLocked);
    } else if (!progress().haveFreeBoxSpace()) {
        UIMessageBox::open(MessageBoxKind::StartNewGame, Text::BoxSlotsFullQuestion);
    } else {
        offerRun();
    }
}

// Neither path starts the run itself. The popup continues by posting the door event, or moves on
// to the class choice.
void UIMainmenu::offerRun() {
    if (GameData::checkIfExistSavedData()) return uiLayer().openPopup(UIMainmenuPopup::create());

    uiLayer().clearTextLine();
    uiLayer().openPopupFade(UISelectClass1::create());
}

void UIMainmenu::onSystemBackKey() {
    if (!inputLocked_) uiLayer().closePopupAndOpenPopupFade(UITitle::create());
}

// `then` runs when the animation ends and uses this menu, so the menu must stay open until then.
// Both callers have input locked by that time, which keeps the back key from closing it.
void UIMainmenu::moveDoor(std::string_view animation, std::function<void()> then) {
    uiLayer().stopSoundBG();
    uiLayer().playSoundFX(Text::GateSound);
    timelineOf(*background_).play(animation, false, std::move(then));
}

// The event has no separate flag for continuing: `HeroClassId::None` stands for the saved run, and
// any other class starts a new one.
void UIMainmenu::openDungeonDoor(HeroClassId heroClass) {
    showPanels(false);
    moveDoor(doorOpening, [this, heroClass] { heroClass == HeroClassId::None ? continueGame() : newGame(heroClass); });
}

// The run's data must exist before the run is entered. `enterRun` is given this menu among the
// screens to close, so the calls after it go through `uiLayer()` and use no members. The request
// is prepared before it is sent.
void UIMainmenu::newGame(HeroClassId heroClass) {
    GameData::newGameData(heroClass);
    enterRun(screensBeforeRun);
    uiLayer().gameNet().prepareNewGame();
    uiLayer().sendPacket();
}

void UIMainmenu::continueGame() {
    if (loadSavedRun()) {
        enterRun(screensBeforeRun);
    } else {
        returnFromLostRun();
    }
}

// This menu is locked, with its panels hidden and its door open, so a new one takes its place
// along with that of the hidden sender. The announcement has to be set before the pointer is moved
// away.
void UIMainmenu::returnFromLostRun() {
    auto menu = create();
    menu->announceLostRun();
    uiLayer().closePopupAndOpenPopupFade(std::move(menu), screensBeforeRun);
}

// Call this before the menu appears, because `appeared` reads the flag to choose the closing door
// over the usual refresh. Holding the frame replaces the idle loop, and stopping the sound ends
// the music that the constructor started.
void UIMainmenu::setEndingMenu() {
    endingMode_ = true;
    showPanels(false);
    timelineOf(*background_).holdAt(doorOpenFrame);
    uiLayer().stopSoundBG();
}

// The panels were already hidden by `setEndingMenu`, so only the door moves.
void UIMainmenu::closeDungeonDoor() {
    moveDoor(doorClosing, [this] { startEnding(); });
}

void UIMainmenu::startEnding() {
    uiLayer().closePopupAndOpenPopupFade(UIEnding::create());
}

}  // namespace vorthane
