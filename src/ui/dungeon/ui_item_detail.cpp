/*
 * Shows one item, with the worn items it competes with or its price, and sends taps on the action
 * row through `perform`. The layout kind settled in `create` decides which window file is loaded,
 * which comparison panels are filled, whether a price appears and which actions are offered. The
 * handlers differ in what they close: some close this popup, `operate` and a successful `learn`
 * also close the one beneath, and those that pass straight to the runtime close nothing here.
 * Since `item_` is only a reference to an item that an action may use up, the order of steps in
 * each handler matters.
 */
#include "ui/dungeon/ui_item_detail.h"

#include "engine/event/event_dispatcher.h"
#include "engine/scene/director.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/item/item_markup.h"
#include "rules/tables/item_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/game_runtime.h"
#include "state/text_format.h"
#include "support/random.h"
#include "text/hero.h"
#include "text/inventory.h"
#include "text/sounds.h"
#include "ui/dungeon/item_card.h"
#include "ui/dungeon/shop.h"
#include "ui/dungeon/ui_inventory.h"
#include "ui/dungeon/ui_select_spell.h"
#include "ui/hud/ui_layer.h"
#include "ui/popup/ui_common.h"
#include "ui/popup/ui_message_box.h"

namespace vorthane {
namespace {

/// From one action button to the next, as a share of a button's unscaled width.
constexpr float buttonPitch = 0.9F;

constexpr float cursedReadingChance = 0.05F;

Player& hero() {
    return *Player::getInstance();
}

// Comparison makes sense only for an item that is not worn, can be worn and has a rival in place;
// anything else gets the plain window. Rings and hand-held gear fit either of two places and so
// get two panels, while armour gets one.
ItemDetailLayout chooseLayout(const Item& item, bool equipped) {
    if (equipped || !item.isEquipable() || !hero().getTargetEquippedItem(item)) return ItemDetailLayout::Plain;
    // Tested before `isWeapon`, so a bow or dart gets a single panel even if it also counts as a
    // weapon.
    if (item.isBow() || item.isDart()) return ItemDetailLayout::CompareOne;
    const bool hasTwoPlaces = item.isAccessory() || item.isWeapon() || item.isShield();
    return hasTwoPlaces ? ItemDetailLayout::CompareTwo : ItemDetailLayout::CompareOne;
}

std::string_view fileOf(ItemDetailLayout layout) {
    switch (layout) {
        case ItemDetailLayout::CompareOne: return "inven_popup_window_2.csb";
        case ItemDetailLayout::CompareTwo: return "inven_popup_window_3.csb";
        // Trading uses the plain window too, so `Sell` and `Buy` end up here along with `Plain`.
        default: return "inven_popup_window_1.csb";
    }
}

std::string withPrice(const std::string& description, int price) {
    // The singular wording also covers a price of 0; the plural starts at 2.
    return SPRINTF2(price < 2 ? Text::PriceInCoin : Text::PriceInCoins, description, price);
}

/// The index of the bag that an item stands for.
int bagOf(ItemType bagItem) {
    switch (bagItem) {
        case ItemType::ScrollCase: return toInt(ItemCategory::Magic);
        case ItemType::MaterialSack: return toInt(ItemCategory::Material);
        case ItemType::LarderPouch: return toInt(ItemCategory::Ingredient);
        // The result is used by the inventory as an index into the hero's bags, so each value
        // returned here has to be a bag index. Items without a case of their own lead to bag 1.
        default: return 1;
    }
}

/// Closes the detail and the inventory under it.
void returnToMap() {
    // One call per popup, so the detail must still be on top when this runs; with something newer
    // above it, the two calls would not reach the inventory.
    uiLayer().closePopup(false);
    uiLayer().closePopup(false);
}

}  // namespace

std::unique_ptr<UIItemDetail> UIItemDetail::create(Item& item, bool equipped, ItemDetailLayout layout) {
    // Resolved before construction, because the constructor picks the window file and the panels
    // from the kind, and `fileOf` would treat `Automatic` as plain.
    if (layout == ItemDetailLayout::Automatic) layout = chooseLayout(item, equipped);
    return std::make_unique<UIItemDetail>(item, equipped, layout);
}

UIItemDetail::UIItemDetail(Item& item, bool equipped, ItemDetailLayout layout)
    : item_(item), equipped_(equipped), kind_(layout), layout_(addDialog(fileOf(layout))) {
    bindButton(layout_, "buttonClose", [this] { perform(ItemAction::Cancel); });
    showItem();
    showComparisons();
    addActionButtons();
    bindWorkshopButtons();
}

void UIItemDetail::onSystemBackKey() {
    uiLayer().closePopup();
}

void UIItemDetail::showItem() {
    const std::string description = item_.getDescriptions(false, markup::gap);
    if (!isTrading()) return ItemCard(layout_).showItem(item_, description);

    const int price = kind_ == ItemDetailLayout::Sell ? item_.getSellPrice() : shop::askingPrice(hero(), item_);
    ItemCard(layout_).showItem(item_, withPrice(description, price));
    // The end of a long description is out of sight.
    findTextAndSetText(layout_, "labelPrice", SPRINTF2(Text::PriceTag, price));
    engine::Node& purse = layout_.get("purse").setVisible(true);
    findTextAndSetText(purse, "Text_1", std::to_string(hero().haveItemNum(ItemType::Gold)));
}

void UIItemDetail::showComparisons() {
    // With one panel the hero names the item that would be replaced. With two, both places are
    // shown whatever they hold, so one of them may well be empty.
    if (kind_ == ItemDetailLayout::CompareOne) {
        setTargetEquippedItemInfo(hero().getTargetEquippedItem(item_), "equipped");
    } else if (kind_ == ItemDetailLayout::CompareTwo) {
        setTargetEquippedItemInfo(hero().equipment[firstSlot()], "equipped");
        setTargetEquippedItemInfo(hero().equipment[secondSlot()], "equippedSecond");
    }
}

void UIItemDetail::setTargetEquippedItemInfo(const Item* worn, std::string_view panelName) {
    // A null `worn` shows the `labelNothing` text in place of the picture and stops there, which
    // is what lets the lines further down dereference it.
    engine::Node& panel = layout_.get(panelName);
    panel.get("labelNothing").setVisible(!worn);
    engine::Node& holder = panel.get("spriteEquippedItem").setVisible(worn != nullptr);
    if (!worn) return;

    convert2RichTextAndSetText(panel, "labelEquippedName", worn->getNameText());
    convert2RichTextAndSetText(panel, "labelEquippedDescriptions",
                               worn->getShortDescriptions(markup::lineBreak, markup::lineBreak, markup::gap, true));
    ItemCard::showPicture(holder, *worn);
}

std::vector<OfferedAction> UIItemDetail::offeredActions() const {
    if (kind_ == ItemDetailLayout::Sell) return sellingActions(hero(), item_);
    if (kind_ == ItemDetailLayout::Buy) return buyingActions(hero(), item_);
    return carriedItemActions(hero(), item_, equipped_);
}

void UIItemDetail::addActionButtons() {
    engine::Node& row = layout_.get("actionButton");
    // Taken out of the row so that the pattern itself is not shown among its clones; it is
    // released when this method ends.
    const auto pattern = engine::detach(row.get<engine::Button>("Button_1"));
    const std::vector<OfferedAction> offered = offeredActions();

    const float step = buttonPitch * pattern->size().width;
    engine::Vec2 place = pattern->position();
    // Moves the start left by half the row's span, which keeps the row centred where the pattern
    // stood. Three actions with a step of 90 start 90 to the left, and a single one stays put. The
    // size becomes a float before 1 is taken away, so an empty list cannot wrap round as an
    // unsigned number would.
    place.x -= step * (static_cast<float>(offered.size()) - 1) / 2;
    for (const OfferedAction& offer : offered) {
        engine::Button& button = row.addChild(engine::cloneOf(*pattern));
        button.setName(std::string(nameOf(offer.action))).setPosition(place);
        button.setTitle(getText(titleOf(offer.action)));
        button.setEnabled(offer.enabled);
        // The action is copied into the handler because `offer` refers to an element of a local
        // vector that is gone by the time of a tap.
        onTap(button, [this, action = offer.action] { perform(action); });
        place.x += step;
    }
}

void UIItemDetail::bindWorkshopButtons() {
    const bool isGear = !isOneOf(item_.row().itemClass, ItemClassCode::None, ItemClassCode::Thrown);
    const bool isSpareGear = isGear && !equipped_ && !isTrading();
    const auto bind = [this](std::string_view name, MessageBoxKind question, TextId text, bool shown) {
        // These buttons do not go through `perform`: they only open a question, which carries the
        // item's address along. Both are bound in every case and merely hidden where they do not
        // apply.
        const auto ask = [this, question, text] { UIMessageBox::open(question, text, {.item = &item_}); };
        bindButton(layout_, name, ask).setVisible(shown);
    };
    bind("botton_break", MessageBoxKind::Decompose, Text::AskBreakDown, isSpareGear);
    // Being an artifact is not enough: at upgrade level 0 the button stays hidden.
    bind("FileNode_1", MessageBoxKind::ConfirmArtifactUpgrade, Text::AskSpendArtifact,
         isSpareGear && item_.isArtifact() && item_.upgradeLevel >= 1);
}

// The comparison panels and the equip actions share this pair of methods, so in the two-panel
// window `equipped` shows the slot that `EquipFirst` fills and `equippedSecond` the one that
// `EquipSecond` fills.
EquipmentSlot UIItemDetail::firstSlot() const {
    return item_.isAccessory() ? EquipmentSlot::Ring1 : EquipmentSlot::MainHand;
}

EquipmentSlot UIItemDetail::secondSlot() const {
    return item_.isAccessory() ? EquipmentSlot::Ring2 : EquipmentSlot::OffHand;
}

void UIItemDetail::perform(ItemAction action) {
    // A second finger may lift after the first has closed the window and used the item up.
    if (uiLayer().topPopup() != this) return;

    using enum ItemAction;
    // Checked once ahead of the switch, so the five handlers need no test of their own. The curse
    // holds only what is worn: a cursed item lying in a bag passes.
    if (isOneOf(action, Drop, Throw, Unequip, Sell, SellAll) && equipped_ && item_.isCursed()) {
        return UIMessageBox::open(MessageBoxKind::Notice, Text::CursedItemStuck);
    }

    GameRuntime& runtime = GameRuntime::getInstance();
    switch (action) {
        case Drop: return runtime.letPlayerDrop(item_);
        case Throw: return runtime.letPlayerThrow(item_, false);
        case Eat: return runtime.letPlayerEat(item_);
        case Plant: return runtime.letPlayerPlant(item_);
        // No particular slot is asked for here, unlike in the two cases that follow.
        case Equip: return equip(EquipmentSlot::None);
        case EquipFirst: return equip(firstSlot());
        case EquipSecond: return equip(secondSlot());
        case Unequip: return unequip();
        case Use: return use();
        case Operate: return operate();
        case Learn: return learn();
        case Repair: return chooseSecondItem(SelectItemMode::Repair);
        case Lighten: return chooseSecondItem(SelectItemMode::Lighten);
        case Upgrade: return chooseSecondItem(SelectItemMode::UpgradeWithScroll);
        case LoadQuiver: return loadQuiver();
        case OpenBag: return openBag();
        case Sell: return trade(shop::sellOne);
        case SellAll: return trade(shop::sellAll);
        case Buy: return trade(shop::buy);
        case Cancel: return onSystemBackKey();
    }
}

void UIItemDetail::equip(EquipmentSlot slot) {
    uiLayer().closePopup();
    uiLayer().playSound(Text::EquipSound);
    // The requirement is read before equipping and the strength after it, so a bonus or penalty
    // from the new item counts. Falling short does not prevent wearing: with a requirement of 12,
    // a strength of 11 brings the notice and 12 does not. A refused equip gives no notice.
    const int required = item_.getRequiredStrength();
    if (hero().equipItem(item_, slot) && hero().getStrength() < required) {
        UIMessageBox::open(MessageBoxKind::Notice, Text::TooHeavyNotice);
    }
}

void UIItemDetail::unequip() {
    uiLayer().closePopup();
    uiLayer().playSound(Text::EquipSound);
    hero().unequipItem(item_);
}

void UIItemDetail::use() {
    // The roll comes before the item is handed over, since it may be used up after that. For an
    // item without a curse the left operand already fails, and no random number is drawn.
    if (item_.isCursed() && rng::chance(cursedReadingChance)) hero().addBuff(BuffType::StatChange, permanentBuffTurns);
    GameRuntime::getInstance().letPlayerMagic(item_, true);
}

void UIItemDetail::operate() {
    Player& user = hero();
    // The unit removed is owned here just for the length of the operation, which gets a plain
    // pointer to it. When nothing comes out of the bag the operation is skipped, yet the windows
    // still close. From here on `item_` may be gone, so nothing below reads it.
    if (const ItemPtr unit = user.removeFromBag(item_)) {
        GameRuntime::getInstance().runItemOperation(unit->row().operateOperation,
                                                    {.user = &user, .cell = user.cell, .item = unit.get()});
    }
    // What the hero holds, a torch for one, shows only when its animation starts anew.
    if (!user.isAnimating()) {
        // The action code stays the same, so the sprite's record of it is cleared first to make
        // `animate` start over.
        user.sprite().currentAction = ActionCode::None;
        user.animate(user.actionCode);
    }
    returnToMap();
}

void UIItemDetail::learn() {
    // What cannot be learnt leads to the spell window, opened on top of this one; `learn` is not
    // called on this path.
    if (!hero().isLearnable(item_)) return uiLayer().openPopupFade(UISelectSpell::create(SpellBookTitle::Learn));
    hero().learn(item_, true);
    returnToMap();
}

void UIItemDetail::chooseSecondItem(SelectItemMode mode) {
    uiLayer().closePopup(false);
    uiLayer().openSelectItem(mode, nullptr, &hero(), &item_, 1);
}

void UIItemDetail::loadQuiver() {
    // The quiver remembers a type and not a stack, so nothing here keeps hold of `item_`.
    hero().quiverType = item_.type;
    hero().setModified();
    uiLayer().closePopup();
    uiLayer().updateRangeAttack();
}

void UIItemDetail::openBag() {
    // The inventory listens for this and switches its tab; if the hero has no bag at that index,
    // it ignores the event.
    engine::director().events().post(bagOpenEvent, bagOf(item_.type));
    uiLayer().closePopup();
}

void UIItemDetail::trade(void (*deal)(Player&, const Item&)) {
    // `item_` is read after the popup is closed, here as in `equip` and `unequip`, so these
    // handlers rely on the closed window outliving the call.
    uiLayer().closePopup();
    deal(hero(), item_);
}

}  // namespace vorthane
