/*
 * Checks what creatures decide and what their kinds do by calling the rules on a small test floor
 * and reading the fields they leave behind. A call to ai() makes one decision and records it in
 * fields such as actionCode, target, aware and activeSkill, while spendActionPoint and
 * progressBuff move time on in between, so the order of these calls matters. Traits are driven
 * through hooks such as afterAttack, afterAttacked and onKilled. Where chance plays a part, a test
 * repeats the call many times and allows a margin or expects an exact result.
 */
#include <gtest/gtest.h>

#include "fixtures/test_floor.h"
#include "rules/creature/monster.h"
#include "rules/item/bag.h"
#include "runtime/display/actor_view.h"

namespace vorthane {
namespace {

using enum ActorKind;

/// A monster that has already noticed the hero.
Monster& addHunter(TestFloor& floor, Cell cell, ActorKind kind) {
    // The cast is unchecked, so the kind passed in must be one that addMonster builds as a
    // Monster.
    auto& monster = static_cast<Monster&>(floor.addMonster(cell, kind));
    // Both fields are set because noticing can be a matter of chance, which would make the first
    // ai() call unpredictable.
    monster.target = &floor.hero();
    monster.aware = true;
    return monster;
}

// Counts how many of a thousand separate looks end in awareness. Target and awareness are cleared
// before each ai() call, since a monster that had already noticed the hero would count again on
// every later glance.
int noticesInAThousand(Actor& monster) {
    int notices = 0;
    for (int glance = 0; glance < 1000; ++glance) {
        monster.target = nullptr;
        monster.aware = false;
        monster.ai();
        notices += monster.aware;
    }
    return notices;
}

// The conditions pile up on one floor, so their order matters: the rat looks from distance 4, then
// goes blind, then the hero moves. Even odds give about 500 notices, and the margin of 60 is
// nearly four standard deviations of about 16.
TEST(MonsterDecisions, NoticingDependsOnDistanceSightAndStealth) {
    TestFloor floor({"@......"});
    Actor& rat = floor.addMonster({4, 0});
    EXPECT_NEAR(noticesInAThousand(rat), 500, 60);

    rat.addBuff(BuffType::Blindness, 100);
    EXPECT_EQ(noticesInAThousand(rat), 0);
    floor.hero().movedThisTurn = true;
    // A blind rat still has one chance in twelve once the hero has moved: 1000 / 12 is 83 in whole
    // numbers, so 53 to 113 notices pass.
    EXPECT_NEAR(noticesInAThousand(rat), 1000 / 12, 30);

    // The hero still counts as moved here. The wisp notices every time from distance 6, until
    // invisibility brings it down to nothing.
    Actor& wisp = floor.addMonster({6, 0}, GraveWisp);
    EXPECT_EQ(noticesInAThousand(wisp), 1000);
    floor.hero().addBuff(BuffType::Invisibility, 100);
    EXPECT_EQ(noticesInAThousand(wisp), 0);
}

// The two rats are of one kind and differ only in where they stand, so Attack against Move shows
// that reach decides. The Turnkey attacks from further off because it throws.
TEST(MonsterDecisions, EachFightsFromItsOwnDistance) {
    TestFloor floor;
    Monster& biter = addHunter(floor, {4, 4}, CellarRat);
    Monster& chaser = addHunter(floor, {5, 1}, CellarRat);
    Monster& thrower = addHunter(floor, {5, 9}, Turnkey);
    thrower.createDropItem();
    for (Monster* monster : {&biter, &chaser, &thrower}) monster->ai();

    EXPECT_EQ(biter.actionCode, ActionCode::Attack);
    EXPECT_EQ(chaser.actionCode, ActionCode::Move);
    EXPECT_EQ(thrower.actionCode, ActionCode::Attack);
    ASSERT_TRUE(thrower.itemInUse);
    EXPECT_FALSE(thrower.itemInUse.isOwned()) << "its darts never run out";

    // The biter still has its target in reach and chose Attack a moment ago, so only the stopped
    // time can explain that it now idles.
    floor.hero().addBuff(BuffType::TimeStop, 100);
    biter.ai();
    EXPECT_EQ(biter.actionCode, ActionCode::Idle);
}

// Distance 6 equals the rat's sight and still gives Move, while 7 is one cell too far and gives
// Idle.
TEST(MonsterDecisions, TheChaseReachesAsFarAsTheCreaturesOwnSight) {
    for (const int distance : {6, 7}) {
        TestFloor floor({"@......."});
        Actor& rat = floor.addMonster({distance, 0});
        ASSERT_EQ(rat.stats.sight, 6);

        // Blindness shortens what the rat sees, not how far it follows what it has already noticed.
        rat.addBuff(BuffType::Blindness, 100);
        rat.target = &floor.hero();
        rat.aware = true;
        rat.ai();
        EXPECT_EQ(rat.actionCode, distance <= 6 ? ActionCode::Move : ActionCode::Idle) << distance;
    }
}

// A sleeper that held a target loses both target and awareness and sleeps on. One that is aware
// without a target keeps its awareness, wakes and takes the hero as its target.
TEST(MonsterDecisions, SleepForgetsOnlyAPreyThatItHeld) {
    for (const bool held : {false, true}) {
        TestFloor floor;
        Actor& rat = floor.addMonster({5, 1});
        rat.addBuff(BuffType::Sleep, 100);
        rat.aware = true;
        if (held) rat.target = &floor.hero();

        // The hero stands still, so a sleeper that has to notice it afresh never does.
        rat.ai();
        EXPECT_EQ(rat.aware, !held);
        EXPECT_EQ(rat.isSleep(), held);
        EXPECT_EQ(rat.target, held ? nullptr : &floor.hero());
    }
}

// The pike at x 2 lies in water and its ai() returns true. The one at x 1 is on plain floor, where
// ai() returns false and leaves it with no hit points.
TEST(MonsterDecisions, APikeDiesOnDryLand) {
    TestFloor floor({"@.~"});
    EXPECT_TRUE(floor.addMonster({2, 0}, CisternPike).ai());
    Actor& stranded = floor.addMonster({1, 0}, CisternPike);
    EXPECT_FALSE(stranded.ai());
    EXPECT_EQ(stranded.stats.hp, 0);
}

// Targets are plain pointers, so any that outlived the creature would dangle. The rival in
// shotTargets shows that only the forgotten creature is taken out of the list, not the whole list
// emptied.
TEST(MonsterDecisions, ADeletedCreatureIsForgotten) {
    TestFloor floor;
    Actor& gone = floor.addMonster({1, 1});
    Actor& hero = floor.hero();
    Actor& rival = floor.addMonster({2, 2});
    hero.target = rival.target = &gone;
    hero.sprite().targetSprite = &gone.sprite();
    hero.sprite().shotTargets = {&gone, &rival};

    floor.runtime().forgetActor(gone);
    EXPECT_FALSE(hero.target || rival.target || hero.sprite().targetSprite);
    EXPECT_EQ(hero.sprite().shotTargets, std::vector<Actor*>{&rival});
}

// The first decision only announces the skill: activeSkill stays None, but the next move now costs
// 20 points. Those 20 have to pass through progressBuff before the second decision makes Sweep
// active.
TEST(MonsterSkills, AHeavySkillIsAnnouncedBeforeItStrikes) {
    TestFloor floor;
    Monster& sump = addHunter(floor, {5, 4}, OldSump);
    sump.spendActionPoint(60);
    sump.ai();
    EXPECT_EQ(sump.activeSkill, SkillId::None);
    EXPECT_EQ(sump.getRequiredActionPoint(ActionCode::Move), 20);

    sump.progressBuff(20);
    sump.ai();
    EXPECT_EQ(sump.activeSkill, SkillId::Sweep);
    EXPECT_EQ(sump.target, &floor.hero());
}

TEST(MonsterSkills, ASkillThatWaitsIsDecidedAgainByItsKindsRule) {
    TestFloor floor;
    // The queen calls her shades at each wound threshold that she has sunk past, and otherwise lets them go.
    Monster& queen = addHunter(floor, {5, 2}, LanternQueen);
    // Half health lies past two thresholds at once, yet each decision deals with just one: the
    // phase goes to 1, then to 2, and the third call finds nothing left to answer.
    queen.updateHP(queen.stats.hpMax / 2);
    for (const auto& [phase, skill] :
         {std::pair{1, SkillId::CallShades}, {2, SkillId::CallShades}, {2, SkillId::None}}) {
        queen.ai();
        EXPECT_EQ(queen.phase, phase);
        EXPECT_EQ(queen.activeSkill, skill);
        EXPECT_EQ(queen.target == &queen, skill != SkillId::None);
    }

    // The foreman's fury stands while he waits, aimed at his foe until a rule sets it again, and gives way to rage
    // once he is wounded further.
    Monster& foreman = addHunter(floor, {5, 4}, Foreman);
    foreman.updateHP(foreman.stats.hpMax / 2);
    foreman.ai();
    EXPECT_EQ(foreman.activeSkill, SkillId::Fury);
    EXPECT_EQ(foreman.target, &foreman);
    foreman.ai();
    EXPECT_EQ(foreman.activeSkill, SkillId::Fury);
    EXPECT_EQ(foreman.target, &floor.hero());
    foreman.updateHP(foreman.stats.hpMax / 5);
    foreman.ai();
    EXPECT_EQ(foreman.activeSkill, SkillId::Rage);
    EXPECT_EQ(foreman.phase, 2);

    // The champion's flourish stands, but every look at the foe starts its charge again.
    Monster& champion = addHunter(floor, {4, 4}, QueensChampion);
    // Writing the charge directly saves spending the points. Two decisions follow, because the
    // flourish is only expected to stand after the second.
    champion.skillCharge = 50;
    champion.ai();
    champion.ai();
    ASSERT_EQ(champion.activeSkill, SkillId::Flourish);
    champion.spendActionPoint(30);
    champion.ai();
    EXPECT_EQ(champion.activeSkill, SkillId::Flourish);
    EXPECT_EQ(champion.skillCharge, 0);
}

// Several rows sit on the edge of a rule. The Warden does nothing at 61 health and 79 charge,
// slams at 60 health and falls into a frenzy at 80 charge. With the same charge of 50, the
// RimeAssayer vanishes at 69 health but calls a shard at 100.
TEST(MonsterSkills, WoundsAndTimeSetOffEachKindsSkill) {
    struct Case {
        ActorKind kind;
        int healthPercent;
        int charge;
        SkillId skill;
    };
    // Enough time for every kind in the table to get through its announcement between the two
    // decisions, so one value serves all rows.
    constexpr int longestWindUp = 30;
    for (const Case& due : {Case{Warden, 61, 79, SkillId::None},
                            {Warden, 60, 0, SkillId::GroundSlam},
                            {Warden, 100, 80, SkillId::Frenzy},
                            {Foreman, 50, 0, SkillId::Fury},
                            {RimeAssayer, 69, 50, SkillId::Vanish},
                            {RimeAssayer, 100, 50, SkillId::CallShard},
                            {Sexton, 69, 0, SkillId::BellToll},
                            {CaskWidow, 100, 30, SkillId::FoulCloud},
                            {BoneAbbot, 100, 50, SkillId::Hex},
                            {QueensChampion, 100, 50, SkillId::Flourish},
                            {LanternQueen, 100, 50, SkillId::FireNova},
                            {AshVizier, 100, 20, SkillId::CallEmbers},
                            {EmberKing, 100, 30, SkillId::CallMites},
                            {RimeShard, 100, 30, SkillId::FrostBurst}}) {
        TestFloor floor;
        Monster& monster = addHunter(floor, {5, 4}, due.kind);
        // With hpMax at 100 the percentage can be written straight into hp.
        monster.stats.hpMax = 100;
        monster.stats.hp = due.healthPercent;
        monster.skillCharge = due.charge;
        monster.ai();
        monster.progressBuff(longestWindUp);
        monster.ai();
        EXPECT_EQ(monster.activeSkill, due.skill) << static_cast<int>(due.kind);
    }
}

TEST(MonsterSkills, ASummonerOnlyChargesWithoutMinions) {
    TestFloor floor;
    Monster& vizier = addHunter(floor, {5, 2}, AshVizier);
    floor.addMonster({1, 1}, LivingEmber);
    vizier.spendActionPoint(20);
    EXPECT_EQ(vizier.skillCharge, 20) << "that ember is somebody else's";

    floor.addMonster({2, 1}, LivingEmber).summonerOid = vizier.getOID();
    vizier.spendActionPoint(20);
    // A minion of its own does not merely pause the charge but empties it: after another 20 points
    // the vizier stands at 0, not at 20 or 40.
    EXPECT_EQ(vizier.skillCharge, 0);
}

TEST(MonsterTraits, AThiefRunsWithOneThingAndDropsItWhenKilled) {
    TestFloor floor;
    Monster& thief = addHunter(floor, {5, 4}, Cutpurse);
    // A hundred blows show both that a theft happens and that it happens only once.
    for (int blow = 0; blow < 100; ++blow) thief.afterAttack(true, false, &floor.hero());
    EXPECT_EQ(thief.bags[0]->getItemCount(), 1);

    thief.ai();
    // The last point of the path is where the thief means to end up, three steps from the hero.
    EXPECT_EQ(stepDistance(thief.path.points.back(), floor.hero().cell), 3);

    thief.onKilled();
    EXPECT_EQ(floor.runtime().getItemNum(thief.cell), 1);
    EXPECT_EQ(floor.hero().experience, 5);
}

TEST(MonsterTraits, NothingHappensWithoutLootOrSummoner) {
    TestFloor floor;
    // The body is empty because the condition does the work, removing one item per pass until
    // nothing is left to steal.
    while (floor.hero().removeRandomItemFromBag()) {
    }
    Monster& thief = addHunter(floor, {5, 4}, Cutpurse);
    for (int blow = 0; blow < 100; ++blow) thief.afterAttack(true, false, &floor.hero());
    EXPECT_FALSE(thief.isFear());

    Monster& shade = addHunter(floor, {4, 4}, TitheShade);
    thief.updateHP(1);
    // Neither no summoner nor an id that nobody here carries may do anything. Only the last pass
    // names the thief, who gains 3 hit points from 30 damage and so goes from 1 to 4.
    for (const Oid summoner : {noOid, 999'999, thief.getOID()}) {
        shade.summonerOid = summoner;
        shade.afterApplyAttackDamage(DamageSource::Melee, 30, floor.hero());
    }
    EXPECT_EQ(thief.stats.hp, 4);
}

TEST(MonsterTraits, AnOgreKnocksTheWeaponToTheFloorButNotOntoAShopsFloor) {
    for (const bool inShop : {false, true}) {
        TestFloor floor;
        Player& hero = floor.hero();
        // The pointer is kept so that the later checks recognise this very weapon and not just
        // another of its type.
        const Item* weapon = hero.getMainHand();
        ASSERT_TRUE(weapon);
        if (inShop) {
            // With no room in the bags the weapon could only fall, and what falls in a shop is for sale.
            const ItemType filler = weapon->type == ItemType::Dagger ? ItemType::Knife : ItemType::Dagger;
            while (!hero.bags[0]->isFull()) floor.give(filler);
            floor.runtime().setTileType(hero.cell, TileType::ShopFloor);
        }
        Monster& ogre = addHunter(floor, {5, 4}, TombOgre);
        for (int blow = 0; blow < 200; ++blow) ogre.afterAttackAnimation();
        EXPECT_EQ(hero.getMainHand() == weapon, inShop);
        EXPECT_EQ(floor.runtime().getTopItem(hero.cell) == weapon, !inShop);
    }
}

TEST(MonsterTraits, TheChampionsBladeFreezesOnlyOutsideAFlourish) {
    TestFloor floor;
    Monster& champion = addHunter(floor, {5, 4}, QueensChampion);
    const auto freezesInTwoHundred = [&] {
        int frozen = 0;
        for (int blow = 0; blow < 200; ++blow) {
            // A freeze left over from an earlier blow would be counted again, so each blow starts
            // from a hero who is not frozen.
            floor.hero().removeBuff(BuffType::Frozen);
            champion.afterAttackAnimation();
            frozen += floor.hero().isFrozen();
        }
        return frozen;
    };
    champion.activeSkill = SkillId::Flourish;
    EXPECT_EQ(freezesInTwoHundred(), 0);
    champion.activeSkill = SkillId::None;
    // About one blow in ten freezes: 20 in 200, with a standard deviation near 4, so 6 to 34
    // leaves ample room for luck.
    EXPECT_NEAR(freezesInTwoHundred(), 20, 14);
}

TEST(MonsterTraits, AWormDividesTwiceAndItsCopiesNever) {
    TestFloor floor;
    floor.runtime().updateFieldOfView(floor.hero().cell, 4);
    floor.addMonster({4, 4}, SunderWorm);
    for (int round = 0; round < 100; ++round) {
        // The loop runs over a copy of the list, because a worm that divides adds an actor and
        // could invalidate the iterators. Copies join in from the next round, and the final count
        // of 3 is the first worm and its two copies.
        for (Actor* creature : std::vector(floor.runtime().getActors())) creature->afterAttacked();
    }
    EXPECT_EQ(floor.runtime().countActor(SunderWorm, noOid), 3);
}

TEST(MonsterTraits, DeathLeavesExperienceByDepthAndAHulksFumes) {
    TestFloor floor(TestFloor::plainRoom(), HeroClassId::Warrior, 4);
    floor.addMonster({1, 1}, Wraith).onKilled();
    // The experience is read before the hulk dies, since a second death could add to it.
    EXPECT_EQ(floor.hero().experience, 8);
    floor.addMonster({2, 2}, SulphurHulk).onKilled();
    EXPECT_TRUE(floor.runtime().getGas({2, 2}, GasType::Poison));
}

}  // namespace
}  // namespace vorthane
