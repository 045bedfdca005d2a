/*
 * Shows one rune with its picture and text, and offers one action that depends on the mode. The
 * collection leads to buildLevelUp, whose button sends a request to the server; the other two
 * modes lead to buildChoice, whose button equips the rune and closes two popups. actionButton_ is
 * set only if the button ends up enabled, so getButton returns null in the other cases.
 */
#include "ui/menu/ui_rune_info.h"

#include "platform/net/game_net.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "state/progress_info.h"
#include "text/common.h"
#include "text/rune_screens.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/account_widgets.h"
#include "ui/menu/rune_kinds.h"
#include "ui/popup/ui_common.h"

namespace vorthane {
namespace {

/// Leaves the rune that is worn now in sight beside the one on offer.
constexpr float choiceShift = 180;
constexpr float pictureGap = 40;

}  // namespace

std::unique_ptr<UIRuneInfo> UIRuneInfo::create(RuneSlot slot, ItemType rune, RuneInfoMode mode) {
    return std::make_unique<UIRuneInfo>(slot, rune, mode);
}

UIRuneInfo* UIRuneInfo::getInstance() {
    return uiLayer().findPopup<UIRuneInfo>();
}

UIRuneInfo::UIRuneInfo(RuneSlot slot, ItemType rune, RuneInfoMode mode)
    : slot_(slot), rune_(itemRow(rune)), layout_(addDialog("chaselect_runeinfo.csb")) {
    const bool inCollection = mode == RuneInfoMode::Collection;
    const bool isOwned = ProgressInfo::getInstance().isAvailableRune(rune);
    const bool showsNextLevel = inCollection && isOwned && hasCopiesForNextLevel(rune_);

    const engine::Label& name = findTextAndSetText(layout_, "runeLabel", rune_.name);
    engine::Node& picture = layout_.get("runeSprite");
    // Needs the name to be set already, as the picture's place follows from the text's width. A
    // name 200 wide at x 400 puts the picture at 400 - 100 - 40 = 260.
    picture.setPosition(name.position().x - name.textSize().width / 2 - pictureGap, name.position().y);
    showCollectiblePicture(picture, rune, mode == RuneInfoMode::NotSelectable);
    convert2RichTextAndSetText(layout_, "runeInfo",
                               Item::getDescriptionsByItemType(rune, paragraphGap, true, !showsNextLevel, !isOwned));
    bindButton(
        layout_, "cancelButton", [this] { onSystemBackKey(); }, inCollection ? Text::Ok : Text::Cancel);

    layout_.get("equipButton").setVisible(!inCollection);
    layout_.get("FileNode_1").setVisible(inCollection);
    findTextAndSetText(layout_, "Text_11", Text::RuneLevelUpHint).setVisible(inCollection);
    inCollection ? buildLevelUp() : buildChoice(mode == RuneInfoMode::Selectable);
}

void UIRuneInfo::appeared() {
    progressTutorialSoon();
}

void UIRuneInfo::onSystemBackKey() {
    uiLayer().closePopup();
}

void UIRuneInfo::buildLevelUp() {
    ProgressInfo& account = ProgressInfo::getInstance();
    const RewardIndex thing = Account::convertTypeToIndex(rune_.type);
    const LevelUpPrice price = account.levelUpPrice(thing);

    // With neither a level nor a copy, or with no level left to gain, there is nothing to buy: the
    // price button is hidden and the remaining button moves to the centre.
    const bool neverSeen = account.levelOf(thing) == AccountRecord::notOwned && account.copiesOf(thing) == 0;
    if (neverSeen || price.copies == noFurtherLevel) {
        layout_.get("FileNode_1").setVisible(false);
        engine::Node& dismiss = layout_.get("cancelButton");
        dismiss.setPosition(layout_.centre().x, dismiss.position().y);
        return;
    }

    // Copies the rune type and captures nothing of the window.
    const auto request = [rune = rune_.runeType] {
        uiLayer().gameNet().prepareLevelUpRune(rune);
        uiLayer().sendPacket();
    };
    engine::Button& button =
        bindCashButton(layout_, "FileNode_1", request, price.medals, Text::LevelUp, account.medals >= price.medals);
    // The copies alone decide this; whether the medals suffice was passed to bindCashButton above.
    button.setEnabled(hasCopiesForNextLevel(rune_));
    if (button.isEnabled()) actionButton_ = &button;
}

void UIRuneInfo::buildChoice(bool selectable) {
    veilsBackground = false;
    // The shift grows with the display: at a scale of 1.5 it is 180 * 1.5 = 270.
    layout_.setPosition(layout_.position() + engine::Vec2{choiceShift * displayContext().scale, 0});

    const TextId title = slot_.rune() == RuneType::None ? Text::RuneEquip : Text::RuneReplace;
    engine::Button& button = bindButton(
        layout_, "equipButton", [this] { equip(); }, title);
    button.setEnabled(selectable);
    if (selectable) actionButton_ = &button;
}

void UIRuneInfo::equip() {
    // Comes before the closing, because slot_ and rune_ belong to this window and must not be
    // touched once it may be gone.
    slot_.equip(rune_.runeType);
    uiLayer().closePopup(false);
    uiLayer().closePopup();  // The rune choice below.
}

}  // namespace vorthane
