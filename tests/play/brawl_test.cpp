// Crowded fights with arbitrary gear, in which counters, mirror images, summons and deaths get in each other's way.

#include "play/arena.h"
#include "rules/item/bag.h"
#include "rules/tables/item_table.h"
#include "support/random.h"

namespace vorthane {
namespace {

// One fight runs enter(), armHero() and gatherFoes(), then alternates giveOrder() with playTurn().
// Gear and foes are drawn from rng.
class Brawl : public Arena {
protected:
    // Collects the item rows made for the slot and wields one at random. The table needs at least
    // one such row, or there is nothing to draw from.
    static void wearAnything(EquipSlotType slot) {
        std::vector<ItemType> fitting;
        for (const ItemRow& row : itemRows()) {
            if (row.equipSlot == slot) fitting.push_back(row.type);
        }
        Item& item = wield(fitting[rng::index(static_cast<int>(fitting.size()))]);
        item.upgradeLevel = 10;
        item.equipTime = 1000;
    }

    static void armHero() {
        using enum EquipSlotType;
        hero().strength = hero().dexterity = hero().luck = 30;
        hero().level = 20;
        // Ring stands twice, so two rings are drawn, and they may be of the same type.
        for (const EquipSlotType slot : {Armor, Ring, Ring, EitherHand}) wearAnything(slot);
        // This draw comes on top of the EitherHand item just wielded, so wield() has to settle
        // pairs, off-hand pieces and two-handed weapons.
        wearAnything(std::array{EitherHand, OffHand, BothHands}[rng::index(3)]);

        // Relies on the slots from Rune2 up to the end of the enumeration taking runes.
        for (int slot = toInt(EquipmentSlot::Rune2); slot < equipmentSlotCount; ++slot) {
            ItemPtr rune = Item::createItem(Item::getItemTypeFromRuneType(RuneType{rng::index(runeTypeCount)}));
            rune->upgradeLevel = 10;
            hero().equipment.put(EquipmentSlot{slot}, std::move(rune));
        }
    }

    static void gatherFoes() {
        for (const Cell cell : {Cell{4, 4}, Cell{6, 5}, Cell{5, 7}, Cell{8, 8}}) {
            Actor& foe = addFoe(cell, ActorKind{rng::between(toInt(ActorKind::CellarRat), actorKindCount - 1)});
            foe.stats.hp = foe.stats.hpMax = 150;
        }
    }

    static void giveOrder(int turn) {
        const Actor* foe = hero().selectTarget();
        // Without a target in reach the hero waits, which still uses the turn and lets the foes
        // come closer.
        if (!foe || !hero().isAttackable(foe->cell)) return runtime().letPlayerSkip();

        hero().energy = hero().getEnergyMax();
        // Turns 0, 3, 6 and 9 use the weapon's skill and the others a plain blow. The energy is
        // refilled first so that the skill's cost does not stand in the way.
        runtime().letPlayerAttack(foe->cell, turn % 3 == 0 ? hero().getWeaponSkill() : SkillId::None);
    }
};

TEST_F(Brawl, EveryTurnEnds) {
    constexpr int brawls = 40;
    constexpr int turns = 12;
    for (int brawl = 0; brawl < brawls && !HasFailure(); ++brawl) {
        SCOPED_TRACE(brawl);
        enter();
        // Seeding with the brawl's number before gear and foes are drawn lets the number in a
        // failure's trace bring back the same draws.
        rng::seed(brawl);
        armHero();
        gatherFoes();
        for (int turn = 0; turn < turns && !HasFailure(); ++turn) {
            giveOrder(turn);
            playTurn();
        }
    }
}

}  // namespace
}  // namespace vorthane
