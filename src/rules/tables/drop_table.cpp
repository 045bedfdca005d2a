/*
 * Maps each kind of drop source to a list of item groups with their weights. The mixed sources
 * have a written list each, and a source that gives one group uses the `only` template.
 * `dropOddsOf` chooses the list and returns a view of it, without drawing anything itself. The
 * lists are constants with static lifetime, so the views stay valid. Some entries name a group
 * that a second draw divides further, so an entry here need not settle the final item type.
 */
#include "rules/tables/drop_table.h"

namespace vorthane {
namespace {

using enum DropGroupId;

// The groups that a second draw splits.
constexpr DropGroupId missiles = ThrownWeapons;
// The alias stands for the whole split group, though its value is the single enumerator `Amulets`.
// Use the alias in the lists, so that they show which entries are split again.
constexpr DropGroupId accessories = Amulets;
constexpr DropGroupId materials = Metals;
constexpr DropGroupId scrolls = BodyScrolls;
constexpr DropGroupId elderScrolls = BodyElderScrolls;

// Each group used with this template gets its own constant one-entry array, which is what lets a
// view of it outlive the call. The one entry carries the full `dropOddsTotal`.
template <DropGroupId group>
constexpr std::array<DropOdds, 1> only{{{group, dropOddsTotal}}};

// The weights add up to 1000, of which gold has 625. To raise one entry and keep that sum, take
// the same amount from others.
constexpr DropOdds floorOdds[] = {{Weapons, 6},
                                  {missiles, 80},
                                  {BodyArmor, 4},
                                  {accessories, 1},
                                  {materials, 50},
                                  {Herbs, 20},
                                  {MedicalIngredients, 20},
                                  {Bottles, 30},
                                  {Seeds, 10},
                                  {Potions, 10},
                                  {scrolls, 50},
                                  {elderScrolls, 3},
                                  {RepairKits, 30},
                                  {Rations, 30},
                                  {Pies, 5},
                                  {Gold, 625},
                                  {Bows, 2},
                                  {AlwaysBomb, 5},
                                  {AlwaysTorch, 15},
                                  {Shields, 2},
                                  {TemperingOil, 2}};

// These add up to 970, not 1000, so the lists cannot be assumed to share one sum.
constexpr DropOdds chestOdds[] = {{Weapons, 30},
                                  {missiles, 50},
                                  {BodyArmor, 25},
                                  {accessories, 5},
                                  {materials, 50},
                                  {Herbs, 10},
                                  {MedicalIngredients, 10},
                                  {Bottles, 50},
                                  {Potions, 200},
                                  {scrolls, 150},
                                  {elderScrolls, 10},
                                  {Pies, 10},
                                  {Gold, 320},
                                  {Bows, 10},
                                  {Shields, 10},
                                  {TemperingOil, 30}};

// Adds up to 1000 over seven groups, with no potions, materials or gold among them.
constexpr DropOdds lockedChestOdds[] = {{Weapons, 230},      {BodyArmor, 200}, {accessories, 110},
                                        {elderScrolls, 120}, {Bows, 130},      {AlwaysUpgradeScroll, 100},
                                        {Shields, 110}};

// Adds up to 701. Materials and scrolls lead with 150 each.
constexpr DropOdds containerOdds[] = {{Weapons, 3},     {missiles, 20},    {BodyArmor, 2},           {accessories, 1},
                                      {materials, 150}, {Herbs, 30},       {MedicalIngredients, 70}, {Bottles, 1},
                                      {Seeds, 20},      {Potions, 100},    {scrolls, 150},           {RepairKits, 30},
                                      {Gold, 100},      {Bows, 1},         {AlwaysBomb, 2},          {AlwaysTorch, 10},
                                      {Shields, 1},     {TemperingOil, 10}};

// Adds up to 304, of which dew has 200.
constexpr DropOdds grassOdds[] = {
    {Weapons, 1}, {missiles, 1}, {BodyArmor, 1}, {materials, 2}, {Herbs, 20},       {MedicalIngredients, 5},
    {Bottles, 5}, {Seeds, 10},   {Potions, 1},   {scrolls, 5},   {elderScrolls, 1}, {RepairKits, 1},
    {Dew, 200},   {Gold, 50},    {Bows, 1}};

// The groups of the locked chest without elder scrolls. Their 120 is spread over the others:
// weapons gain 50, body armour 40, upgrade scrolls 20 and bows 10, which keeps the sum at 1000.
constexpr DropOdds fineEquipmentOdds[] = {{Weapons, 280}, {BodyArmor, 240},           {accessories, 110},
                                          {Bows, 140},    {AlwaysUpgradeScroll, 120}, {Shields, 110}};

// Names the same group as `DropSourceKind::Potion`, but with a weight of 1 in place of
// `dropOddsTotal`. The two sources are therefore not interchangeable.
constexpr DropOdds basicPotionOdds[] = {{Potions, 1}};

constexpr DropOdds rangedWeaponOdds[] = {{missiles, 1}, {Bows, 1000}};

// Adds up to 370, and is the one list that holds `AlwaysSpringSalt`.
constexpr DropOdds rewardChestOdds[] = {
    {Weapons, 40}, {BodyArmor, 30}, {accessories, 20},         {Potions, 100}, {elderScrolls, 20},
    {Pies, 50},    {Bows, 20},      {AlwaysUpgradeScroll, 20}, {Shields, 20},  {AlwaysSpringSalt, 50}};

// Adds up to 990. Materials have the largest share with 200, ahead of gold with 180.
constexpr DropOdds remainsOdds[] = {{Weapons, 20},
                                    {missiles, 100},
                                    {BodyArmor, 20},
                                    {accessories, 10},
                                    {materials, 200},
                                    {Herbs, 50},
                                    {MedicalIngredients, 100},
                                    {Bottles, 20},
                                    {Seeds, 60},
                                    {Potions, 10},
                                    {scrolls, 150},
                                    {Gold, 180},
                                    {Bows, 10},
                                    {AlwaysBomb, 30},
                                    {AlwaysTorch, 10},
                                    {Shields, 10},
                                    {TemperingOil, 10}};

// The groups of the locked chest with rations added, weighted afresh to add up to 1000.
constexpr DropOdds hoardOdds[] = {{Weapons, 200}, {BodyArmor, 160}, {accessories, 90},          {elderScrolls, 200},
                                  {Rations, 50},  {Bows, 110},      {AlwaysUpgradeScroll, 110}, {Shields, 80}};

// Four of the groups from `grassOdds`. Dew keeps its weight of 200, but the sum falls from 304 to
// 208, so little else is left beside it.
constexpr DropOdds dewyGrassOdds[] = {{Herbs, 2}, {MedicalIngredients, 1}, {Seeds, 5}, {Dew, 200}};

}  // namespace

// The view does not own its entries and may be empty, so a caller must allow for a list with
// nothing to draw from.
std::span<const DropOdds> dropOddsOf(DropSourceKind kind) {
    switch (kind) {
        case DropSourceKind::Floor: return floorOdds;
        case DropSourceKind::Chest: return chestOdds;
        case DropSourceKind::LockedChest: return lockedChestOdds;
        case DropSourceKind::Container: return containerOdds;
        case DropSourceKind::Grass: return grassOdds;
        case DropSourceKind::FineEquipment: return fineEquipmentOdds;
        case DropSourceKind::Material: return only<materials>;
        case DropSourceKind::Potion: return only<Potions>;
        case DropSourceKind::Weapon: return only<Weapons>;
        // Shares its list with `Ring` below. The list alone does not tell the two sources apart.
        case DropSourceKind::Amulet: return only<accessories>;
        case DropSourceKind::Missile: return only<missiles>;
        case DropSourceKind::BasicPotion: return basicPotionOdds;
        case DropSourceKind::Scroll: return only<scrolls>;
        case DropSourceKind::ElderScroll: return only<elderScrolls>;
        case DropSourceKind::Armor: return only<BodyArmor>;
        // An explicit entry for the group `Nothing`, which is not the same as the empty view
        // returned for `None`.
        case DropSourceKind::Nothing: return only<Nothing>;
        case DropSourceKind::Ring: return only<accessories>;
        // Gives pies alone. Rations are a separate group, found in the floor and hoard lists.
        case DropSourceKind::Food: return only<Pies>;
        case DropSourceKind::RangedWeapon: return rangedWeaponOdds;
        case DropSourceKind::Ammunition: return only<missiles>;
        case DropSourceKind::Gold: return only<Gold>;
        case DropSourceKind::RewardChest: return rewardChestOdds;
        case DropSourceKind::Remains: return remainsOdds;
        case DropSourceKind::Hoard: return hoardOdds;
        case DropSourceKind::UpgradeScroll: return only<AlwaysUpgradeScroll>;
        case DropSourceKind::DewyGrass: return dewyGrassOdds;
        // Named in place of a `default` label, so that a compiler which checks switches over enums
        // can warn about an enumerator added without a case.
        case DropSourceKind::None: break;
    }
    // Reached for `None` and for a value that matches no enumerator. Both give a view of size
    // zero.
    return {};
}

}  // namespace vorthane
