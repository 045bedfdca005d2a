#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>

#include "rules/hero/equipment_slot.h"
#include "rules/item/item_option.h"

namespace vorthane {

class Item;

/// An item and the slot in which it was met.
struct WornItem {
    EquipmentSlot slot = EquipmentSlot::None;
    Item* item = nullptr;

    Item* operator->() const { return item; }
    Item& operator*() const { return *item; }

    /// `base` + `perLevel` x the item's effective upgrade level: how most options grow.
    float grown(float base, float perLevel) const;
    int wholeGrown(float base, float perLevel) const { return static_cast<int>(grown(base, perLevel)); }
    /// The same taken as a chance in per cent, and rolled.
    bool rolls(float base, float perLevel) const;
    /// Rolls a rune's effect value as a chance.
    bool rollsRune(int which = 0) const;
    /// A rune's effect value without its fraction.
    int wholeRuneValue(int which) const;
};

/// A snapshot of some occupied slots, in slot order.
class WornItems {
public:
    void add(WornItem worn) { items_[size_++] = worn; }

    const WornItem* begin() const { return items_.data(); }
    const WornItem* end() const { return items_.data() + size_; }
    bool empty() const { return size_ == 0; }
    int size() const { return static_cast<int>(size_); }

    /// Adds up a member function of `Item`, or any other function of one.
    template <typename Value>
    auto sum(Value value) const {
        std::invoke_result_t<Value, const Item&> total = 0;
        for (const WornItem& worn : *this) total += std::invoke(value, *worn);
        return total;
    }

private:
    std::array<WornItem, equipmentSlotCount> items_;
    std::size_t size_ = 0;
};

/// Owns what the hero wears. It holds no rules about what may go where: those are the hero's.
///
/// A two-handed weapon is seen in both hands, so a walk over the slots meets it twice and its options count double.
class Equipment {
public:
    Equipment();
    Equipment(Equipment&& other) noexcept;
    Equipment& operator=(Equipment&& other) noexcept;
    ~Equipment();

    /// Null for an empty slot and for `None`.
    Item* operator[](EquipmentSlot slot) const;
    /// The first slot that holds this very object, or `None`.
    EquipmentSlot slotOf(const Item& item) const;
    bool isWorn(const Item& item) const { return slotOf(item) != EquipmentSlot::None; }
    bool holdsTwoHandedWeapon() const;

    WornItems all() const { return between(EquipmentSlot::OffHand, EquipmentSlot::Rune5); }
    /// Everything but the runes.
    WornItems gear() const { return between(EquipmentSlot::OffHand, EquipmentSlot::Ring2); }
    WornItems rings() const { return between(EquipmentSlot::Ring1, EquipmentSlot::Ring2); }
    WornItems runes() const { return between(EquipmentSlot::Rune1, EquipmentSlot::Rune5); }
    /// The items on which the option is working now.
    WornItems withOption(ItemBuff option) const;
    /// The sum of one effect value over the runes that carry the option.
    float runeValue(ItemBuff option, int which = 0) const;
    /// The sum of `base` + `perLevel` x upgrade level over the items that carry the option, as a fraction.
    float optionRate(ItemBuff option, float base, float perLevel) const;

    /// The slot must be empty.
    void put(EquipmentSlot slot, std::unique_ptr<Item> item);
    /// Both hands must be empty.
    void putInBothHands(std::unique_ptr<Item> weapon);
    /// Empties the slot, and the other hand too if they share a weapon. Null when it was empty.
    std::unique_ptr<Item> take(EquipmentSlot slot);

private:
    WornItems between(EquipmentSlot first, EquipmentSlot last) const;
    EquipmentSlot owningSlot(EquipmentSlot slot) const;

    std::array<std::unique_ptr<Item>, equipmentSlotCount> items_;
    bool bothHands_ = false;  ///< The main-hand item fills the off hand as well.
};

}  // namespace vorthane
