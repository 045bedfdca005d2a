/*
 * Plays the spell book, its scrolls and the spell upgrades through their windows. A test gives or
 * teaches something, taps buttons by name or tag, and then reads the hero, the bags or the altar
 * to see what changed. The fixture's helpers build on one another: select turns to the right page
 * through openBookAt before it taps the spell, and useAltar returns with the offer window already
 * open.
 */
#include "play/dungeon_scenario.h"
#include "rules/tables/hero_class_table.h"
#include "rules/tables/item_table.h"
#include "rules/tables/structure_table.h"
#include "ui/dungeon/ui_select_item.h"
#include "ui/dungeon/ui_select_location.h"
#include "ui/dungeon/ui_select_spell.h"
#include "ui/dungeon/ui_select_spell_upgrade.h"

namespace vorthane {
namespace {

class SpellBookScenario : public DungeonScenario {
protected:
    void openBookAt(MagicGroup group) {
        // The button is tapped only when no window is up. With the book already open just the tab
        // changes, so a test can turn pages by calling this again.
        if (!game.topWindow()) game.tap("buttonMagic");
        game.waitFor<UISelectSpell>();
        // Tab names start at 1: a group with the value 2 is on buttonTab3.
        game.tap("buttonTab" + std::to_string(toInt(group) + 1));
    }

    // Takes the plain scroll type even for a learned spell. A learned HealElderScroll is chosen
    // with HealScroll, whose number is the tag to tap.
    void select(ItemType scroll) {
        openBookAt(Item::getMagicGroupByMagicType(scroll));
        game.tapTag(toInt(scroll));
    }

    // The required item has to be carried before the altar is used. The returned reference lets
    // the caller see the altar's state after the offer.
    const Structure& useAltar() {
        give(structureRow(StructureKind::SpellUpgradeStation).requiredItem);
        const Structure& altar = use(StructureKind::SpellUpgradeStation);
        game.waitFor<UISelectSpellUpgrade>();
        return altar;
    }

    // A sum over the whole spell bag, so that a single upgrade shows as a rise of one whichever
    // spell was offered.
    static int totalSpellLevels() {
        int total = 0;
        for (const Bag::Stack& spell : hero().spellBag->stacks()) total += spell.item->upgradeLevel;
        return total;
    }
};

TEST_F(SpellBookScenario, AnEmptyPageCastsNothing) {
    give(ItemType::HealScroll);
    select(ItemType::HealScroll);
    EXPECT_TRUE(isEnabled("buttonSpell_scroll"));
    EXPECT_FALSE(isEnabled("buttonSpell"));

    openBookAt(MagicGroup::Dark);
    // Makes sure that the page really has no spell, as the disabled buttons would otherwise prove
    // nothing.
    ASSERT_EQ(game.find("spell0"), nullptr);
    for (const char* button : {"buttonSpell", "buttonSpell_scroll", "FileNode_1"}) EXPECT_FALSE(isEnabled(button));
}

TEST_F(SpellBookScenario, ALearnedSpellIsRegisteredAndAimed) {
    learn(ItemType::HealElderScroll);
    learn(ItemType::MagicMissileElderScroll);
    select(ItemType::HealScroll);
    // FileNode_1 puts the chosen spell in the quick slot, as the check of quickSpell below shows.
    // It stays off for the healing spell, and also for a spell that is already in the slot.
    EXPECT_FALSE(isEnabled("FileNode_1"));

    select(ItemType::MagicMissileScroll);
    game.tap("FileNode_1");
    EXPECT_EQ(hero().quickSpell, ItemType::MagicMissileElderScroll);
    EXPECT_FALSE(isEnabled("FileNode_1"));

    const Actor& rat = TestFloor::addMonster({8, 5});
    const int energy = hero().energy;
    game.tap("buttonSpell");
    // The handle turns false when its window is gone, which is how the closing of the aiming bar
    // is seen after the tap on the rat.
    const engine::Handle<UISelectLocation> bar = game.waitFor<UISelectLocation>();
    game.tapCell(rat.cell);
    game.advance(1);
    EXPECT_FALSE(bar);
    game.waitForTurn();
    EXPECT_LT(hero().energy, energy);
}

TEST_F(SpellBookScenario, SeveralStacksOfAScrollAskWhichToRead) {
    // The bless state keeps the two scrolls in separate stacks, which is what makes the game ask.
    give(ItemType::HealScroll).blessState = BlessState::Blessed;
    const Item& plain = give(ItemType::HealScroll);
    select(ItemType::HealScroll);
    game.tap("buttonSpell_scroll");
    game.waitFor<UISelectItem>();
    tapItem(plain);
    game.advance(1);
    game.waitForTurn();
    EXPECT_EQ(hero().haveItemNum(ItemType::HealScroll, BlessState::Normal), 0);

    // One stack is left now, so the scroll is read without an item window in between.
    select(ItemType::HealScroll);
    game.tap("buttonSpell_scroll");
    game.advance(1);
    expectPlayGoesOn();
    EXPECT_EQ(carried(ItemType::HealScroll), 0);
}

TEST_F(SpellBookScenario, TheAltarRaisesOneSpellThatCanRise) {
    const Item& mastered = learn(ItemType::HealElderScroll, 5);
    for (const ItemType spell : {ItemType::FireballElderScroll, ItemType::MagicMissileElderScroll,
                                 ItemType::LightningElderScroll, ItemType::ChillTouchElderScroll}) {
        learn(spell);
    }
    const Structure& altar = useAltar();
    EXPECT_THAT(game.visibleText(), testing::Not(testing::HasSubstr(getText(mastered.row().name))));

    game.tap("Button_5_0_0");
    game.tap("FileNode_3");
    // The mastered spell brings 5, the other four start at 0, and the altar adds one level: 5 + 0
    // + 1 = 6.
    EXPECT_EQ(totalSpellLevels(), 6);
    EXPECT_EQ(altar.state, StructureState::UsedUp);
    expectPlayGoesOn();
}

TEST_F(SpellBookScenario, WithNothingToRaiseANewSpellIsTaught) {
    act(give(ItemType::MasteryScroll), "buttonUse");
    game.waitFor<UISelectSpellUpgrade>();
    EXPECT_EQ(game.find("Button_5_0"), nullptr);
    game.tap("FileNode_3");

    const Item* spell = hero().spellBag->getFirstItem();
    ASSERT_NE(spell, nullptr);
    const auto& aptitudes = hero().classRow().aptitudes;
    // The taught spell has to come from a group in which the class is at its best, ties included.
    // The last aptitude is left out of the maximum: with 1, 3, 2 and a last value of 5, the group
    // has to be the one with 3.
    EXPECT_EQ(aptitudes[toIndex(spell->getMagicGroup())], *std::max_element(aptitudes.begin(), aptitudes.end() - 1));
    expectPlayGoesOn();
}

TEST_F(SpellBookScenario, TheAltarCannotBeAskedForAnotherOffer) {
    const Structure& altar = useAltar();
    // Leaving the window without a choice still uses up the altar, so the offer cannot be drawn
    // again.
    game.backKey();
    EXPECT_EQ(altar.state, StructureState::UsedUp);
    expectPlayGoesOn();
}

}  // namespace
}  // namespace vorthane
