/*
 * Moves items between the bag and the equipment slots and answers questions about what is worn.
 * `equipItem` picks a slot, checks for curses, takes the item out of the bag, removes what is in
 * the way, puts the new item on and only then stores the old ones. `ItemPtr` carries ownership
 * through these steps, so a piece taken from a slot has to be passed on to `storeOrDrop`. Changes
 * of equipment end in `afterEquipmentChanged`, which keeps the display in step. A two-handed
 * weapon fills both hand slots, and code that counts or draws items has to allow for that.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "state/text_data_manager.h"
#include "support/enums.h"
#include "text/hero.h"
#include "text/log.h"

namespace vorthane {
namespace {

using enum EquipmentSlot;

// An empty slot counts as not cursed.
bool isCursed(const Item* item) {
    return item && item->isCursed();
}

/// An empty slot of a pair, or else the first unless a curse holds it.
EquipmentSlot chooseBetween(const Equipment& equipment, EquipmentSlot first, EquipmentSlot second) {
    if (!equipment[first]) return first;
    // If both are cursed the second is chosen, and `equipItem` then refuses it.
    return !equipment[second] || equipment[first]->isCursed() ? second : first;
}

Item* firstWorn(const Equipment& equipment, EquipmentSlot first, EquipmentSlot second) {
    return equipment[first] ? equipment[first] : equipment[second];
}

}  // namespace

bool Player::equipItem(Item& item, EquipmentSlot slot) {
    slot = chooseSlot(item, slot);
    // Turns away items that fit no slot. The test relies on the order of `EquipmentSlot`, with
    // `OffHand` first and `Ring2` last.
    if (!isInRange(slot, OffHand, Ring2)) return false;

    const bool twoHanded = item.row().equipSlot == EquipSlotType::BothHands;
    const std::vector<EquipmentSlot> needed = twoHanded ? std::vector{MainHand, OffHand} : std::vector{slot};
    // Both hands are checked before anything moves, so a refusal leaves bag and equipment as they
    // were.
    if (std::ranges::any_of(needed, [this](EquipmentSlot each) { return isCursed(equipment[each]); })) {
        hud().openMessageBox(MessageBoxKind::Notice, getText(Text::CursedItemStuck), noCell, nullptr);
        return false;
    }

    // From here `piece` owns the item. Later steps do not put it back, so refusals have to come
    // earlier.
    ItemPtr piece = finishRemoval(SummonedActor::removeFromBag(item));
    if (!piece) return false;

    std::vector<ItemPtr> replaced;
    for (const EquipmentSlot each : needed) {
        if (equipment[each]) replaced.push_back(unequipItemSub(*equipment[each]));
    }

    if (twoHanded) {
        equipment.putInBothHands(std::move(piece));
    } else {
        piece->onEquip();
        equipment.put(slot, std::move(piece));
    }
    // `piece` has been moved from by now, so the sprite gets the item from its slot.
    sprite().equipItem(equipment[slot], slot);
    // Stored last, when the new item has already left the bag.
    for (ItemPtr& old : replaced) storeOrDrop(std::move(old));
    // Needed again, because the calls made while taking off the old items came before the new one
    // was in place.
    afterEquipmentChanged();
    return true;
}

// A requested slot counts only for hand items and rings; two-handed weapons, missiles and armour
// have one fixed place.
EquipmentSlot Player::chooseSlot(const Item& item, EquipmentSlot asked) const {
    const auto unlessAsked = [asked](EquipmentSlot natural) { return asked == None ? natural : asked; };
    switch (item.row().equipSlot) {
        case EquipSlotType::OffHand: return unlessAsked(OffHand);
        case EquipSlotType::MainHand: return unlessAsked(MainHand);
        case EquipSlotType::EitherHand: return unlessAsked(chooseBetween(equipment, MainHand, OffHand));
        case EquipSlotType::Ring: return unlessAsked(chooseBetween(equipment, Ring1, Ring2));
        case EquipSlotType::BothHands: return MainHand;
        case EquipSlotType::Missile: return Missile;
        case EquipSlotType::Armor: return Armour;
        default: return None;
    }
}

UnequipResult Player::unequipItem(const Item& item) {
    // The caller may hold an equal item instead of the worn one, so an exact match is looked up as
    // well.
    const Item* worn = equipment.isWorn(item) ? &item : findWorn(item.exactMatch());
    if (!worn || !canTakeOff(*worn)) return UnequipResult::Refused;

    // Asked before storing, since the stored item may itself take the last room.
    const bool hasRoom = findBagFor(*worn) != nullptr;
    storeOrDrop(unequipItemSub(*worn));
    return hasRoom ? UnequipResult::Stored : UnequipResult::Dropped;
}

/// What falls on a shop's floor becomes its stock.
bool Player::canTakeOff(const Item& item) const {
    // The floor matters only when no bag has room.
    return findBagFor(item) || GameRuntime::getInstance().getTileType(cell) != TileType::ShopFloor;
}

ItemPtr Player::unequipItemSub(const Item& item) {
    const EquipmentSlot slot = equipment.slotOf(item);
    if (slot == None) return nullptr;

    // Has to precede `take`, as it compares the slots' contents. A two-handed weapon matches both
    // hands and disappears from both.
    sprite().unequipItem(equipment[OffHand] == &item, equipment[MainHand] == &item, slot == Armour);
    ItemPtr taken = equipment.take(slot);
    afterEquipmentChanged();
    return taken;
}

void Player::afterEquipmentChanged() {
    equipmentChanged = true;
    setModified();
    hud().updateWeaponSkill(getMainHand());
    hud().updateRangeAttack();
}

// For hands and rings this answers an item really worn, where `chooseSlot` would prefer the empty
// slot of the pair.
Item* Player::getTargetEquippedItem(const Item& item) const {
    switch (item.row().equipSlot) {
        case EquipSlotType::EitherHand:
        case EquipSlotType::BothHands: return firstWorn(equipment, MainHand, OffHand);
        case EquipSlotType::Ring: return firstWorn(equipment, Ring1, Ring2);
        default: return equipment[chooseSlot(item, None)];
    }
}

// Never replaces a missile weapon already worn. A bow is taken up only with arrows at hand, and
// nothing that is too heavy.
void Player::autoEquipSubWeapon(Item& item) {
    if (equipment[Missile]) {
        if (isBowEquipped()) hud().updateRangeAttack();
        return;
    }
    const bool usable = item.isDart() || (item.isBow() && getArrow());
    if (usable && item.getRequiredStrength() <= getStrength()) equipItem(item, Missile);
}

void Player::updateSpriteEquipment() {
    sprite().unequipItem(true, true, true);
    for (const EquipmentSlot slot : {Armour, MainHand, OffHand}) {
        // Shown from both slots, a two-handed weapon would appear once in each hand.
        if (slot == OffHand && equipment.holdsTwoHandedWeapon()) continue;
        if (equipment[slot]) sprite().equipItem(equipment[slot], slot);
    }
    sprite().removeHPLabel();
}

// Answers the total of lacking strength, not yes or no: with strength 12, items that require 14,
// 13 and 10 give 3. Accuracy and dodge both suffer from it.
int Player::isOverloaded() const {
    const int available = getStrength();
    int lacking = 0;
    for (WornItem worn : equipment.all()) {
        // Otherwise a two-handed weapon would weigh twice.
        if (worn.slot == OffHand && equipment.holdsTwoHandedWeapon()) continue;
        lacking += std::max(0, worn->getRequiredStrength() - available);
    }
    return lacking;
}

void Player::processDurability(Item& item) {
    item.processDurability();
    if (item.isBroken()) hud().log(Text::LogItemBroke, item.type);
}

Item* Player::getShield() const {
    Item* item = equipment[OffHand];
    return item && item->isShield() ? item : nullptr;
}

Item* Player::getOffHandWeapon() const {
    Item* item = equipment[OffHand];
    // Comparing with the main hand rules out a two-handed weapon, which is the same item in both
    // slots.
    return item && item != getMainHand() && !item->isShield() && item->getWeaponClassRate() > 0 ? item : nullptr;
}

bool Player::wearsHeavyArmour() const {
    return getArmour() && getArmour()->row().itemClass == ItemClassCode::HeavyArmor;
}

bool Player::isBowEquipped() const {
    return getBow() && getBow()->isBow();
}

Item* Player::getArrow() const {
    // The quiver's chosen type comes first, then the arrows from strongest to weakest.
    for (const ItemType type : {quiverType, ItemType::StarIronArrow, ItemType::IronArrow, ItemType::WoodenArrow}) {
        if (Item* arrow = haveItem(type)) return arrow;
    }
    return nullptr;
}

// A bow needs an arrow, while anything else in the missile slot can be thrown as it is.
bool Player::isRangeAttackable() const {
    return isBowEquipped() ? getArrow() != nullptr : equipment[Missile] != nullptr;
}

}  // namespace vorthane
