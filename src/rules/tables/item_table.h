#pragma once

#include <array>
#include <span>

#include "rules/hero/skill_id.h"
#include "rules/item/item_option.h"
#include "rules/item/item_traits.h"
#include "rules/item/item_type.h"
#include "rules/item/recipe_id.h"
#include "rules/item/rune_type.h"
#include "runtime/operations/operation_id.h"
#include "state/text_id.h"

namespace vorthane {

/// One weight for each depth of five floors.
using DropWeights = std::array<int, 6>;

/// Everything that all items of one type have in common.
struct ItemRow {
    static constexpr int noTier = -1;
    static constexpr int noDurability = -1;
    static constexpr int computedPrice = -1;
    static constexpr int noExpressionRate = -1;

    ItemType type = ItemType::None;

    // Words and looks.
    TextId name = TextId::None;  ///< The true name. A recipe item carries its product's.
    TextId description = TextId::None;
    TextId image = TextId::None;  ///< The picture's name, without extension. For a scroll, its spell's icon.
    bool nameForm = false;        ///< Picks the second wording of a log line that names the item.
    AppearanceKind appearance = AppearanceKind::None;
    int appearanceIndex = -1;  ///< Its place in the run's shuffle of those appearances.
    AnimationSlotType animationSlot = AnimationSlotType::None;
    WeaponAnimationType weaponAnimation = WeaponAnimationType::None;
    DropAnimationKind dropAnimation = DropAnimationKind::Consumable;

    // Equipment.
    ItemClassCode itemClass = ItemClassCode::None;
    EquipSlotType equipSlot = EquipSlotType::None;
    int tier = noTier;     ///< 1..5; for a rune, its grade.
    float levelBonus = 0;  ///< Added to the tier in the tier level.
    float accuracy = 0;
    float attackSpeed = 0;  ///< The time that a blow takes, as a factor; 0 for what is no weapon.
    int maxDurability = noDurability;
    int requiredStrength = 0;
    SkillId weaponSkill = SkillId::None;
    ItemBuff defaultOption = ItemBuff::None;
    bool upgradable = false;
    bool enchantable = false;
    bool artifact = false;
    bool blessable = false;  ///< May be blessed or cursed.

    // What it does.
    OperationId operateOperation = OperationId::None;
    OperationId eatOperation = OperationId::None;
    OperationId throwOperation = OperationId::None;
    OperationId plantOperation = OperationId::None;
    OperationId useOperation = OperationId::None;  ///< The spell; types that share it are identified together.
    OperationId hitOperation = OperationId::None;  ///< Run where a shot strikes.
    int energyCost = 0;
    bool learnable = false;

    // Carrying and trading.
    ItemCategory category = ItemCategory::General;
    int stackLimit = 0;         ///< 0 for a type that does not stack.
    int price = computedPrice;  ///< When identified.
    int unidentifiedPrice = 0;
    bool bag = false;
    bool combustible = false;
    bool identifiedAtCreation = false;
    bool discoverable = false;

    // Where it comes from.
    DropGroupId dropGroup = DropGroupId::None;
    DropWeights dropWeights = {};

    // Brewing and cooking.
    bool plant = false;
    bool medical = false;
    int minExpressionRate = noExpressionRate;
    int maxExpressionRate = noExpressionRate;
    ItemType ingredient = ItemType::None;  ///< What it is brewed or cooked from.

    // Account collectibles.
    RuneType runeType = RuneType::None;
    RecipeId recipe = RecipeId::None;  ///< The recipe that a recipe item stands for.
    int unlockFloor = 0;               ///< The best floor from which memory boxes may hold the rune.
    bool secret = false;               ///< No best floor unlocks it; hard mode yields it on `unlockFloor`.

    TextId sound = TextId::None;  ///< When it lands.
    TextId castStartSound = TextId::None;
    TextId castSound = TextId::None;

    constexpr bool isRune() const { return runeType != RuneType::None; }
    constexpr bool isRecipe() const { return recipe != RecipeId::None; }

    /// Whether a draw from its group can yield it at some depth.
    constexpr bool canDrop() const { return dropGroup != DropGroupId::None && dropWeights != DropWeights{}; }
};

/// The row of a type, which must be valid.
const ItemRow& itemRow(ItemType type);

/// Every row, in the order of the types.
std::span<const ItemRow, itemTypeCount> itemRows();

}  // namespace vorthane
