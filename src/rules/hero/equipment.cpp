/*
 * Keeps the hero's worn items by slot and adds up what their options and runes give. A two-handed
 * weapon is stored once, in the main hand, and a flag makes the off hand lead to it. Lookups and
 * walks go through `operator[]`, so they all see that sharing.
 */
#include "rules/hero/equipment.h"

#include <cassert>
#include <utility>

#include "rules/hero/fractions.h"
#include "rules/item/item.h"
#include "support/enums.h"
#include "support/random.h"

namespace vorthane {

float WornItem::grown(float base, float perLevel) const {
    // With a base of 5 and 2 per level, an item of level 3 gives 11.
    return base + perLevel * static_cast<float>(item->getUpgradeLevel());
}

bool WornItem::rolls(float base, float perLevel) const {
    return rng::chance(percent(grown(base, perLevel)));
}

bool WornItem::rollsRune(int which) const {
    return rng::chance(item->getRuneEffectValue(which));
}

int WornItem::wholeRuneValue(int which) const {
    return static_cast<int>(item->getRuneEffectValue(which));
}

Equipment::Equipment() = default;
Equipment::~Equipment() = default;

Equipment::Equipment(Equipment&& other) noexcept
    : items_(std::move(other.items_)), bothHands_(std::exchange(other.bothHands_, false)) {}

Equipment& Equipment::operator=(Equipment&& other) noexcept {
    items_ = std::move(other.items_);
    bothHands_ = std::exchange(other.bothHands_, false);
    return *this;
}

Item* Equipment::operator[](EquipmentSlot slot) const {
    // `None` is turned away first, as it must not be used as an index.
    return slot == EquipmentSlot::None ? nullptr : items_[toIndex(owningSlot(slot))].get();
}

EquipmentSlot Equipment::slotOf(const Item& item) const {
    for (WornItem worn : all()) {
        // A two-handed weapon is met in the off hand first, so that is the slot answered; `take`
        // accepts either hand.
        if (worn.item == &item) return worn.slot;
    }
    return EquipmentSlot::None;
}

bool Equipment::holdsTwoHandedWeapon() const {
    return bothHands_;
}

WornItems Equipment::withOption(ItemBuff option) const {
    WornItems found;
    for (WornItem worn : all()) {
        if (worn->testItemBuff(option, true)) found.add(worn);
    }
    return found;
}

float Equipment::runeValue(ItemBuff option, int which) const {
    return withOption(option).sum([which](const Item& rune) { return rune.getRuneEffectValue(which); });
}

float Equipment::optionRate(ItemBuff option, float base, float perLevel) const {
    float rate = 0;
    // Items of level 0 and 3, with a base of 5 and 2 per level, give 5 and 11 per cent, a rate of
    // 0.16. A two-handed weapon of level 3 alone gives 0.22.
    for (WornItem worn : withOption(option)) rate += percent(worn.grown(base, perLevel));
    return rate;
}

void Equipment::put(EquipmentSlot slot, std::unique_ptr<Item> item) {
    // Checked through `operator[]`, so an off hand filled by a shared weapon counts as taken.
    // Putting onto a full slot would destroy the item there.
    assert(!(*this)[slot]);
    items_[toIndex(slot)] = std::move(item);
}

void Equipment::putInBothHands(std::unique_ptr<Item> weapon) {
    assert(!(*this)[EquipmentSlot::OffHand]);
    put(EquipmentSlot::MainHand, std::move(weapon));
    // Set last, once both hands have been checked and the weapon is stored.
    bothHands_ = true;
}

std::unique_ptr<Item> Equipment::take(EquipmentSlot slot) {
    // Found before the flag is cleared, or taking from the off hand would miss the shared weapon.
    const EquipmentSlot owner = owningSlot(slot);
    if (owner == EquipmentSlot::MainHand) bothHands_ = false;
    return std::move(items_[toIndex(owner)]);
}

WornItems Equipment::between(EquipmentSlot first, EquipmentSlot last) const {
    WornItems found;
    for (int index = toInt(first); index <= toInt(last); ++index) {
        const auto slot = static_cast<EquipmentSlot>(index);
        // Empty slots are skipped, so the entries in a snapshot never hold null. They do not own
        // their items and must not outlast them.
        if (Item* item = (*this)[slot]) found.add({slot, item});
    }
    return found;
}

EquipmentSlot Equipment::owningSlot(EquipmentSlot slot) const {
    return bothHands_ && slot == EquipmentSlot::OffHand ? EquipmentSlot::MainHand : slot;
}

}  // namespace vorthane
