/*
 * Turns whatever window is on top during a run into a press, a tap or the back key. `answer` picks
 * a handler by the window's type, and a handler that answers false, because nothing appealed or a
 * press failed, leaves `answerDungeonWindow` to press the back key. Lists of items are scored row
 * by row and the best row is pressed. Nothing is remembered here between calls.
 */
#include "bot/dialogs.h"

#include <algorithm>

#include "bot/appraisal.h"
#include "bot/sight.h"
#include "engine/widget/widget.h"
#include "rules/tables/item_table.h"
#include "support/enums.h"
#include "ui/craft/ui_craft_animation.h"
#include "ui/craft/ui_craft_item.h"
#include "ui/craft/ui_craft_item_popup.h"
#include "ui/dungeon/ui_camp.h"
#include "ui/dungeon/ui_item_detail.h"
#include "ui/dungeon/ui_select_item.h"
#include "ui/dungeon/ui_select_location.h"
#include "ui/dungeon/ui_select_spell_upgrade.h"
#include "ui/popup/ui_message_box.h"

namespace vorthane::bot {
namespace {

/// The hand and the body come first, and of those the one that lags behind.
int claimToImprovement(const Item& item) {
    constexpr int mainGear = 100;
    if (!hero().equipment.isWorn(item)) return 1;
    const bool isMain = &item == hero().getMainHand() || &item == hero().getArmour();
    // Worn armour at level 3 scores 97, a worn accessory at level 0 scores 50, and anything unworn
    // scores 1, so it is picked only when no worn item scores higher.
    return (isMain ? mainGear : mainGear / 2) - item.getUpgradeLevel();
}

/// How much the bot wants to pick the item; 0 for not at all.
int appeal(SelectItemMode mode, const Item& item) {
    const bool isWorn = hero().equipment.isWorn(item);
    using enum SelectItemMode;
    switch (mode) {
        case Sell: return !isWorn && item.isEquipable() && worthOf(item) < junkWorth ? 1 : 0;
        case Transmute: return !isWorn && worthOf(item) < preciousWorth / 2 ? 1 : 0;
        case OfferToSpring: return 0;
        // The added 1 keeps an unworn item of no worth above 0, where it would be passed over.
        case Identify: return isWorn ? 1 : worthOf(item) + 1;
        // A worn item with 4 of 10 durability scores 7; an undamaged one still scores 1.
        case Repair: return isWorn ? 1 + item.maxDurability - item.durability : 0;
        case Lighten: return isWorn ? item.getRequiredStrength() : 0;
        default: return claimToImprovement(item);
    }
}

/// Answers whether any row appealed.
bool pressBestRow(Hands& hands, const std::function<int(const Item&)>& appealOf) {
    engine::Widget* best = nullptr;
    int bestAppeal = 0;
    for (engine::Widget* row : Hands::widgets()) {
        const Item* item = row->userDataAs<Item*>();
        // Rows that carry no item are skipped, and of equals the first listed wins, since a later
        // row must score strictly more.
        if (!item || appealOf(*item) <= bestAppeal) continue;
        best = row;
        bestAppeal = appealOf(*item);
    }
    return hands.press(best);
}

bool pick(Hands& hands, SelectItemMode mode) {
    if (!pressBestRow(hands, [mode](const Item& item) { return appeal(mode, item); })) return false;
    // The sale is finished here because `answer` would treat a detail window as an offer to buy.
    if (mode == SelectItemMode::Sell && hands.await<UIItemDetail>()) hands.press(nameOf(ItemAction::Sell));
    return true;
}

/// Fills the bench and works it, or else leaves it.
void work(Hands& hands, const Workbench& bench) {
    const auto suitability = [](const Item& item) {
        if (hero().equipment.isWorn(item)) return item.isAccessory() ? 0 : 2;
        return item.type == ItemType::Heartleaf ? 2 : 1;
    };
    // The count of slots bounds the loop, so a bench that never reports its parts complete cannot
    // hold the bot here.
    for (int part = 0; part < Workbench::partSlotCount && !bench.hasParts(); ++part) {
        if (!pressBestRow(hands, suitability)) break;
        if (hands.await<UICraftItemPopup>()) hands.press("buttonCraft");
        if (!hands.await<UICraftItem>()) return;
    }
    if (!bench.hasParts() || !bench.hasMaterials() || !hands.press("buttonCraft")) hands.game().backKey();
}

bool makeCamp(Hands& hands) {
    const bool canCook = findCarried(ItemType::RawMeat) && hasIngredients();
    // The first press that succeeds ends the chain; `button3` is tried only with raw meat and
    // ingredients in the pack.
    return hands.press("button2") || (canCook && hands.press("button3")) || hands.press("button1");
}

bool buy(Hands& hands) {
    // The ware is looked up on the hero's own cell, not in the window.
    const Item* ware = seenItem(hero().cell);
    return ware && worthOf(*ware) >= preciousWorth && hands.press(nameOf(ItemAction::Buy));
}

bool answerBox(Hands& hands, MessageBoxKind kind) {
    using enum MessageBoxKind;
    switch (kind) {
        case ConfirmFall: return hands.press("buttonYes");
        case Spring: return hands.press("Button_5");
        case Resurrection: return hands.press("buttonCancel");
        default: return false;
    }
}

bool answer(Tactics& tactics) {
    Hands& hands = tactics.hands();
    HeadlessGame& game = hands.game();
    if (const auto* box = game.topWindow<UIMessageBox>()) return answerBox(hands, box->kind());
    if (const auto* picker = game.topWindow<UISelectItem>()) return pick(hands, picker->mode());
    if (game.topWindow<UIItemDetail>()) return buy(hands);
    if (game.topWindow<UISelectSpellUpgrade>()) return hands.press("FileNode_3");
    if (game.topWindow<UICamp>()) return makeCamp(hands);

    if (const auto* craft = game.topWindow<UICraftItem>()) {
        // `work` presses the back key itself when it gives up, so true is answered either way,
        // lest a second press follow.
        work(hands, craft->bench());
    } else if (game.topWindow<UICraftAnimation>()) {
        hands.tapAnywhere();
    } else if (game.topWindow<UISelectLocation>()) {
        tactics.aim();
    } else {
        return false;
    }
    return true;
}

}  // namespace

void answerDungeonWindow(Tactics& tactics) {
    if (!answer(tactics)) tactics.hands().game().backKey();
}

}  // namespace vorthane::bot
