/*
 * Plays crafting from the list of recipes over the workbench to the finished item, and does the
 * same for the alchemy table, the camp and the recipe book. A scenario first gives the hero a
 * recipe and its materials, then opens the bench with openRecipe() or a structure, places parts by
 * tapping them and presses the button through craft(). Afterwards it checks the bags, the floor
 * under the hero and the account's counters. Bench products go to the bags while there is room,
 * whereas brewed and cooked ones land on the floor.
 */
#include <algorithm>
#include <ranges>

#include "play/dungeon_scenario.h"
#include "rules/tables/item_table.h"
#include "state/progress_info.h"
#include "text/craft.h"
#include "ui/craft/recipe_look.h"
#include "ui/craft/ui_craft_animation.h"
#include "ui/craft/ui_craft_item.h"
#include "ui/craft/ui_craft_item_popup.h"
#include "ui/craft/ui_craft_list.h"
#include "ui/craft/ui_recipe_info.h"
#include "ui/dungeon/ui_camp.h"
#include "ui/popup/ui_message_box.h"

namespace vorthane {
namespace {

using testing::HasSubstr;
using testing::Not;

class CraftingScenario : public DungeonScenario {
protected:
    static ProgressInfo& account() { return ProgressInfo::getInstance(); }
    // Level 0 already counts as knowing the recipe.
    static void own(RecipeId recipe) { account().recipeLevel[toIndex(recipe)] = 0; }

    // Gives enough for one craft. The second material is optional, and base items such as a dagger
    // or accessories must be given separately.
    static void giveMaterials(RecipeId recipe) {
        const RecipeInfo info = Item::getRecipeItemInfo(recipe);
        give(info.materialA, info.countA);
        if (info.materialB != ItemType::None) give(info.materialB, info.countB);
    }

    static Item& givePlain(ItemClassCode itemClass, std::size_t which = 0) {
        for (const ItemRow& row : itemRows()) {
            // The countdown stands last in the condition, so only matching rows use it up. With
            // `which` at 1 the first match is passed over and the second is given.
            if (row.itemClass == itemClass && !row.artifact && which-- == 0) return give(row.type);
        }
        throw std::runtime_error("no such item");
    }

    static const std::vector<ItemPtr>& pileAtFeet() { return runtime().getCell(hero().cell)->pile; }

    UICraftItem& openRecipe(RecipeId recipe) {
        // After a craft the list is still open and covers the dungeon's button, so that button is
        // tapped only when no window shows.
        if (!game.topWindow()) game.tap("buttonCraft");
        // The recipe's tab has to be chosen first, since its row is then found by the recipe's
        // number as a tag.
        game.waitFor<UICraftList>().onTabChanged(recipeRow(recipe).kind);
        game.tapTag(toInt(recipe));
        return game.waitFor<UICraftItem>();
    }

    /// Presses a button of the workbench and dismisses the animation. Answers what that said.
    std::string craft(std::string_view button = "buttonCraft") {
        game.tap(button);
        game.waitFor<UICraftAnimation>();
        // Gives the animation time to show its result. The text must be read before the tap below
        // closes it.
        game.advance(3);
        std::string shown = game.visibleText();
        game.tapPoint({300, 300});
        game.settle();
        return shown;
    }

    /// Brews a heartleaf with spring salt at an alchemy table, with this many salts carried.
    void brewHeartleaf(int salts) {
        Item& salt = give(ItemType::SpringSalt, salts);
        Item& herb = give(ItemType::Heartleaf);
        // The bottle only has to be carried. The two ingredients are placed by hand.
        give(ItemType::EmptyBottle);
        use(StructureKind::AlchemyTable);
        game.waitFor<UICraftItem>();
        tapItem(herb);
        tapItem(salt);
        craft();
    }

    const RecipeId dagger = Item::getRecipeId(ItemType::TwinFang);
};

TEST_F(CraftingScenario, TheListOpensOnTheFirstTabWithWorkAndNeverCountsGoods) {
    constexpr RecipeId talisman = RecipeId::FirstAccessory;
    own(talisman);
    giveMaterials(talisman);
    giveMaterials(RecipeId::WoodenArrows);
    givePlain(ItemClassCode::Accessory, 0);
    // The talisman takes three accessories, so with these two it cannot be made yet.
    givePlain(ItemClassCode::Accessory, 1);

    const CraftableRecipes withTwo = UICraftList::countCraftable(false);
    EXPECT_TRUE(withTwo.rows[toIndex(RecipeId::WoodenArrows)]);
    EXPECT_FALSE(withTwo.rows[toIndex(talisman)]);
    // The arrows can be made and their row is marked, yet the total leaves them out.
    EXPECT_EQ(withTwo.total, 0);
    game.tap("buttonCraft");
    EXPECT_EQ(game.waitFor<UICraftList>().currentTab(), RecipeKind::Etc);
    backOut();

    // The third accessory makes the talisman possible, and its tab now comes before the one with
    // the arrows.
    givePlain(ItemClassCode::Accessory, 2);
    game.tap("buttonCraft");
    const UICraftList& list = game.waitFor<UICraftList>();
    EXPECT_EQ(list.currentTab(), RecipeKind::Accessory);
    EXPECT_EQ(list.getButton()->tag(), toInt(talisman));
    game.tap("buttonClose");
    expectPlayGoesOn();
}

TEST_F(CraftingScenario, AnArtifactIsPreviewedThenMadeFromItsBaseAndMaterials) {
    own(dagger);
    giveMaterials(dagger);
    Item& base = givePlain(ItemClassCode::Dagger);
    base.upgradeLevel = 2;
    // Copied now, because the craft consumes the base item and the reference must not be used
    // after that.
    const ItemType baseType = base.type;

    openRecipe(dagger);
    tapItem(base);
    game.waitFor<UICraftItemPopup>();
    EXPECT_THAT(game.visibleText(), HasSubstr(recipeName(dagger)));
    game.tap("buttonCancel");
    game.waitFor<UICraftItem>();
    // Cancelling the preview leaves the base off the bench, so there is nothing to craft yet.
    EXPECT_FALSE(isEnabled("buttonCraft"));

    tapItem(base);
    game.waitFor<UICraftItemPopup>();
    game.tap("buttonCraft");
    game.waitFor<UICraftItem>();
    // A placed item disappears from the bag's slots, which shows that the base is now on the
    // bench.
    EXPECT_EQ(findWidget(base), nullptr);
    EXPECT_THAT(craft(), HasSubstr(recipeName(dagger)));

    EXPECT_TRUE(game.topWindow<UICraftList>());
    ASSERT_EQ(carried(ItemType::TwinFang), 1);
    // The product inherits the upgrade level of its base.
    EXPECT_EQ(hero().haveItem(ItemType::TwinFang)->upgradeLevel, 2);
    for (const ItemType spent : {baseType, ItemType::Iron, ItemType::Pine}) EXPECT_EQ(carried(spent), 0);
    EXPECT_EQ(account().itemsCrafted, 1);
    EXPECT_EQ(account().achievementState[firstCraftAchievement], AchievementState::Reached);
}

TEST_F(CraftingScenario, AFourthAccessoryReplacesTheFirstAndASlotEmptiesWhenTapped) {
    constexpr RecipeId talisman = RecipeId::FirstAccessory;
    own(talisman);
    giveMaterials(talisman);
    std::vector<Item*> rings;
    for (std::size_t k = 0; k < 4; ++k) rings.push_back(&givePlain(ItemClassCode::Accessory, k));
    const ItemType spared = rings[1]->type;

    const Workbench& bench = openRecipe(talisman).bench();
    for (const Item* ring : rings) tapItem(*ring);
    // Three slots take four taps, so the parts are now rings 3, 1 and 2.
    EXPECT_EQ(bench.part(0), rings[3]);
    // This takes ring 1 out again, and ring 0 then fills the gap. The craft uses rings 3, 0 and 2,
    // which is why ring 1 is the one left over.
    game.tap("button1");
    EXPECT_FALSE(isEnabled("buttonCraft"));
    tapItem(*rings[0]);
    craft();

    EXPECT_EQ(carried(recipeRow(talisman).product), 1);
    EXPECT_EQ(carried(spared), 1);
    EXPECT_FALSE(hero().haveItemClass(ItemClassCode::Accessory, 2));
}

TEST_F(CraftingScenario, ArrowsComeInThreesAndWhatTheBagsRefuseFallsToTheFloor) {
    giveMaterials(RecipeId::WoodenArrows);
    // Both sets are given before the bags are filled, since the second craft could not get its
    // materials in afterwards.
    giveMaterials(RecipeId::WoodenArrows);
    fillBags();
    openRecipe(RecipeId::WoodenArrows);
    craft();
    EXPECT_EQ(carried(ItemType::WoodenArrow), 0);
    // The arrows lie as three separate items instead of one stack.
    EXPECT_EQ(pileAtFeet().size(), 3U);

    // Taking out a cudgel makes room, so the second batch reaches the bags.
    hero().removeFromBag(ItemMatch{.type = ItemType::Cudgel});
    openRecipe(RecipeId::WoodenArrows);
    craft();
    EXPECT_EQ(carried(ItemType::WoodenArrow), 3);
    // Arrows do not count towards the crafted items, unlike an artifact.
    EXPECT_EQ(account().itemsCrafted, 0);
}

TEST_F(CraftingScenario, MedalsBuyACraftFromTheServerAndSpareTheMaterials) {
    giveMaterials(RecipeId::WoodenArrows);
    openRecipe(RecipeId::WoodenArrows);
    // The account's own medals do not reach for this button. Raising the local number below
    // enables it.
    EXPECT_FALSE(isEnabled("buttonCraft_cash_0"));
    craft("buttonCraft_cash");
    EXPECT_EQ(account().medals, 5);
    EXPECT_EQ(carried(ItemType::WoodenArrow), 3);
    // The pine for one craft is still there, so the medals paid in its place.
    EXPECT_EQ(carried(ItemType::Pine), 1);

    // The server knows better than to believe in these.
    account().medals = 500;
    openRecipe(RecipeId::WoodenArrows);
    game.tap("buttonCraft_cash_0");
    // The server refuses the purchase, so a message appears and the number of arrows stays at
    // three.
    game.waitFor<UIMessageBox>();
    EXPECT_EQ(carried(ItemType::WoodenArrow), 3);
}

TEST_F(CraftingScenario, TenBatchesMultiplyOnlyArrows) {
    for (const ItemType product : {ItemType::IronArrow, ItemType::RepairKit}) {
        const int before = carried(product);
        CraftOutcome outcome;
        outcome.results.push_back(Item::createItem(product));
        // Calls the result's handling directly with ten batches. Ten times three arrows make 30,
        // while a repair kit stays a single item.
        UICraftItem::processCraftResult(std::move(outcome), false, nullptr, 10);
        EXPECT_EQ(carried(product) - before, product == ItemType::IronArrow ? 30 : 1);
        backOut();
    }
}

TEST_F(CraftingScenario, ThePlainMakersTakeTheirMaterialsAndGiveGear) {
    for (const RecipeId maker : {RecipeId::PlainWeapon, RecipeId::PlainArmor}) {
        // Counted before the materials are given, so one stack more at the end shows both that
        // they were used up and that a single item was made.
        const std::size_t stacksBefore = hero().baggedItems().size();
        giveMaterials(maker);
        openRecipe(maker);
        craft();
        ASSERT_EQ(hero().baggedItems().size(), stacksBefore + 1);
        // The newest item is at the back of the bag.
        EXPECT_EQ(hero().baggedItems().back()->isWeapon(), maker == RecipeId::PlainWeapon);
    }
}

TEST_F(CraftingScenario, WornGearCanBeBrokenDownUnlessItIsCursed) {
    hero().getArmour()->blessState = BlessState::Cursed;
    Item& weapon = *hero().getMainHand();
    openRecipe(RecipeId::Decompose);
    // The cursed armour is not offered at all, while the weapon in hand is.
    EXPECT_EQ(findWidget(*hero().getArmour()), nullptr);
    tapItem(weapon);
    craft();

    EXPECT_EQ(hero().getMainHand(), nullptr);
    // What comes out depends on the weapon, so either metal will do.
    EXPECT_GT(carried(ItemType::Iron) + carried(ItemType::Steel), 0);
    // Breaking things down does not earn the achievement for a first craft.
    EXPECT_EQ(account().achievementState[firstCraftAchievement], AchievementState::Open);
}

TEST_F(CraftingScenario, APotionIsBrewedOntoTheFloorAndPlayGoesOn) {
    brewHeartleaf(2);

    ASSERT_EQ(pileAtFeet().size(), 1U);
    // The potion is recognized by the ingredient it is brewed from, not by a fixed type.
    EXPECT_EQ(pileAtFeet()[0]->row().ingredient, ItemType::Heartleaf);
    EXPECT_EQ(carried(ItemType::SpringSalt), 1);
    EXPECT_EQ(carried(ItemType::EmptyBottle), 0);
    EXPECT_EQ(account().potionsMade, 1);
    expectPlayGoesOn();
}

TEST_F(CraftingScenario, TheBrewersRunesPourUpToThreeMorePotionsEach) {
    // Two runes are worn to show that their extra potions add up.
    for (const EquipmentSlot slot : {EquipmentSlot::Rune4, EquipmentSlot::Rune5}) {
        ItemPtr rune = Item::createItem(Item::getItemTypeFromRuneType(RuneType::Brewer));
        rune->upgradeLevel = 85;  // Every draw succeeds.
        hero().equipment.put(slot, std::move(rune));
    }
    brewHeartleaf(1);

    // One potion is brewed and each of the two runes adds three, which makes seven.
    ASSERT_EQ(pileAtFeet().size(), 1U + 2 * 3);
    // The brewed potion lies first in the pile. The extra ones may be of any kind.
    EXPECT_EQ(pileAtFeet()[0]->row().ingredient, ItemType::Heartleaf);
    for (const ItemPtr& extra : pileAtFeet()) EXPECT_TRUE(extra->isPotion()) << toInt(extra->type);
    expectPlayGoesOn();
}

TEST_F(CraftingScenario, MeatIsCookedAtTheCampAndPlayGoesOn) {
    Item& herb = give(ItemType::Heartleaf);
    Item& reagent = give(ItemType::Quicksilver);
    give(ItemType::RawMeat);
    // The camp must burn before it is tapped, so use() would not do here.
    TestFloor::addStructure(beside, StructureKind::Camp).state = StructureState::Switched;
    game.tapCell(beside);
    game.waitFor<UICamp>();
    game.tap("button3");
    game.waitFor<UICraftItem>();
    tapItem(reagent);
    tapItem(herb);
    craft();

    EXPECT_EQ(pileAtFeet().size(), 1U);
    EXPECT_EQ(carried(ItemType::RawMeat), 0);
    expectPlayGoesOn();
}

TEST_F(CraftingScenario, AStationWithoutItsBottleMakesNothingAndCanBeLeft) {
    Item& salt = give(ItemType::SpringSalt, 2);
    Item& reagent = give(ItemType::Quicksilver);
    use(StructureKind::AlchemyTable);
    game.waitFor<UICraftItem>();
    tapItem(salt);
    // Two salts are carried, yet placing one takes the whole stack off the display.
    EXPECT_EQ(findWidget(salt), nullptr);
    tapItem(reagent);
    EXPECT_FALSE(isEnabled("buttonCraft"));
    // A price of 0 shows that medals are no way around the missing bottle.
    EXPECT_EQ(game.topWindow<UICraftItem>()->bench().instantPrice(), 0);
    game.backKey();
    expectPlayGoesOn();
}

TEST_F(CraftingScenario, RecipesOfEveryKindShowInTheBookAndOnTheBench) {
    uiLayer().openPopup(UICraftList::create(CraftListMode::RecipeBook));
    game.waitFor<UICraftList>();
    // The book leaves out the makers of plain gear.
    EXPECT_THAT(game.visibleText(), Not(HasSubstr(getText(Text::CraftPlainWeapon))));
    for (int row = 0; row < recipeCount; ++row) {
        const RecipeId recipe{row};
        if (recipeRow(recipe).grade != commonRecipeGrade) {
            uiLayer().openPopup(UIRecipeInfo::create(recipe), false);
            // The recipe is not owned yet, so the button on its page must be disabled. Owning it
            // comes at the end of the pass for this reason.
            EXPECT_FALSE(game.topWindow<UIRecipeInfo>()->getButton()->isEnabled());
            uiLayer().closePopup(false);
        }
        own(recipe);
    }
    backOut();

    // Opens every fourth recipe on the bench. The loop above made the hero own them all.
    for (int row = 0; row < recipeCount; row += 4) {
        openRecipe(RecipeId{row});
        game.backKey();
    }
}

TEST_F(CraftingScenario, AProductsOptionOpensOverTheRecipesDescriptionAndCloses) {
    // The iota view is a borrowed range, so the iterator outlives the temporary. If no recipe has
    // an option, it stands at the end and yields recipeCount, which the assertion below catches.
    const auto withOption = std::ranges::find_if(std::views::iota(0, recipeCount), [](int row) {
        return !Item::getArtifactOptionDetail(RecipeId{row}).empty();
    });
    ASSERT_NE(*withOption, recipeCount);
    uiLayer().openPopup(UIRecipeInfo::create(RecipeId{*withOption}), false);
    game.waitFor<UIRecipeInfo>();
    EXPECT_EQ(game.find("labelEnchantDetail"), nullptr);

    game.tap("buttonDetail");
    const engine::Node& panel = game.get("labelEnchantDetail");
    EXPECT_GT(panel.zOrder(), game.get("runeInfo").zOrder()) << "the description would show through";
    EXPECT_GT(game.get("buttonDetail").zOrder(), panel.zOrder()) << "the button that closes it would be hidden";

    game.tap("buttonDetail");
    EXPECT_EQ(game.find("labelEnchantDetail"), nullptr);
}

}  // namespace
}  // namespace vorthane
