// The last step of a random drop: the rolls that make one item of a type differ from the next.

#include <algorithm>

#include "rules/creature/actor.h"
#include "rules/item/finder.h"
#include "rules/item/item.h"
#include "rules/item/item_draws.h"
#include "rules/tables/enchant_table.h"
#include "rules/tables/recipe_table.h"
#include "state/game_mode.h"
#include "state/persistant_object_manager.h"
#include "support/enums.h"

namespace vorthane {
namespace {

constexpr float plainQuality = 1.0F;
constexpr float treasureQuality = 1.5F;
// Compared with the zero-based `floorIndex`, so enchants begin on the sixth floor.
constexpr int firstEnchantedFloor = 5;
constexpr float enchantChance = 0.03F;
constexpr float plainlyOrdinaryChance = 0.6F;
constexpr float bowOrShieldChance = 0.3F;

template <typename T>
T either(T heads, T tails) {
    return rng::chance(0.5F) ? heads : tails;
}

/// Luck blesses; depth and hard mode curse.
BlessState rollBlessState(const Finder& finder) {
    // Each point of luck above 4 adds half a percent; at 4 the chance is zero.
    const float blessed = (finder.luck - 4) * 0.5F / 100;
    const float baseCurse = currentGameMode() == GameMode::Hard ? 0.2F : 0.125F;
    // The bounds are cumulative, so the curse band starts where the blessed one ends. With luck 10
    // at `floorIndex` 9, outside hard mode, rolls up to 0.03 bless, rolls up to 0.18 curse, and
    // the rest are normal.
    const float cursed = blessed + baseCurse + (finder.floorIndex + 1) * 0.25F / 100;

    const float roll = rng::uniform();
    if (roll <= blessed) return BlessState::Blessed;
    return roll <= cursed ? BlessState::Cursed : BlessState::Normal;
}

int rollGold(int floorIndex) {
    return 2 * floorIndex + 42 + Actor::getRandomIntFromMax(6 * floorIndex + 66);
}

// Gives 1 in 65% of rolls, 2 in 15% and 3 in 5%; the remaining 15% stay at 0. A good drop is never
// flawed.
int rollGoodEquipmentLevel() {
    const float roll = rng::uniform();
    if (roll <= 0.65F) return 1;
    if (roll <= 0.80F) return 2;
    return roll <= 0.85F ? 3 : 0;
}

/// Flawed gear grows commoner and worse with depth; `quality` widens the narrow band of good gear above it.
int rollEquipmentLevel(int floorIndex, float quality) {
    const float floor = floorIndex + 1.0F;
    // Each bound includes the one before. At `floorIndex` 11 they are 0.02, 0.085 and 0.395. With
    // a quality of 1, good gear then reaches up to 0.455, and any higher roll gives level 0.
    const float ruined = (floor / 12 + 1) / 100;
    const float poor = ruined + (floor * 0.125F + 5) / 100;
    const float flawed = poor + (floor * 0.5F + 25) / 100;

    const float roll = rng::uniform();
    // On early floors a very low roll falls through to a milder flaw. Below index 5 it gives -2 in
    // place of -3, and below index 2 it gives -1.
    if (floorIndex >= 5 && roll <= ruined) return -3;
    if (floorIndex >= 2 && roll <= poor) return -2;
    if (roll <= flawed) return -1;
    if (roll <= flawed + 0.05F * quality) return 1;
    if (roll <= flawed + 0.058F * quality) return 2;
    return roll <= flawed + 0.06F * quality ? 3 : 0;
}

void rollUpgrade(Item& item, int floorIndex, float quality, bool goodDrop) {
    const int level = goodDrop ? rollGoodEquipmentLevel() : rollEquipmentLevel(floorIndex, quality);
    if (level == 0) return;

    // Only an improvement can lower the strength needed, by one point in half of the cases.
    const int strengthReduction = level > 0 ? either(1, 0) : 0;
    item.upgrade(level, strengthReduction, nullptr, nullptr, false);
}

// A plain scroll gets level 0 in 94% of rolls, 1 in 5%, 2 in 0.8% and 3 in 0.2%. A good drop gets
// 1 in 90%, 2 in 9% and 3 in 1%.
int rollSpellLevel(bool goodDrop) {
    const float roll = rng::uniform();
    if (roll <= (goodDrop ? 0.9F : 0.94F)) return goodDrop ? 1 : 0;
    if (roll <= 0.99F) return goodDrop ? 2 : 1;
    return goodDrop || roll > 0.998F ? 3 : 2;
}

void rollEnchant(Item& item) {
    const EnchantSide side = item.isWeapon() ? EnchantSide::Weapon : EnchantSide::Armor;
    float roll = rng::uniform();
    for (const EnchantRow& row : enchantRows()) {
        if (row.side != side) continue;
        // The roll carries over from row to row. With weights 0.3 and 0.4, a roll of 0.5 leaves
        // 0.2 after the first row and picks the second. If the weights of a side add up to less
        // than 1, a high roll leaves the item without an enchant.
        if (row.dropWeight >= roll) return item.setEnchant(row.enchant);
        roll -= row.dropWeight;
    }
}

bool hasNothingToHide(const Item& item) {
    return (item.isWeapon() || item.isArmor() || item.isAccessory()) && item.upgradeLevel == 0 &&
           item.enchants[0] == Enchant::None && item.blessState == BlessState::Normal && item.haveNoItemOption();
}

// The order matters: level and enchant must be rolled before `hasNothingToHide` examines them, or
// an item could be identified as ordinary and then turn out otherwise.
void rollProperties(Item& item, int floorIndex, float quality, bool goodDrop) {
    if (item.isEquipable() && item.isUpgradable()) rollUpgrade(item, floorIndex, quality, goodDrop);
    if (item.isElderScroll() && item.isUpgradable()) item.upgradeLevel = rollSpellLevel(goodDrop);
    if (floorIndex >= firstEnchantedFloor && item.isEnchantable() && rng::chance(enchantChance)) rollEnchant(item);
    // Set directly: an item that the hero has yet to see is no discovery.
    if (hasNothingToHide(item) && rng::chance(plainlyOrdinaryChance)) item.identified = true;
}

// `goodPick` influences only which type is drawn. The rolls on the item itself stay those of a
// plain drop.
ItemPtr dropFrom(DropGroupId group, bool goodPick = false) {
    return Item::createDropItemWithItemType(Item::getRandomItemType(group, goodPick), plainQuality, false);
}

ItemType drawTypeFor(DropSourceKind kind, bool goodDrop) {
    using enum DropGroupId;
    const auto from = [goodDrop](DropGroupId group) { return Item::getRandomItemType(group, goodDrop); };
    switch (kind) {
        case DropSourceKind::Amulet: return from(Amulets);
        case DropSourceKind::Ring: return from(Rings);
        case DropSourceKind::RangedWeapon: return from(either(Bows, ThrownWeapons));
        // Half of the ammunition is thrown weapons, and iron and wooden arrows get a quarter each.
        case DropSourceKind::Ammunition: return from(either(ThrownWeapons, either(IronArrows, WoodenArrows)));
        case DropSourceKind::BasicPotion: return either(ItemType::HealingPotion, ItemType::EnergyPotion);
        case DropSourceKind::Food: return either(ItemType::Ration, ItemType::MeatPie);
        default: return from(Item::getRandomGroupId(kind));
    }
}

bool isTreasure(DropSourceKind kind) {
    return isOneOf(kind, DropSourceKind::LockedChest, DropSourceKind::FineEquipment, DropSourceKind::Hoard);
}

float artifactChanceOf(DropSourceKind treasure) {
    return treasure == DropSourceKind::FineEquipment ? 0.05F : 0.03F;
}

/// An artifact in place of the type, where there is one of its class; otherwise the type itself.
ItemPtr dropArtifactLike(ItemType type, bool goodDrop) {
    const ItemClassCode itemClass = itemRow(type).itemClass;
    // For accessories the drawn type is given up: the recipe comes from all crafted accessories,
    // not from those resembling the type.
    if (isOneOf(itemClass, ItemClassCode::Accessory, ItemClassCode::CraftedAccessory)) {
        const RecipeId recipe = Item::getRandomRecipeId(ItemClassCode::CraftedAccessory);
        return Item::createDropItemWithItemType(recipeRow(recipe).product, treasureQuality, goodDrop);
    }

    // The plain item is rolled first because `isArtifactable` is asked of the item, not of its
    // type. It then serves as the base of the artifact, or is itself the drop when no recipe is
    // found.
    ItemPtr drop = Item::createDropItemWithItemType(type, treasureQuality, goodDrop);
    const RecipeId recipe = drop->isArtifactable() ? Item::getRandomRecipeId(itemClass) : RecipeId::None;
    return recipe == RecipeId::None ? std::move(drop) : Item::makeWeaponAndArmor(recipe, *drop);
}

/// Treasure is never cursed or flawed.
ItemPtr dropTreasure(DropSourceKind kind, ItemType type, bool goodDrop) {
    ItemPtr item = rng::chance(artifactChanceOf(kind))
                       ? dropArtifactLike(type, goodDrop)
                       : Item::createDropItemWithItemType(type, treasureQuality, goodDrop);
    // A flaw is raised to 0, not rolled again, so treasure has more items of level 0 than its
    // quality alone would give. `setModified` comes last because a plain drop was already saved
    // before these changes.
    item->upgradeLevel = std::max(item->upgradeLevel, 0);
    item->removeCurse(false);
    item->setModified();
    return item;
}

}  // namespace

ItemPtr Item::createDropItem(DropSourceKind kind, bool goodDrop) {
    const ItemType type = drawTypeFor(kind, goodDrop);
    // This check must come first: `dropTreasure` uses the item at once, and
    // `createDropItemWithItemType` returns null for `None`.
    if (type == ItemType::None) return nullptr;
    return isTreasure(kind) ? dropTreasure(kind, type, goodDrop)
                            : createDropItemWithItemType(type, plainQuality, goodDrop);
}

ItemPtr Item::createDropItemWithItemType(ItemType type, float quality, bool goodDrop) {
    if (type == ItemType::None) return nullptr;

    const Finder finder = Finder::current();
    // The bless state is settled at creation, so `rollProperties` can already take a curse into
    // account when it decides whether the item is plainly ordinary.
    ItemPtr item = createItem(type, itemRow(type).blessable ? rollBlessState(finder) : BlessState::Normal);
    if (item->isGold()) {
        // Gold keeps its amount in `upgradeLevel` and skips all the other rolls.
        item->upgradeLevel = rollGold(finder.floorIndex);
    } else {
        rollProperties(*item, finder.floorIndex, quality, goodDrop);
    }
    // Saved only after the rolls, so that the stored item includes their results.
    PersistantObjectManager::getInstance().saveObject(*item);
    return item;
}

ItemPtr Item::createRandomElderScroll() {
    return dropFrom(getRandomGroupId(SubGroupedDrop::ElderScrolls));
}

ItemPtr Item::createRandomScroll() {
    return dropFrom(getRandomGroupId(SubGroupedDrop::Scrolls));
}

ItemPtr Item::createRandomMaterial() {
    return dropFrom(getRandomGroupId(SubGroupedDrop::Materials));
}

ItemPtr Item::createRandomAccessory() {
    return dropFrom(getRandomGroupId(SubGroupedDrop::Accessories));
}

ItemPtr Item::createRandomWeapon(bool goodDrop) {
    // Three in ten are bows. The choice of group is the same for a good drop; only the type within
    // it differs.
    return dropFrom(rng::chance(bowOrShieldChance) ? DropGroupId::Bows : DropGroupId::Weapons, goodDrop);
}

ItemPtr Item::createRandomArmor(bool goodDrop) {
    return dropFrom(rng::chance(bowOrShieldChance) ? DropGroupId::Shields : DropGroupId::BodyArmor, goodDrop);
}

// Every common potion is equally likely, as neither drop weights nor depth are used. The caller
// sets the bless state, and because this goes straight to `createItem`, the item is not saved here
// as other drops are.
ItemPtr Item::createRandomPotion(BlessState blessState) {
    const auto isCommonPotion = [](const ItemRow& row) { return row.dropGroup == DropGroupId::Potions; };
    return createItem(drawOne(itemTypesWhere(isCommonPotion)), blessState);
}

}  // namespace vorthane
