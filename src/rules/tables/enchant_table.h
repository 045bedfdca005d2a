#pragma once

#include <span>

#include "rules/item/enchant.h"
#include "runtime/operations/operation_id.h"
#include "state/text_id.h"

namespace vorthane {

enum class EnchantSide { Armor, Weapon };

struct EnchantRow {
    Enchant enchant;
    TextId name;
    TextId description;
    /// Run on the other party's cell when the enchant fires.
    OperationId operation;
    EnchantSide side;
    float baseChance;
    float chancePerTier;
    /// Its share of the enchanted drops of its side; a side's weights sum to 1.
    float dropWeight;
};

const EnchantRow& enchantRow(Enchant enchant);
std::span<const EnchantRow> enchantRows();

}  // namespace vorthane
