/*
 * Answers questions about an item, mostly by reading the table row of its type. The static
 * variants need only a type, while the members go through row() and may add the state of the
 * single item, such as level, durability or whether it is identified. getAvailableActionType
 * brings these together into the set of actions that the player is offered.
 */
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "state/game_data.h"
#include "support/enums.h"

namespace vorthane {
namespace {

constexpr int highestLevel = 10;
// Accessories stop at half the level of other items, which getUpgradeLevelMax applies.
constexpr int highestAccessoryLevel = 5;

}  // namespace

// Looked up anew on each call, so a change of type takes effect at once.
const ItemRow& Item::row() const {
    return itemRow(type);
}

bool Item::isRecipeByItemType(ItemType type) {
    return itemRow(type).isRecipe();
}

bool Item::isRuneByItemType(ItemType type) {
    return itemRow(type).isRune();
}

bool Item::isPotionByItemType(ItemType type) {
    return itemRow(type).appearance == AppearanceKind::Potion;
}

// Elder scrolls have an appearance kind of their own and don't count as scrolls here.
bool Item::isScrollByItemType(ItemType type) {
    return itemRow(type).appearance == AppearanceKind::Scroll;
}

bool Item::isElderScrollByItemType(ItemType type) {
    return itemRow(type).appearance == AppearanceKind::ElderScroll;
}

bool Item::isGold() const {
    return type == ItemType::Gold;
}

bool Item::isEnchantable() const {
    return row().enchantable;
}

bool Item::isArtifact() const {
    return row().artifact;
}

bool Item::isArtifactable() const {
    // Anything with an item class qualifies, accessories included, except thrown weapons.
    return !isOneOf(row().itemClass, ItemClassCode::None, ItemClassCode::Thrown);
}

bool Item::isEquipable() const {
    // A bag slot means the item is carried as an extra bag, so it does not count as worn.
    return !isOneOf(row().equipSlot, EquipSlotType::None, EquipSlotType::Bag);
}

int Item::getUpgradeLevelMax() const {
    return isAccessory() ? highestAccessoryLevel : highestLevel;
}

bool Item::isUpgradable() const {
    // The row says whether the type can grow at all, the level whether this item still has room.
    // An accessory at level 5 has none.
    return row().upgradable && upgradeLevel < getUpgradeLevelMax();
}

bool Item::isPlant() const {
    return row().plant;
}

bool Item::isMedicalStuff() const {
    return row().medical;
}

bool Item::isMaterial() const {
    return row().category == ItemCategory::Material;
}

// There is no seed flag: whatever has a plant operation is a seed.
bool Item::isSeed() const {
    return row().plantOperation != OperationId::None;
}

bool Item::isBag() const {
    return row().bag;
}

bool Item::isCombustible() const {
    return row().combustible;
}

bool Item::isWeapon() const {
    // Tests a range of codes, so a new weapon class must be numbered between Dagger and Thrown.
    // None is -1 and falls outside this range and the armour range alike.
    return isInRange(row().itemClass, ItemClassCode::Dagger, ItemClassCode::Thrown);
}

bool Item::isArmor() const {
    return isInRange(row().itemClass, ItemClassCode::Cloth, ItemClassCode::Shield);
}

bool Item::isShield() const {
    return row().itemClass == ItemClassCode::Shield;
}

bool Item::isAccessory() const {
    return isOneOf(row().itemClass, ItemClassCode::Accessory, ItemClassCode::CraftedAccessory);
}

bool Item::isBow() const {
    return row().itemClass == ItemClassCode::Bow;
}

// Arrows are listed by type because no row field marks them; a new kind of arrow must be added
// here.
bool Item::isArrow() const {
    return isOneOf(type, ItemType::WoodenArrow, ItemType::IronArrow, ItemType::StarIronArrow, ItemType::WebShot);
}

bool Item::isDart() const {
    return row().weaponAnimation == WeaponAnimationType::Dart;
}

// Thrown weapons always count, arrows only on request.
bool Item::isRangeAttackBullet(bool includeArrows) const {
    return row().itemClass == ItemClassCode::Thrown || (includeArrows && isArrow());
}

bool Item::isRotated() const {
    return isOneOf(row().dropAnimation, DropAnimationKind::Equipment, DropAnimationKind::Armor);
}

bool Item::isBroken() const {
    // Types whose maximum durability is not above zero don't wear out, so a durability of 0 does
    // not make them broken.
    return durability < 1 && row().maxDurability > 0;
}

ItemClassCode Item::getWeaponClass() const {
    // Callers get None instead of a class of another kind, so a shield has no weapon class.
    return isWeapon() ? row().itemClass : ItemClassCode::None;
}

ItemClassCode Item::getArmorClass() const {
    return isArmor() ? row().itemClass : ItemClassCode::None;
}

ItemClassCode Item::getAccessoryClass() const {
    return isAccessory() ? row().itemClass : ItemClassCode::None;
}

SkillId Item::getSkill() const {
    return row().weaponSkill;
}

int Item::getBagSpaceShareMax() const {
    return row().stackLimit;
}

AnimationSlotType Item::getAnimationSlotType() const {
    return row().animationSlot;
}

WeaponAnimationType Item::getWeaponAnimationType() const {
    return row().weaponAnimation;
}

TextId Item::getSoundFX() const {
    return row().sound;
}

int Item::getExpressionRate() const {
    const GameData* run = GameData::getInstance();
    // Outside a run there is no GameData to ask, so the rate is 0.
    return run ? run->getExpressionRateByItemType(type) : 0;
}

ItemActionFlags Item::getAvailableActionType() const {
    const ItemRow& traits = row();
    ItemActionFlags flags = ItemActionFlags::None;
    // Flags are only ever added, so the checks below may name the same action twice and their
    // order does not matter.
    const auto addIf = [&flags](bool condition, ItemActionFlags action) {
        if (condition) flags = flags | action;
    };

    // Dropping and throwing need no operation; only an extra bag is held back.
    addIf(traits.equipSlot != EquipSlotType::Bag, ItemActionFlags::Drop | ItemActionFlags::Throw);
    addIf(isEquipable(), ItemActionFlags::Equip);
    addIf(traits.operateOperation != OperationId::None, ItemActionFlags::Operate);
    addIf(traits.eatOperation != OperationId::None, ItemActionFlags::Eat);
    addIf(traits.throwOperation != OperationId::None, ItemActionFlags::Throw);
    addIf(traits.plantOperation != OperationId::None, ItemActionFlags::Plant);
    addIf(traits.useOperation != OperationId::None, ItemActionFlags::Use);
    // Learning needs an identified item, unlike using it, which is offered for unknown ones too.
    addIf(traits.learnable && isIdentified(), ItemActionFlags::Learn);
    addIf(traits.bag, ItemActionFlags::Bag);
    return flags;
}

}  // namespace vorthane
