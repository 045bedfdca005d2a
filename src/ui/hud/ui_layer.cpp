/*
 * Builds the heads-up display and passes calls on to the part that handles them: bars, buttons,
 * buff icons, message log or tile buttons. It also plays sound, shows the fading centre text,
 * routes the back key and makes the tutorial overlay on demand. The constructor builds the parts
 * before installHud publishes the layer, because the forwarding methods use them without a null
 * check. Parts that are nodes belong to the scene tree, and the layer keeps plain pointers to
 * them.
 */
#include "ui/hud/ui_layer.h"

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "platform/host/host_events.h"
#include "platform/host/native_wrapper.h"
#include "platform/net/game_net.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "state/progress_info.h"
#include "state/text_format.h"
#include "text/hud.h"
#include "text/message_boxes.h"
#include "text/sounds.h"
#include "ui/hud/action_buttons.h"
#include "ui/hud/buff_row.h"
#include "ui/hud/log_sentence.h"
#include "ui/hud/message_log.h"
#include "ui/hud/reply_dispatcher.h"
#include "ui/hud/status_bars.h"
#include "ui/hud/tile_buttons.h"
#include "ui/popup/ui_common.h"
#include "ui/popup/ui_message_box.h"
#include "ui/tutorial/ui_tutorial.h"

namespace vorthane {
namespace {

namespace act = engine::act;

constexpr int tileButtonsZ = 1000;
constexpr int tutorialZ = 100000;

constexpr float centreFontSize = 20;
constexpr engine::Vec2 centreTextPlace{0.5F, 0.75F};
constexpr float centreFadeSeconds = 0.5F;
constexpr float centreHoldSeconds = 3;
constexpr float centreTextWidth = 700;

// Preloading walks the ids from firstSound to lastSound one by one, so the sounds' text ids must
// stay consecutive; one outside this range is not preloaded.
constexpr TextId firstSound = Text::MaceSwingSound;
constexpr TextId lastSound = Text::GateSound;
constexpr float effectsVolume = 0.6F;

// Without a GameRuntime there is no mute flag to read, and sound counts as not muted.
bool isMuted() {
    const GameRuntime* runtime = GameRuntime::findInstance();
    return runtime && runtime->mute;
}

}  // namespace

// The cast is unchecked: the shared popup manager must exist and be a UILayer.
UILayer& uiLayer() {
    return static_cast<UILayer&>(*PopupManager::getSharedPopupManager());
}

std::unique_ptr<UILayer> UILayer::create() {
    return std::make_unique<UILayer>();
}

// gameNet_ is declared before replies_, so it is built first and destroyed after it; the
// dispatcher holds a reference to a GameNet.
UILayer::UILayer() : gameNet_(std::make_unique<GameNet>()), replies_(std::make_unique<ReplyDispatcher>(*this)) {
    preloadSoundFX();

    const HudLayouts layouts(*this);
    bars_ = std::make_unique<StatusBars>(layouts.topLeft, layouts.experience);
    buttons_ = std::make_unique<ActionButtons>(layouts);
    buffs_ = &layouts.topLeft.addChild(std::make_unique<BuffRow>(layouts.topLeft), -1);
    log_ = &layouts.bottomLeft.addChild(std::make_unique<MessageLog>(), 1);
    tileButtons_ = &addChild(std::make_unique<TileButtons>(), tileButtonsZ);
    centreLabel_ = &addAnnouncement(0);
    addCurtains();

    installHud(this);
    setUpdating(true);
    // Listens before login is requested, so that an answer that comes at once is still heard.
    listen(std::string(HostEvents::gameServiceLogin), [this] { onGameCenterLogin(); });
    NativeWrapper::login();
}

UILayer::~UILayer() {
    // Another layer may have installed itself since; clearing without this test would remove that
    // one.
    if (&hud() == this) installHud(nullptr);
}

engine::Label& UILayer::addAnnouncement(int z) {
    engine::Label& label = addChild(makeLabel({}, centreFontSize), z);
    label.setBox({centreTextWidth, 0});
    label.setAlignment(engine::Align::Centre);
    label.setPosition(size().at(centreTextPlace)).setScale(displayContext().scale).setOpacity(0);
    return label;
}

engine::Button* UILayer::getButtonByName(std::string_view name) const {
    return buttons_->find(name);
}
void UILayer::initTutorialButton() {
    buttons_->showIntroduced();
}

void UILayer::setAllButtonEnabled(bool on) {
    buttons_->setEnabled(on);
    // The log is hidden and shown along with the buttons; its lines are not cleared here.
    log_->setVisible(on);
}

bool UILayer::buttonsEnabled() const {
    return buttons_->isEnabled();
}
void UILayer::updatePlayerStat() {
    bars_->updatePlayerStat();
}
void UILayer::updatePlayerLevelAndStrength() {
    bars_->updateLevelAndStrength();
}
void UILayer::updatePlayerClassIcon() {
    bars_->updateClassIcon();
}

void UILayer::updateGroundLevel() {
    // floorIndex counts from zero, so index 0 reads as floor 1.
    const int floor = GameRuntime::getInstance().floorIndex + 1;
    findTextAndSetText(buttons_->layouts().bottomLeft, "Text_1", SPRINTF2(Text::HudFloor, floor));
}

void UILayer::updateClassSkill() {
    buttons_->updateClassSkill();
}
void UILayer::updateWeaponSkill(const Item* weapon) {
    buttons_->updateWeaponSkill(weapon);
}
void UILayer::updateSkillCoolTimeAnimation(SkillButton button, int remaining) {
    buttons_->updateCoolTime(button, remaining);
}
void UILayer::updateRangeAttack() {
    buttons_->updateRangeAttack();
}
void UILayer::updateRegisteredMagic() {
    buttons_->updateQuickSpell();
}
void UILayer::updateCraftBadge(bool startTutorial) {
    buttons_->updateCraftBadge(startTutorial);
}
void UILayer::setBadge(HudBadge badge, bool on) {
    buttons_->setBadge(badge, on);
}
void UILayer::setSearchSurroundings() {
    buttons_->updateSearch();
}
void UILayer::animateTurnPass(bool on) {
    buttons_->animateTurnPass(on);
}
void UILayer::showBuffIcon(BuffType type, int turns) {
    buffs_->showBuffIcon(type, turns);
}
void UILayer::hideBuffIcon(BuffType type) {
    buffs_->hideBuffIcon(type);
}

void UILayer::openListButton(engine::Vec2 point) {
    tileButtons_->open(point);
}
bool UILayer::updateListButton(engine::Vec2 point, bool pressed) {
    return tileButtons_->highlight(point, pressed);
}
void UILayer::runListButton(engine::Vec2 point) {
    tileButtons_->choose(point);
}
void UILayer::closeListButton() {
    tileButtons_->close();
}

void UILayer::addTextLine(std::string_view text, LogColor color, float seconds) {
    log_->addLine(text, color, seconds);
}

void UILayer::addTextLine(TextId text, int a, int b, float seconds, const Item* item) {
    // A negative id means no line, and is dropped before a sentence is composed from it.
    if (toInt(text) < 0) return;
    const LogSentence sentence = composeLogSentence(text, a, b, item);
    log_->addLine(sentence.text, sentence.color, seconds);
}

void UILayer::clearTextLine() {
    log_->clear();
}

void UILayer::setCenterText(std::string_view text) {
    // Stops the previous text's sequence, whose final hide would otherwise cut the new text short.
    // A full showing lasts 0.5 + 3 + 0.5 = 4 seconds.
    centreLabel_->stopAllActions();
    centreLabel_->setText(text).setOpacity(0).setVisible(true);
    centreLabel_->run(act::fadeIn(centreFadeSeconds), act::delay(centreHoldSeconds), act::fadeOut(centreFadeSeconds),
                      act::hide());
}

void UILayer::preloadSoundFX() {
    for (TextId sound = firstSound; sound <= lastSound; sound = sound + 1)
        engine::audio().preloadEffect(getText(sound));
    engine::audio().setEffectsVolume(effectsVolume);
}

int UILayer::playSoundFX(TextId sound, bool loop) {
    if (sound == TextId::None || isMuted() || !ProgressInfo::getInstance().effectsOn) return engine::Audio::noSound;
    return engine::audio().playEffect(getText(sound), loop);
}

void UILayer::stopSoundFX(int id) {
    engine::audio().stopEffect(id);
}
void UILayer::stopAllSoundFX() {
    engine::audio().stopAllEffects();
}

void UILayer::playSoundBG(TextId music, bool loop) {
    if (!isMuted() && ProgressInfo::getInstance().musicOn) engine::audio().playMusic(getText(music), loop);
}

void UILayer::stopSoundBG() {
    engine::audio().stopMusic();
}
bool UILayer::isPlaySoundBGNow() const {
    return engine::audio().isMusicPlaying();
}

// Answers true in every case, so the key counts as handled even when nothing happens. An active
// tutorial, or one showing its cursor, swallows it. With no popup open and nothing blocked, the
// player is asked about leaving the run; otherwise the popup stack gets the key.
bool UILayer::onBackKey() {
    // Reads tutorial_ directly, because getTutorial would create an overlay just to answer the
    // question.
    if (tutorial_ && (tutorial_->hasCursor() || tutorial_->isActive())) return true;
    if (popupCount() == 0 && !isBlocked()) {
        UIMessageBox::open(MessageBoxKind::LeaveRun, Text::AskLeaveRun);
    } else {
        onSystemBackKey();
    }
    return true;
}

void UILayer::onSystemBackKey() {
    // onBackKey also ends up here while input is blocked, and the key must not touch a stack that
    // is changing behind the curtain.
    if (!isBlocked()) PopupManager::onSystemBackKey();
}

UITutorial& UILayer::getTutorial() {
    // Made on first use and again after removeTutorial. The large offset puts it far above the
    // tile buttons at 1000.
    if (!tutorial_) tutorial_ = addChild(UITutorial::create(), zOrder() + tutorialZ);
    return *tutorial_;
}

UITutorial* UILayer::findTutorial() const {
    return tutorial_;
}
void UILayer::removeTutorial() {
    tutorial_.remove();
}
void UILayer::startTutorial(TutorialContext context, const Item* item) {
    getTutorial().startTutorial(context, item);
}

}  // namespace vorthane
