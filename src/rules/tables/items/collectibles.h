/*
 * Makes the rows for things that belong to the account: runes, recipe items and a few plain
 * collectibles. Every row starts in collectible, which strips a plain good of its price, its stack
 * and its place among the discoveries; rune and RecipeItems then add their own fields.
 * addCollectibles drives it all and writes into the caller's Table. Runes stand on their own, but
 * most recipe items copy words and pictures out of rows already in that Table, so the makers of
 * those products must run first. A recipe's id comes from its turn, so the order of calls in
 * addRecipeItems is data too.
 */
#pragma once

#include "rules/tables/items/catalogue.h"
#include "text/runes.h"

namespace vorthane::catalogue {

/// Something that belongs to the account and never lies in a bag.
constexpr ItemRow collectible(ItemType type) {
    // good brings a stack limit of 100 and the mark of being identified at creation, and the price
    // of 0 sets both the known and the unidentified price. The lines below must come after it,
    // since they overwrite part of what it sets.
    ItemRow row = neverFound(good(type, 0));
    row.category = ItemCategory::None;
    // Replaces the 100 from good, because a thing that is kept outside the bag has no stack there.
    row.stackLimit = 0;
    return row;
}

// What sets one rune apart beyond its type and texts. A caller names only what departs from the
// defaults, so a rune without an unlockFloor keeps 0 and one without secret is not secret.
struct Rune {
    // Ends up in the row's animationSlot, so for a rune that slot tells whose it is.
    AnimationSlotType owner = AnimationSlotType::CommonRune;
    // Stored as the row's tier. The runes below use 1 to 5.
    int grade = 1;
    // The runes below that name a floor lie between 3 and 30.
    int unlockFloor = 0;
    bool secret = false;
};

// Turns a rune into its item row. The item types of runes lie in two runs, one from
// HealingMealRune and one from SkillHasteRune, while RuneType and the rune options in ItemBuff
// number the runes straight through. The picture stays the one that item derives from the item
// type.
constexpr ItemRow rune(RuneType type, TextId name, TextId description, const Rune& rune) {
    // Negative for a rune of the first run, otherwise its place in the second. SkillHaste gives 0
    // and lands on SkillHasteRune, and the rune numbered one higher lands on the item type after
    // that. The rune just below SkillHaste gives -1 and is placed by its own number, counted from
    // HealingMealRune.
    const int sinceLater = toInt(type) - toInt(RuneType::SkillHaste);
    // The item types of each run must stand in the order of RuneType. A rune put into the middle
    // of one enum but not of the other would shift the runes after it onto the wrong items.
    ItemRow row = collectible(sinceLater < 0 ? after(ItemType::HealingMealRune, toInt(type))
                                             : after(ItemType::SkillHasteRune, sinceLater));
    // item has numbered both texts by the item type. Runes bring named texts instead, so these two
    // lines must follow it.
    row.name = name;
    row.description = description;
    row.animationSlot = rune.owner;
    row.tier = rune.grade;
    // The options form one unbroken run, so the offset is the rune's full number and not
    // sinceLater.
    row.defaultOption = after(ItemBuff::RuneHealingMeal, toInt(type));
    row.runeType = type;
    row.unlockFloor = rune.unlockFloor;
    row.secret = rune.secret;
    return row;
}

// The table files rows by item type, so the order of these calls changes nothing, but a rune given
// twice throws and stops the build. Warrior, thief, mage and hunter each own one rune of grade 1,
// and it has no unlock floor: Damage, LightStep, EnergyRecovery and Archer. The common runes start
// at grade 2.
constexpr void addRunes(Table& table) {
    using enum AnimationSlotType;
    // The anchor of the first item run and of the option run. Its number has to be 0, or rune
    // would not place it on HealingMealRune and RuneHealingMeal.
    table.add(rune(RuneType::HealingMeal, Text::RuneHealingMeal, Text::RuneHealingMealDescription,
                   {.owner = WarriorRune, .grade = 3}));
    table.add(rune(RuneType::TwoHanded, Text::RuneTwoHanded, Text::RuneTwoHandedDescription,
                   {.owner = WarriorRune, .grade = 2, .unlockFloor = 3}));
    table.add(rune(RuneType::Retaliation, Text::RuneRetaliation, Text::RuneRetaliationDescription,
                   {.owner = WarriorRune, .grade = 5, .unlockFloor = 25}));
    table.add(rune(RuneType::Momentum, Text::RuneMomentum, Text::RuneMomentumDescription,
                   {.owner = WarriorRune, .grade = 4, .unlockFloor = 15}));
    table.add(rune(RuneType::HeavyArmor, Text::RuneHeavyArmor, Text::RuneHeavyArmorDescription,
                   {.owner = WarriorRune, .grade = 2, .unlockFloor = 10}));
    table.add(rune(RuneType::MightOnKill, Text::RuneMightOnKill, Text::RuneMightOnKillDescription,
                   {.owner = WarriorRune, .grade = 3}));
    table.add(rune(RuneType::Hardening, Text::RuneHardening, Text::RuneHardeningDescription,
                   {.owner = WarriorRune, .grade = 4, .unlockFloor = 5}));
    table.add(rune(RuneType::LightStep, Text::RuneLightStep, Text::RuneLightStepDescription,
                   {.owner = ThiefRune, .grade = 1}));
    table.add(rune(RuneType::DoubleAttack, Text::RuneDoubleAttack, Text::RuneDoubleAttackDescription,
                   {.owner = ThiefRune, .grade = 4, .unlockFloor = 15}));
    table.add(rune(RuneType::Swordsman, Text::RuneSwordsman, Text::RuneSwordsmanDescription,
                   {.owner = ThiefRune, .grade = 2, .unlockFloor = 10}));
    table.add(rune(RuneType::CounterOnDodge, Text::RuneCounterOnDodge, Text::RuneCounterOnDodgeDescription,
                   {.owner = ThiefRune, .grade = 4, .unlockFloor = 20}));
    table.add(rune(RuneType::Ambush, Text::RuneAmbush, Text::RuneAmbushDescription,
                   {.owner = ThiefRune, .grade = 3, .unlockFloor = 13}));
    table.add(rune(RuneType::CriticalDamage, Text::RuneCriticalDamage, Text::RuneCriticalDamageDescription,
                   {.owner = ThiefRune, .grade = 3, .unlockFloor = 10}));
    table.add(rune(RuneType::ParryFlurry, Text::RuneParryFlurry, Text::RuneParryFlurryDescription,
                   {.owner = ThiefRune, .grade = 5, .unlockFloor = 25}));
    table.add(rune(RuneType::EnergyRecovery, Text::RuneEnergyRecovery, Text::RuneEnergyRecoveryDescription,
                   {.owner = MageRune, .grade = 1}));
    table.add(rune(RuneType::FreeSpell, Text::RuneFreeSpell, Text::RuneFreeSpellDescription,
                   {.owner = MageRune, .grade = 4, .unlockFloor = 13}));
    table.add(rune(RuneType::EnergyOnHit, Text::RuneEnergyOnHit, Text::RuneEnergyOnHitDescription,
                   {.owner = MageRune, .grade = 2, .unlockFloor = 5}));
    table.add(rune(RuneType::Brewer, Text::RuneBrewer, Text::RuneBrewerDescription,
                   {.owner = MageRune, .grade = 3, .unlockFloor = 8}));
    table.add(rune(RuneType::KeenAfterSpell, Text::RuneKeenAfterSpell, Text::RuneKeenAfterSpellDescription,
                   {.owner = MageRune, .grade = 4, .unlockFloor = 25}));
    table.add(rune(RuneType::MagicCritical, Text::RuneMagicCritical, Text::RuneMagicCriticalDescription,
                   {.owner = MageRune, .grade = 3, .unlockFloor = 5}));
    table.add(rune(RuneType::SpellChain, Text::RuneSpellChain, Text::RuneSpellChainDescription,
                   {.owner = MageRune, .grade = 5, .unlockFloor = 18}));
    table.add(rune(RuneType::SeedEater, Text::RuneSeedEater, Text::RuneSeedEaterDescription,
                   {.owner = HunterRune, .grade = 2, .unlockFloor = 15}));
    table.add(rune(RuneType::Archer, Text::RuneArcher, Text::RuneArcherDescription, {.owner = HunterRune, .grade = 1}));
    table.add(rune(RuneType::MightOnGrass, Text::RuneMightOnGrass, Text::RuneMightOnGrassDescription,
                   {.owner = HunterRune, .grade = 3, .unlockFloor = 18}));
    table.add(rune(RuneType::RangedAmbush, Text::RuneRangedAmbush, Text::RuneRangedAmbushDescription,
                   {.owner = HunterRune, .grade = 4, .unlockFloor = 23}));
    table.add(rune(RuneType::SeedShield, Text::RuneSeedShield, Text::RuneSeedShieldDescription,
                   {.owner = HunterRune, .grade = 3, .unlockFloor = 18}));
    table.add(rune(RuneType::Skirmisher, Text::RuneSkirmisher, Text::RuneSkirmisherDescription,
                   {.owner = HunterRune, .grade = 4, .unlockFloor = 20}));
    table.add(rune(RuneType::PinningShot, Text::RunePinningShot, Text::RunePinningShotDescription,
                   {.owner = HunterRune, .grade = 3, .unlockFloor = 15}));
    table.add(rune(RuneType::MultiShot, Text::RuneMultiShot, Text::RuneMultiShotDescription,
                   {.owner = HunterRune, .grade = 5, .unlockFloor = 25}));
    table.add(rune(RuneType::CriticalRate, Text::RuneCriticalRate, Text::RuneCriticalRateDescription,
                   {.owner = CommonRune, .grade = 3}));
    table.add(
        rune(RuneType::Vitality, Text::RuneVitality, Text::RuneVitalityDescription, {.owner = CommonRune, .grade = 4}));
    // Stands among the common runes but belongs to the warrior: the owner field decides, not the
    // place in this list.
    table.add(
        rune(RuneType::Damage, Text::RuneDamage, Text::RuneDamageDescription, {.owner = WarriorRune, .grade = 1}));
    table.add(rune(RuneType::LightArmor, Text::RuneLightArmor, Text::RuneLightArmorDescription,
                   {.owner = CommonRune, .grade = 2, .unlockFloor = 5}));
    table.add(rune(RuneType::HeartyMeal, Text::RuneHeartyMeal, Text::RuneHeartyMealDescription,
                   {.owner = CommonRune, .grade = 3, .unlockFloor = 15}));
    table.add(rune(RuneType::Repair, Text::RuneRepair, Text::RuneRepairDescription, {.owner = CommonRune, .grade = 2}));
    table.add(rune(RuneType::Appraisal, Text::RuneAppraisal, Text::RuneAppraisalDescription,
                   {.owner = CommonRune, .grade = 4, .unlockFloor = 25}));
    table.add(rune(RuneType::ParryRate, Text::RuneParryRate, Text::RuneParryRateDescription,
                   {.owner = CommonRune, .grade = 3, .unlockFloor = 20}));
    table.add(rune(RuneType::BlockRate, Text::RuneBlockRate, Text::RuneBlockRateDescription,
                   {.owner = CommonRune, .grade = 2}));
    table.add(rune(RuneType::Stun, Text::RuneStun, Text::RuneStunDescription,
                   {.owner = CommonRune, .grade = 5, .unlockFloor = 10}));
    // Opens the second item run. Five runes are secret: this one, Poison, EnergyMeal and
    // EnergyOnAmbush, which makes one for each of the four classes, and the common PlayDead.
    table.add(rune(RuneType::SkillHaste, Text::RuneSkillHaste, Text::RuneSkillHasteDescription,
                   {.owner = WarriorRune, .grade = 5, .unlockFloor = 13, .secret = true}));
    table.add(rune(RuneType::Poison, Text::RunePoison, Text::RunePoisonDescription,
                   {.owner = ThiefRune, .grade = 5, .unlockFloor = 18, .secret = true}));
    table.add(rune(RuneType::EnergyMeal, Text::RuneEnergyMeal, Text::RuneEnergyMealDescription,
                   {.owner = MageRune, .grade = 5, .unlockFloor = 8, .secret = true}));
    table.add(rune(RuneType::EnergyOnAmbush, Text::RuneEnergyOnAmbush, Text::RuneEnergyOnAmbushDescription,
                   {.owner = HunterRune, .grade = 5, .unlockFloor = 23, .secret = true}));
    // Has the highest unlock floor of the list, yet is not secret.
    table.add(rune(RuneType::Tireless, Text::RuneTireless, Text::RuneTirelessDescription,
                   {.owner = CommonRune, .grade = 4, .unlockFloor = 30}));
    table.add(rune(RuneType::PlayDead, Text::RunePlayDead, Text::RunePlayDeadDescription,
                   {.owner = CommonRune, .grade = 5, .unlockFloor = 28, .secret = true}));
}

/// Adds recipe items in the order of the recipe table.
class RecipeItems {
public:
    // Keeps a reference, so the table must outlive this object. The ids start again at 0 with each
    // new RecipeItems, so two of them over one table would hand out the same ids.
    constexpr explicit RecipeItems(Table& table) : table_(table) {}

    /// A run of recipe items whose products lie in a run too. They take their products' words and pictures.
    constexpr void add(ItemType first, ItemType firstProduct, ItemType lastProduct) {
        // Walks both runs in step, the last product included: first goes with firstProduct, the
        // type after it with the next product. Both must list their members in the same order, or
        // a recipe gets the words of another product. If lastProduct lies before firstProduct,
        // nothing is added and no id is used.
        for (int offset = 0; after(firstProduct, offset) <= lastProduct; ++offset) {
            // Reads the product's row as it is now. A product that has not been added yet gives a
            // default row and no error, and the recipe would keep those default texts even if the
            // product came later, because they are copied.
            const ItemRow& product = table_[after(firstProduct, offset)];
            ItemRow row = next(after(first, offset));
            row.name = product.name;
            row.description = product.description;
            row.image = product.image;
            table_.add(row);
        }
    }

    // A run of one: the first and the last product are the same, so the loop goes round once.
    constexpr void add(ItemType type, ItemType product) { add(type, product, product); }

    /// A recipe without a fixed product has words and a picture of its own.
    constexpr void add(ItemType type) { table_.add(next(type)); }

private:
    // Makes the row and uses up one id, so it must be called once for each recipe and in the order
    // of the recipe table.
    constexpr ItemRow next(ItemType type) {
        ItemRow row = collectible(type);
        row.animationSlot = AnimationSlotType::Recipe;
        row.recipe = RecipeId{count_++};
        return row;
    }

    Table& table_;
    // The id of the next recipe, and so also the number handed out so far.
    int count_ = 0;
};

// Moving, adding or dropping a line shifts the ids of the recipes after it, and a run takes as
// many ids as it has products. The products come from other makers, such as addAccessories for the
// talismans and addGoods for the arrows, the repair kit and the torch, which must have filled the
// table before.
constexpr void addRecipeItems(Table& table) {
    using enum ItemType;
    RecipeItems recipes(table);
    recipes.add(WidowmakerRecipe, Widowmaker, Thornplate);
    recipes.add(SorceryTalismanRecipe, SorceryTalisman, ShadowsTalisman);
    recipes.add(WoodenArrowRecipe, WoodenArrow, IronArrow);
    recipes.add(RepairKitRecipe, RepairKit);
    recipes.add(HungerknifeRecipe, Hungerknife, FencersMail);
    // This recipe and the next two have no fixed product, so they keep the texts that item derives
    // from their own types, but they still take an id each.
    recipes.add(PlainWeaponRecipe);
    recipes.add(PlainArmorRecipe);
    recipes.add(SalvageRecipe);
    recipes.add(WhisperRecipe, Whisper, DynamoPlate);
    recipes.add(StarIronArrowRecipe, StarIronArrow);
    recipes.add(TorchRecipe, Torch);
    recipes.add(CompanionRecipe, Companion, MourningShroud);
}

constexpr void addCollectibles(Table& table) {
    using enum ItemType;
    addRunes(table);
    addRecipeItems(table);
    for (const ItemType type : {MemoryDust, MemoryShard, MemoryCrystal, HardRunDust, HardRunFragment, HardRunShard,
                                HardBossDust, HardBossFragment, HardBossShard, Ankh}) {
        // Nothing is added to the bare row, so words and picture come from the type's own number.
        table.add(collectible(type));
    }
}

}  // namespace vorthane::catalogue
