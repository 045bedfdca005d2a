/*
 * Exercises single items: their saved record, stacking, identification, options, enchantments,
 * wear, repair, prices and upgrades. A small helper creates an item and fixes its level, and the
 * tests then set fields directly to reach the state they need before calling the method under
 * test. Rules that involve the hero, a monster or the log run on a TestFloor, and the rest use a
 * SaveFolder. Random rules are repeated many times and compared within a margin.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "fixtures/test_floor.h"
#include "rules/combat/damage.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "state/persistant_object_manager.h"
#include "support/bytes.h"
#include "text/log.h"

namespace vorthane {
namespace {

ItemPtr make(ItemType type, int level = 0, BlessState bless = BlessState::Normal) {
    ItemPtr item = Item::createItem(type, bless);
    // Overwrites whatever level creation gave, so tests start from a known one. For gold this
    // number is the amount.
    item->upgradeLevel = level;
    return item;
}

Bytes recordOf(const Item& item) {
    ByteWriter out;
    item.writeRecord(out);
    return out.take();
}

TEST(ItemRecord, KeepsItsLayoutThroughSavingAndCloning) {
    SaveFolder folder;
    const ItemPtr item = make(ItemType::Widowmaker, -2, BlessState::Cursed);
    item->enchants = {Enchant::Frost, Enchant::Death};
    // Sets the last and the first of 96 option bits. They start at byte 57 with the lowest bit
    // first, so bit 0 gives 0x01 there, and bit 95 falls in byte 57 + 95 / 8 = 68 as bit 7, which
    // is 0x80.
    item->options.reset().set(95).set(0);
    item->maxDurability = 99;

    const Bytes record = recordOf(*item);
    // The size is asserted first because the next lines index into the record. A change to these
    // numbers means that the saved layout has changed.
    ASSERT_EQ(record.size(), 82U);
    EXPECT_EQ(record[57], 0x01);
    EXPECT_EQ(record[68], 0x80);
    EXPECT_EQ(record[78], 99);
    EXPECT_EQ(recordOf(*item->createClone()), record);
    // Loading by id must give back the same bytes, so no field may be lost between the item and
    // its record.
    EXPECT_EQ(recordOf(*PersistantObjectManager::getInstance().load<Item>(item->getOID())), record);
}

TEST(ItemRecord, IsRefusedWhenAFieldWouldIndexOutsideATable) {
    SaveFolder folder;
    // Byte offsets of fields within the record. They have to move along with the layout.
    constexpr int type = 1, enchant = 8, bless = 20, tier = 49;
    for (const int offset : {type, enchant, bless, tier}) {
        // A new record for each offset leaves exactly one bad byte, so the refusal can be put down
        // to that field.
        Bytes record = recordOf(*make(ItemType::Knife));
        record[offset] = 77;
        ByteReader in(record);
        EXPECT_FALSE(Item().readRecord(in)) << offset;
    }
}

TEST(Item, StacksOnlyWithItsLike) {
    SaveFolder folder;
    // Amounts of gold may differ and still stack, since the level field holds the amount. For
    // arrows a differing level keeps them apart.
    EXPECT_TRUE(make(ItemType::Gold, 5)->equal(make(ItemType::Gold, 9).get()));
    EXPECT_TRUE(make(ItemType::WoodenArrow)->equal(make(ItemType::WoodenArrow).get()));
    EXPECT_FALSE(make(ItemType::WoodenArrow)->equal(make(ItemType::WoodenArrow, 1).get()));
    EXPECT_FALSE(make(ItemType::HealingPotion)->equal(make(ItemType::HealingPotion, 0, BlessState::Blessed).get()));

    const ItemPtr sword = make(ItemType::ShortSword, 2, BlessState::Cursed);
    // Equipment does not stack, even with its own clone. Finding the same piece again takes
    // exactMatch().
    EXPECT_FALSE(sword->equal(sword->createClone().get()));
    EXPECT_TRUE(sword->createClone()->equal(sword->exactMatch()));
    // The level in a match is a minimum, so a sword at level 2 satisfies 1. The blessing is left
    // open here, and the curse does not matter until the next line asks for Normal.
    EXPECT_TRUE(sword->equal(ItemMatch{.type = ItemType::ShortSword, .upgradeLevel = 1}));
    EXPECT_FALSE(sword->equal(ItemMatch{.type = ItemType::ShortSword, .bless = BlessState::Normal}));
}

TEST(Item, RevealsItselfAfterWearAndLaterIfItHasASecret) {
    TestFloor floor;
    // A plain sword reveals itself after 1200 AP of wear, and one with a level after 1600. Naming
    // the pair type once lets the second entry be written as bare braces.
    for (const auto& [level, time] : {std::pair{0, 1200}, {1, 1600}}) {
        const ItemPtr sword = make(ItemType::ShortSword, level);
        // Wear adds up over calls: one step short of the limit nothing shows yet, and the next
        // step reaches it exactly.
        sword->processEquipTime(time - 1);
        EXPECT_FALSE(sword->isIdentified());
        sword->processEquipTime(1);
        EXPECT_TRUE(sword->isIdentified());
    }
    EXPECT_TRUE(floor.hud.logged(Text::LogIdentifiedByUse));
}

TEST(Item, NamesAPotionsTypeOnceTheFirstTimeItIsKnown) {
    TestFloor floor;
    const ItemPtr first = make(ItemType::HealingPotion);
    ASSERT_FALSE(first->isIdentified());
    first->setIdentified(true, false);
    // Knowledge belongs to the type, so a potion created afterwards is identified from the start.
    EXPECT_TRUE(make(ItemType::HealingPotion)->isIdentified());
    // Identifying a type that is already known must log nothing more, which the two counts below
    // confirm.
    make(ItemType::HealingPotion)->setIdentified(false, true);

    const auto count = [&](TextId text) {
        // Compares just the text id of each log line and leaves its other members aside.
        return std::ranges::count(floor.hud.lines, text, &RecordingHud::LogLine::text);
    };
    EXPECT_EQ(count(Text::LogIdentifiedByUse), 1);
    EXPECT_EQ(count(Text::LogIdentified), 0);
}

TEST(ItemOptions, WaitForTheWarmUpAndStopWhenBroken) {
    TestFloor floor;
    const ItemPtr ring = make(ItemType::SorceryRing, 2);
    // The ring's option starts at 30 AP of wear, so 29 still gives nothing.
    ring->processEquipTime(29);
    EXPECT_EQ(ring->getMagicDamageBuff(), 0);
    ring->processEquipTime(1);
    EXPECT_FLOAT_EQ(ring->getMagicDamageBuff(), 0.29F);

    const ItemPtr dagger = make(ItemType::Sidestep);
    // This option has a condition instead of a warm-up: the dagger was not worn at all, and the
    // bonus depends on the dodge flag alone. Durability 0 switches it off even then.
    EXPECT_EQ(dagger->getDamageBuff({}), 0);
    EXPECT_FLOAT_EQ(dagger->getDamageBuff({.afterDodge = true}), 0.06F);
    dagger->durability = 0;
    EXPECT_EQ(dagger->getDamageBuff({.afterDodge = true}), 0);
}

TEST(ItemOptions, ABarrierChargesUpToItsLimit) {
    TestFloor floor;
    // Fixes the hero's maximum health, so that the limit of 10 points below is a known number.
    floor.hero().stats.hpMax = 100;
    const ItemPtr ring = make(ItemType::BarrierRing);
    ring->processEquipTime(120);
    EXPECT_EQ(ring->shieldPoints, 4);
    // At the rate of 4 points in 120 AP the charge would pass 30 by now, but it stops at 10.
    ring->processEquipTime(1000);
    EXPECT_EQ(ring->shieldPoints, 10);
}

TEST(ItemOptions, AReflectionKeepsTheCriticalMarker) {
    SaveFolder folder;
    const ItemPtr ring = make(ItemType::SpiteRing, 2);
    EXPECT_EQ(ring->getReflectDamage(100), 120);
    // The marker is added to the damage as a flag. It has to be set aside before the ring's 120%
    // is taken and put back afterwards, or it would be scaled too. With no damage under it nothing
    // is reflected, not even the marker.
    EXPECT_EQ(ring->getReflectDamage(100 + criticalMarker), 120 + criticalMarker);
    EXPECT_EQ(ring->getReflectDamage(criticalMarker), 0);
}

TEST(ItemOptions, ASnaringBowReallySlowsAnUnawareFoe) {
    TestFloor floor;
    Actor& rat = floor.addMonster({5, 7});
    // Empties the slot before the bow goes in.
    floor.hero().equipment.take(EquipmentSlot::Missile);
    floor.hero().equipment.put(EquipmentSlot::Missile, make(ItemType::Snarebow));
    // The option depends on this flag, so it is set before the blow is reported. Going through the
    // hero shows that the effect reaches the monster.
    floor.hero().targetWasUnaware = true;
    floor.hero().afterApplyAttackDamage(DamageSource::Ranged, 1, rat);
    EXPECT_FLOAT_EQ(rat.getMoveSpeedBuff(), -0.5F);
}

TEST(ItemEnchants, FillFreeSlotsAndThenReplaceTheFirst) {
    SaveFolder folder;
    const ItemPtr artifact = make(ItemType::Widowmaker);
    const ItemPtr knife = make(ItemType::Knife);
    // The artifact has two slots: Fire and Venom fill them, and Frost then replaces Fire in the
    // first. The knife has one, so each enchantment replaces the one before.
    for (const Enchant enchant : {Enchant::Fire, Enchant::Venom, Enchant::Frost}) {
        artifact->setEnchant(enchant);
        knife->setEnchant(enchant);
    }
    EXPECT_EQ(artifact->enchants, (EnchantSlots{Enchant::Frost, Enchant::Venom}));
    EXPECT_EQ(knife->enchants, (EnchantSlots{Enchant::Frost, Enchant::None}));
    EXPECT_FALSE(make(ItemType::Ration)->enchant());

    // Saving clears the modified marks, so the mark found below must come from removeEnchant().
    PersistantObjectManager::getInstance().saveAllModifiedObjects();
    artifact->removeEnchant();
    EXPECT_EQ(artifact->enchants, (EnchantSlots{Enchant::None, Enchant::Venom}));
    EXPECT_TRUE(artifact->isModified());
    // The first slot is empty by now, so this call moves on to the second.
    artifact->removeEnchant();
    EXPECT_EQ(artifact->enchants, (EnchantSlots{Enchant::None, Enchant::None}));

    // A plain item cannot reach its second slot, not even to empty it.
    knife->enchants = {Enchant::None, Enchant::Venom};
    knife->removeEnchant();
    EXPECT_EQ(knife->enchants, (EnchantSlots{Enchant::None, Enchant::Venom}));
}

TEST(ItemOptions, AClearedOptionIsGoneAndNoneIsNeverAnOption) {
    SaveFolder folder;
    const ItemPtr tunic = make(ItemType::ClothTunic);
    tunic->setItemBuff(ItemBuff::HealOnBlock);
    // None must neither set a bit nor disturb the option that was set before it.
    tunic->setItemBuff(ItemBuff::None);
    EXPECT_TRUE(tunic->testItemBuff(ItemBuff::HealOnBlock, false));
    EXPECT_FALSE(tunic->testItemBuff(ItemBuff::None, false));

    PersistantObjectManager::getInstance().saveAllModifiedObjects();
    // Clearing None changes nothing, so it must not mark the item for saving either. Clearing a
    // real option does mark it.
    tunic->resetItemBuff(ItemBuff::None);
    EXPECT_FALSE(tunic->isModified());
    tunic->resetItemBuff(ItemBuff::HealOnBlock);
    EXPECT_FALSE(tunic->testItemBuff(ItemBuff::HealOnBlock, false));
    EXPECT_TRUE(tunic->haveNoItemOption());
    EXPECT_TRUE(tunic->isModified());
}

TEST(Item, EachFamilyNamesOnlyItsOwnClassAndWhatIsWornTumblesWhenDropped) {
    // Asking for the class of another family gives None, so each entry expects at most one real
    // class.
    struct Case {
        ItemType type;
        ItemClassCode weapon;
        ItemClassCode armour;
        ItemClassCode accessory;
        bool rotated;
    };
    using enum ItemClassCode;
    SaveFolder folder;
    for (const auto& [type, weapon, armour, accessory, rotated] :
         {Case{ItemType::KnightsSword, Sword, None, None, true},
          {ItemType::Buckler, None, Shield, None, true},
          {ItemType::ClothTunic, None, LightArmor, None, true},
          {ItemType::SpiteRing, None, None, Accessory, true},
          {ItemType::UpgradeScroll, None, None, None, false},
          {ItemType::Ration, None, None, None, false}}) {
        const ItemPtr item = make(type);
        EXPECT_EQ(item->getWeaponClass(), weapon) << toInt(type);
        EXPECT_EQ(item->getArmorClass(), armour) << toInt(type);
        EXPECT_EQ(item->getAccessoryClass(), accessory) << toInt(type);
        EXPECT_EQ(item->isRotated(), rotated) << toInt(type);
    }
}

TEST(ItemEnchants, FireOnSomeBlowsEvenWhenBroken) {
    TestFloor floor;
    Actor& rat = floor.addMonster({5, 6});
    const ItemPtr knife = make(ItemType::Knife);
    // Broken on purpose: durability 0 stops the options tested above but not an enchantment.
    knife->durability = 0;
    knife->setEnchant(Enchant::Death);

    int fatal = 0;
    for (int blow = 0; blow < 2000; ++blow) {
        // Starts at false for each blow, so that an earlier hit cannot be counted twice.
        bool fired = false;
        const int damage =
            knife->runEnchantAndOptionAction(EquipmentSlot::MainHand, false, floor.hero(), rat, 5, &fired, false);
        // The flag and the damage must agree: when nothing fires, the 5 points come back
        // unchanged.
        ASSERT_EQ(fired, damage != 5);
        fatal += fired;
    }
    // About 3.2% of the blows, with 39 to 89 accepted.
    EXPECT_NEAR(fatal, 64, 25);
}

TEST(ItemValues, CountBlessingsAndHideWhatIsNotIdentified) {
    TestFloor floor;
    const ItemPtr plain = make(ItemType::ShortSword);
    const ItemPtr cursed = make(ItemType::ShortSword, 2, BlessState::Cursed);
    // Level 2 together with a curse adds 1, not 2. On the next line the flag asks for the view of
    // someone who has not identified the sword, so level and curse drop out.
    EXPECT_EQ(cursed->getMinAttackDamage(false), plain->getMinAttackDamage(false) + 1);
    EXPECT_EQ(cursed->getMaxAttackDamage(true), plain->getMaxAttackDamage(true));

    const ItemPtr shield = make(ItemType::Buckler, 3);
    // Passing true as the last argument hides the shield's 3 levels, which leaves the defence of a
    // plain one.
    EXPECT_EQ(shield->getDefense(false, true, true), make(ItemType::Buckler)->getDefense(false, true, false));
    const int whole = shield->getDefense(false, true, false);
    EXPECT_GT(whole, shield->getDefense(false, true, true));
    shield->durability = 0;
    // A broken shield still gives half its defence, rounded down.
    EXPECT_EQ(shield->getDefense(false, true, false), whole / 2);
    EXPECT_EQ(make(ItemType::Ration)->getMaxAttackDamage(false), 0);
}

TEST(ItemValues, ABlessingSlowsWear) {
    SaveFolder folder;
    const ItemPtr sword = make(ItemType::ShortSword, 0, BlessState::Blessed);
    // Large enough to last through all the blows, so the average loss can be measured. About
    // 16,800 points go in 20,000 blows, or 0.84 a blow.
    sword->durability = 20'000;
    for (int blow = 0; blow < 20'000; ++blow) sword->processDurability();
    EXPECT_NEAR(sword->durability, 3200, 150);
}

TEST(ItemValues, ARepairCostsMaximumDurabilityUnlessTheKitIsBlessed) {
    SaveFolder folder;
    const ItemPtr sword = make(ItemType::ShortSword);
    sword->durability = 0;
    sword->repair(make(ItemType::RepairKit));
    // The loss of maximum durability is random, so a range is accepted, and the next line works
    // from the maximum that is left. An ordinary kit restores 75% of it.
    EXPECT_NEAR(sword->maxDurability, 136, 16);
    EXPECT_EQ(sword->durability, sword->maxDurability * 75 / 100);

    sword->durability = 0;
    sword->repair(make(ItemType::MasterRepairKit, 0, BlessState::Blessed));
    // The earlier repair had lowered the maximum, and the blessed kit brings it back to 160. Its
    // 144 points are 90% of that.
    EXPECT_EQ(sword->maxDurability, 160);
    EXPECT_EQ(sword->durability, 144);
}

TEST(ItemValues, ACursedKitGivesBackLessAndARepairRuneMore) {
    TestFloor floor;
    const auto repaired = [](BlessState kit) {
        const ItemPtr sword = make(ItemType::ShortSword);
        sword->durability = 0;
        sword->repair(make(ItemType::RepairKit, 0, kit));
        return std::pair(sword->durability, sword->maxDurability);
    };
    const auto [cursed, cursedMax] = repaired(BlessState::Cursed);
    // A cursed kit restores 65% of what is left, against 75% for a plain one.
    EXPECT_EQ(cursed, cursedMax * 65 / 100);
    EXPECT_LE(cursedMax, 120) << "a cursed kit wears the most away";

    // The repair looks up the rune on the floor's hero, without being handed one, so the rune must
    // be in place before the second repair.
    floor.hero().equipment.put(EquipmentSlot::Rune2, make(Item::getItemTypeFromRuneType(RuneType::Repair)));
    const auto [helped, helpedMax] = repaired(BlessState::Normal);
    EXPECT_GT(helped, helpedMax * 75 / 100);
}

TEST(ItemValues, PricesFollowTierLevelAndDepth) {
    SaveFolder folder;
    const ItemPtr sword = make(ItemType::LongSword, 2);
    // Not yet identified, so the price tells nothing of the level.
    EXPECT_EQ(sword->getSellPrice(), 80);
    sword->identified = true;
    sword->setEnchant(Enchant::Fire);
    EXPECT_EQ(sword->getSellPrice(), 240);
    // Buying on floor 1 costs ten times the selling price, and on floor 6 half as much again.
    EXPECT_EQ(sword->getBuyPrice(1), 2400);
    EXPECT_EQ(sword->getBuyPrice(6), 3600);

    const ItemPtr ring = make(ItemType::MightRing, -1, BlessState::Cursed);
    ring->identified = true;
    EXPECT_EQ(ring->getSellPrice(), ring->row().price / 4);
}

TEST(ItemUpgrade, RepairsLightensAndStopsAtTheCap) {
    TestFloor floor;
    const ItemPtr sword = make(ItemType::ShortSword);
    const int strength = sword->requiredStrength;
    sword->durability = 20;
    sword->upgrade(1, 1, nullptr, nullptr, true);
    // An upgrade also repairs, here by 48 points from 20 to 68.
    EXPECT_EQ(sword->durability, 68);
    EXPECT_EQ(sword->requiredStrength, strength - 1);
    EXPECT_TRUE(floor.hud.logged(Text::LogUpgradedLighter));

    sword->upgradeLevel = 9;
    // Both numbers are 0, so the gain comes from the long sword that is merged in. Starting from
    // 9, the level stops at 10.
    sword->upgrade(0, 0, nullptr, make(ItemType::LongSword, 3), false);
    EXPECT_EQ(sword->upgradeLevel, 10);
    sword->upgrade(1, 1, nullptr, nullptr, true);
    EXPECT_EQ(sword->upgradeLevel, 10);
    EXPECT_TRUE(floor.hud.logged(Text::LogUpgradeFailed));
}

TEST(ItemUpgrade, AScrollCanFailOnlyPastTheSafeLevel) {
    SaveFolder folder;
    const auto failuresOf = [](int level, BlessState scroll) {
        int failures = 0;
        for (int attempt = 0; attempt < 1000; ++attempt) {
            // A new sword for each attempt, so that levels and curses do not carry over.
            const ItemPtr sword = make(ItemType::ShortSword, level);
            sword->upgrade(1, 0, make(ItemType::UpgradeScroll, 0, scroll), nullptr, false);
            // A failure shows as an unchanged level. It curses the sword just when the scroll
            // itself was cursed.
            const bool failed = sword->upgradeLevel == level;
            EXPECT_EQ(sword->isCursed(), failed && scroll == BlessState::Cursed);
            failures += failed;
        }
        return failures;
    };
    EXPECT_EQ(failuresOf(3, BlessState::Cursed), 0);
    EXPECT_EQ(failuresOf(4, BlessState::Blessed), 0);
    // At level 4 a plain scroll fails about one time in ten and a cursed one four times in ten,
    // while at level 3 even the cursed scroll succeeds.
    EXPECT_NEAR(failuresOf(4, BlessState::Normal), 100, 35);
    EXPECT_NEAR(failuresOf(4, BlessState::Cursed), 400, 55);
}

TEST(ItemUpgrade, ASpellAtItsLimitSaysSo) {
    TestFloor floor;
    const ItemPtr spell = make(ItemType::FireballElderScroll, 4);
    // Level 4 plus 3 would be 7 but is held at 5. The second call then starts at the limit and
    // cannot add anything.
    spell->upgradeSpell(3, false);
    spell->upgradeSpell(1, true);
    EXPECT_EQ(spell->upgradeLevel, 5);
    EXPECT_TRUE(floor.hud.logged(Text::LogSpellAtLimit));
}

}  // namespace
}  // namespace vorthane
