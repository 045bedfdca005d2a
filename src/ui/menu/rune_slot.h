#pragma once

#include "rules/hero/hero_class.h"
#include "rules/item/item_traits.h"
#include "rules/item/rune_type.h"

namespace vorthane {

struct ItemRow;

/// One of the five places in which the account keeps a rune for a class, and the rules for what may go there.
struct RuneSlot {
    /// Holds the class's starting rune for good.
    static constexpr int fixed = 0;
    /// Takes only the class's own kind of rune.
    static constexpr int ownKind = 1;
    static constexpr int firstAdvanced = 2;

    /// From this best floor on, one advanced slot may hold a rune of another class.
    static constexpr int oneClassRuneFloor = 20;
    /// From this one on, two may hold class runes, of different classes.
    static constexpr int twoClassRunesFloor = 25;

    HeroClassId heroClass = HeroClassId::None;
    int index = -1;

    bool isAdvanced() const { return index >= firstAdvanced; }
    /// `RuneType::None` when it is empty.
    RuneType rune() const;
    /// Whether any slot of the class holds the rune.
    bool isEquippedRune(RuneType rune) const;

    bool allowsKind(AnimationSlotType kind) const;
    /// Whether the rune is owned and may go here, if the class does not wear it already.
    bool accepts(const ItemRow& rune) const;
    /// Saves the account.
    void equip(RuneType rune) const;

private:
    bool exists() const;
    bool isEquippableAdvSlot(AnimationSlotType kind, int classRunesAllowed) const;
};

}  // namespace vorthane
