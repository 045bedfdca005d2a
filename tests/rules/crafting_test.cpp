/*
 * Runs the crafting rules of Item: brewing, cooking, artifacts, talismans, goods and plain
 * equipment, then breaking items down, the materials each recipe asks for and instant prices.
 * Ingredients are passed as ItemPtr by reference, so an emptied pointer means the maker spent that
 * ingredient and a filled one means it was kept. Where a result is random, the craft is repeated
 * and the test judges the set or the spread of the results.
 */
#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "fixtures/test_floor.h"
#include "rules/tables/recipe_table.h"
#include "state/game_data.h"
#include "state/progress_info.h"
#include "support/enums.h"

namespace vorthane {
namespace {

// Brews one potion and returns its type, or None if nothing came of it. Each call also checks that
// a brew is all or nothing: success spends both ingredients and the bottle, and failure leaves all
// three.
ItemType brew(ItemType firstType, ItemType secondType, bool higherRate) {
    ItemPtr first = Item::createItem(firstType);
    ItemPtr second = Item::createItem(secondType);
    ItemPtr bottle = Item::createItem(ItemType::EmptyBottle);
    ItemType chosen = ItemType::None;
    const ItemPtr potion = Item::makePotion(first, second, bottle, higherRate, chosen, false);

    const bool usedEverything = !first && !second && !bottle;
    const bool usedNothing = first && second && bottle;
    EXPECT_TRUE(potion ? usedEverything : usedNothing);
    return potion ? potion->type : ItemType::None;
}

TEST(Crafting, PotencyDecidesABrewUnlessOneIngredientIsNeutral) {
    TestFloor floor;
    // Spring salt is neutral, so the herb decides whatever the order or the flag; two salts have
    // nothing to decide with and make no potion.
    EXPECT_EQ(brew(ItemType::Heartleaf, ItemType::SpringSalt, false), ItemType::HealingPotion);
    EXPECT_EQ(brew(ItemType::SpringSalt, ItemType::Heartleaf, true), ItemType::HealingPotion);
    EXPECT_EQ(brew(ItemType::SpringSalt, ItemType::SpringSalt, true), ItemType::None);

    // The sign tells which herb is more potent, so the test survives a change of the rates. With a
    // lead of 5, asking for the higher rate gives the healing potion and asking for the lower
    // gives fire; with -5 the two flags swap.
    const int lead = Item::createItem(ItemType::Heartleaf)->getExpressionRate() -
                     Item::createItem(ItemType::Emberbloom)->getExpressionRate();
    ASSERT_NE(lead, 0);
    EXPECT_EQ(brew(ItemType::Heartleaf, ItemType::Emberbloom, lead > 0), ItemType::HealingPotion);
    EXPECT_EQ(brew(ItemType::Heartleaf, ItemType::Emberbloom, lead < 0), ItemType::FirePotion);
}

TEST(Crafting, CookingGivesPlainStewOrTheHerbsDish) {
    SaveFolder folder;
    std::set<ItemType> dishes;
    ItemPtr pot = Item::createItem(ItemType::CookingPot);
    // Repeated so that both dishes turn up. The pot is made once outside the loop, because cooking
    // spends the herb and the meat but not the pot.
    for (int i = 0; i < 50; ++i) {
        ItemPtr herb = Item::createItem(ItemType::Heartleaf);
        ItemPtr meat = Item::createItem(ItemType::RawMeat);
        dishes.insert(Item::makeFood(herb, meat, pot, true)->type);
        ASSERT_TRUE(!herb && !meat && pot);
    }
    EXPECT_EQ(dishes, (std::set{ItemType::PlainStew, ItemType::HeartleafStew}));
}

TEST(Crafting, AnArtifactInheritsItsBaseAndNeedsMaterials) {
    SaveFolder folder;
    const RecipeId recipe = Item::getRecipeId(ItemType::Widowmaker);
    ProgressInfo::getInstance().recipeLevel[toIndex(recipe)] = 5;
    ItemPtr base = Item::createItem(ItemType::Dirk, BlessState::Blessed);
    base->upgradeLevel = 4;
    base->setEnchant(Enchant::Venom);
    // Read now, because a successful craft empties base.
    const int strength = base->requiredStrength;

    std::vector<ItemPtr> materials;
    // Refused for want of materials. The next attempt has them but names a recipe that makes no
    // artifact; neither may spend anything, as the same base goes into the real craft below.
    EXPECT_EQ(Item::makeWeaponAndArmor(recipe, base, materials, false), nullptr);
    materials.push_back(Item::createItem(ItemType::StarIron));
    EXPECT_EQ(Item::makeWeaponAndArmor(RecipeId::PlainWeapon, base, materials, false), nullptr);
    ASSERT_TRUE(base && !materials.empty());

    const ItemPtr artifact = Item::makeWeaponAndArmor(recipe, base, materials, false);
    EXPECT_TRUE(!base && materials.empty());
    EXPECT_EQ(artifact->tier, 3);
    // One level above the base's 4.
    EXPECT_EQ(artifact->getUpgradeLevel(), 5);
    EXPECT_EQ(artifact->requiredStrength, strength);
    EXPECT_EQ(artifact->enchants[0], Enchant::Venom);
    EXPECT_TRUE(artifact->testItemBuff(ItemBuff::MinorCriticalDamage));
    // The class rate grows with the recipe level set above: 1.26 + 5 * 0.3 = 2.76.
    EXPECT_FLOAT_EQ(artifact->classRate, 1.26F + 5 * 0.3F);
}

TEST(Crafting, ATalismanRollsUpToThreeOptionsBesideItsOwn) {
    SaveFolder folder;
    // Fixes the recipe level, so that the odds counted below do not depend on earlier progress.
    ProgressInfo::getInstance().recipeLevel[toIndex(RecipeId::FirstAccessory)] = 0;
    std::map<std::size_t, int> byOptionCount;
    for (int i = 0; i < 840; ++i) {
        std::array rings{Item::createItem(ItemType::FuryRing), Item::createItem(ItemType::FuryRing),
                         Item::createItem(ItemType::SpiteRing)};
        // One identified ring among the three must not make the talisman identified.
        rings[0]->identified = true;
        std::vector<ItemPtr> none;
        const ItemPtr talisman = Item::makeAccessory(RecipeId::FirstAccessory, rings, none, true);
        ASSERT_FALSE(talisman->isIdentified() || rings[2]);
        // The talisman's own option is taken off, which leaves only the rolled ones.
        ++byOptionCount[talisman->options.count() - 1];
    }
    // Checked before the lookups below, since operator[] would add a missing count to the map and
    // hide its absence.
    EXPECT_EQ(byOptionCount.size(), 3U);
    // Out of 840, two options are expected 1 time in 7, which is 120, and three options 1 time in
    // 21, which is 40. The wide margins allow for chance.
    EXPECT_NEAR(byOptionCount[2], 120, 35);
    EXPECT_NEAR(byOptionCount[3], 40, 20);
}

TEST(Crafting, GoodsTakeOnlyTheMaterialsThatTheirRecipeNames) {
    SaveFolder folder;
    ItemPtr pine = Item::createItem(ItemType::Pine);
    ItemPtr herb = Item::createItem(ItemType::Emberbloom);
    EXPECT_EQ(Item::makeEtc(RecipeId::Torch, pine, herb, true)->type, ItemType::Torch);
    EXPECT_TRUE(pine && herb) << "an instant craft keeps them";
    EXPECT_EQ(Item::makeEtc(RecipeId::WoodenArrows, pine, herb, false)->type, ItemType::WoodenArrow);
    // Wooden arrows call for pine alone, so the herb stays with the caller although it was
    // offered.
    EXPECT_TRUE(!pine && herb);
}

TEST(Crafting, PlainEquipmentIsOfItsKindAndNearlyWieldable) {
    SaveFolder folder;
    ItemPtr none;
    for (int craft = 0; craft < 50; ++craft) {
        const ItemPtr weapon = Item::makeGeneralWeapon(none, none, true);
        const ItemPtr armor = Item::makeGeneralArmor(none, none, true);
        EXPECT_TRUE(weapon->isWeapon() && armor->isArmor());
        // Taking the larger of the two holds weapon and armor to the same limit of 12.
        EXPECT_LE(std::max(weapon->requiredStrength, armor->requiredStrength), 12);
    }
}

TEST(Crafting, EquipmentBreaksIntoMaterialsOfItsKindAndTier) {
    SaveFolder folder;
    using enum ItemType;
    const std::map<ItemType, std::set<ItemType>> yields{
        {Knife, {Iron, Steel}},          {Longbow, {Pine, Yew, Ironwood}}, {Brigandine, {ThickHide, WyrmHide}},
        {PlateArmor, {Steel, StarIron}}, {FuryRing, {GemShard}},           {Ration, {}},
    };
    for (const auto& [type, expected] : yields) {
        std::set<ItemType> seen;
        for (int i = 0; i < 300; ++i) {
            for (const ItemPtr& material : Item::decompose(*Item::createItem(type))) seen.insert(material->type);
        }
        // The sets must match exactly: a material that never turns up in 300 tries fails the test
        // as surely as one that should not appear. A ration yields nothing.
        EXPECT_EQ(seen, expected) << toInt(type);
    }
}

TEST(Crafting, EveryRunAsksForAFewOfWhatEachRecipeNames) {
    SaveFolder folder;
    using enum RecipeId;
    // Recipes that ask for exactly one of each material they name.
    const std::set<RecipeId> singles{WoodenArrows, IronArrows,     RepairKit, PlainWeapon,
                                     PlainArmor,   StarIronArrows, Torch,     MasterRepairKit};
    // The second material of an accessory is not taken from its row, so any of these is accepted.
    const std::set<ItemType> accessoryParts{ItemType::Pine, ItemType::Yew,       ItemType::Ironwood,
                                            ItemType::Iron, ItemType::Steel,     ItemType::StarIron,
                                            ItemType::Hide, ItemType::ThickHide, ItemType::WyrmHide};
    for (int run = 0; run < 10; ++run) {
        // Starts a new game in each round, so the counts are checked over ten separate runs.
        GameData::newGameData(HeroClassId::Warrior);
        for (int index = 0; index < recipeCount; ++index) {
            SCOPED_TRACE(index);
            const RecipeId recipe{index};
            const RecipeRow& row = recipeRow(recipe);
            const RecipeInfo info = Item::getRecipeItemInfo(recipe);
            EXPECT_EQ(info.materialA, row.materialA);
            if (row.kind == RecipeKind::Accessory) {
                EXPECT_TRUE(accessoryParts.contains(info.materialB));
            } else {
                EXPECT_EQ(info.materialB, row.materialB);
            }

            int total = 0;
            for (const auto& [material, count] :
                 {std::pair{info.materialA, info.countA}, {info.materialB, info.countB}}) {
                if (material == ItemType::None) continue;
                // Clamping changes only a count outside 1 to 20, so the comparison fails just for
                // those: 0 would be compared with 1, and 23 with 20.
                EXPECT_EQ(count, singles.contains(recipe) ? 1 : std::clamp(count, 1, 20));
                total += count;
            }
            EXPECT_LE(total, 20);
            // Decompose is the one recipe that asks for no materials, so its total alone is 0.
            EXPECT_EQ(total > 0, recipe != Decompose);
        }
    }
}

TEST(Crafting, InstantPricesFollowTheRecipeAndTheBase) {
    const RecipeId dagger = Item::getRecipeId(ItemType::Widowmaker);
    EXPECT_EQ(Item::getCashCraftNum(dagger, ItemType::Dirk), 240);
    // Without a base the same recipe costs a fifth as much: 48 against 240.
    EXPECT_EQ(Item::getCashCraftNum(dagger, ItemType::None), 48);
    EXPECT_EQ(Item::getCashCraftNum(Item::getRecipeId(ItemType::Ramshorn), ItemType::HuntingBow), 120);
    EXPECT_EQ(Item::getCashCraftNum(RecipeId::PlainArmor, ItemType::Iron), 48);
    EXPECT_EQ(Item::getCashCraftNum(RecipeId::FirstAccessory, ItemType::None), 80);
    EXPECT_EQ(Item::getCashCraftNum(RecipeId::StarIronArrows, ItemType::None), 15);
}

}  // namespace
}  // namespace vorthane
