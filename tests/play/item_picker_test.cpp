/*
 * Drives the item selection window by taps and compares what the hero carries, his gold and the
 * state of the structure before and after a choice. The fixture's steps build on one another: sell
 * goes through pick, and pick waits for the window before it touches an item. Tools, structures
 * and one scroll are also tried with the window closed again, since leaving it must hand play
 * back. A test waits for a window before it taps inside, and for the hero's turn before it taps a
 * structure's cell a second time.
 */
#include "play/dungeon_scenario.h"
#include "rules/tables/item_table.h"
#include "rules/tables/structure_table.h"
#include "ui/dungeon/ui_select_item.h"
#include "ui/popup/ui_message_box.h"

namespace vorthane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class ItemPickerScenario : public DungeonScenario {
protected:
    // Asks the rules for the choices without opening a window. The pointers own nothing and are
    // compared by address, so two items of one type still count as different.
    static std::vector<Item*> listed(const SelectItemRequest& request) {
        std::vector<Item*> items;
        for (const ItemChoice& choice : listItemChoices(hero(), request)) items.push_back(choice.item);
        return items;
    }

    // Does not wait for what the choice sets off. A caller that needs the outcome finished follows
    // with settle, waitForTurn or a wait for the next window.
    void pick(const Item& item) {
        game.waitFor<UISelectItem>();
        tapItem(item);
    }

    // Ends with the list open again, so sales can be chained and the test has to close the list
    // itself. The button decides how much of a stack goes: "buttonSell" sells one unit,
    // "buttonSellAll" the rest.
    void sell(const Item& item, std::string_view button) {
        pick(item);
        game.waitFor<UIItemDetail>();
        game.tap(button);
        game.waitFor<UISelectItem>();
    }

    /// Answers the box that a spring opens with the offer of an item.
    void chooseToOffer() {
        game.waitFor<UIMessageBox>();
        game.tap("Button_5_0");
    }

    // The ware lies on the floor and not in the bag, so it is opened by a tap on its cell instead
    // of through the item list.
    void lookAtWare(ItemType type) {
        runtime().setTileType(beside, TileType::ShopFloor);
        TestFloor::addItem(beside, type);
        game.tapCell(beside);
        game.waitFor<UIItemDetail>();
    }
};

TEST_F(ItemPickerScenario, ListsHoldOnlyWhatSuits) {
    Item& greatsword = give(ItemType::Greatsword);
    hero().equipItem(greatsword);
    // The count has to be exactly 1: a worn weapon gathered once from the bag and once from the
    // hand would give 2.
    EXPECT_EQ(std::ranges::count(listed({SelectItemMode::EnchantWeapon}), &greatsword), 1);
    greatsword.enchant();
    EXPECT_THAT(listed({SelectItemMode::EnchantWeapon}), Not(Contains(&greatsword)));

    greatsword.blessState = BlessState::Cursed;
    // ElementsAre allows no other entry, so this also relies on the hero carrying nothing else
    // that is cursed.
    EXPECT_THAT(listed({SelectItemMode::RemoveCurse}), ElementsAre(&greatsword));
    // The greatsword is worn and cursed at this point, and these three modes would take it away
    // from the hero.
    for (const auto mode : {SelectItemMode::Sell, SelectItemMode::Transmute, SelectItemMode::OfferToSpring}) {
        EXPECT_THAT(listed({mode}), Not(Contains(&greatsword)));
    }

    Item& spent = give(ItemType::Sabre);
    Item& mail = give(ItemType::ChainMail);
    // The item in the request is the one to be used up, so it may not be offered as its own
    // target. The greatsword qualifies although it is worn, cursed and enchanted.
    EXPECT_THAT(listed({.mode = SelectItemMode::UpgradeWithArtifact, .item = &spent}),
                testing::AllOf(Contains(&greatsword), Not(Contains(&spent)), Not(Contains(&mail))));
}

TEST_F(ItemPickerScenario, AWeaponChosenToBecomeAnArtifactComesBackAsOneOfItsClass) {
    const Item& sword = give(ItemType::LongSword);
    const Item& ring = give(ItemType::SpiteRing);
    EXPECT_THAT(listed({SelectItemMode::MakeArtifact}), testing::AllOf(Contains(&sword), Not(Contains(&ring))));

    // Copied out before the pick, because afterwards the hero holds no long sword and the
    // reference may have nothing behind it.
    const ItemClassCode swordClass = sword.getWeaponClass();
    uiLayer().openSelectItem(SelectItemMode::MakeArtifact, nullptr, &hero(), nullptr, 1);
    pick(sword);
    game.settle();
    EXPECT_EQ(hero().haveItemNum(ItemType::LongSword), 0);
    // The enchanting list serves here as a way to reach the hero's weapons. It leaves out
    // enchanted ones, so the new artifact has to arrive without an enchantment to be found.
    std::vector<Item*> artifacts = listed({SelectItemMode::EnchantWeapon});
    std::erase_if(artifacts, [](const Item* weapon) { return !weapon->isArtifact(); });
    // Stops the test here if the count is wrong, since the next line reads element 0.
    ASSERT_EQ(artifacts.size(), 1U);
    EXPECT_EQ(artifacts[0]->getWeaponClass(), swordClass);
}

TEST_F(ItemPickerScenario, AScrollWaitsForItsItem) {
    // The lambdas capture nothing and so convert to plain function pointers, which lets them share
    // one array type.
    const std::pair<ItemType, bool (*)(const Item&)> cases[]{
        {ItemType::IdentifyScroll, [](const Item& item) { return item.isIdentified(); }},
        {ItemType::RemoveCurseScroll, [](const Item& item) { return !item.isCursed(); }},
        {ItemType::EnchantWeaponScroll, [](const Item& item) { return item.enchants[0] != Enchant::None; }},
        {ItemType::UpgradeScroll, [](const Item& item) { return item.upgradeLevel == 1; }},
    };
    Item& sword = TestFloor::give(ItemType::LongSword);
    // The first two checks must start out false, so the sword is made unidentified and cursed by
    // hand. One sword goes through the four scrolls, and each check looks at a different property,
    // so earlier effects do not disturb later ones.
    sword.identified = false;
    sword.blessState = BlessState::Cursed;
    for (const auto& [scroll, hasWorked] : cases) {
        SCOPED_TRACE(toInt(scroll));
        act(give(scroll), "buttonUse");
        game.waitFor<UISelectItem>();
        // Three seconds pass with the window open, so an effect that did not wait for the choice
        // would be caught by the next check.
        game.advance(3);
        EXPECT_FALSE(hasWorked(sword));
        pick(sword);
        EXPECT_TRUE(hasWorked(sword));
        expectPlayGoesOn();
    }

    act(give(ItemType::UpgradeScroll), "buttonUse");
    game.waitFor<UISelectItem>();
    game.backKey();
    expectPlayGoesOn();
}

TEST_F(ItemPickerScenario, AToolIsSpentOnlyWhenAnItemIsChosen) {
    Item& sword = give(ItemType::LongSword);
    // Worn down by hand so that the repair has something to restore.
    sword.durability = 1;
    const int strength = sword.requiredStrength;
    const std::pair<ItemType, const char*> tools[]{{ItemType::RepairKit, "buttonRepair"},
                                                   {ItemType::WeightStone, "buttonLighten"},
                                                   {ItemType::TemperingOil, "buttonUpgrade"}};
    for (const auto& [type, button] : tools) {
        // One tool serves both attempts: after the window is closed the count is still 1, which
        // keeps this reference usable for the second act.
        Item& tool = give(type);
        act(tool, button);
        game.waitFor<UISelectItem>();
        game.tap("buttonClose");
        EXPECT_EQ(carried(type), 1);

        act(tool, button);
        pick(sword);
        EXPECT_EQ(carried(type), 0);
    }
    // The three effects are checked together because each tool changes another property of the
    // same sword.
    EXPECT_GT(sword.durability, 1);
    EXPECT_LT(sword.requiredStrength, strength);
    EXPECT_EQ(sword.upgradeLevel, 1);
    backOut();
    expectPlayGoesOn();
}

TEST_F(ItemPickerScenario, AnArtifactIsFusedIntoAnotherWeapon) {
    const auto isArtifactSword = [](const ItemRow& row) {
        return row.artifact && row.itemClass == ItemClassCode::Sword;
    };
    // Takes the first artifact sword of the table instead of naming one. The result is used at
    // once, so the table has to hold such a row.
    const ItemType type = std::ranges::find_if(itemRows(), isArtifactSword)->type;
    Item& artifact = give(type);
    // Gives the artifact levels to pass on. The test asks only that the weapon in hand ends above
    // level 0, not how much of the 2 it receives.
    artifact.upgradeLevel = 2;
    act(artifact, "FileNode_1");
    game.tap(*game.waitFor<UIMessageBox>().getButton());
    pick(*hero().getMainHand());
    game.waitFor<UIInventory>();
    EXPECT_EQ(carried(type), 0);
    EXPECT_GT(hero().getMainHand()->upgradeLevel, 0);
}

TEST_F(ItemPickerScenario, TheAnvilCanBeLeftAndUsedLater) {
    // Read from the structure's row, so the test follows the table if the anvil comes to need
    // another item.
    const ItemType ember = structureRow(StructureKind::UpgradeStation).requiredItem;
    give(ember);
    const Structure& anvil = use(StructureKind::UpgradeStation);
    game.waitFor<UISelectItem>();
    game.backKey();
    EXPECT_EQ(anvil.state, StructureState::Fresh);
    game.waitForTurn();

    // The anvil already stands beside the hero, so the second visit is a plain tap on its cell.
    game.tapCell(beside);
    pick(*hero().getMainHand());
    EXPECT_EQ(hero().getMainHand()->upgradeLevel, 1);
    EXPECT_EQ(anvil.state, StructureState::UsedUp);
    EXPECT_EQ(carried(ember), 0);
    expectPlayGoesOn();
}

TEST_F(ItemPickerScenario, TheWellTakesWhatIsThrownIn) {
    Item& potion = give(ItemType::FrostPotion);
    const Structure& well = use(StructureKind::Transmuter);
    game.waitFor<UISelectItem>();
    game.tap("buttonClose");
    EXPECT_EQ(well.state, StructureState::Fresh);
    game.waitForTurn();

    game.tapCell(beside);
    pick(potion);
    game.waitForTurn();
    EXPECT_EQ(well.state, StructureState::UsedUp);
    // Something comes back for the potion: one item lies under the hero when the turn is over.
    EXPECT_EQ(runtime().getItemNum(hero().cell), 1);
    expectPlayGoesOn();
}

TEST_F(ItemPickerScenario, TheSpringKeepsAPotionAndLeavesNoBoxBehind) {
    Item& potion = give(ItemType::HastePotion);
    const Structure& spring = use(StructureKind::Spring);
    chooseToOffer();
    game.waitFor<UISelectItem>();
    // The one popup is the item window itself; the message box left open beneath it would make 2.
    EXPECT_EQ(uiLayer().popupCount(), 1);
    game.backKey();
    EXPECT_EQ(spring.state, StructureState::Fresh);
    game.waitForTurn();

    game.tapCell(beside);
    chooseToOffer();
    pick(potion);
    game.waitForTurn();
    // The spring must hold an item before its type can be read.
    ASSERT_TRUE(spring.item);
    EXPECT_EQ(spring.item->type, ItemType::HastePotion);
    expectPlayGoesOn();
}

TEST_F(ItemPickerScenario, TheShopPaysForEachUnit) {
    const Item& potions = give(ItemType::FrostPotion, 4);
    const Item& sabre = give(ItemType::Sabre);
    // Worked out before the first sale, while both references are good. With a potion at 10 and
    // the sabre at 50 the hero gains 90: 10 for one potion, 30 for the remaining three, then 50. A
    // stack paid as a single unit would fall short by 20.
    const int expected = carried(ItemType::Gold) + 4 * potions.getSellPrice() + sabre.getSellPrice();
    use(StructureKind::Shop);

    sell(potions, "buttonSell");
    EXPECT_EQ(carried(ItemType::FrostPotion), 3);
    sell(potions, "buttonSellAll");
    EXPECT_EQ(carried(ItemType::FrostPotion), 0);
    sell(sabre, "buttonSell");
    EXPECT_EQ(carried(ItemType::Gold), expected);

    game.backKey();
    expectPlayGoesOn();
}

TEST_F(ItemPickerScenario, WithFullBagsASaleNeitherMintsNorLosesGold) {
    // With no gold carried, the payment finds no stack to join and needs a place of its own. This
    // comes before fillBags, so the freed place is filled as well.
    hero().removeFromBag(ItemMatch{ItemType::Gold});
    const Item& potions = give(ItemType::FrostPotion, 2);
    const int price = potions.getSellPrice();
    fillBags();
    runtime().setTileType(hero().cell, TileType::ShopFloor);
    use(StructureKind::Shop);

    // Selling the weapon in hand with full bags must leave the hand holding something and drop
    // nothing on the floor.
    sell(*hero().getMainHand(), "buttonSell");
    EXPECT_NE(hero().getMainHand(), nullptr);
    EXPECT_EQ(runtime().getItemNum(hero().cell), 0);

    // One of two potions is sold, so the stack keeps its place, the bags stay full and the gold
    // falls on the hero's cell.
    sell(potions, "buttonSell");
    ASSERT_EQ(runtime().getTopItemType(hero().cell), ItemType::Gold);
    backOut();
    game.waitForTurn();

    // Once there is room, the spilt gold is the hero's to take back.
    hero().removeFromBag(ItemMatch{ItemType::Cudgel});
    game.tapCell(hero().cell);
    game.waitFor<UIItemDetail>();
    game.tap("buttonBuy");
    // The hero had no gold, so the sum has to be exactly one potion's price.
    EXPECT_EQ(carried(ItemType::Gold), price);
}

TEST_F(ItemPickerScenario, AWareCostsItsPriceToTheCoin) {
    hero().removeFromBag(ItemMatch{ItemType::Gold});
    // One coin short: at a price of 100 the hero gets 99 and the button stays disabled. The single
    // coin given later makes 100, and the purchase leaves 0.
    giveGold(Item::createItem(ItemType::RepairKit)->getBuyPrice(0) - 1);
    lookAtWare(ItemType::RepairKit);
    EXPECT_FALSE(isEnabled("buttonBuy"));
    game.tap("buttonCancel");
    game.waitForTurn();

    giveGold(1);
    game.tapCell(beside);
    game.waitFor<UIItemDetail>();
    game.tap("buttonBuy");
    EXPECT_EQ(carried(ItemType::RepairKit), 1);
    EXPECT_EQ(carried(ItemType::Gold), 0);
    expectPlayGoesOn();
}

}  // namespace
}  // namespace vorthane
