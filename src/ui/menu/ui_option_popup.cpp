/*
 * Shows one settings dialog in two forms, for the main menu and for a run, whose third and fourth
 * buttons differ. Each switch changes the account in memory and redraws the titles through
 * `updateButtons`; saving waits until the dialog closes in `onSystemBackKey`.
 */
#include "ui/menu/ui_option_popup.h"

#include "engine/scene/director.h"
#include "platform/host/native_wrapper.h"
#include "state/persistant_object_manager.h"
#include "state/progress_info.h"
#include "state/text_format.h"
#include "support/settings.h"
#include "text/message_boxes.h"
#include "text/options.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"
#include "ui/popup/ui_message_box.h"
#include "view/map/dungeon_view.h"

namespace vorthane {
namespace {

/// Only keeps the raw user id off the screen.
constexpr std::int32_t playerNumberMask = 0x2B5E'61C7;
constexpr float reshadeSeconds = 0.1F;

// Indexed by the stored brightness, so the order must follow the steps from darkest to brightest.
constexpr std::array<TextId, AccountRecord::brightnessSteps> brightnessNames{
    Text::OptionDarkest, Text::OptionDark, Text::OptionNormalLight, Text::OptionBright, Text::OptionBrightest};

void openPrivacyPolicy() {
    const std::string& site = settings().privacyHost;
    if (site.empty()) return UIMessageBox::open(MessageBoxKind::Notice, Text::NoPrivacyPage);

    // Any language other than Korean gets the English page.
    const bool isKorean = NativeWrapper::getLanguage() == "ko";
    engine::director().openUrl(site + (isKorean ? "/PrivacyPolicy/Korean.html" : "/PrivacyPolicy/English.html"));
}

}  // namespace

std::unique_ptr<UIOptionPopup> UIOptionPopup::create(OptionMode mode) {
    return std::make_unique<UIOptionPopup>(mode);
}

UIOptionPopup::UIOptionPopup(OptionMode mode) : mode_(mode), layout_(addDialog("popup_config.csb")) {
    findTextAndSetText(layout_, "labelTitle", Text::Options);
    bindButton(layout_, "buttonClose", [this] { onSystemBackKey(); });
    bindButton(layout_, "button1", [this] { switchMusic(); });
    bindButton(layout_, "button2", [this] { switchEffects(); });
    bindButton(layout_, "button5", [this] { raiseBrightness(); });

    if (mode == OptionMode::Run) {
        bindButton(layout_, "button3", [this] { switchFastMode(); });
        bindButton(
            layout_, "button4", [this] { saveAndExit(); }, Text::OptionSaveAndExit);
        layout_.get("Text_1").setVisible(false);
    } else {
        bindButton(layout_, "button3", openPrivacyPolicy, Text::OptionPrivacyPolicy);
        layout_.get("button4").setVisible(false);
        // XOR undoes itself, so the same mask turns the number a player quotes back into the user
        // id.
        const std::int32_t number = ProgressInfo::getInstance().userId ^ playerNumberMask;
        findTextAndSetText(layout_, "Text_1", SPRINTF2("%s\n%d", Text::PlayerNumber, number));
    }
    updateButtons();
}

void UIOptionPopup::onSystemBackKey() {
    ProgressInfo::getInstance().save();
    uiLayer().closePopup();
}

void UIOptionPopup::updateButtons() {
    const ProgressInfo& account = ProgressInfo::getInstance();
    const auto label = [this](std::string_view button, TextId text) {
        findButton(layout_, button).setTitle(getText(text));
    };

    label("button1", account.musicOn ? Text::OptionMusicOn : Text::OptionMusicOff);
    label("button2", account.effectsOn ? Text::OptionEffectsOn : Text::OptionEffectsOff);
    // In the main menu this button carries the privacy policy title, which must not be
    // overwritten.
    if (mode_ == OptionMode::Run) label("button3", account.fastMode ? Text::OptionFastOn : Text::OptionFastOff);
    // A stored step out of range leaves the old title in place instead of reading past the names.
    if (account.brightness >= 0 && account.brightness < AccountRecord::brightnessSteps) {
        label("button5", brightnessNames[account.brightness]);
    }
}

void UIOptionPopup::switchMusic() {
    bool& on = ProgressInfo::getInstance().musicOn;
    on = !on;
    // Switching on starts no track here; the main menu does so when it next appears in silence.
    if (!on) uiLayer().stopSoundBG();
    updateButtons();
}

void UIOptionPopup::switchEffects() {
    bool& on = ProgressInfo::getInstance().effectsOn;
    on = !on;
    if (!on) uiLayer().stopAllSoundFX();
    updateButtons();
}

void UIOptionPopup::switchFastMode() {
    bool& on = ProgressInfo::getInstance().fastMode;
    on = !on;
    updateButtons();
}

void UIOptionPopup::raiseBrightness() {
    int& step = ProgressInfo::getInstance().brightness;
    // Wraps round: with five steps, 3 becomes 4 and 4 becomes 0.
    if (++step >= AccountRecord::brightnessSteps) step = 0;
    updateButtons();

    // Only a run has a field of view to shade again.
    if (mode_ != OptionMode::Run) return;
    dungeonView().showFieldOfView(reshadeSeconds);
}

void UIOptionPopup::saveAndExit() {
    PersistantObjectManager::getInstance().saveAllModifiedObjects();
    // Closes this dialog before the question opens, since closing takes the topmost popup. No
    // member may be used after this.
    onSystemBackKey();
    UIMessageBox::open(MessageBoxKind::LeaveRun, Text::AskLeaveRun);
}

}  // namespace vorthane
