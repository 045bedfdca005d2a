/*
 * Uses dungeon structures as the hero would and checks what they hand over, change or refuse. The
 * return value of activate carries the flow: false means that the structure waits for an answer
 * from the player, and a later call settles it. Helpers play the player's part by filling in the
 * sprite's used item or the structure's state between calls. Tests with random outcomes put the
 * structure back into a usable state and try again until the outcomes they need have turned up.
 */
#include <set>

#include <gmock/gmock.h>

#include "fixtures/test_floor.h"
#include "rules/structure/transmutation.h"
#include "rules/tables/structure_table.h"
#include "runtime/display/actor_view.h"
#include "state/progress_info.h"
#include "state/text_data_manager.h"
#include "support/bytes.h"
#include "text/structure_use.h"

namespace vorthane {
namespace {

using testing::ElementsAre;
using Kind = StructureKind;
using State = StructureState;

constexpr Cell beside{6, 5};

class Structures : public testing::Test, public TestFloor {
protected:
    static bool use(Structure& structure) { return structure.activate(hero()); }
    static TextId lastSaid() { return hero().sprite().pendingMessageText; }
    static Item* atFeet() { return runtime().getTopItem(hero().cell); }

    /// Answers a structure's popup by throwing something in.
    static void offer(Structure& structure, ItemType type, BlessState bless = BlessState::Normal) {
        ASSERT_FALSE(use(structure));
        hero().sprite().usedItem = ItemInUse(Item::createItem(type, bless));
        EXPECT_TRUE(use(structure));
        EXPECT_FALSE(hero().sprite().usedItem);
    }

    static void drink(Structure& spring) {
        // Sets the state that stands for the choice to drink. As it overwrites whatever was there,
        // even a spring that is used up can be drunk from again.
        spring.state = State::Switched;
        EXPECT_TRUE(use(spring));
    }
};

TEST_F(Structures, EveryKindIsDescribedAndCanBeUsed) {
    for (int index = 0; const StructureKindInfo& row : structureRows()) {
        SCOPED_TRACE(index);
        // The table has to list the kinds in enum order without gaps, since each row's position is
        // compared with its kind. The increment happens here, so the cell computed below already
        // uses the next index.
        EXPECT_EQ(row.kind, Kind{index++});
        EXPECT_NE(getText(row.nameText), "");
        EXPECT_NE(getText(row.descriptionText), "");

        Structure& structure = addStructure({1 + index % 9, 1 + index / 9}, row.kind);
        // Hidden traps have a search difficulty from 12 to 26, and other hidden structures one
        // from 14 to 28.
        if (row.hidden) {
            EXPECT_TRUE(
                isInRange(structure.searchDifficulty(), structure.isTrap() ? 12 : 14, structure.isTrap() ? 26 : 28));
        }
        if (row.requiredItem != ItemType::None) give(row.requiredItem);
        // Some kinds hurt the hero, and without healing the damage would add up over the whole
        // table.
        hero().updateHP(hero().stats.hpMax);
        // These kinds ask the player something first, so a single use leaves them unfinished and
        // returns false.
        const bool waits = isOneOf(row.kind, Kind::Transmuter, Kind::Spring, Kind::MurkySpring, Kind::UpgradeStation,
                                   Kind::SpellUpgradeStation, Kind::Camp, Kind::AlchemyTable, Kind::MasterAlchemyTable);
        EXPECT_EQ(use(structure), !waits);
    }
}

TEST_F(Structures, ALockRefusesWithoutItsKeyAndTakesExactlyOne) {
    struct Lock {
        Kind kind;
        ItemType key;
        TextId refusal;
        bool opensTheWay;
    };
    for (const Lock& lock : {Lock{Kind::KeyDoor, ItemType::DoorKey, Text::LogDoorNeedsKey, true},
                             Lock{Kind::SealedDoor, ItemType::SealKey, Text::LogDoorNeedsKey, true},
                             Lock{Kind::Rubble, ItemType::Pickaxe, Text::LogRubbleNeedsPickaxe, true},
                             Lock{Kind::OreRubble, ItemType::Pickaxe, Text::LogRubbleNeedsPickaxe, false},
                             Lock{Kind::LockedChest, ItemType::ChestKey, Text::LogChestNeedsKey, false}}) {
        SCOPED_TRACE(toInt(lock.kind));
        Structure& structure = addStructure({1 + toInt(lock.kind) % 9, 2}, lock.kind);
        use(structure);
        EXPECT_EQ(lastSaid(), lock.refusal);
        EXPECT_EQ(structure.state, State::Fresh);
        EXPECT_FALSE(structure.isWalkable());

        // Two keys are given and the structure is used twice, so the one left over shows that
        // opening costs a single key and that a further use costs nothing.
        give(lock.key, 2);
        use(structure);
        EXPECT_EQ(structure.isWalkable(), lock.opensTheWay);
        use(structure);
        EXPECT_EQ(hero().haveItemNum(lock.key), 1);
        // The spare key has to go, or the next lock that takes the same one would open at once:
        // Rubble and OreRubble both need a pickaxe.
        hero().removeFromBag(*hero().haveItem(lock.key));
    }
}

TEST_F(Structures, ADoorCannotBeShutOnSomeone) {
    Structure& door = addStructure(beside, Kind::Door);
    use(door);
    EXPECT_TRUE(door.isOpenedDoor());
    use(door);
    EXPECT_TRUE(door.isBlockView());
    use(door);
    // The door stands open at this point, so the monster is in the doorway and the next use, which
    // would normally shut it, has to leave it open.
    addMonster(beside);
    use(door);
    EXPECT_TRUE(door.isOpenedDoor());
}

TEST_F(Structures, ALeverTogglesIronDoorsAndTheSealRaisesGates) {
    Structure& ironDoor = addStructure({1, 1}, Kind::IronDoor);
    Structure& lever = addStructure(beside, Kind::Lever);
    use(lever);
    EXPECT_FALSE(ironDoor.isLockedDoor());
    use(lever);
    EXPECT_TRUE(ironDoor.isLockedDoor());

    Structure& gate = addStructure({2, 2}, Kind::HiddenGate);
    // The gate is tried before and after the sealed door is opened. The first try leaves it
    // locked, and after the second it is walkable and counts as both hidden and removed.
    use(gate);
    EXPECT_TRUE(gate.isLockedDoor());
    give(ItemType::SealKey);
    use(addStructure({3, 3}, Kind::SealedDoor));
    use(gate);
    EXPECT_TRUE(gate.isWalkable() && gate.isHidden() && gate.isRemoved());
}

// Using the door leaves it locked. Only setFound opens it, and after that there is nothing left to
// activate.
TEST_F(Structures, ASecretDoorOpensOnlyByBeingFound) {
    Structure& door = addStructure(beside, Kind::SecretDoor);
    use(door);
    EXPECT_TRUE(door.isLockedDoor());
    door.setFound();
    EXPECT_TRUE(door.isWalkable());
    EXPECT_FALSE(door.isActivatable(false));
}

TEST_F(Structures, OnlyTheSpikeTrapFiresTwice) {
    Structure& snare = addStructure({2, 2}, Kind::SnareTrap);
    use(snare);
    EXPECT_FALSE(snare.isHidden() || snare.isActivatable(false));

    Structure& spikes = addStructure(hero().cell, Kind::SpikeTrap);
    for (int step = 0; step < 2; ++step) {
        // Refilled before each step so that the second loss is measured by itself and cannot be
        // the first one still showing.
        hero().stats.hp = hero().stats.hpMax = 500;
        use(spikes);
        EXPECT_LT(hero().stats.hp, 500);
    }
}

TEST_F(Structures, APedestalHandsItsItemOverIdentifiedOnce) {
    Structure& pedestal = addStructure(beside, Kind::ItemPedestal);
    ASSERT_TRUE(pedestal.item);
    // The type is noted while the pedestal still has its item, because the first use empties the
    // pointer.
    const ItemType type = pedestal.item->type;
    use(pedestal);
    EXPECT_FALSE(pedestal.item);
    EXPECT_TRUE(hero().lastPicked->isIdentified());
    const int carried = hero().haveItemNum(type);
    use(pedestal);
    EXPECT_EQ(hero().haveItemNum(type), carried);
}

TEST_F(Structures, AClearSpringRestoresOrCleansesOnce) {
    Structure& first = addStructure(beside, Kind::Spring);
    hero().stats.hp = 1;
    hero().hunger = 400;
    drink(first);
    EXPECT_EQ(hero().stats.hp, 1 + hero().stats.hpMax / 2);
    // A drink gives back half of the greatest hit points and takes 250 off the hunger, from 400 to
    // 150.
    EXPECT_EQ(hero().hunger, 150);
    EXPECT_EQ(first.state, State::UsedUp);

    // Drinking has used up the first spring, so the cleansing needs another. The cursed potion
    // comes back to the hero's feet with the curse gone.
    Structure& second = addStructure({4, 5}, Kind::Spring);
    offer(second, ItemType::HealingPotion, BlessState::Cursed);
    ASSERT_TRUE(atFeet());
    EXPECT_FALSE(atFeet()->isCursed());
    EXPECT_EQ(second.state, State::UsedUp);
}

TEST_F(Structures, AMurkySpringCanBeClearedAndKeepsAPotionForTheNextDrink) {
    Structure& spring = addStructure(beside, Kind::MurkySpring);
    // A torch is swallowed with nothing in return, yet the spring still takes the next offer.
    // Purity then changes its kind in place, and the levitation potion stays in the water.
    offer(spring, ItemType::Torch);
    EXPECT_EQ(atFeet(), nullptr);
    offer(spring, ItemType::PurityPotion);
    EXPECT_EQ(spring.kind, Kind::Spring);
    offer(spring, ItemType::LevitationPotion);

    reload();
    // The structure is looked up again because the reload may have replaced it, which would leave
    // the old reference dangling. The effect of the drink shows that the potion was saved with the
    // spring.
    drink(*runtime().getStructure(beside));
    EXPECT_TRUE(hero().isLevitation());
}

TEST_F(Structures, AMurkySpringEitherHealsOrPoisons) {
    Structure& spring = addStructure(beside, Kind::MurkySpring);
    std::set<bool> poisonedBy;
    for (int sip = 0; sip < 64 && poisonedBy.size() < 2; ++sip) {
        // Poison from an earlier sip would be mistaken for the result of this one.
        hero().removeAllDebuff();
        hero().stats.hp = 10;
        drink(spring);
        poisonedBy.insert(hero().isPoisoned());
        // A good sip heals three tenths of the greatest hit points, rounded down, so 25 would give
        // 7. A poisonous one leaves the 10 untouched.
        EXPECT_EQ(hero().stats.hp, hero().isPoisoned() ? 10 : 10 + hero().stats.hpMax * 3 / 10);
        EXPECT_EQ(spring.state, State::UsedUp);
    }
    EXPECT_EQ(poisonedBy.size(), 2U);
}

TEST_F(Structures, AWellAlwaysGivesSomethingBack) {
    Structure& well = addStructure(beside, Kind::Transmuter);
    offer(well, ItemType::FullDewBottle, BlessState::Blessed);
    ASSERT_TRUE(atFeet());
    EXPECT_TRUE(atFeet()->isPotion() && atFeet()->isBlessed());
    EXPECT_EQ(well.state, State::UsedUp);

    std::set<ItemType> fromGiant;
    for (int throws = 0; throws < 200; ++throws) {
        fromGiant.insert(getConvertedPotionType(ItemType::GiantPotion));
        // Odd throws put in a weapon and even ones a piece of armor. The result only has to be
        // something that can be equipped.
        const ItemPtr result = transmute(throws % 2 ? Item::createRandomWeapon(false) : Item::createRandomArmor(false));
        ASSERT_TRUE(result && result->isEquipable());
    }
    // A std::set is sorted, so ElementsAre relies on the enum order of the two potions and also
    // proves that no third one ever came up.
    EXPECT_THAT(fromGiant, ElementsAre(ItemType::LuckPotion, ItemType::SagePotion));
}

TEST_F(Structures, AStationBurnsItsEmberOnlyOnceThePlayerHasChosen) {
    // Held by pointer, not by reference, because it has to be aimed at the reloaded structure
    // later on.
    Structure* anvil = &addStructure(beside, Kind::UpgradeStation);
    EXPECT_TRUE(use(*anvil));
    EXPECT_THAT(hud.centerTexts, ElementsAre(getText(Text::NeedsForgeEmber)));

    give(ItemType::ForgeEmber);
    // The first use with an ember only opens the choice, and the next one counts as the answer.
    // After the reload that count starts again: one more use returns false with the ember kept,
    // and the one after it spends the ember.
    EXPECT_FALSE(use(*anvil));
    anvil->setModified();
    reload();
    anvil = runtime().getStructure(beside);
    EXPECT_FALSE(use(*anvil)) << "a restart is no answer";
    EXPECT_EQ(hero().haveItemNum(ItemType::ForgeEmber), 1);

    EXPECT_TRUE(use(*anvil));
    EXPECT_EQ(hero().haveItemNum(ItemType::ForgeEmber), 0);
    EXPECT_EQ(anvil->state, State::UsedUp);
}

TEST_F(Structures, AGiftChestWaitsForAVideoAndAShopNeverCloses) {
    Structure& chest = addStructure(beside, Kind::GiftChest);
    EXPECT_TRUE(use(chest));
    // Without a video the chest shows a notice and is done for now. With one it makes its offer
    // and waits, which gives the two message boxes in this order.
    stage.videoAvailable = true;
    EXPECT_FALSE(use(chest));
    EXPECT_THAT(hud.messageBoxes, ElementsAre(MessageBoxKind::Notice, MessageBoxKind::StructureVideoOffer));
    // Placing an item in the chest by hand plays the part of a finished draw, and the next use
    // lays it at the hero's feet.
    chest.item = Item::createItem(ItemType::Torch);
    EXPECT_TRUE(use(chest));
    EXPECT_EQ(runtime().getTopItemType(hero().cell), ItemType::Torch);

    Structure& shop = addStructure({4, 5}, Kind::Shop);
    EXPECT_TRUE(use(shop) && use(shop));
    EXPECT_THAT(hud.pickers, ElementsAre(SelectItemMode::Sell, SelectItemMode::Sell));
}

TEST_F(Structures, AGiftChestThatDrewNothingGivesACakeOrHeals) {
    Structure& chest = addStructure(beside, Kind::GiftChest);
    std::set<std::string> gifts;
    for (int opening = 0; opening < 64 && gifts.size() < 2; ++opening) {
        chest.state = State::Waiting;
        hero().stats.hp = 10;
        // Cakes from earlier openings are still lying there, so only a growing count shows that
        // this opening gave one.
        const int lying = runtime().getItemNum(hero().cell);
        EXPECT_TRUE(use(chest));
        EXPECT_EQ(chest.state, State::UsedUp);
        if (runtime().getItemNum(hero().cell) > lying) {
            EXPECT_EQ(atFeet()->type, ItemType::VotiveCake);
            gifts.insert("cake");
        } else if (hud.pickers.empty()) {
            EXPECT_EQ(hero().stats.hp, 10 + hero().stats.hpMax * 3 / 10);
            gifts.insert("healing");
        }
    }
    EXPECT_THAT(gifts, ElementsAre("cake", "healing"));
}

TEST_F(Structures, ACairnReturnsAnHeirloomWithoutItsUpgrades) {
    const ItemPtr heirloom = Item::createRandomWeapon(false);
    heirloom->upgradeLevel = 7;
    ProgressInfo::getInstance().saveHistoryItem(*heirloom);
    Structure& cairn = addStructure(beside, Kind::Memorial);
    for (int tries = 0; tries < 30 && runtime().getTopItemType(hero().cell) != heirloom->type; ++tries) {
        // A cairn does not have to return the heirloom at the first try, so it is made fresh
        // again, for up to 30 tries.
        cairn.state = State::Fresh;
        use(cairn);
    }
    ASSERT_EQ(atFeet()->type, heirloom->type);
    EXPECT_EQ(atFeet()->upgradeLevel, 0);
}

TEST_F(Structures, SignsSuitTheFloor) {
    for (const auto& [floorIndex, count, last] :
         {std::tuple{1, 25U, 2086}, {2, 37U, 2098}, {17, 38U, 2099}, {22, 38U, 2100}}) {
        // The sign texts follow the hero's creatureLevel, so setting it stands in for going down
        // to that floor.
        hero().creatureLevel = floorIndex;
        std::set<TextId> seen;
        // With at most 38 signs, a thousand even draws would miss a given one less than once in a
        // billion runs, so the exact count is reliable. From 17 to 22 the count stays at 38 while
        // the last id rises, so at least one sign drops out as another joins.
        for (int draws = 0; draws < 1000; ++draws) seen.insert(Structure::getSignMsg());
        EXPECT_EQ(seen.size(), count);
        EXPECT_EQ(*seen.rbegin(), TextId{last});
    }
}

TEST_F(Structures, TheRecordHasItsFixedLayoutAndDamageIsRefused) {
    Structure chest(Kind::GlassChest, {3, 4});
    // The two bytes differ, so the record shows their order: the low byte 2 comes before the 1.
    chest.message = 0x0102;
    ByteWriter out;
    chest.onSave(out);
    const Bytes record = out.take();
    ASSERT_EQ(std::ssize(record), chest.getDataSize());
    EXPECT_THAT(std::span(record).first(26),
                ElementsAre(39, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0));

    Structure loaded;
    ByteReader in(record);
    ASSERT_TRUE(loaded.onLoad(in));
    EXPECT_EQ(loaded.item->type, chest.item->type);

    for (const std::size_t field : {0, 4, 8, 12, 16}) {
        // A fresh copy for each offset, so that a refusal can only come from the one damaged
        // field.
        Bytes damaged = record;
        damaged[field] = 62;
        ByteReader reader(damaged);
        EXPECT_FALSE(Structure().onLoad(reader)) << field;
    }
}

// The rat holds the only free cell apart from the hero's own, so whatever a structure releases has
// nowhere to go. The actor count must stay at two, hero and rat.
TEST(CrampedStructures, NothingIsPutOnAnOccupiedCellOrOffTheGrid) {
    const TestFloor floor({"####", "#@.#", "####"});
    const Cell other{2, 1};
    Actor& rat = floor.addMonster(other);
    for (const Kind kind : {Kind::GreatNest, Kind::FalseChest, Kind::MonsterChest, Kind::OreRubble}) {
        Structure structure(kind, other);
        for (int tries = 0; tries < 20; ++tries) {
            structure.state = State::Fresh;
            // The pickaxe is given before the items are counted, so one that ended up on the floor
            // could not pass for ore.
            if (kind == Kind::OreRubble) floor.give(ItemType::Pickaxe);
            const int before = floor.runtime().getItemNum(floor.hero().cell);
            structure.activate(floor.hero());
            // Ore at the hero's feet ends the whole test as a success, which is why OreRubble has
            // to be the last kind in the list. If all 20 tries yield none, the loop runs out and
            // the test fails.
            if (kind == Kind::OreRubble && floor.runtime().getItemNum(floor.hero().cell) > before) return;
            ASSERT_EQ(floor.runtime().getActors().size(), 2U);
            ASSERT_EQ(floor.runtime().getActor(other), &rat);
        }
    }
    FAIL() << "ore with nowhere else to fall should land at the digger's feet";
}

}  // namespace
}  // namespace vorthane
