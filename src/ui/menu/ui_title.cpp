/*
 * Puts the title screen together and decides where a tap leads. The constructor loads the art,
 * starts the music and leaves the prompt hidden; `update` then counts the time until the pause is
 * over, sets the prompt blinking and switches itself off. A tap is judged by that same counter,
 * and its target follows from the tutorial steps recorded in the progress.
 */
#include "ui/menu/ui_title.h"

#include "engine/action/actions.h"
#include "engine/layout/timeline.h"
#include "state/game_data.h"
#include "state/progress_info.h"
#include "text/common.h"
#include "text/main_menu.h"
#include "text/sounds.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/run_entry.h"
#include "ui/menu/ui_mainmenu.h"
#include "ui/menu/ui_prologue.h"
#include "ui/popup/ui_common.h"
#include "ui/popup/ui_message_box.h"
#include "view/ktr_spine_animation.h"

namespace vorthane {

using namespace engine;

namespace {

constexpr Vec2 heroPosition{790, 0};
constexpr float noticeFontSize = 24;
constexpr float noticeHeight = 30;
constexpr int noticeZ = 1000;

constexpr float blinkSeconds = 1;
constexpr std::uint8_t promptFaint = 35;
constexpr std::uint8_t promptBright = 100;

// The layout holds both logos, and just one is left visible. Every language but "ko" gets the
// second.
void chooseLogo(Node& scene) {
    const bool isKorean = TextDataManager::getSelectedLanguage() == "ko";
    scene.get("title_logo_3").setVisible(isKorean);
    scene.get("title_logo_3_0").setVisible(!isKorean);
}

void addNotice(Node& scene) {
    Label& notice = scene.add<Label>(VORTHANE_NOTICE, noticeFontSize, getText(Text::FontFile));
    notice.setOutline(1);
    notice.setAnchor(0.5F, 0.5F).setPosition(scene.centre().x, noticeHeight).setZOrder(noticeZ);
}

void addHero(Node& scene) {
    auto& hero = scene.addChild(KTRSpineAnimation::createWithFile("title_cha.json", "title_cha.atlas"));
    hero.setAnchor(0.5F, 0).setPosition(heroPosition);
    hero.setAnimation(0, "animation", true);
    hero.addParticleNode(0, "torch.csb", "bone14", {}, 1);
}

}  // namespace

std::unique_ptr<UITitle> UITitle::create() {
    return std::make_unique<UITitle>();
}

UITitle::UITitle() {
    UILayer::setBackground(*this, false);

    Node& scene = addLayout("title.csb");
    timelineOf(scene).playAll(true);
    chooseLogo(scene);
    addNotice(scene);
    addHero(scene);

    Node& light = addLayout("title_light.csb", 1);
    timelineOf(light).playAll(true);
    prompt_ = &findTextAndSetText(light, "Text_1", Text::TapToBegin).setVisible(false);

    uiLayer().playSoundBG(Text::TitleMusic);
    setUpdating(true);
}

void UITitle::appeared() {
    // The prologue stops the music as it closes, which is after this screen has been made to replace it.
    if (!uiLayer().isPlaySoundBGNow()) uiLayer().playSoundBG(Text::TitleMusic);
}

void UITitle::update(float seconds) {
    secondsOpen_ += seconds;
    if (secondsOpen_ <= pauseSeconds) return;

    prompt_->setOpacity(0).setVisible(true);
    // The first fade climbs from 0 to 35; after that the prompt swings between 100 and 35, two
    // seconds for a full cycle.
    prompt_->run(act::forever(act::fadeTo(blinkSeconds, promptFaint), act::fadeTo(blinkSeconds, promptBright)));
    // The block above must run only once. This also freezes `secondsOpen_` just above
    // `pauseSeconds`, so taps stay accepted.
    setUpdating(false);
}

void UITitle::onTouchEnded(const Touch&) {
    if (secondsOpen_ < pauseSeconds) return;

    const ProgressInfo& progress = ProgressInfo::getInstance();
    // The order matters: the prologue comes before all else, and what remains for the last branch
    // is a player who has seen it but has not yet been recorded as reaching the main menu.
    if (!progress.testTutorialStep(TutorialStepBit::PrologueSeen)) {
        uiLayer().closePopupAndOpenPopupFade(UIPrologue::create());
    } else if (progress.testTutorialStep(TutorialStepBit::MainMenuReached)) {
        uiLayer().closePopupAndOpenPopupFade(UIMainmenu::create());
    } else {
        resumeFirstRun();
    }
}

void UITitle::resumeFirstRun() {
    // Kept from before the load, to tell a saved run that fails to load from there being none.
    // Both end in the main menu, but only the first is announced.
    const bool hasSavedRun = GameData::checkIfExistSavedData();
    if (hasSavedRun && loadSavedRun()) return enterRun(1);

    // Set only on the way to the menu. When the run loads, the function has already returned and
    // leaves the step as it was.
    ProgressInfo::getInstance().setTutorialStep(TutorialStepBit::MainMenuReached);
    auto menu = UIMainmenu::create();
    if (hasSavedRun) menu->announceLostRun();
    uiLayer().closePopupAndOpenPopupFade(std::move(menu));
}

void UITitle::onSystemBackKey() {
    UIMessageBox::open(MessageBoxKind::QuitApplication, Text::QuitGameQuestion);
}

}  // namespace vorthane
