/*
 * Follows the hero from creation through growth, hunger, rest and the passing of time to saving
 * and loading. Tests drive the methods that a turn would call, such as checkAndRecovery,
 * spendActionPoint, act and afterAct, and compare the gauges before and after. Several deal with
 * orders: an item is taken in use when the order is given and must either be spent by act or
 * return to the bag. The last test pins the byte layout of the saved record.
 */
#include <gmock/gmock.h>

#include "fixtures/hero_test.h"
#include "rules/hero/meal.h"
#include "rules/tables/hero_class_table.h"
#include "runtime/display/actor_view.h"
#include "state/text_data_manager.h"
#include "support/bytes.h"
#include "text/hero.h"

namespace vorthane {
namespace {

using enum ItemType;
using HeroLife = HeroTest;

// Builds a floor of its own for each class, because the shared fixture would settle on one hero.
// Hit points and energy are written out, while the starting weapon and rune are read from the
// class table.
TEST(NewHero, StartsWithTheGearAndRuneOfItsClass) {
    struct Start {
        HeroClassId heroClass;
        int hp;
        int energy;
        ItemType ammunition;
    };
    for (const auto& [heroClass, hp, energy, ammunition] : {Start{HeroClassId::Warrior, 30, 80, Dart},
                                                            {HeroClassId::Thief, 25, 90, Dart},
                                                            {HeroClassId::Mage, 22, 120, Dart},
                                                            {HeroClassId::Hunter, 22, 100, WoodenArrow}}) {
        SCOPED_TRACE(toInt(heroClass));
        // Has to stay alive for the whole round: hero() is static and refers to the hero of the
        // current floor.
        const TestFloor floor(TestFloor::plainRoom(), heroClass);
        const Player& hero = TestFloor::hero();
        EXPECT_EQ(hero.getClass(), heroClass);
        const HeroClassRow& row = heroClassRow(heroClass);

        EXPECT_EQ(hero.stats.hp, hp);
        EXPECT_EQ(hero.energy, energy);
        EXPECT_EQ(hero.getMainHand()->type, row.startingWeapon);
        EXPECT_EQ(hero.getArmour()->type, ClothTunic);
        // Equipment holds items, so the class's rune must first be translated to the item type
        // that carries it.
        EXPECT_EQ(hero.equipment[EquipmentSlot::Rune1]->type, Item::getItemTypeFromRuneType(row.startingRune));
        EXPECT_EQ(hero.haveItemNum(ammunition), 5);
        EXPECT_EQ(hero.haveItemNum(Ration), 1);
        EXPECT_TRUE(hero.bags[toIndex(ItemCategory::Material)]);
        EXPECT_TRUE(hero.isRangeAttackable());
        EXPECT_FALSE(hero.haveUnidentifiedItem());
        EXPECT_EQ(hero.isOverloaded(), 0);
        EXPECT_EQ(hero.quickSpell, heroClass == HeroClassId::Mage ? MagicMissileElderScroll : None);
    }
}

TEST_F(HeroLife, GainsOneLevelAtATimeAndAStatEveryFifth) {
    // The second level costs 20, and the remaining 180 are kept as experience. They do not buy
    // further levels in the same call.
    hero().updateEXP(200);
    EXPECT_EQ(hero().level, 2);
    EXPECT_EQ(hero().experience, 180);
    EXPECT_EQ(hero().stats.hp, 36);

    while (hero().level < 5) hero().updateEXP(hero().getExpMax());
    EXPECT_EQ(hero().stamina, 13);
    while (hero().level < 45) hero().updateEXP(hero().getExpMax());
    EXPECT_EQ(hero().strength + hero().dexterity + hero().intelligence + hero().luck + hero().stamina, 51 + 6);
}

TEST_F(HeroLife, RoomForSpellsGrowsEveryFifthLevelAndFillsWithWhatIsLearned) {
    for (int spell = 0; spell < 3; ++spell) hero().learnRandomMagic();
    ASSERT_EQ(hero().spellBag->getItemCount(), 3);
    EXPECT_EQ(hero().getMagicMax(), 6);
    // The rate is a percentage of the room in use: 3 of 6 is 50, and 3 of 8 at level ten is 37.5.
    EXPECT_FLOAT_EQ(hero().getMagicSpaceRate(), 50);
    hero().level = 10;
    EXPECT_EQ(hero().getMagicMax(), 8);
    EXPECT_FLOAT_EQ(hero().getMagicSpaceRate(), 37.5F);
}

TEST_F(HeroLife, HungerIsAnnouncedWhenItChangesStageOrFalls) {
    // Six changes give four messages. 448 lies just short of the first stage and 454 is still in
    // the stage that 451 entered, so both are silent. 440 leaves the hungry stages, and 300 is a
    // mere fall.
    for (const int hunger : {448, 451, 454, 900, 440, 300}) hero().updateHunger(hunger);
    EXPECT_THAT(hud.sentences, testing::ElementsAre(getText(Text::LogHungry), getText(Text::LogStarving),
                                                    getText(Text::LogNoLongerHungry), getText(Text::LogHungerEased)));
}

TEST_F(HeroLife, TimeHealsRestoresAndWearies) {
    hero().updateHP(10);
    hero().updateEnergy(0);
    // Steps of 10 are too small to heal a whole point each: 40 of them bring two. The fractions
    // have to be carried from call to call, or nothing would ever be gained.
    for (int turn = 0; turn < 40; ++turn) hero().checkAndRecovery(10);

    EXPECT_EQ(hero().stats.hp, 12);
    EXPECT_EQ(hero().energy, 18);
    EXPECT_EQ(hero().hunger, 160);
    EXPECT_EQ(hero().tiredness, 18);

    hero().stamina = 30;
    hero().checkAndRecovery(10);
    EXPECT_GT(hero().stats.hp, 12);
}

TEST_F(HeroLife, MealRunesFillRefreshEnergiseAndShield) {
    struct Meal {
        int hunger, tiredness, energy;
        bool shielded;
    };
    // Resets gear, buffs and gauges before each meal, so two results differ only by food and rune.
    // High hunger and tiredness with no energy leave room for every effect to show, and the gauges
    // are returned as a copy that later meals cannot change.
    const auto eat = [this](ItemType food, RuneType rune) {
        hero().equipment = {};
        if (rune != RuneType::None) setRune(rune);
        hero().removeAllBuff();
        hero().hunger = hero().tiredness = 600;
        hero().energy = 0;
        digest(hero(), give(food));
        return Meal{hero().hunger, hero().tiredness, hero().energy, hero().buffs.has(BuffType::Shield)};
    };
    const Meal seed = eat(ItemType::HeartleafSeed, RuneType::None);

    EXPECT_LT(eat(ItemType::HeartleafSeed, RuneType::HeartyMeal).hunger, seed.hunger);
    EXPECT_LT(eat(ItemType::MeatPie, RuneType::HeartyMeal).tiredness, eat(ItemType::MeatPie, RuneType::None).tiredness);
    EXPECT_GT(eat(ItemType::HeartleafSeed, RuneType::EnergyMeal).energy, seed.energy);
    const Meal eater = eat(ItemType::HeartleafSeed, RuneType::SeedEater);
    EXPECT_LT(eater.hunger, seed.hunger);
    EXPECT_GT(eater.energy, seed.energy);
    // Checks the plain seed first, so that the shield below can be credited to the rune and not to
    // the food.
    EXPECT_FALSE(seed.shielded);
    EXPECT_TRUE(eat(ItemType::HeartleafSeed, RuneType::SeedShield).shielded);
    EXPECT_FALSE(eat(ItemType::MeatPie, RuneType::SeedShield).shielded) << "only a seed calls on it";
}

TEST_F(HeroLife, HungerStopsHealingAndStarvationHurts) {
    hero().updateHP(10);
    hero().updateHunger(Player::needWarning);
    // The same 400 points would heal 2 in a hero who is not hungry. At the warning stage they heal
    // nothing, and at the maximum they take 2 away.
    hero().checkAndRecovery(400);
    EXPECT_EQ(hero().stats.hp, 10);

    hero().updateHunger(Player::needMax);
    hero().checkAndRecovery(400);
    EXPECT_EQ(hero().stats.hp, 8);
}

TEST_F(HeroLife, ExhaustionHalvesTheMaximumUntilRested) {
    hero().updateEnergy(0);
    hero().updateTiredness(Player::needMax);
    // Even this long stretch restores no energy while the hero is exhausted. Current hit points
    // are held to the halved maximum of 15.
    hero().checkAndRecovery(6000);
    EXPECT_EQ(hero().stats.hpMax, 15);
    EXPECT_EQ(hero().stats.hp, 15);
    EXPECT_EQ(hero().energy, 0);

    hero().updateTiredness(0);
    // A single point of time is enough to bring the maximum back, as the halving is worked out
    // anew from tiredness.
    hero().checkAndRecovery(1);
    EXPECT_EQ(hero().stats.hpMax, 30);
}

TEST_F(HeroLife, CostsGrowWithOverloadSlowSkillsAndSearching) {
    const auto cost = [](ActionCode code) { return hero().getRequiredActionPoint(code); };
    // An overload of two makes a step dearer than a blow, 16 against 14. Flurry then doubles the
    // overloaded cost of the blow to 28.
    wear(ClothTunic).requiredStrength = hero().getStrength() + 2;
    EXPECT_EQ(cost(ActionCode::Move), 16);
    EXPECT_EQ(cost(ActionCode::Attack), 14);
    hero().activeSkill = SkillId::Flurry;
    EXPECT_EQ(cost(ActionCode::Attack), 28);
    hero().searching = true;
    EXPECT_EQ(cost(ActionCode::Wait), 20);
}

TEST_F(HeroLife, SpendingDrivesCooldownsAndEveryoneElseUnlessTimeIsStopped) {
    const Actor& rat = addMonster({1, 1});
    hero().skillCooldown = {25, 0};
    hero().activeSkill = SkillId::Earthshaker;
    hero().spendActionPoint(10);
    // The running cooldown drops by the 10 points spent, from 25 to 15. The one started by this
    // very act must stand at its full 100, not 90.
    EXPECT_THAT(hero().skillCooldown, testing::ElementsAre(15, 100));
    EXPECT_EQ(rat.actionPoints, 10);

    hero().addBuff(BuffType::TimeStop, 50);
    hero().spendActionPoint(10);
    // The rat keeps the 10 points from before, so none were handed out while time stood still.
    EXPECT_EQ(rat.actionPoints, 10);
}

TEST_F(HeroLife, AFreeSpellCostsNothingOnceAndLeavesNoItemInUse) {
    hero().freeSpell = true;
    hero().spendActionPoint(0);
    hero().magic(give(MagicMissileElderScroll), true, {5, 3});
    // While a free spell is pending the cost is zero, and act then uses up the flag, so the next
    // act is paid for again.
    EXPECT_EQ(hero().getRequiredActionPoint(ActionCode::Attack), 0);

    EXPECT_EQ(hero().act(ActResult::Acted), ActResult::Animated);
    EXPECT_EQ(hero().spentThisAct, 0);
    EXPECT_FALSE(hero().freeSpell);
    EXPECT_FALSE(hero().itemInUse);
    // The item has left the hero's hand for the sprite, which still needs it to show the
    // animation.
    EXPECT_TRUE(hero().sprite().usedItem);
}

TEST_F(HeroLife, AThrowCutShortByAStunKeepsTheItem) {
    hero().throwItem(give(HealingPotion), {5, 3});
    // The stun has to come after the order, when the potion is already in use. Acting must then
    // put it back in the bag and not throw it.
    hero().addBuff(BuffType::Stun, 30);
    EXPECT_TRUE(hero().ai());
    hero().act(ActResult::Acted);

    EXPECT_FALSE(hero().itemInUse);
    EXPECT_EQ(hero().haveItemNum(HealingPotion), 1);
    EXPECT_FALSE(hero().isNewCommandAcceptable());
}

TEST_F(HeroLife, AnOrderThatIsInterruptedOrReplacedGivesItsItemBack) {
    hero().magic(give(HealScroll), true, hero().cell);
    // Being attacked cancels the waiting order. Below, a new order replaces the old one; in both
    // cases the item must return to the bag and not be lost with the order.
    hero().afterAttacked();
    EXPECT_FALSE(hero().itemInUse);
    EXPECT_EQ(hero().haveItemNum(HealScroll), 1);

    hero().throwItem(give(HealingPotion), {5, 3});
    hero().attack(addMonster({4, 5}).cell);
    EXPECT_FALSE(hero().itemInUse);
    EXPECT_EQ(hero().haveItemNum(HealingPotion), 1);
}

TEST_F(HeroLife, ASkillThatFoundNoTargetIsNotPaidForByTheNextOrder) {
    const int energy = hero().energy;
    for (const bool casts : {false, true}) {
        hero().setActivatedSkill(SkillId::Earthshaker);
        // The first round's act may leave the hero waiting, and the second order would then be
        // refused.
        hero().setNewCommandAcceptable(true);
        ASSERT_TRUE(casts ? hero().magic(give(HealScroll), true, hero().cell) : hero().move({4, 5}));
        hero().act(ActResult::Acted);
        EXPECT_THAT(hero().skillCooldown, testing::Each(0));
        // Neither the step nor the scroll costs energy here, so any loss would be the price of the
        // skill that was never used.
        EXPECT_EQ(hero().energy, energy);
    }
}

TEST_F(HeroLife, SearchingFindsOnlyWhatIsAdjacent) {
    const auto hide = [](Cell cell) -> Structure& {
        Structure& trap = addStructure(cell, StructureKind::FireTrap);
        trap.hidden = true;
        trap.message = 1000;
        return trap;
    };
    // Seen from the hero at {5, 5}, this trap touches diagonally, while the other lies two cells
    // away in a straight line.
    const Structure& near = hide({6, 6});
    const Structure& far = hide({7, 5});
    // Ending an act without searching must find nothing, which shows that the later discovery is
    // due to the flag.
    hero().afterAct();
    EXPECT_TRUE(near.isHidden());

    hero().searching = true;
    hero().afterAct();
    EXPECT_FALSE(near.isHidden());
    EXPECT_TRUE(far.isHidden());
}

TEST_F(HeroLife, TheRecordKeepsItsLayoutAndATwoHandedWeaponStaysOneObject) {
    // Kept as a plain id because the object itself is replaced when the floor is reloaded.
    const Oid weapon = wear(WoodsmansAxe).getOID();
    hero().accumulators.spring = 7;
    hero().skillCooldown = {11, 12};
    hero().updateTiredness(77);

    ByteWriter out;
    hero().onSave(out);
    // Any field added, removed or resized changes this size or shifts the offsets below. The same
    // weapon id appears at 517 and 521, once for each hand.
    ASSERT_EQ(out.size(), 561U);
    for (const auto& [offset, value] : {std::pair{436, 77},
                                        {469, toInt(WoodenArrow)},
                                        {497, 7},
                                        {509, 12},
                                        {513, -1},
                                        {517, weapon},
                                        {521, weapon}}) {
        EXPECT_EQ(ByteReader(ByteSpan(out.data()).subspan(offset)).i32(), value) << offset;
    }
    for (const int offset : {416, 427, 459, 472}) {
        // Starts from an undamaged copy each time, so a refusal can be traced to the one byte
        // changed.
        Bytes damaged = out.data();
        damaged[offset] = 0xF0;
        ByteReader in(damaged);
        EXPECT_FALSE(Player().onLoad(in)) << offset;
    }

    reload();
    EXPECT_EQ(hero().tiredness, 77);
    EXPECT_EQ(hero().getMainHand()->type, WoodsmansAxe);
    // Loading has to resolve the two equal ids to a single object; two axes of the same type would
    // fail this comparison of addresses.
    EXPECT_EQ(worn(EquipmentSlot::OffHand), hero().getMainHand());
}

}  // namespace
}  // namespace vorthane
