/*
 * Runs creatures on a small test floor through single actions and checks what each cost and what
 * it left behind. In most tests a planning call such as attack, move or throwItem stores the
 * intent on the actor. Then actWith sets the points and runs act, and the checks read the actor,
 * its sprite, its hit queue or the floor. Some effects come later through an onTurn or onAfterMove
 * call, which the tests make by hand. The sight, pickup and spell tests mostly skip act and call
 * the hero's methods directly.
 */
#include <gtest/gtest.h>

#include "fixtures/test_floor.h"
#include "rules/item/bag.h"
#include "rules/tables/actor_kind_table.h"
#include "runtime/display/actor_view.h"
#include "state/game_mode.h"
#include "support/random.h"

namespace vorthane {
namespace {

using enum ActorKind;

/// Carries out the plan with that many action points in hand.
ActResult actWith(Actor& actor, int actionPoints = 10) {
    // Overwrites the points instead of adding to them, so nothing left over from an earlier call
    // counts towards this one.
    actor.actionPoints = actionPoints;
    return actor.act(ActResult::Acted);
}

// Needs a hero with a bow equipped and an arrow in hand. A failed ASSERT returns from this helper
// only, so the calling test would carry on with nothing aimed. The throw goes at the hero's own
// cell, so the aimed cell names no enemy.
void aimVolley(TestFloor& floor) {
    ASSERT_TRUE(floor.hero().getArrow());
    ASSERT_TRUE(floor.hero().isBowEquipped());
    floor.hero().activeSkill = SkillId::Volley;
    floor.hero().throwItem(*floor.hero().getArrow(), floor.hero().cell);
}

TEST(CreatureActions, BlowsAreLimitedByActionPointsAndPaidWhenTheyLand) {
    TestFloor floor;
    Actor& rat = floor.addMonster({5, 4});
    const int cost = rat.stats.apAttack;
    // One point short buys no blow, and half a cost left over buys no third. If a blow cost 10,
    // the cases would be 9, 25 and 500 points, and the last would still give six blows rather than
    // fifty.
    for (const auto& [points, blows] : {std::pair{cost - 1, 0}, {2 * cost + cost / 2, 2}, {500, 6}}) {
        rat.attack(floor.hero().cell);
        EXPECT_EQ(actWith(rat, points) == ActResult::Animated, blows > 0);
        EXPECT_EQ(rat.hitCount, blows);
        // act leaves the points untouched. The price travels in the queued hit, to be charged when
        // that blow lands.
        EXPECT_EQ(rat.actionPoints, points);
        for (int blow = 0; blow < blows; ++blow) {
            // Popping one hit per blow empties the queue, so the next case reads its own hits and
            // not leftovers.
            const AttackHit hit = rat.attackHitQueue.pop();
            EXPECT_EQ(hit.actionPoints, cost);
            // Six blows cycle through the indexes 5, 6, 7, 5, 6, 7.
            EXPECT_EQ(hit.animationIndex, 5 + blow % 3);
        }
    }
}

TEST(CreatureActions, AFoeAlreadyDownTakesNoBlowAndTheSwingCostsNothing) {
    TestFloor floor;
    Actor& rat = floor.addMonster({5, 4});
    rat.attack(floor.hero().cell);
    // Set after the attack is planned, so it is act, not attack, that finds the target already
    // down.
    floor.hero().actionCode = ActionCode::Dying;
    EXPECT_EQ(actWith(rat, 25), ActResult::Animated);
    EXPECT_EQ(rat.hitCount, 0);
    EXPECT_EQ(rat.actionPoints, 25);
    EXPECT_EQ(rat.sprite().targetSprite, &floor.hero().sprite()) << "the swing is still shown";
}

TEST(CreatureActions, ADoorIsOpenedOnTheWayByThoseWhoCan) {
    TestFloor floor({"@..+.."});
    Actor& ooze = floor.addMonster({4, 0}, SeepOoze);
    // The hero is at x = 0, the door at x = 3 and the ooze at x = 4, so the way to x = 2 leads
    // through the door.
    ooze.move({2, 0});
    EXPECT_EQ(actWith(ooze), ActResult::Animated);
    // Opening and stepping are separate. The first act only starts the opening, this call carries
    // it out, and the second act takes one step, into the doorway and not yet to the target.
    ooze.onTurnActivateObject();
    actWith(ooze);
    EXPECT_EQ(ooze.cell, (Cell{3, 0}));
}

TEST(CreatureActions, ABarredOrRootedWalkerLosesItsTurn) {
    TestFloor floor({"@..+.."});
    Actor& barred = floor.addMonster({4, 0});
    Actor& rooted = floor.addMonster({2, 0});
    rooted.addBuff(BuffType::Root, 100);
    for (Actor* rat : {&barred, &rooted}) {
        const Cell start = rat->cell;
        // Planning succeeds for both, the door at x = 3 and the root notwithstanding. The obstacle
        // is met only when the plan is carried out.
        ASSERT_TRUE(rat->move({1, 0}));
        actWith(*rat, 30);
        EXPECT_EQ(rat->cell, start);
        // All 30 points are forfeited, so a walker that cannot move does not keep a turn open with
        // points it cannot use.
        EXPECT_EQ(rat->actionPoints, 0);
    }
}

TEST(CreatureActions, OnlyTheHeroChangesTheFloor) {
    TestFloor floor({">:>", ".@."});
    Actor& rat = floor.addMonster({0, 1});
    // The cast gives both list elements the type Actor*, without which the loop's list has no
    // single element type.
    for (Actor* walker : {&rat, static_cast<Actor*>(&floor.hero())}) {
        // On the second round this check covers the rat, which by then has stepped onto its own
        // '>' and been told it arrived on the ':' cell.
        EXPECT_EQ(floor.runtime().floorChange, FloorChange::None);
        ASSERT_TRUE(walker->move({walker->isHero() ? 2 : 0, 0}));
        while (walker->actionCode == ActionCode::Move) actWith(*walker);
        if (!walker->isHero()) walker->onAfterMove({1, 0});
    }
    EXPECT_EQ(floor.runtime().floorChange, FloorChange::Down);
}

TEST(CreatureActions, FurnitureIsUsedFromBesideItAndPlantsByTreading) {
    TestFloor floor;
    floor.addStructure({5, 4}, StructureKind::Chest);
    floor.addStructure({5, 6}, StructureKind::Heartleaf);

    // The chest is planned as a use from where the hero stands, while the plant becomes a move
    // onto its cell.
    floor.hero().activateObject({5, 4});
    EXPECT_EQ(floor.hero().actionCode, ActionCode::UseStructure);
    floor.hero().activateObject({5, 6});
    EXPECT_EQ(floor.hero().actionCode, ActionCode::Move);
    // Arriving returns true on the plant's cell and false on {5, 5}, where this test placed
    // nothing.
    EXPECT_TRUE(floor.hero().onAfterMove({5, 6}));
    EXPECT_FALSE(floor.hero().onAfterMove({5, 5}));
}

TEST(CreatureActions, TimeTakenBackIsOwedInFull) {
    TestFloor floor;
    Actor& rat = floor.addMonster({1, 1});
    rat.actionPoints = 4;
    // Nothing stands where the hero reached, so the use never happened, nor the time that it took.
    floor.hero().onTurnActivateObject();
    const int taken = floor.hero().kindRow().stats(currentGameMode()).apOther;
    // The balance may go below zero and is kept as a debt. If taken were 10, the rat would stand
    // at 4 - 10 = -6.
    EXPECT_EQ(rat.actionPoints, 4 - taken);

    // Whatever taken is, 4 - taken + (taken - 1) leaves 3, so the debt is worked off before new
    // points count.
    rat.addActionPoint(taken - 1);
    EXPECT_EQ(rat.actionPoints, 3);
    // Spending returns the full 5 although only 3 are there, and the balance becomes 3 - 5 = -2
    // instead of stopping at zero.
    EXPECT_EQ(rat.spendActionPoint(5), 5);
    EXPECT_EQ(rat.actionPoints, -2);
}

TEST(CreatureActions, AThrownItemPassesToTheSprite) {
    TestFloor floor;
    floor.hero().throwItem(floor.give(ItemType::RawMeat), {5, 2});
    actWith(floor.hero());
    // The item changes hands: the actor's pointer must be empty and the sprite's must own it, so
    // that it has one owner while it flies.
    EXPECT_FALSE(floor.hero().itemInUse);
    ASSERT_TRUE(floor.hero().sprite().usedItem.isOwned());
    EXPECT_EQ(floor.hero().sprite().usedItem->type, ItemType::RawMeat);
}

TEST(CreatureActions, AVolleyIsSharedAmongTheVisibleEnemies) {
    TestFloor floor(TestFloor::plainRoom(), HeroClassId::Hunter);
    Actor* near = &floor.addMonster({5, 4});
    Actor* far = &floor.addMonster({5, 7});
    // An ally standing among the enemies, which must not turn up in the list of targets.
    floor.runtime().addActor({4, 5}, BoneServant);
    // Sight is refreshed after the creatures are placed, because the volley looks for enemies the
    // hero can see.
    floor.runtime().updateFieldOfView(floor.hero().cell, 4);

    aimVolley(floor);
    actWith(floor.hero());
    // Six shots are dealt out in turn, so two enemies get three each.
    EXPECT_EQ(floor.hero().sprite().shotTargets, (std::vector{near, far, near, far, near, far}));
    EXPECT_EQ(floor.hero().hitCount, 6);
}

TEST(CreatureActions, AVolleyAtNobodyCostsNothing) {
    TestFloor floor(TestFloor::plainRoom(), HeroClassId::Hunter);
    // Both values are read before aiming, so an arrow taken from the bag by the throw and never
    // given back would show.
    const int arrows = floor.hero().haveItemNum(ItemType::WoodenArrow);
    const int energy = floor.hero().energy;

    aimVolley(floor);
    actWith(floor.hero());
    EXPECT_EQ(floor.hero().haveItemNum(ItemType::WoodenArrow), arrows);
    EXPECT_EQ(floor.hero().energy, energy);
    // The skill must not stay armed after a volley that found no target, or it would colour the
    // next action.
    EXPECT_EQ(floor.hero().activeSkill, SkillId::None);
}

TEST(CreatureActions, TheFallenRiseOrExplodeInTheirOwnTime) {
    TestFloor floor;
    Actor& corpse = floor.addMonster({8, 8}, Shambler);
    // The state is set directly, which avoids the dice that decide whether a corpse rises.
    corpse.actionCode = ActionCode::FallenRising;
    // A blow during the change returns a special code in place of a damage figure.
    EXPECT_EQ(corpse.applyDamage(DamageSource::Melee, 5, DamageType::Physical, nullptr), DamageCode::transforming);
    actWith(corpse, 19);
    EXPECT_EQ(corpse.kind, Shambler);
    // The threshold is 20 points within one call. The earlier 19 were overwritten and do not add
    // up with these.
    actWith(corpse, 20);
    EXPECT_EQ(corpse.kind, RisenBones);
    EXPECT_EQ(corpse.stats.hp, 69);

    Actor& tick = floor.addMonster({2, 2}, MagmaTick);
    Actor& behind = floor.addMonster({1, 1}, TombOgre);
    Actor& before = floor.addMonster({3, 3}, TombOgre);
    tick.actionCode = ActionCode::FallenExploding;
    // Equal bounds and a critical rate of 1 take the dice out of the blast, so the 30 lost below
    // is exact.
    tick.stats.attackMin = tick.stats.attackMax = 10;
    tick.stats.criticalRate = 1;
    actWith(tick, 9);
    EXPECT_EQ(behind.stats.hp, behind.stats.hpMax);
    actWith(tick, 10);
    EXPECT_EQ(behind.stats.hpMax - behind.stats.hp, 30);
    // The ogres stand at opposite corners of the tick, and the blast reaches only the one at {1,
    // 1}.
    EXPECT_EQ(before.stats.hp, before.stats.hpMax);
}

TEST(CreatureSight, EveryLineEndsAndWallsBlockIt) {
    TestFloor floor({"@..", "...", ".#.", "...", "...", "..."});
    const Actor& hero = floor.hero();
    // At y = 2 this line has reached x = 2 * 2 / 5 = 0.8, nearest to the wall at x = 1. The next
    // line runs straight down column 0 and meets nothing.
    EXPECT_FALSE(hero.aiCanSee({0, 0}, {2, 5}, true));
    EXPECT_TRUE(hero.aiCanSee({0, 0}, {0, 5}, true));
    for (int index = 0; index < gridCellCount; ++index) {
        EXPECT_TRUE(hero.aiCanSee({10, 10}, cellAtIndex(index) + Cell{10, 10}, true));
        // The answer is not checked. What counts is that the call returns, since a line that
        // stepped past its end would hang the test here.
        hero.aiCanSee({25, 25}, cellAtIndex(index), true);
    }
}

TEST(Pickups, APileIsTakenUntilTheBagsAreFull) {
    TestFloor floor;
    Player& hero = floor.hero();
    while (hero.bags[0]->getItemCount() < hero.bags[0]->capacity() - 1) floor.give(ItemType::Mace);
    // The loop left one free slot. The case lies on top, goes first and takes that slot, so the
    // mace beneath stays on the floor.
    floor.addItem(hero.cell, ItemType::Mace);
    floor.addItem(hero.cell, ItemType::ScrollCase);

    // True means that something was taken, even if part of the pile remains. With no room left,
    // the second call returns false.
    EXPECT_TRUE(hero.onTurnPickup(hero.cell, false));
    EXPECT_TRUE(hero.bags[2]);
    EXPECT_EQ(floor.runtime().getTopItemType(hero.cell), ItemType::Mace);
    EXPECT_FALSE(hero.onTurnPickup(hero.cell, false));
    EXPECT_EQ(floor.runtime().getItemNum(hero.cell), 1);
}

TEST(Pickups, TheAppraisersRuneNamesWhatIsFoundOnlyTheFirstTimeItIsTaken) {
    TestFloor floor;
    Player& hero = floor.hero();
    ItemPtr rune = Item::createItem(Item::getItemTypeFromRuneType(RuneType::Appraisal));
    rune->upgradeLevel = 46;  // A sure appraisal.
    hero.equipment.put(EquipmentSlot::Rune5, std::move(rune));

    // The reference is read after the pickup, so this relies on the same Item object passing from
    // the floor to the bag. Clearing identified first makes the pickup the sole cause of the
    // result.
    const auto pickUp = [&](bool firstTime) -> const Item& {
        Item& found = floor.addItem(hero.cell, ItemType::LongSword);
        found.identified = false;
        found.firstPickup = firstTime;
        hero.onTurnPickup(hero.cell, false);
        return found;
    };
    EXPECT_TRUE(pickUp(true).isIdentified());
    EXPECT_FALSE(pickUp(false).isIdentified());
}

TEST(Pickups, TenDropsOfDewFillABottle) {
    TestFloor floor;
    Player& hero = floor.hero();
    floor.give(ItemType::EmptyBottle);
    for (int drop = 0; drop < 10; ++drop) floor.addItem(hero.cell, ItemType::Dew);

    // One pickup takes the whole pile of dew. The bottle must already be in the bag, and it
    // changes type rather than leaving an EmptyBottle or DewBottle behind.
    hero.onTurnPickup(hero.cell, false);
    ASSERT_TRUE(hero.haveItem(ItemType::FullDewBottle));
    EXPECT_EQ(hero.haveItem(ItemType::FullDewBottle)->upgradeLevel, 15);
    EXPECT_FALSE(hero.haveItem(ItemType::EmptyBottle) || hero.haveItem(ItemType::DewBottle));
}

TEST(Pickups, DroppingLetsGoOfTheWholeStack) {
    TestFloor floor;
    // The stack of three is dropped by one action, with no count passed.
    floor.hero().drop(floor.give(ItemType::RawMeat, 3));
    actWith(floor.hero());
    EXPECT_EQ(floor.runtime().getItemNum(floor.hero().cell), 3);
    EXPECT_FALSE(floor.hero().haveItem(ItemType::RawMeat));
}

TEST(Spells, LearningOneAgainRaisesItsLevel) {
    TestFloor floor;
    Player& hero = floor.hero();
    const ItemType type = hero.learnRandomMagic();
    Item& known = *hero.spellBag->isInBag(type);
    // The reference points into the spell bag, and the level is read through it again after the
    // second learning, so the known entry must be raised in place and not replaced.
    known.upgradeLevel = 3;

    Item& scroll = floor.give(type);
    scroll.upgradeLevel = 1;
    EXPECT_TRUE(hero.learn(scroll, true));
    // Levels 3 and 1 give 5, one more than their sum.
    EXPECT_EQ(hero.getSpellMagicLevel(known), 5);
    EXPECT_EQ(hero.spellBag->getItemCount(), 1);
    EXPECT_EQ(hero.quickSpell, type);
}

TEST(Spells, ABlessedSpellRefillsEnergyAndACursedOneFailsHalfTheTime) {
    TestFloor floor;
    Player& hero = floor.hero();
    hero.intelligence = 20;
    hero.energy = 10;
    const ItemType type = hero.learnRandomMagic();
    Item& blessed = floor.give(type);
    blessed.blessState = BlessState::Blessed;
    ASSERT_TRUE(hero.learn(blessed, true));
    // With intelligence at 20 the blessing adds 30 to the 10 already there.
    EXPECT_EQ(hero.energy, 10 + 30);

    int learned = 0;
    constexpr int tries = 400;
    // A fixed seed makes the count below the same on every run.
    rng::seed(1);
    for (int attempt = 0; attempt < tries; ++attempt) {
        Item& cursed = floor.give(type);
        cursed.blessState = BlessState::Cursed;
        learned += static_cast<int>(hero.learn(cursed, false));
        EXPECT_FALSE(hero.haveItem(type)) << "a failed spell is gone all the same";
    }
    // A fair coin over 400 tries gives 200 with a standard deviation of 10, so the margin of 40 is
    // four deviations wide.
    EXPECT_NEAR(learned, tries / 2.0, tries / 10.0);
}

}  // namespace
}  // namespace vorthane
