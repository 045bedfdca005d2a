// Every spell, skill, item and creature, played through the real sprites to the end of its turn.

#include "play/arena.h"
#include "rules/item/bag.h"
#include "rules/structure/structure.h"
#include "rules/tables/actor_kind_table.h"
#include "rules/tables/enchant_table.h"
#include "rules/tables/hero_class_table.h"
#include "rules/tables/item_table.h"
#include "rules/tables/skill_table.h"
#include "state/text_data_manager.h"
#include "support/enums.h"

namespace vorthane {
namespace {

// Turns are started through the runtime or the hero and run to their end with playTurn(). The
// helpers here cover what many tests repeat: walking the item table, reading a scroll and throwing
// an item.
class EveryAction : public Arena {
protected:
    /// Runs `play` on a fresh floor for each type that `suits`.
    void forEachItem(const std::function<bool(const ItemRow&)>& suits, const std::function<void(ItemType)>& play) {
        for (const ItemRow& row : itemRows()) {
            if (!suits(row)) continue;
            SCOPED_TRACE(getText(row.name));
            enter();
            play(row.type);
            // A fatal failure leaves only the function it happens in, so without this check the
            // walk would go on to the next type.
            if (HasFatalFailure()) return;
        }
    }

    /// Reads a scroll at that cell if the game offers it, else at any that it does.
    void read(Item& scroll, Cell preferred) {
        runtime().letPlayerMagic(scroll, true);
        // Some spells take effect at once and others first ask for a target, and only the latter
        // need a tap.
        if (runtime().selectMode == SelectMode::SpellTarget) {
            Cell aim = preferred;
            // If the preferred cell is not offered, the grid is searched from its first cell.
            // Should none be selectable, the last one is tapped and the assertion fails.
            for (int index = 0; !runtime().isSelectable(aim) && index < gridCellCount; ++index)
                aim = cellAtIndex(index);
            ASSERT_TRUE(runtime().onTapEvent(aim));
        }
        playTurn();
    }

    void hurl(ItemType type, Cell at) {
        hero().throwItem(TestFloor::give(type), at);
        playTurn();
    }
};

bool isScroll(const ItemRow& row) {
    return Item::isScrollByItemType(row.type);
}

TEST_F(EveryAction, SpellsEndAndUseUpTheirScroll) {
    // Elder scrolls are a separate kind of item, so they have to be asked for as well.
    const auto isSpell = [](const ItemRow& row) { return isScroll(row) || Item::isElderScrollByItemType(row.type); };
    forEachItem(isSpell, [this](ItemType type) {
        read(TestFloor::give(type), addFoe({7, 5}).cell);
        // Reading removes the scroll even when the spell needed a target.
        EXPECT_EQ(hero().haveItemNum(type), 0);
    });
}

TEST_F(EveryAction, SpellsEndWhenAimedAtNobodyBlessedOrCursed) {
    forEachItem(isScroll, [this](ItemType type) {
        for (const BlessState state : {BlessState::Normal, BlessState::Blessed, BlessState::Cursed}) {
            Item& scroll = TestFloor::give(type);
            scroll.blessState = state;
            // Goes past the choice of a target and aims at an empty cell, which is how each spell
            // is tried without a victim.
            hero().magic(scroll, true, {2, 2});
            playTurn();
        }
    });
}

TEST_F(EveryAction, PotionsSeedsAndBombsEndWhereverTheyAreThrownAndLeaveNothing) {
    // Covers what bursts on landing: potions, whatever can be planted, and the bomb.
    const auto bursts = [](const ItemRow& row) {
        return Item::isPotionByItemType(row.type) || row.plantOperation != OperationId::None ||
               row.type == ItemType::Bomb;
    };
    forEachItem(bursts, [this](ItemType type) {
        addFoe(farCell);
        // The first throw hits a foe and the second lands on bare floor.
        for (const Cell cell : {farCell, Cell{2, 2}}) {
            hurl(type, cell);
            // Only the thrown type is ruled out, so something else may lie there, such as a foe's
            // belongings.
            EXPECT_NE(runtime().getTopItemType(cell), type);
        }
    });
}

TEST_F(EveryAction, OtherThrownThingsLieWhereTheyLand) {
    enter();
    for (const ItemType type : {ItemType::ShortSword, ItemType::Dart, ItemType::HealScroll, ItemType::Pickaxe}) {
        hurl(type, farCell);
        // The things pile up on one cell of the same floor, so each has to land on top of those
        // before it.
        EXPECT_EQ(runtime().getTopItemType(farCell), type);
    }
}

TEST_F(EveryAction, WhateverCanBeThrownEndsItsThrow) {
    const auto throwable = [](const ItemRow& row) {
        // The possible actions are asked of an item and not of its row, so one is made just for
        // the question.
        return hasAction(Item::createItem(row.type)->getAvailableActionType(), ItemActionFlags::Throw);
    };
    forEachItem(throwable, [this](ItemType type) {
        addDummy(farCell);
        hurl(type, farCell);
    });
}

TEST_F(EveryAction, AThrownPieBlindsAndLandsAsItsFilling) {
    enter();
    const Actor& dummy = addDummy(farCell);
    hurl(ItemType::MeatPie, farCell);
    EXPECT_TRUE(dummy.isBlind());
    // The pie itself is gone and its filling lies in its place.
    EXPECT_EQ(runtime().getTopItemType(farCell), ItemType::RoastMeat);
}

TEST_F(EveryAction, MealsEnd) {
    forEachItem([](const ItemRow& row) { return row.eatOperation != OperationId::None && !row.isRecipe(); },
                [this](ItemType type) {
                    if (type == ItemType::Dew) return;
                    hero().eat(TestFloor::give(type));
                    playTurn();
                });
}

TEST_F(EveryAction, SeedsTakeRootUnderTheHero) {
    forEachItem([](const ItemRow& row) { return row.plantOperation != OperationId::None; },
                [this](ItemType type) {
                    hero().plant(TestFloor::give(type));
                    playTurn();
                    // The plant grows on the hero's own cell.
                    EXPECT_NE(runtime().getStructure(heroCell), nullptr);
                });
}

TEST_F(EveryAction, MeleeWeaponsStrikeAndUseTheirSkill) {
    forEachItem([](const ItemRow& row) { return row.weaponSkill != SkillId::None; },
                [this](ItemType type) {
                    const Actor& dummy = addDummy(nextCell);
                    wield(type);
                    runtime().letPlayerAttack(dummy.cell, SkillId::None);
                    playTurn();

                    // Taken after the plain blow, so only the skill's damage can satisfy the check
                    // below.
                    const int hpBefore = dummy.stats.hp;
                    runtime().letPlayerAttack(dummy.cell, itemRow(type).weaponSkill);
                    playTurn();
                    EXPECT_LT(dummy.stats.hp, hpBefore);
                    // A skill left active would carry over into the next blow.
                    EXPECT_EQ(hero().activeSkill, SkillId::None);
                });
}

TEST_F(EveryAction, MissilesFly) {
    const auto isMissile = [](const ItemRow& row) {
        return row.itemClass == ItemClassCode::Thrown ||
               isOneOf(row.dropGroup, DropGroupId::WoodenArrows, DropGroupId::IronArrows);
    };
    forEachItem(isMissile, [this](ItemType type) {
        addDummy(farCell);
        // The bow is for the arrows. Thrown weapons go through the same steps with it in hand.
        wield(ItemType::ShortBow);
        hurl(type, farCell);
    });
}

TEST_F(EveryAction, ArmourShieldsAndBowsCanBeWornAndFoughtIn) {
    enter();
    addDummy(farCell);
    for (const ItemRow& row : itemRows()) {
        const bool isBow = row.itemClass == ItemClassCode::Bow;
        if (!isBow && !isOneOf(row.animationSlot, AnimationSlotType::Armor, AnimationSlotType::Shield)) continue;
        SCOPED_TRACE(getText(row.name));
        const Item& item = wield(row.type);
        // A bow is tried with a shot, while armour and shields are only put on and taken off.
        if (isBow) hurl(ItemType::WoodenArrow, farCell);
        // Taken off again so that the next piece does not meet this one in its slot.
        hero().unequipItemSub(item);
        expectAllAtRest();
    }
}

TEST_F(EveryAction, EnchantsFireInTheMiddleOfABlow) {
    for (const EnchantRow& row : enchantRows()) {
        SCOPED_TRACE(getText(row.name));
        enter();
        // Enchants of the weapon's side act when the hero strikes, the others when the hero is
        // struck, so they go on a knife or a tunic.
        Item& gear = wield(row.side == EnchantSide::Weapon ? ItemType::Knife : ItemType::ClothTunic);
        gear.setEnchant(row.enchant);
        // The chance grows with the tier, and at this one it is certain.
        gear.tier = static_cast<int>(1 / row.chancePerTier);
        // The value serves only as a very large number, so that the foe's blows land and set off
        // the armour's enchant.
        addFoe(nextCell).stats.accuracy = toughHp;
        for (int turn = 0; turn < 3 && !HasFatalFailure(); ++turn) {
            // The foe may be dead or moved away after an earlier turn, and then there is nobody to
            // strike. With enchanted armour the hero waits to be hit.
            if (row.side == EnchantSide::Weapon && runtime().getActor(nextCell)) {
                runtime().letPlayerAttack(nextCell, SkillId::None);
            } else {
                runtime().letPlayerSkip();
            }
            playTurn();
        }
    }
}

TEST_F(EveryAction, TrapsSpringAndLetTheTurnEnd) {
    // The trap kinds must follow one another from firstTrapKind to SnareTrap. A kind added after
    // the last one would not be played here.
    for (int kind = toInt(firstTrapKind); kind <= toInt(StructureKind::SnareTrap) && !HasFatalFailure(); ++kind) {
        SCOPED_TRACE(kind);
        enter();
        Structure& trap = TestFloor::addStructure(nextCell, StructureKind{kind});
        runtime().letPlayerMove(nextCell);
        playTurn();
        EXPECT_FALSE(trap.hidden);
        // A sprung trap changes its state, except for the spikes, which may stay as they were.
        EXPECT_TRUE(trap.state != StructureState::Fresh || trap.kind == StructureKind::SpikeTrap);
    }
}

TEST_F(EveryAction, ClassSkillsStrike) {
    using enum HeroClassId;
    for (const HeroClassId heroClass : {Warrior, Thief, Mage, Hunter}) {
        const SkillId skill = heroClassRow(heroClass).skill;
        SCOPED_TRACE(getText(skillRow(skill).name));
        enter(heroClass);
        const Actor& near = addDummy(nextCell);
        const Actor& far = addDummy({3, 3});
        // Volley needs a bow and arrows and is ordered without a cell, while the other skills are
        // aimed at the neighbour.
        if (skill == SkillId::Volley) {
            wield(ItemType::ShortBow);
            TestFloor::give(ItemType::WoodenArrow, 10);
            runtime().letPlayerRangeAttack(skill);
        } else {
            runtime().letPlayerAttack(nextCell, skill);
        }
        playTurn();
        // Either dummy may be the one that is hit, so their health is added up. Both start with
        // toughHp, and any damage brings the sum below twice that.
        EXPECT_LT(near.stats.hp + far.stats.hp, 2 * toughHp);
    }
}

TEST_F(EveryAction, MonsterSkillsAreCarriedOut) {
    using Kind = ActorKind;
    using enum SkillId;
    // Pairs each skill with a creature to perform it. Some skills appear with more than one.
    constexpr std::pair<Kind, SkillId> users[] = {
        {Kind::Shambler, Hex},
        {Kind::BoneAbbot, Hex},
        {Kind::DrainAdder, VenomBite},
        {Kind::CaskWidow, FoulCloud},
        {Kind::OldSump, Sweep},
        {Kind::Warden, GroundSlam},
        {Kind::Warden, Frenzy},
        {Kind::Foreman, Fury},
        {Kind::Foreman, Rage},
        {Kind::RimeAssayer, CallShard},
        {Kind::RimeAssayer, Vanish},
        {Kind::Sexton, BellToll},
        {Kind::QueensChampion, Flourish},
        {Kind::LanternQueen, FireNova},
        {Kind::LanternQueen, CallShades},
        {Kind::AshVizier, CallEmbers},
        {Kind::AshVizier, Blink},
        {Kind::EmberKing, CallMites},
        {Kind::EmberKing, Cataclysm},
        {Kind::RimeShard, FrostBurst},
        {Kind::Chamberlain, CallFootman},
    };
    for (const auto& [kind, skill] : users) {
        SCOPED_TRACE(getText(skillRow(skill).name));
        enter();
        Actor& foe = addFoe(nextCell, kind);
        foe.attack(heroCell);
        // The foe is first aimed at the hero and then given the skill, so the test does not wait
        // for the creature to choose it.
        foe.activeSkill = skill;
        // Exactly the points that an attack costs, so the foe can act at once.
        foe.actionPoints = foe.getRequiredActionPoint(ActionCode::Attack);
        // Animated means that the skill has started and its sprites are still to play, which
        // playTurn() then does.
        ASSERT_EQ(foe.act(ActResult::Acted), ActResult::Animated);
        playTurn();
        // The skill has to be cleared by the end of the turn, or the creature would stay in the
        // middle of it.
        EXPECT_NE(foe.activeSkill, skill);
    }
}

/// Their wounds deepen turn by turn, which takes the bosses through their phases.
TEST_F(EveryAction, CreaturesFightAndDie) {
    constexpr int turns = 14;
    for (int index = toInt(ActorKind::CellarRat); index < actorKindCount && !HasFatalFailure(); ++index) {
        const ActorKind kind{index};
        SCOPED_TRACE(getText(actorKindRow(kind).name));
        enter();
        // The pike needs water, so the tile is changed before it is placed.
        if (kind == ActorKind::CisternPike) runtime().setTileType({7, 5}, TileType::ShallowWater);
        // Kept only to be compared with the living actors. The creature may be removed during the
        // fight, so this pointer must not be followed directly.
        const Actor* const foe = &addFoe({7, 5}, kind);
        // Answers null once the creature has left the list or is down, which makes it fit to ask
        // before each turn.
        const auto find = [foe]() -> Actor* {
            const auto found = std::ranges::find(runtime().getActors(), foe);
            return found == runtime().getActors().end() || (*found)->isDown() ? nullptr : *found;
        };

        for (int turn = 1; turn <= turns && !HasFatalFailure(); ++turn) {
            // Health falls evenly with the turns: half of toughHp is left at turn 7 of 14, and
            // none at turn 14. The last step therefore kills whatever has survived until then.
            if (Actor* living = find()) living->updateHP(toughHp * (turns - turn) / turns);
            runtime().letPlayerSkip();
            playTurn();
        }
        // Checked after the last turn has played out, so the death itself has to come to an end
        // too.
        EXPECT_EQ(find(), nullptr);
    }
}

}  // namespace
}  // namespace vorthane
