/*
 * Works the inventory, the item details and the selection windows through their buttons, then
 * checks the hero, his bags and the floor. Helpers inherited from DungeonScenario hand over items,
 * open windows and back out of them, so a test names an item and a button and states the outcome.
 * Two tests ask carriedItemActions directly instead, since the rules for which actions are offered
 * can be checked without a window.
 */
#include "play/dungeon_scenario.h"
#include "rules/tables/item_table.h"
#include "text/hero.h"
#include "text/inventory.h"
#include "ui/craft/ui_craft_animation.h"
#include "ui/dungeon/item_actions.h"
#include "ui/dungeon/ui_select_item.h"
#include "ui/dungeon/ui_select_location.h"
#include "ui/popup/ui_message_box.h"

namespace vorthane {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;

class InventoryScenario : public DungeonScenario {
protected:
    // Keeps the order in which the actions are offered, because the tests compare the lists in
    // order.
    static std::vector<ItemAction> actionsFor(const Item& item) {
        std::vector<ItemAction> actions;
        for (const OfferedAction& offer : carriedItemActions(hero(), item, false)) actions.push_back(offer.action);
        return actions;
    }

    /// Whether time passes between now and the hero's next turn.
    bool closingTakesTime() {
        // Hunger and tiredness serve as the clock: a change in either shows that time has passed.
        // They are noted before backing out, since leaving the windows is what spends the turn.
        const Player::Accumulators before = hero().accumulators;
        backOut();
        game.advance(1);
        game.waitForTurn();
        return hero().accumulators.hunger != before.hunger || hero().accumulators.tiredness != before.tiredness;
    }
};

TEST_F(InventoryScenario, OnlyAChangeOfEquipmentCostsATurn) {
    Item& dagger = give(ItemType::Dagger);
    openDetail(dagger);
    EXPECT_FALSE(closingTakesTime());

    act(dagger, "buttonEquipSecond");
    game.waitFor<UIInventory>();
    // The dagger is in the off hand while the inventory is still open; the turn it costs is paid
    // only on closing, as the last line checks.
    EXPECT_EQ(hero().equipment[EquipmentSlot::OffHand], &dagger);
    EXPECT_EQ(findWidget(dagger), &game.get("equipButton0/Button_1"));
    EXPECT_TRUE(closingTakesTime());
}

TEST_F(InventoryScenario, TabsStackWithoutGapsAndABagOpensItsOwn) {
    const Item& iron = give(ItemType::Iron, 3);

    openInventory();
    EXPECT_EQ(game.find("bag4Button"), nullptr);
    // The fourth tab is missing, so the fifth closes up and lies a single step of 85 from the
    // first.
    EXPECT_FLOAT_EQ(game.get("bag1Button").position().y - game.get("bag5Button").position().y, 85);
    // Iron goes to the material sack, so it must not appear among the items of the bag shown
    // first.
    EXPECT_EQ(findWidget(iron), nullptr);

    act(*hero().haveItem(ItemType::MaterialSack), "buttonOpenBag");
    game.waitFor<UIInventory>();
    EXPECT_NE(findWidget(iron), nullptr);
}

TEST_F(InventoryScenario, TheSheetReplacesTheGear) {
    openInventory();
    game.tap("buttonStat");
    EXPECT_THAT(game.visibleText(), HasSubstr("Strength  " + std::to_string(hero().strength)));
    EXPECT_EQ(game.find("equipButton1"), nullptr);
}

TEST_F(InventoryScenario, TheSheetShowsAWeakenedStatBesideItsBase) {
    // The second entry of statDelta is dexterity. The buff leaves hero().dexterity itself alone,
    // so the sheet shows the base followed by " -2".
    hero().buffs.add({.type = BuffType::StatChange, .turns = 100, .statDelta = {0, -2, 0, 0, 0}});
    openInventory();
    game.tap("buttonStat");
    EXPECT_THAT(game.visibleText(), HasSubstr("Dexterity  " + std::to_string(hero().dexterity) + " -2"));
}

TEST_F(InventoryScenario, TheQuiverFollowsBowAndArrows) {
    hero().equipItem(give(ItemType::ShortBow));
    openInventory();
    EXPECT_FALSE(isEnabled("equipButton6/Button_1"));
    backOut();

    // Two kinds of arrow are carried, so the quiver must hold the kind that was loaded, not just
    // the first one found.
    give(ItemType::WoodenArrow, 5);
    act(give(ItemType::IronArrow, 5), "buttonLoadQuiver");
    game.waitFor<UIInventory>();
    EXPECT_TRUE(isEnabled("equipButton6/Button_1"));
    EXPECT_EQ(hero().getArrow()->type, ItemType::IronArrow);
}

TEST_F(InventoryScenario, ItemsOfferWhatCanBeDoneWithThem) {
    using enum ItemAction;
    const std::vector<std::pair<ItemType, std::vector<ItemAction>>> cases{
        {ItemType::Greatsword, {Drop, Throw, Equip}},
        {ItemType::SorceryRing, {Drop, Throw, EquipFirst, EquipSecond}},
        {ItemType::Buckler, {Drop, Throw, EquipSecond}},
        {ItemType::RepairKit, {Drop, Throw, Repair}},
        {ItemType::HealElderScroll, {Drop, Throw, Use, Learn}},
        {ItemType::Backpack, {OpenBag}},
    };
    GameData::setIdentified(ItemType::HealElderScroll);
    for (const auto& [type, actions] : cases) {
        EXPECT_THAT(actionsFor(*Item::createItem(type)), ElementsAreArray(actions)) << toInt(type);
    }

    // On a shop's floor a carried scroll can be neither dropped nor used, which leaves throwing.
    runtime().setTileType(hero().cell, TileType::ShopFloor);
    EXPECT_THAT(actionsFor(*Item::createItem(ItemType::HealScroll)), ElementsAreArray({Throw}));
}

TEST_F(InventoryScenario, EveryItemHasADetailWhoseButtonsFit) {
    constexpr std::size_t roomForButtons = 4;
    for (const ItemRow& row : itemRows()) {
        // Rows without a category do not describe an item that could be created.
        if (row.category == ItemCategory::None) continue;
        const ItemPtr item = Item::createItem(row.type);
        item->setIdentified(true, false);
        EXPECT_LE(actionsFor(*item).size(), roomForButtons) << toInt(row.type);
        // The result is not needed: building the window for each kind of item is itself the check.
        UIItemDetail::create(*item, false, ItemDetailLayout::Automatic);
    }
}

TEST_F(InventoryScenario, SpareGearIsBrokenDownOrSpentOnAnArtifactFromItsDetail) {
    act(give(ItemType::Greatsword), "botton_break");
    game.waitFor<UIMessageBox>();
    game.tap("buttonYes");
    game.waitFor<UICraftAnimation>();
    EXPECT_EQ(carried(ItemType::Greatsword), 0);
    // Either metal will do, so the two are added up.
    EXPECT_GT(carried(ItemType::Iron) + carried(ItemType::Steel), 0);
    backOut();

    // Takes the first artifact weapon in the table instead of naming one, so the test does not
    // depend on a particular row. The assertion after it guards the use of the iterator.
    const auto artifact = std::ranges::find_if(
        itemRows(), [](const ItemRow& row) { return row.artifact && Item::createItem(row.type)->isWeapon(); });
    ASSERT_NE(artifact, itemRows().end());
    Item& relic = give(artifact->type);
    relic.upgradeLevel = 1;
    act(relic, "FileNode_1");
    game.waitFor<UIMessageBox>();
    game.tap("buttonYes");
    EXPECT_EQ(game.waitFor<UISelectItem>().mode(), SelectItemMode::UpgradeWithArtifact);
}

TEST_F(InventoryScenario, ACursedItemStaysOn) {
    Item& weapon = *hero().getMainHand();
    weapon.blessState = BlessState::Cursed;
    openDetail(weapon);
    // Each refusal opens a message over the detail. The back key closes only that message, so the
    // next button is tapped in the same window.
    for (const char* button : {"buttonDrop", "buttonThrow", "buttonUnequip"}) {
        game.tap(button);
        game.waitFor<UIMessageBox>();
        EXPECT_THAT(game.visibleText(), HasSubstr(getText(Text::CursedItemStuck)));
        game.backKey();
        game.waitFor<UIItemDetail>();
    }
    EXPECT_EQ(hero().getMainHand(), &weapon);
}

TEST_F(InventoryScenario, WhatIsTooHeavyIsWornWithAWarning) {
    Item& plate = give(ItemType::PlateArmor);
    act(plate, "buttonEquip");
    game.waitFor<UIMessageBox>();
    EXPECT_THAT(game.visibleText(), HasSubstr(getText(Text::TooHeavyNotice)));
    // The notice is a warning and not a refusal: the armour is already on when it appears.
    EXPECT_EQ(hero().getArmour(), &plate);
}

TEST_F(InventoryScenario, ASleepingHeroCanOnlyLook) {
    openInventory();
    // Sleep sets in with the inventory already open. The detail can still be opened, but its
    // buttons must be disabled.
    hero().addBuff(BuffType::Sleep, 100);
    openDetail(*hero().getMainHand());
    EXPECT_FALSE(isEnabled("buttonDrop"));
    EXPECT_FALSE(isEnabled("buttonUnequip"));
}

TEST_F(InventoryScenario, UsingAnItemUpReturnsToPlay) {
    const std::pair<ItemType, const char*> cases[]{
        {ItemType::MeatPie, "buttonEat"},    {ItemType::Torch, "buttonOperate"},
        {ItemType::HealScroll, "buttonUse"}, {ItemType::HealElderScroll, "buttonLearn"},
        {ItemType::Cudgel, "buttonDrop"},    {ItemType::HeartleafSeed, "buttonPlant"},
    };
    for (const auto& [type, button] : cases) {
        SCOPED_TRACE(button);
        Item& item = give(type);
        // The hero may already carry some of these, so the test compares with the count before and
        // expects exactly one fewer, even from a stack. All the cases run in one game, so the
        // torch lit here must still burn after the later ones.
        const int before = carried(type);
        act(item, button);
        game.advance(1);
        game.waitForTurn();
        EXPECT_EQ(carried(type), before - 1);
    }
    EXPECT_TRUE(hero().isTorchEnabled());
    EXPECT_NE(hero().spellBag->isInBag(ItemType::HealElderScroll), nullptr);
}

TEST_F(InventoryScenario, ALitTorchSetsABarricadeAlightAndBurnsTheFallen) {
    Structure& barricade = TestFloor::addStructure(beside, StructureKind::Barricade);
    act(give(ItemType::Torch), "buttonOperate");
    game.waitForTurn();
    game.tapCell(beside);
    game.waitForTurn();
    EXPECT_NE(runtime().getGas(beside, GasType::Fire), nullptr);
    EXPECT_FALSE(hero().isTorchEnabled()) << "the torch is spent";

    // Takes away the barricade and its fire, so that neither interferes with the second half.
    barricade.state = StructureState::Removed;
    runtime().resetGas(GasType::Fire, beside);
    constexpr Cell behind{4, 5};
    TestFloor::addMonster(behind).actionCode = ActionCode::FallenRising;
    act(give(ItemType::Torch), "buttonOperate");
    game.waitForTurn();
    game.tapCell(behind);
    game.waitForTurn();
    // Looked up again by cell, because the burnt creature may already be gone; no actor there and
    // a dying one both count as finished.
    const Actor* fallen = runtime().getActor(behind);
    EXPECT_TRUE(!fallen || fallen->isDyingOrDead()) << "fire finishes the fallen, who would rise again";
    EXPECT_FALSE(hero().isTorchEnabled());
}

TEST_F(InventoryScenario, AThrowCanBeCalledOffOrAimed) {
    Item& cudgel = give(ItemType::Cudgel);
    act(cudgel, "buttonThrow");
    game.waitFor<UISelectLocation>();
    // Calling off the throw must restore both the play mode and the buttons. The cudgel stays with
    // the hero, so it can be thrown again below.
    game.backKey();
    EXPECT_EQ(runtime().selectMode, SelectMode::Play);
    EXPECT_TRUE(uiLayer().buttonsEnabled());
    game.advance(1);

    act(cudgel, "buttonThrow");
    game.waitFor<UISelectLocation>();
    game.tapCell({7, 5});
    // The throw takes frames to land, so this waits until the cudgel lies on top at the chosen
    // cell.
    EXPECT_TRUE(game.runUntil([] { return runtime().getTopItemType({7, 5}) == ItemType::Cudgel; }));
    expectPlayGoesOn();
}

TEST_F(InventoryScenario, ATapOnTheTextExplainsTheEnchants) {
    Item& sword = give(ItemType::LongSword);
    // Gives the sword something to explain; the same button then shows the text and hides it
    // again.
    sword.enchant();
    openDetail(sword);
    EXPECT_EQ(game.find("labelEnchantDetail"), nullptr);
    game.tap("buttonDetail");
    EXPECT_NE(game.find("labelEnchantDetail"), nullptr);
    game.tap("buttonDetail");
    EXPECT_EQ(game.find("labelEnchantDetail"), nullptr);
}

}  // namespace
}  // namespace vorthane
