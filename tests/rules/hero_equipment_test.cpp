/*
 * Checks which slot an item goes to, where the item it displaces ends up, and what curses, full
 * bags and shops prevent. Tests call the hero's own equip, unequip and remove methods on items
 * given by the fixture, then look at the slots, the first bag and the floor. Items are mostly
 * compared by address, since two of the same type can be worn at once and a two-handed weapon
 * fills two slots with one object. The last tests cover paying for spells and choosing the attack
 * animation.
 */
#include "fixtures/hero_test.h"
#include "rules/tables/item_table.h"

namespace vorthane {
namespace {

using enum ItemType;
using Slot = EquipmentSlot;
using HeroEquipment = HeroTest;

TEST_F(HeroEquipment, ACursePushesANewItemToTheOtherSlotOrStopsIt) {
    Item& sword = wear(ShortSword);
    sword.blessState = BlessState::Cursed;
    const Item& shield = wear(Buckler);
    // The cursed sword cannot give up the main hand, so the knife goes to the off hand and sends
    // the buckler to the bag.
    const Item& knife = wear(Knife);
    EXPECT_EQ(worn(Slot::OffHand), &knife);
    EXPECT_TRUE(hero().bags[0]->isInBag(&shield));

    // The axe needs the hand that the curse holds, and the dagger asks for that hand by name; both
    // are refused with a message. The ration is tried after the messages are counted, so the count
    // covers these two alone.
    EXPECT_FALSE(hero().equipItem(give(WoodsmansAxe)));
    EXPECT_FALSE(hero().equipItem(give(Dagger), Slot::MainHand));
    EXPECT_EQ(hud.messageBoxes.size(), 2U);
    EXPECT_EQ(worn(Slot::MainHand), &sword);
    EXPECT_FALSE(hero().equipItem(give(Ration)));
}

TEST_F(HeroEquipment, AThirdRingReplacesTheFirstUnlessThatIsCursed) {
    wear(SorceryRing);
    wear(ThriftRing);
    // Takes the place of SorceryRing in the first slot and is then cursed there. FuryRing
    // therefore has to replace ThriftRing in the second, which leaves two rings in the bag.
    wear(WardingRing).blessState = BlessState::Cursed;
    wear(FuryRing);
    EXPECT_EQ(worn(Slot::Ring1)->type, WardingRing);
    EXPECT_EQ(worn(Slot::Ring2)->type, FuryRing);
    EXPECT_EQ(hero().bags[0]->getItemCount(), 2);
}

TEST_F(HeroEquipment, ATwoHandedWeaponTakesBothHandsAndCountsOnce) {
    wear(ShortSword);
    wear(Buckler);
    Item& axe = give(WoodsmansAxe);
    axe.requiredStrength = hero().getStrength() + 4;
    // The bags are full before the swap, so there is not room for both items that leave the hands,
    // and the buckler ends up on the floor.
    fillBags();
    ASSERT_TRUE(hero().equipItem(axe));
    EXPECT_EQ(worn(Slot::OffHand), &axe);
    EXPECT_EQ(runtime().getTopItemType(hero().cell), Buckler);
    // Both hand slots point to the same axe. Counting it per slot would give an overload of 8 and
    // two axes.
    EXPECT_EQ(hero().isOverloaded(), 4);
    EXPECT_EQ(hero().haveItemNum(WoodsmansAxe), 1);
    EXPECT_EQ(hero().getOffHandWeapon(), nullptr);

    // A fresh, empty bag makes room for the axe, which must leave both hands as soon as the
    // buckler takes one of them.
    hero().bags[0] = Bag::createBag(Bag::packCapacity);
    wear(Buckler);
    EXPECT_EQ(worn(Slot::MainHand), nullptr);
    EXPECT_EQ(hero().bags[0]->itemNumInBag(WoodsmansAxe), 1);
}

TEST_F(HeroEquipment, TakingOffOneOfTwoTwinsLeavesTheOtherOn) {
    const Item& first = wear(FuryRing);
    const Item& second = wear(FuryRing);
    // The item is found by identity, not by type; a search by type would hit the first ring and
    // take off the wrong one.
    EXPECT_EQ(hero().unequipItem(second), UnequipResult::Stored);
    EXPECT_EQ(worn(Slot::Ring1), &first);
    EXPECT_EQ(worn(Slot::Ring2), nullptr);

    // Despite its name, the method also takes an item straight out of a worn slot.
    EXPECT_EQ(hero().removeFromBag(first).get(), &first);
    EXPECT_TRUE(hero().bags[0]->isInBag(&second));
}

TEST_F(HeroEquipment, TheReadiedDartIsTheLastToGoAndRejoinsItsStack) {
    // Of three darts one is readied and two stay in the bag. Taking it off must merge it back into
    // a stack of three.
    hero().autoEquipSubWeapon(give(Dart, 3));
    EXPECT_EQ(hero().bags[0]->itemNumInBag(Dart), 2);
    EXPECT_EQ(hero().unequipItem(*worn(Slot::Missile)), UnequipResult::Stored);
    EXPECT_EQ(hero().bags[0]->itemNumInBag(Dart), 3);

    hero().equipItem(*hero().haveItem(Dart));
    for (int thrown = 0; thrown < 3; ++thrown) {
        ASSERT_TRUE(hero().isRangeAttackable());
        // While darts remain in the bag, the slot has to stay filled after a throw, because the
        // next round reads it again. Only the third throw empties it.
        EXPECT_TRUE(hero().removeFromBag(*worn(Slot::Missile)));
    }
    EXPECT_FALSE(hero().isRangeAttackable());
    EXPECT_EQ(hero().haveItemNum(Dart), 0);
}

TEST_F(HeroEquipment, ABowIsReadiedOnlyWithArrowsAndPrefersTheQuiverType) {
    Item& bow = give(ShortBow);
    hero().autoEquipSubWeapon(bow);
    EXPECT_FALSE(hero().isBowEquipped());

    give(IronArrow);
    give(StarIronArrow);
    hero().autoEquipSubWeapon(bow);
    EXPECT_TRUE(hero().isBowEquipped());
    // Iron arrows were given first, yet the star iron ones are chosen. The wooden arrow given
    // afterwards is preferred to both.
    EXPECT_EQ(hero().getArrow()->type, StarIronArrow);
    give(WoodenArrow);
    EXPECT_EQ(hero().getArrow()->type, WoodenArrow);
}

TEST_F(HeroEquipment, WithFullBagsAnItemComesOffOntoTheGroundButNotInAShop) {
    Item& ring = wear(FuryRing);
    ring.blessState = BlessState::Cursed;
    fillBags();

    runtime().setTileType(hero().cell, TileType::ShopFloor);
    // Full bags would force the ring onto the floor, which a shop does not allow, so all three
    // ways of getting it off must leave it in its slot.
    EXPECT_EQ(hero().unequipItem(ring), UnequipResult::Refused);
    EXPECT_EQ(hero().removeFromBag(ring), nullptr);
    hero().removeCurseFromRandomItem();
    EXPECT_EQ(worn(Slot::Ring1), &ring);

    runtime().setTileType(hero().cell, TileType::RoomFloor);
    EXPECT_EQ(hero().unequipItem(ring), UnequipResult::Dropped);
    EXPECT_EQ(runtime().getTopItem(hero().cell), &ring);
}

TEST_F(HeroEquipment, CursesAreLiftedFromWornAndBaggedItemsAlike) {
    wear(ShortSword).blessState = BlessState::Cursed;
    hero().removeCurseFromRandomItem();
    // An item picked for uncursing comes off and lands in the bag. removeAllCurse below differs:
    // the tunic stays on.
    EXPECT_EQ(hero().bags[0]->itemNumInBag(ShortSword, BlessState::Normal), 1);

    wear(ClothTunic).blessState = BlessState::Cursed;
    give(Mace).blessState = BlessState::Cursed;
    hero().removeAllCurse();
    EXPECT_FALSE(hero().haveCursedItem());
    EXPECT_TRUE(hero().getArmour());
}

TEST_F(HeroEquipment, HitPointsPayForASpellButNeverForASkill) {
    const ItemPtr spell = Item::createItem(MagicMissileElderScroll);
    const int cost = hero().getRequiredEnergyToSpell(spell->getMagicGroup(), spell->type);
    // Multiplies before dividing in whole numbers, so a row cost of 15 would give 19.
    EXPECT_EQ(cost, spell->row().energyCost * 13 / 10);

    hero().updateEnergy(10);
    EXPECT_FALSE(hero().checkSkillEnergy(SkillId::VitalStrike, true));
    // With 10 energy this is one point short in total, so the spell is refused, and the refusal
    // must not spend anything. One more hit point makes the sum exact.
    hero().updateHP(cost - 11);
    EXPECT_FALSE(hero().checkMagicEnergy(*spell, false));
    hero().updateHP(cost - 10);
    // Passing true only asks: the energy is still 10 afterwards. Passing false pays, which empties
    // both energy and hit points here.
    EXPECT_TRUE(hero().checkMagicEnergy(*spell, true));
    EXPECT_EQ(hero().energy, 10);
    EXPECT_TRUE(hero().checkMagicEnergy(*spell, false));
    EXPECT_EQ(hero().energy + hero().stats.hp, 0);
}

TEST_F(HeroEquipment, TheAnimationFollowsTheSkillAndTheHands) {
    EXPECT_EQ(hero().getAttackAnimationIndex(1, false), 23);
    wear(Knife);
    EXPECT_EQ(hero().getAttackAnimationIndex(1, false), 3);

    // Has to follow the wearing of the knife, since the skill is looked up from the weapon in
    // hand.
    hero().activeSkill = hero().getWeaponSkill();
    EXPECT_EQ(hero().getAttackAnimationIndex(0, false), 13);
    wear(ShortSword);
    EXPECT_EQ(hero().getAttackAnimationIndex(1, true), 17);
    wear(Buckler);
    EXPECT_EQ(hero().getAttackAnimationIndex(1, true), 18);
}

}  // namespace
}  // namespace vorthane
