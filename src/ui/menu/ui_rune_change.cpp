/*
 * Lists the runes that one slot of a hero class can take, beside the rune it holds now. Each
 * change of tab goes through onRuneTabChanged, which recounts the labels of all the tabs and
 * rebuilds the rows. A tap on a row opens UIRuneInfo with the slot and a mode that says whether
 * the rune can be chosen; the equipping happens there, not here.
 */
#include "ui/menu/ui_rune_change.h"

#include <algorithm>

#include "rules/item/item.h"
#include "rules/tables/hero_class_table.h"
#include "rules/tables/item_table.h"
#include "state/progress_info.h"
#include "state/text_format.h"
#include "text/rune_screens.h"
#include "ui/hud/ui_layer.h"
#include "ui/menu/account_widgets.h"
#include "ui/menu/rune_kinds.h"
#include "ui/menu/ui_rune_info.h"
#include "ui/popup/ui_common.h"

namespace vorthane {
namespace {

// Tabs count from 0 here and from 1 in the layout, so tab 0 is "tab1Button".
std::string tabName(int tab) {
    return SPRINTF2("tab%dButton", tab + 1);
}

// A rune can be accepted and still not be selectable, namely when the slot reports it as equipped.
bool isSelectable(const RuneSlot& slot, const ItemRow& rune) {
    return slot.accepts(rune) && !slot.isEquippedRune(rune.runeType);
}

/// Tells how much deeper the player has to go for an advanced slot to take more.
std::string outlookFor(const RuneSlot& slot) {
    if (!slot.isAdvanced()) return {};
    for (int floor : {RuneSlot::oneClassRuneFloor, RuneSlot::twoClassRunesFloor}) {
        // The first floor not yet reached is the one named; with both reached, the text stays
        // empty.
        if (ProgressInfo::getInstance().bestNormalFloor() < floor) return SPRINTF2(Text::RuneSlotOpensWider, floor);
    }
    return {};
}

}  // namespace

std::unique_ptr<UIRuneChange> UIRuneChange::create(HeroClassId heroClass, int slot) {
    return std::make_unique<UIRuneChange>(RuneSlot{heroClass, slot});
}

UIRuneChange* UIRuneChange::getInstance() {
    return uiLayer().findPopup<UIRuneChange>();
}

UIRuneChange::UIRuneChange(RuneSlot slot)
    : slot_(slot),
      layout_(addDialog("chaselect_runechange.csb")),
      list_(layout_.get<engine::ScrollView>("scrollView"), "runeButton") {
    bindButton(layout_, "closeButton", [this] { onSystemBackKey(); });
    for (int tab = 0; tab < runeTabCount; ++tab) {
        bindButton(layout_, tabName(tab), [this, tab] { onRuneTabChanged(tab); });
    }
    convert2RichTextAndSetText(layout_, "Text_50", outlookFor(slot));
    showEquippedRune();
    // An advanced slot starts on the common runes, any other slot on the kind that belongs to its
    // class.
    onRuneTabChanged(tabOf(slot.isAdvanced() ? AnimationSlotType::CommonRune : heroClassRow(slot.heroClass).runeKind));
}

void UIRuneChange::onRuneTabChanged(int tab) {
    updateTab(tab);

    std::vector<const ItemRow*> runes = runesOfTab(tab);
    // Brings the selectable runes to the front and keeps the order of runesOfTab within both
    // groups.
    std::ranges::stable_partition(runes, [this](const ItemRow* rune) { return isSelectable(slot_, *rune); });
    list_.reset(static_cast<int>(runes.size()));
    list_.scrollToTop();
    for (const ItemRow* rune : runes) addRow(*rune);
}

void UIRuneChange::appeared() {
    progressTutorialSoon();
}

void UIRuneChange::onSystemBackKey() {
    uiLayer().closePopup();
}

void UIRuneChange::showEquippedRune() {
    const bool isEmpty = slot_.rune() == RuneType::None;
    findTextAndSetText(layout_, "titleLabel", isEmpty ? Text::RuneSlotVacant : Text::RuneSlotFilled);
    layout_.get("lock").setVisible(slot_.index == RuneSlot::fixed);
    if (isEmpty) {
        findTextAndSetText(layout_, "equippedRuneLabel", Text::NoRune).setColor(unavailableTint);
        return;
    }

    const ItemType rune = Item::getItemTypeFromRuneType(slot_.rune());
    findTextAndSetText(layout_, "equippedRuneLabel", itemRow(rune).name);
    showCollectiblePicture(layout_.get("equippedRuneSprite"), rune);
    convert2RichTextAndSetText(layout_, "equippedRuneInfo",
                               Item::getDescriptionsByItemType(rune, paragraphGap, true, true, false));
}

// Counts afresh for each tab, not just the current one. If a slot accepts 12 runes of a tab and 3
// of those are equipped, the label reads ":9/12".
void UIRuneChange::updateTab(int current) {
    for (int tab = 0; tab < runeTabCount; ++tab) {
        int accepted = 0;
        int selectable = 0;
        for (const ItemRow* rune : runesOfTab(tab)) {
            accepted += slot_.accepts(*rune) ? 1 : 0;
            selectable += isSelectable(slot_, *rune) ? 1 : 0;
        }
        engine::Button& button = findButton(layout_, tabName(tab));
        findTextAndSetText(button, "icon_job_text", SPRINTF2(":%d/%d", selectable, accepted));
        setTabChosen(button, tab == current);
    }
}

void UIRuneChange::addRow(const ItemRow& rune) {
    const bool selectable = isSelectable(slot_, rune);
    const RuneInfoMode mode = selectable ? RuneInfoMode::Selectable : RuneInfoMode::NotSelectable;

    engine::Button& row = list_.addRow();
    row.setTag(toInt(rune.type));
    // The handler outlives this call and keeps a reference, so the rune passed in must be a
    // lasting table row, never a temporary.
    onTap(row, [this, &rune, mode] { uiLayer().openPopup(UIRuneInfo::create(slot_, rune.type, mode)); });
    // Later rows overwrite earlier ones, and as selectable runes come first, this ends on the last
    // row before the dimmed ones.
    if (selectable) selectableRow_ = &row;

    row.get("worn").setVisible(slot_.isEquippedRune(rune.runeType));
    showCollectiblePicture(row.get("spriteName"), rune.type, !selectable);
    findTextAndSetText(row, "labelName", rune.name).setColor(selectable ? engine::white : unavailableTint);
}

}  // namespace vorthane
