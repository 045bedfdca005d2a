// That actions take effect once and end once, whatever gets in their way.

#include <map>
#include <utility>

#include "engine/text/label.h"
#include "play/arena.h"
#include "rules/item/bag.h"
#include "rules/structure/structure.h"
#include "rules/tables/enchant_table.h"
#include "state/progress_info.h"
#include "support/enums.h"
#include "support/random.h"

namespace vorthane {
namespace {

using ActorSpriteTest = Arena;

TEST_F(ActorSpriteTest, AnActionOutlivesIdleRequestsFlinchesAndStrayReportsOfItsEnd) {
    enter();
    const Actor& dummy = addDummy(farCell);
    hero().magic(TestFloor::give(ItemType::MagicMissileScroll), true, farCell);
    runtime().progressAct();

    // Each round asks for another action and then reports the end of Idle while Attack is playing.
    // Neither may replace or finish the attack, and the dummy's loss of hit points after the turn
    // shows that its effect was not lost.
    for (const ActionCode request : {ActionCode::Idle, ActionCode::Hurt, ActionCode::Move, ActionCode::ParryCounter}) {
        hero().animate(request, nextCell);
        hero().sprite().onCompleteAnimation(ActionCode::Idle);
        game.step();
        EXPECT_EQ(hero().sprite().currentAction, ActionCode::Attack);
    }
    playTurn();
    EXPECT_LT(dummy.stats.hp, toughHp);
}

TEST_F(ActorSpriteTest, AMissingAnimationIsReportedAndItsBlowStillLands) {
    enter();
    Actor& rat = addDummy(nextCell);
    constexpr int crushingBlow = 14;
    rat.attackHitQueue.head() = {.animationIndex = crushingBlow};
    rat.hitCount = 1;
    // Equal bounds fix the roll at 100, so a blow that lands is sure to be a strong one.
    rat.stats.attackMin = rat.stats.attackMax = 100;
    // The attack is started through animate alone, without the call to attack that other tests
    // use, so the target has to be set here.
    rat.sprite().targetSprite = &hero().sprite();
    rat.animate(ActionCode::Attack, heroCell);

    EXPECT_TRUE(game.runUntil([&] { return !rat.isAnimating(); }, 1));
    EXPECT_LT(hero().stats.hp, toughHp);
    EXPECT_THAT(game.problems.take(), testing::Not(testing::IsEmpty()));
}

TEST_F(ActorSpriteTest, ASwingAtAFoeAlreadyDownPlaysOutWithNoBlow) {
    enter();
    Actor& rat = addFoe(nextCell);
    Actor& fallen = addDummy({7, 5});
    const int hp = fallen.stats.hp;
    rat.attack(fallen.cell);
    // Marked after the attack is planned and before it is acted out, so that the swing starts with
    // a target and finds it down.
    fallen.actionCode = ActionCode::Dying;

    rat.actionPoints = 30;
    ASSERT_EQ(rat.act(ActResult::Acted), ActResult::Animated);
    EXPECT_TRUE(game.runUntil([&] { return !rat.isAnimating(); }, 1));
    // Set to 30 just before act and still 30 after the swing: an attack that deals no blow costs
    // no action points.
    EXPECT_EQ(rat.actionPoints, 30);
    EXPECT_EQ(fallen.stats.hp, hp);
    EXPECT_THAT(game.problems.take(), testing::IsEmpty());
}

TEST_F(ActorSpriteTest, ALearnedSpellIsPaidForOnceHoweverManyMomentsItHas) {
    for (const ItemType type : {ItemType::MagicMissileScroll, ItemType::RainOfLifeScroll, ItemType::EarthFuryScroll}) {
        enter(HeroClassId::Mage);
        addDummy(farCell);
        hero().learnSub(Item::createItem(type), false);
        Item& spell = *hero().spellBag->isInBag(type);
        // Brings the energy from the 4000 that enter gives to the hero's own maximum, so that the
        // sum below starts from a real value.
        hero().updateEnergy(hero().getEnergyMax());
        const int left = hero().energy - hero().getRequiredEnergyToSpell(spell.getMagicGroup(), type);

        hero().magic(spell, false, farCell);
        playTurn();
        // The tolerance of 1 allows for a small change during the turn. A spell charged once for
        // each of its moments would be off by at least a whole further price.
        EXPECT_NEAR(hero().energy, left, 1) << toInt(type);
    }
}

TEST_F(ActorSpriteTest, GearThatEasesASpellRightAfterAnotherSparesTheSecond) {
    enter(HeroClassId::Mage);
    addDummy(farCell);
    Item& robe = TestFloor::give(ItemType::ClothTunic);
    robe.setItemBuff(ItemBuff::DiscountAfterSpell);
    robe.upgradeLevel = 2;
    ASSERT_TRUE(hero().equipItem(robe));
    hero().learnSub(Item::createItem(ItemType::MagicMissileScroll), false);
    Item& spell = *hero().spellBag->isInBag(ItemType::MagicMissileScroll);
    const int price = hero().getRequiredEnergyToSpell(spell.getMagicGroup(), spell.type);
    // With a price of 20 the second cast should cost 20 - 20 / 10 = 18, and the tolerance of 1
    // accepts 17 to 19, which leaves out the full price. At 19 the range would still be 17 to 19
    // and a missing discount would pass.
    ASSERT_GE(price, 20) << "too cheap to show a tenth off";

    const auto castCost = [&] {
        hero().updateEnergy(hero().getEnergyMax());
        const int before = hero().energy;
        hero().magic(spell, false, farCell);
        playTurn();
        return before - hero().energy;
    };
    // The order matters: the first cast has no spell before it and costs the full price, and it is
    // what earns the second its discount.
    EXPECT_NEAR(castCost(), price, 1);
    EXPECT_NEAR(castCost(), price - price / 10, 1);
}

TEST_F(ActorSpriteTest, ABowThatKnocksBackDrivesItsTargetAway) {
    enter(HeroClassId::Hunter);
    const Actor& dummy = addDummy(nextCell);
    Item& bow = wield(ItemType::ShortBow);
    bow.setItemBuff(ItemBuff::RangedKnockBack);
    bow.upgradeLevel = 31;  // Every shot.
    bow.equipTime = 100;
    TestFloor::give(ItemType::WoodenArrow, 10);
    runtime().letPlayerRangeAttack(SkillId::None);
    runtime().letPlayerThrowWithTargeting(nextCell);
    playTurn();
    EXPECT_LT(dummy.stats.hp, toughHp) << "the arrow struck";
    // The target starts one step away and, as a dummy, cannot afford a move of its own, so a
    // greater distance can come only from the knock-back.
    EXPECT_GT(stepDistance(dummy.cell, heroCell), 1);
}

TEST_F(ActorSpriteTest, ASkillStrikesOnceAndTheActionEndsThere) {
    struct Case {
        SkillId skill;
        int struckBeside;  ///< How often the foe beside the target is struck.
    };
    for (const Case& test : {Case{SkillId::TripleSlash, 0}, Case{SkillId::Flurry, 0}, Case{SkillId::Whirlwind, 1}}) {
        SCOPED_TRACE(toInt(test.skill));
        enter();
        // An off-hand blade that always follows up with a finishing blow, which a skill's one strike leaves out.
        Item& dagger = TestFloor::give(ItemType::Dagger);
        dagger.upgradeLevel = 20;
        ASSERT_TRUE(hero().equipItem(dagger, EquipmentSlot::OffHand));
        ASSERT_TRUE(hero().equipItem(TestFloor::give(ItemType::ShortSword), EquipmentSlot::MainHand));
        ASSERT_TRUE(hero().isFinishAttackable());
        const Actor& target = addDummy(nextCell);
        // Diagonally next to the hero at (5, 5), so within reach of a blow that goes all round,
        // but not the cell that is attacked.
        const Actor& beside = addDummy({6, 6});

        // No two strikes land in one frame, so each loss of hit points is one.
        std::map<const Actor*, std::pair<int, int>> strikes;  // hit points seen, losses
        for (const Actor* foe : {&target, &beside}) strikes[foe] = {foe->stats.hp, 0};
        // Counts drops and not their size, by comparing with the hit points last seen: 4000, 3980,
        // 3980 is one strike, and a further fall to 3970 would be a second.
        const auto countStrikes = [&] {
            for (auto& [foe, seen] : strikes) {
                if (foe->stats.hp < seen.first) ++seen.second;
                seen.first = foe->stats.hp;
            }
        };
        runtime().letPlayerAttack(nextCell, test.skill);
        runtime().progressAct();
        // Done here and not with playTurn, because the foes have to be looked at while the turn
        // runs. That is also why expectAllAtRest is called separately at the end.
        ASSERT_TRUE(game.runUntil([&] {
            countStrikes();
            toughen(hero());
            return game.canCommandHero();
        }));
        EXPECT_EQ(strikes[&target].second, 1);
        EXPECT_EQ(strikes[&beside].second, test.struckBeside);
        expectAllAtRest();
    }
}

TEST_F(ActorSpriteTest, RepulsionDrivesTheAttackerBackAndCutsItsAttackShort) {
    struct Case {
        std::string_view room;
        TestFloor::Picture picture;
        bool pushed;
    };
    // The hero stands in column 1 and the foe in column 2, with a wall in column 3 behind it, so
    // there is no cell for it to be driven to.
    const TestFloor::Picture hemmedIn{"#####", "#@.##", "#####"};
    for (const Case& test : {Case{"open", TestFloor::plainRoom(), true}, Case{"hemmed in", hemmedIn, false}}) {
        SCOPED_TRACE(test.room);
        enter(HeroClassId::Warrior, test.picture);
        Item& tunic = wield(ItemType::ClothTunic);
        tunic.setEnchant(Enchant::Repulsion);
        tunic.tier = static_cast<int>(1 / enchantRow(Enchant::Repulsion).chancePerTier);  // It always fires.

        // Taken from the hero's own cell, since the narrow room puts him somewhere other than
        // heroCell.
        const Cell foeCell = hero().cell + Cell{1, 0};
        Actor& foe = addFoe(foeCell);
        foe.stats.accuracy = toughHp;
        foe.stats.attackMin = foe.stats.attackMax = 100;
        foe.stats.apAttack = 1;  // It has six blows planned.
        foe.aware = true;
        foe.target = &hero();

        int blowsLanded = 0;
        std::uint64_t firstBlowAt = 0;
        runtime().letPlayerSkip();
        runtime().progressAct();
        toughen(hero());
        ASSERT_TRUE(game.runUntil([&] {
            // The count rises only when hit points are missing, as the right-hand side is not
            // evaluated otherwise. The block runs for the first blow alone, while later ones would
            // still be counted and fail the check for 1.
            if (hero().stats.hp < toughHp && blowsLanded++ == 0) {
                firstBlowAt = game.frames();
                foe.actionPoints = 0;  // Nothing after this attack.
            }
            // Has to come after the comparison: it restores full hit points, so that a loss seen
            // in the next look is a new blow and not the same one again.
            toughen(hero());
            return blowsLanded > 0 && !foe.isAnimating();
        }));
        EXPECT_EQ(blowsLanded, 1);
        EXPECT_EQ(foe.cell != foeCell, test.pushed);
        // It slides for 0.6 of its action and stands for 0.3 more before its action ends.
        const float seconds = static_cast<float>(game.frames() - firstBlowAt) / 30;
        // Frames are turned into seconds at 30 a second. For an action of 1 second, 27 frames
        // after the blow give 0.9, which is 0.6 of sliding plus 0.3 of standing.
        EXPECT_NEAR(seconds, 0.9F * foe.getActionDuration(), 0.1F);
        playTurn();
    }
}

TEST_F(ActorSpriteTest, ASkillWithoutTheEnergyForItIsDroppedAndStrikesNothing) {
    enter();
    ASSERT_TRUE(hero().equipItem(TestFloor::give(ItemType::ShortSword), EquipmentSlot::MainHand));
    const Actor& target = addDummy(nextCell);
    const int hp = target.stats.hp;
    // Must follow enter, which hands out 4000 energy so that other tests can pay for anything.
    hero().updateEnergy(0);
    runtime().letPlayerAttack(nextCell, SkillId::TripleSlash);
    runtime().progressAct();
    ASSERT_TRUE(game.runUntil([&] { return game.canCommandHero(); }));
    EXPECT_EQ(hero().activeSkill, SkillId::None);
    EXPECT_EQ(target.stats.hp, hp);
    expectAllAtRest();
}

TEST_F(ActorSpriteTest, AKillIsCountedOnceAndTheBodyIsSweptAway) {
    enter();
    // Lowered after addDummy, which has just raised it to 4000.
    addDummy(nextCell).stats.hp = 1;
    runtime().letPlayerAttack(nextCell, SkillId::TripleSlash);
    playTurn();
    game.advance(1);
    // A further turn gives the body time to go, and would also bring to light a kill that is
    // counted again later.
    runtime().letPlayerSkip();
    playTurn();

    EXPECT_EQ(ProgressInfo::getInstance().monstersKilled, 1);
    EXPECT_THAT(runtime().getActors(), testing::ElementsAre(&hero()));
}

TEST_F(ActorSpriteTest, ABossSlainMarksTheHeroClassForItsDepth) {
    constexpr int secondBossFloor = 9;
    // Does by hand what enter does, because enter has no parameter for the floor.
    game.startRunOn(TestFloor::plainRoom(), HeroClassId::Mage, secondBossFloor);
    toughen(hero());
    Actor& boss = addFoe(nextCell, ActorKind::OldSump);
    ASSERT_TRUE(boss.isBoss());
    boss.stats.hp = 1;
    boss.stats.dodge = boss.stats.defence = 0;

    // One hit is enough, as the boss has 1 hit point and no dodge or defence. The limit of ten
    // turns keeps a failure from looping for ever.
    for (int turn = 0; turn < 10 && !boss.isDyingOrDead(); ++turn) {
        runtime().letPlayerAttack(nextCell, SkillId::None);
        playTurn();
    }
    game.advance(1);
    // There is one entry for each boss depth and one bit for each hero class. The boss of floor 9
    // is the second, and the mage's bit is 1 << 2, so the entry becomes 4 and the others stay 0.
    EXPECT_THAT(ProgressInfo::getInstance().bossClassBits, testing::ElementsAre(0, 1 << 2, 0, 0, 0, 0));
}

TEST_F(ActorSpriteTest, ABetterArrowHitsHarder) {
    enter();
    const Actor& dummy = addDummy(farCell);
    wield(ItemType::ShortBow).upgradeLevel = 20;
    const auto damageOf = [&](ItemType arrow) {
        const int before = dummy.stats.hp;
        Item& missile = TestFloor::give(arrow);
        // The same seed before each throw gives both arrows the same draws, so the damage differs
        // by the arrow alone. It comes after the arrow is made, so that making it cannot use up
        // any of them.
        rng::seed(1);
        hero().throwItem(missile, farCell);
        playTurn();
        return before - dummy.stats.hp;
    };
    // The first shot is an ambush, which draws differently.
    damageOf(ItemType::WoodenArrow);
    EXPECT_GT(damageOf(ItemType::StarIronArrow), damageOf(ItemType::WoodenArrow));
}

TEST_F(ActorSpriteTest, AMissileWhoseVictimIsGoneHarmsNothing) {
    enter();
    Actor& dummy = addDummy(farCell);
    hero().magic(TestFloor::give(ItemType::ChillTouchScroll), true, farCell);
    runtime().progressAct();
    game.advance(0.7F);

    // Taken off the runtime's list before it loses its sprite, since whatever walks that list,
    // such as expectAllAtRest, asks each actor for one. The checks in playTurn are the whole test:
    // the turn ends and no problem is reported.
    runtime().forgetActor(dummy);
    dummy.setSprite(nullptr);
    playTurn();
}

TEST_F(ActorSpriteTest, AScrollThrownIntoFireBurnsAndEndsTheThrow) {
    enter();
    TestFloor::addStructure(farCell, StructureKind::Grass);
    runtime().setGas(40, 0, farCell, GasType::Fire);
    hero().throwItem(TestFloor::give(ItemType::HealScroll), farCell);
    playTurn();
    // The scroll must not be left lying on the cell. That the throw ends although nothing comes to
    // rest is checked by playTurn.
    EXPECT_EQ(runtime().getItemNum(farCell), 0);
}

TEST_F(ActorSpriteTest, AnOfferingGoesToTheStructureAlone) {
    for (const ItemType type : {ItemType::ShortSword, ItemType::HealingPotion}) {
        enter();
        Structure& transmuter = TestFloor::addStructure(nextCell, StructureKind::Transmuter);
        transmuter.state = StructureState::Waiting;
        runtime().setPause(true);
        // The item and its destination are put on the sprite directly, because animate starts the
        // throw without the set-up that throwItem would do.
        hero().sprite().usedItem = ItemInUse(Item::createItem(type));
        hero().sprite().targetCell = nextCell;
        hero().animate(ActionCode::Throw, nextCell);
        playTurn();

        EXPECT_EQ(transmuter.state, StructureState::UsedUp);
        // The offering must not also drop beside the structure as a thrown item would. One item
        // lies at the hero's feet instead.
        EXPECT_EQ(runtime().getItemNum(nextCell), 0);
        EXPECT_EQ(runtime().getItemNum(heroCell), 1);
    }
}

TEST_F(ActorSpriteTest, APotionOfferedToASpringStaysInIt) {
    enter();
    Structure& spring = TestFloor::addStructure(nextCell, StructureKind::Spring);
    spring.state = StructureState::Waiting;
    runtime().setPause(true);
    hero().sprite().usedItem = ItemInUse(Item::createItem(ItemType::HealingPotion));
    hero().sprite().targetCell = nextCell;
    hero().animate(ActionCode::Throw, nextCell);
    playTurn();

    ASSERT_TRUE(spring.item);
    EXPECT_EQ(spring.item->type, ItemType::HealingPotion);
    EXPECT_EQ(spring.state, StructureState::Fresh);
    // The sum covers both cells, so the potion is neither dropped at the spring nor handed back to
    // the hero.
    EXPECT_EQ(runtime().getItemNum(nextCell) + runtime().getItemNum(heroCell), 0);
}

TEST_F(ActorSpriteTest, AHealingMealRuneHealsByTheHungerThatTheFoodTookAway) {
    struct Meal {
        int healed;
        int stilled;
        int expected;
    };
    const auto eatRation = [&](bool withRune, int hunger) {
        enter();
        float share = 0;
        if (withRune) {
            ItemPtr rune = Item::createItem(ItemType::HealingMealRune);
            // Read before the rune is moved into its slot, after which this pointer may no longer
            // be used.
            share = rune->getRuneEffectValue(0);
            auto slot = EquipmentSlot::Rune1;
            while (hero().equipment[slot]) slot = EquipmentSlot{toInt(slot) + 1};
            hero().equipment.put(slot, std::move(rune));
        }
        // Starts at 1 hit point so that healing has room to show, and so that the amount healed is
        // the final value less 1.
        hero().updateHP(1);
        hero().updateHunger(hunger);
        // Only the meal itself, without the turn round it, which would heal and feed the hero in its own ways.
        runtime().setPause(true);
        hero().sprite().usedItem = ItemInUse(Item::createItem(ItemType::Ration));
        hero().animate(ActionCode::Eat);
        // Waits for the animation alone. playTurn would raise the hero to full hit points and hide
        // how much the meal healed.
        EXPECT_TRUE(game.runUntil([] { return !hero().isAnimating(); }));
        const int stilled = hunger - hero().hunger;
        // The expected healing is the hunger removed, times the greatest hit points, times the
        // rune's share, cut to a whole number. With 300 stilled, 4000 hit points and a share of
        // 0.0005 it is 600.
        return Meal{hero().stats.hp - 1, stilled,
                    static_cast<int>(static_cast<float>(stilled * hero().stats.hpMax) * share)};
    };

    EXPECT_EQ(eatRation(false, 300).healed, 0);
    const Meal hungry = eatRation(true, 300);
    EXPECT_EQ(hungry.stilled, 300);
    // Keeps the next comparison from passing on two zeros or on a trifling amount.
    EXPECT_GT(hungry.expected, 100);
    EXPECT_EQ(hungry.healed, hungry.expected);

    // The same ration without any hunger to still: the healing follows what was taken away, not
    // what the food could have given.
    const Meal sated = eatRation(true, 0);
    EXPECT_EQ(sated.stilled, 0);
    EXPECT_EQ(sated.healed, 0);
}

TEST_F(ActorSpriteTest, DrunkDewLeavesItsBottleInTheBagsOrOnTheFloor) {
    for (const bool bagsFull : {false, true}) {
        enter();
        if (bagsFull) {
            while (!hero().bags[0]->isFull()) TestFloor::give(ItemType::Cudgel);
        }
        runtime().setPause(true);
        // Made outside the bags, so drinking it frees no place in them and the empty bottle has to
        // go to the floor when they are full.
        hero().sprite().usedItem = ItemInUse(Item::createItem(ItemType::FullDewBottle));
        hero().animate(ActionCode::Eat);
        EXPECT_TRUE(game.runUntil([] { return !hero().isAnimating(); }));

        EXPECT_EQ(hero().haveItem(ItemType::EmptyBottle) != nullptr, !bagsFull);
        EXPECT_EQ(runtime().getItemNum(heroCell), bagsFull ? 1 : 0);
    }
}

TEST_F(ActorSpriteTest, EveryDefenceEnds) {
    enter();
    Actor& attacker = addDummy(nextCell);
    for (const ItemType weapon : {ItemType::ShortSword, ItemType::Dagger, ItemType::Quarterstaff, ItemType::None}) {
        // The weapon of the round before comes off first, so that the last round, with None, is
        // fought with bare hands.
        if (const Item* held = hero().getMainHand()) hero().unequipItemSub(*held);
        if (weapon != ItemType::None) wield(weapon);
        // Goes through the reactions by number, from 0 up to DodgeCounter. One placed after it in
        // the enumeration would not be tried. Each is played with each weapon, and playTurn fails
        // if a defence does not come to an end.
        for (int reaction = 0; reaction <= toInt(DefenceReaction::DodgeCounter); ++reaction) {
            hero().defenceReaction = DefenceReaction{reaction};
            attacker.sprite().setAttacked(hero().sprite(), 1, hero().getActionDuration(), HitKind::MainHand);
            playTurn();
        }
    }
}

TEST_F(ActorSpriteTest, AWalkGoesThroughGrassWaterDoorsAndHerbs) {
    // The escaped quote is one cell, so column 2 is grass, 3 and 4 are water and 6 is the door.
    // The herb is added on the bare floor of column 5.
    enter(HeroClassId::Warrior, {"#########", "#@\"~~.+.#", "#########"});
    const Structure& herb = TestFloor::addStructure({5, 1}, StructureKind::Heartleaf);
    for (int x = 2; x <= 7; ++x) {
        runtime().letPlayerMove({x, 1});
        // The door takes a turn of its own: it is activated first, and the step onto its cell is
        // ordered again afterwards.
        if (x == 6) {
            runtime().letPlayerActivateObject({x, 1});
            playTurn();
            runtime().letPlayerMove({x, 1});
        }
        playTurn();
        EXPECT_EQ(hero().cell, (Cell{x, 1}));
        EXPECT_EQ(ActorSprite::of(hero())->figure().waterShadow().isVisible(), x == 3 || x == 4);
    }
    EXPECT_TRUE(herb.isRemoved());
}

TEST_F(ActorSpriteTest, APlantingHoldsItsLastPoseWhileTheOthersAct) {
    enter();
    Actor& rat = addFoe({8, 8});
    rat.aware = true;
    rat.target = &hero();
    // Enough for a few steps after the hero's action.
    rat.actionPoints = 5 * rat.getRequiredActionPoint(ActionCode::Move);
    hero().aware = true;  // Noticing the rat would be a new action.

    hero().plant(TestFloor::give(ItemType::HeartleafSeed));
    runtime().progressAct();
    // Stops as soon as the hero is done and not at the end of the turn, since the held pose can be
    // seen only while the rat is still acting.
    ASSERT_TRUE(game.runUntil([&] { return !hero().isAnimating(); }));
    ASSERT_TRUE(rat.isAnimating()) << "the turn is over already";
    EXPECT_EQ(hero().sprite().currentAction, ActionCode::Idle);
    KTRSpineAnimation& skeleton = ActorSprite::of(hero())->skeleton();
    // The hero counts as idle, yet no animation is running on the skeleton: that is what leaves
    // the last pose standing.
    EXPECT_TRUE(skeleton.currentAnimation().empty()) << skeleton.currentAnimation();

    // The end of the turn sends every creature back to its idle animation.
    playTurn();
    EXPECT_FALSE(skeleton.currentAnimation().empty());
}

TEST_F(ActorSpriteTest, WhatFliesKeepsItsShadowOverAChasm) {
    enter(HeroClassId::Warrior, {"#######", "#@::..#", "#######"});
    // Lasts well beyond the three steps, two of them over the chasm in columns 2 and 3 and one
    // back on the floor.
    hero().addBuff(BuffType::Levitation, 50);
    const CreatureFigure& figure = ActorSprite::of(hero())->figure();
    for (int x = 2; x <= 4; ++x) {
        runtime().letPlayerMove({x, 1});
        playTurn();
        EXPECT_EQ(hero().cell, (Cell{x, 1}));
        EXPECT_TRUE(figure.groundShadow().isVisible()) << x;
        EXPECT_FALSE(figure.waterShadow().isVisible()) << x;
    }
}

TEST_F(ActorSpriteTest, TheFallenHeroRisesAndPlaysOn) {
    enter();
    addFoe(nextCell);
    hero().updateHP(0);
    runtime().progressAct();
    game.waitFor<PopupWindow>();
    EXPECT_EQ(hero().actionCode, ActionCode::FallenRising);

    uiLayer().closePopup(false);
    runtime().setPause(false);
    // Comes before playTurn, which restores only a hero who has more than 0 hit points.
    toughen(hero());
    hero().animate(ActionCode::Resurrection);
    playTurn();
    runtime().letPlayerMove({4, 5});
    playTurn();
    EXPECT_EQ(hero().cell, (Cell{4, 5}));
}

TEST_F(ActorSpriteTest, TheMirrorImageTakesOverInTheMiddleOfAnAttack) {
    enter();
    addFoe(nextCell, ActorKind::CourtConjurer);
    for (int turn = 0; turn < 10 && runtime().cloneCount == 0; ++turn) {
        hero().mirrorImageRate = 1;
        runtime().letPlayerSkip();
        playTurn();
    }
    EXPECT_NE(hero().cell, heroCell);
    // The image stands where the hero stood and the hero is elsewhere: the two have changed
    // places, and the hero must still obey the move ordered at the end.
    const Actor* decoy = runtime().getActor(heroCell);
    ASSERT_TRUE(decoy && decoy->kind == ActorKind::MirrorImage);
    // Nothing in its looks tells it from the hero.
    game.step();
    EXPECT_EQ(ActorSprite::of(*decoy)->skeleton().tint(), ActorSprite::of(hero())->skeleton().tint());

    runtime().letPlayerMove({2, 2});
    playTurn();
}

TEST_F(ActorSpriteTest, MarksFollowConditionsAndNeverDouble) {
    enter();
    Actor& dummy = addDummy(farCell);
    const CreatureFigure& figure = ActorSprite::of(dummy)->figure();
    dummy.addBuff(BuffType::Stun, 50);
    // Asks for the marks a second time while the stun lasts. Had that added another, one would be
    // left over after the single removal below.
    dummy.sprite().setBuffEffect(true);
    EXPECT_TRUE(figure.hasMark("effect_DebuffStun_head.csb"));
    dummy.removeBuff(BuffType::Stun);
    EXPECT_FALSE(figure.hasMark("effect_DebuffStun_head.csb"));
}

TEST_F(ActorSpriteTest, FloatingTextsRiseOverTheDoorsAroundTheirCreatureAndNeverStartOnOneAnother) {
    TestFloor::Picture room = TestFloor::plainRoom();
    // Puts a door on each of the four sides of the hero at (5, 5), so that the texts have doors
    // around them to be drawn over.
    room[4] = room[6] = "#....+....#";
    room[5] = "#...+@+...#";
    enter(HeroClassId::Warrior, room);
    CreatureFigure& figure = ActorSprite::of(hero())->figure();
    figure.floatText("Ambush!", 30, engine::white);
    figure.floatText("-22", 30, engine::white);
    ASSERT_TRUE(figure.showsText("-22"));

    // Whatever holds the texts on the map is drawn after every door, wall and creature on it.
    DungeonView& map = dungeonView();
    const auto* ambush = map.search<engine::Label>("Ambush!");
    const auto* damage = map.search<engine::Label>("-22");
    ASSERT_TRUE(ambush && damage);
    // Climbs from the text to the direct child of the map that holds it, because the drawing order
    // is compared among the map's own children.
    const engine::Node* layer = damage;
    while (layer->parent() != &map) layer = layer->parent();
    for (const auto& child : map.children()) {
        if (child.get() != layer) {
            EXPECT_LT(child->zOrder(), layer->zOrder()) << child->name();
        }
    }
    // Both texts have size 30 and start in the same moment, so centres at least 30 apart keep one
    // from covering the other.
    EXPECT_GE(std::abs(damage->position().y - ambush->position().y), 30);
    EXPECT_TRUE(damage->isShown());

    hero().sprite().setVisible(false);
    game.step();
    EXPECT_FALSE(damage->isShown());
    // Comes after the last use of the label pointer. From here on the figure is asked by the words
    // instead.
    figure.removeFloatingTexts();
    EXPECT_FALSE(figure.showsText("-22"));
}

}  // namespace
}  // namespace vorthane
