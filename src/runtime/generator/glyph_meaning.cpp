/*
 * Translates the characters of a drafted floor into what the game builds from them: terrain, a
 * structure, or an item. The three public functions are independent switches over the same glyphs,
 * and a character that one of them does not know gets None or a null item. One glyph can have a
 * meaning in several of them, as a door has both a floor and a structure, so a caller that wants
 * all of a cell has to ask each. The terrain and structure lookups are fixed, while the item one
 * may roll dice and creates a new item on each call.
 */
#include "runtime/generator/glyph_meaning.h"

#include "rules/item/item.h"
#include "runtime/generator/glyph.h"
#include "support/random.h"

namespace vorthane {
namespace {

// The other overload that draws from a group ends here as well, so a draw that yields no type
// becomes a null item instead of a request to create one.
ItemPtr dropOf(ItemType type) {
    return type == ItemType::None ? nullptr : Item::createDropItemWithItemType(type, 1.0F, false);
}

// Works in two steps: the group is first narrowed down to one type, and that type is then made
// into a drop.
ItemPtr dropOf(DropGroupId group) {
    return dropOf(Item::getRandomItemType(group, false));
}

// Here the source itself is handed over and no type is chosen beforehand, so the None check above
// does not apply.
ItemPtr dropOf(DropSourceKind source) {
    return Item::createDropItem(source, false);
}

// The shares are 15% accessories, 40% armor and 45% weapons; a roll of 0.3, for example, gives
// armor. `fine` has no effect on accessories.
ItemPtr randomEquipment(bool fine) {
    const float roll = rng::uniform();
    if (roll <= 0.15F) return Item::createRandomAccessory();
    return roll <= 0.55F ? Item::createRandomArmor(fine) : Item::createRandomWeapon(fine);
}

}  // namespace

// Glyphs for things that stand on a floor, such as chests, monsters, traps and loose items, say
// nothing about the ground beneath them and give None. The exceptions are those that imply their
// ground, such as the pike, the wall lamp and the shop.
TileType terrainOfGlyph(char character) {
    switch (character) {
        case glyph::nothing: return TileType::Void;
        case glyph::floor: return TileType::RoomFloor;
        case glyph::floor2: return TileType::RoomFloor2;
        case glyph::floor3: return TileType::RoomFloor3;
        case glyph::floor4: return TileType::RoomFloor4;
        case glyph::corridor: return TileType::Corridor;
        case glyph::corridor2: return TileType::Corridor2;
        case glyph::corridor3: return TileType::Corridor3;
        case glyph::arenaFloor: return TileType::BossFloor1;
        case glyph::arenaFloor2: return TileType::BossFloor2;
        case glyph::arenaFloor3: return TileType::BossFloor3;
        case glyph::arenaFloor4: return TileType::BossFloor4;
        case glyph::garden: return TileType::GardenFloor;
        case glyph::stairsDown: return TileType::StairsDown;
        case glyph::stairsUp: return TileType::StairsUp;
        case glyph::deepWater: return TileType::DeepWater;
        case glyph::chasm: return TileType::Chasm;
        // A pike brings its own water, as its glyph takes the place of the water glyph in the
        // cell.
        case glyph::shallowWater:
        case glyph::pike: return TileType::ShallowWater;
        case glyph::wall:
        case glyph::wallLamp: return TileType::Wall;
        case glyph::shopFloor:
        case glyph::shopItem:
        case glyph::shop: return TileType::ShopFloor;
        // All doorways share one floor, whatever closes them. What tells them apart is the
        // structure, so a new kind of doorway needs a case in both switches.
        case glyph::door:
        case glyph::templateDoor:
        case glyph::keyDoor:
        case glyph::ironDoor:
        case glyph::secretDoor:
        case glyph::sealedDoor:
        case glyph::hiddenGate:
        case glyph::barricade:
        case glyph::rubble:
        case glyph::oreRubble: return TileType::DoorFloor;
        default: return TileType::None;
    }
}

// Several glyphs go by another name here: a sarcophagus becomes a MonsterChest and a well a
// Transmuter. None is a normal answer, given for bare terrain, creatures and items, and also for
// traps and plants.
StructureKind structureOfGlyph(char character) {
    using enum StructureKind;
    switch (character) {
        case glyph::door:
        case glyph::templateDoor: return Door;
        case glyph::keyDoor: return KeyDoor;
        case glyph::ironDoor: return IronDoor;
        case glyph::secretDoor: return SecretDoor;
        case glyph::sealedDoor: return SealedDoor;
        case glyph::hiddenGate: return HiddenGate;
        case glyph::barricade: return Barricade;
        case glyph::rubble: return Rubble;
        case glyph::oreRubble: return OreRubble;
        case glyph::wallLamp: return WallLamp;
        case glyph::chest: return Chest;
        case glyph::falseChest: return FalseChest;
        case glyph::lockedChest: return LockedChest;
        case glyph::glassChest: return GlassChest;
        case glyph::giftChest: return GiftChest;
        case glyph::urn: return Urn;
        case glyph::sarcophagus: return MonsterChest;
        case glyph::memorial: return Memorial;
        case glyph::nest: return Nest;
        case glyph::nestWithLoot: return NestWithLoot;
        case glyph::greatNest: return GreatNest;
        case glyph::spring: return Spring;
        case glyph::murkySpring: return MurkySpring;
        case glyph::well: return Transmuter;
        case glyph::camp: return Camp;
        case glyph::brightShrine: return BrightShrine;
        case glyph::darkShrine: return DarkShrine;
        case glyph::alchemyTable: return AlchemyTable;
        case glyph::masterAlchemyTable: return MasterAlchemyTable;
        case glyph::upgradeStation: return UpgradeStation;
        case glyph::spellUpgradeStation: return SpellUpgradeStation;
        case glyph::appraisalAltar: return AppraisalAltar;
        case glyph::figure: return AnimatedFigure;
        case glyph::messageStone: return MessageStone;
        case glyph::shop: return Shop;
        case glyph::lever: return Lever;
        case glyph::grass: return Grass;
        default: return None;
    }
}

// Returns null for any glyph that is not an item listed here, the shop's item glyph included, so
// callers must check the result. Because of the rolls, two calls with the same character can give
// different items.
ItemPtr makeItemOfGlyph(char character) {
    switch (character) {
        // Keys, the pickaxe and the ember are created directly by type, without going through the
        // drop functions used for the rest.
        case glyph::doorKey: return Item::createItem(ItemType::DoorKey);
        case glyph::chestKey: return Item::createItem(ItemType::ChestKey);
        case glyph::pickaxe: return Item::createItem(ItemType::Pickaxe);
        case glyph::forgeEmber: return Item::createItem(ItemType::ForgeEmber);
        // This glyph is the character zero, so a zero byte means a scroll and not an empty cell.
        // Code that handles these characters must not treat zero as an end or as false.
        case glyph::masteryScroll: return dropOf(ItemType::MasteryScroll);
        case glyph::upgradeScroll: return dropOf(ItemType::UpgradeScroll);
        case glyph::eitherUpgradeScroll:
            // An even choice, made when the item is created and not when the floor is drafted.
            return dropOf(rng::chance(0.5F) ? ItemType::UpgradeScroll : ItemType::MasteryScroll);
        case glyph::gold: return dropOf(ItemType::Gold);
        case glyph::ration: return dropOf(ItemType::Ration);
        case glyph::pie: return dropOf(ItemType::MeatPie);
        case glyph::healingPotion: return dropOf(ItemType::HealingPotion);
        case glyph::energyPotion: return dropOf(ItemType::EnergyPotion);
        case glyph::darknessPotion: return dropOf(ItemType::DarknessPotion);
        case glyph::firePotion: return dropOf(ItemType::FirePotion);
        case glyph::levitationPotion: return dropOf(ItemType::LevitationPotion);
        case glyph::strengthPotion: return dropOf(ItemType::StrengthPotion);
        case glyph::emptyBottle: return dropOf(ItemType::EmptyBottle);
        case glyph::temperingOil: return dropOf(ItemType::TemperingOil);
        case glyph::equipment: return randomEquipment(false);
        case glyph::fineEquipment: return randomEquipment(true);
        // One in five is an elder scroll. A floor that has a 90% chance of such a glyph thus gets
        // an elder scroll from it in 0.9 * 0.2 = 18% of cases.
        case glyph::scroll: return rng::chance(0.8F) ? Item::createRandomScroll() : Item::createRandomElderScroll();
        case glyph::elderScroll: return Item::createRandomElderScroll();
        case glyph::material: return Item::createRandomMaterial();
        case glyph::craftScroll: return dropOf(DropGroupId::CraftScrolls);
        case glyph::herb: return dropOf(DropGroupId::Herbs);
        case glyph::ingredient: return dropOf(DropGroupId::MedicalIngredients);
        case glyph::ammunition: return dropOf(DropSourceKind::Ammunition);
        // Ammunition, ordinary floor items and potions name only a source, so the kind of item
        // stays open until this call.
        case glyph::anyItem: return dropOf(DropSourceKind::Floor);
        case glyph::potion: return dropOf(DropSourceKind::Potion);
        default: return nullptr;
    }
}

}  // namespace vorthane
