/*
 * Checks how items stack, split, burn, save and change bags. The simpler cases use a loose bag of
 * four places that the fixture makes for each test; the later ones go through the hero's own bags,
 * where the hero picks the bag an item lands in. Inserting takes an ItemPtr by reference, so a
 * refused item stays with the caller, while a plain pointer to a stack holds only until its last
 * unit leaves.
 */
#include <gtest/gtest.h>

#include "fixtures/test_floor.h"
#include "rules/item/bag.h"
#include "rules/tables/item_table.h"
#include "rules/tables/recipe_table.h"
#include "state/persistant_object_manager.h"
#include "support/bytes.h"
#include "support/random.h"

namespace vorthane {
namespace {

using enum ItemType;

class BagTest : public testing::Test, public TestFloor {
protected:
    // Inserts the units one at a time, so stacking is put to work on each of them. Returns the
    // answer to the last insert: the stack that unit joined, or null if it was refused or no units
    // were asked for.
    Item* put(ItemType type, int units = 1, BlessState bless = BlessState::Normal) {
        Item* stack = nullptr;
        for (; units > 0; --units) {
            ItemPtr item = Item::createItem(type, bless);
            stack = bag->insertBag(item);
        }
        return stack;
    }

    // Gold carries its amount in upgradeLevel, so a purse of 70 is one item with level 70.
    static ItemPtr gold(int amount) {
        ItemPtr item = Item::createItem(Gold);
        item->upgradeLevel = amount;
        return item;
    }

    Item* putGold(int amount) {
        ItemPtr item = gold(amount);
        return bag->insertBag(item);
    }

    // Ends only if each cudgel takes a place in the pack, so call it before hanging up another bag
    // that could take them.
    static void fillPack() {
        while (!hero().bags[0]->isFull()) give(Cudgel);
    }

    std::unique_ptr<Bag> bag = Bag::createBag(4);
};

TEST_F(BagTest, EqualItemsShareAStackAndAFullBagRefusesTheRest) {
    Item* plain = put(HealingPotion, 3);
    EXPECT_NE(put(HealingPotion, 1, BlessState::Blessed), plain);
    // Knives do not share a stack, so the places are 1 for plain potions, 1 for the blessed one
    // and 2 for knives, which fills all 4.
    put(Knife, 2);
    EXPECT_EQ(bag->getItemCount(), 4);
    EXPECT_EQ(bag->itemNumInBag(HealingPotion), 4);
    EXPECT_EQ(bag->itemNumInBag(HealingPotion, BlessState::Blessed), 1);
    // The four potions lie in stacks of 3 and 1, and a request for 4 has to be met by a single
    // stack.
    EXPECT_EQ(bag->isInBag(HealingPotion, BlessState::Any, 4), nullptr);

    // A full bag still takes a unit that joins an equal stack; a knife would need a place of its
    // own.
    EXPECT_EQ(put(HealingPotion), plain);
    ItemPtr refused = Item::createItem(Knife);
    EXPECT_EQ(bag->insertBag(refused), nullptr);
    EXPECT_NE(refused, nullptr);
}

TEST_F(BagTest, OnlyTheLastUnitIsTheStacksOwnObject) {
    put(Knife);
    Item* darts = put(Dart, 2);
    Item* twin = put(Knife);

    // Splitting a unit off hands out a different object, so darts still points at the stack in the
    // bag and can be used for the next removal.
    EXPECT_NE(bag->removeBag(*darts, 1).get(), darts);
    EXPECT_EQ(bag->removeBag(*darts, 1).get(), darts);
    // The emptied place closes up: the second knife moves from index 2 to index 1.
    EXPECT_EQ(bag->stacks()[1].item.get(), twin);
    EXPECT_EQ(bag->removeBag(*twin, 1).get(), twin);
    EXPECT_EQ(bag->removeBag(ItemMatch{.type = Dart}, 1), nullptr);
}

TEST_F(BagTest, GoldIsCountedByAmountAndPaidWholeOrNotAtAll) {
    putGold(70);
    const Item* purse = putGold(30);
    EXPECT_EQ(purse->upgradeLevel, 100);

    // A refused payment takes nothing: the 60 left below is 100 - 40, with no trace of the 101.
    EXPECT_FALSE(bag->removeGold(101));
    EXPECT_TRUE(bag->removeGold(40));
    EXPECT_EQ(bag->countOf(*purse), 60);

    // From a purse of 60 the random share runs from 3 to 6, a twentieth to a tenth of it.
    const int share = bag->removeRandomItemFromBag(false)->upgradeLevel;
    EXPECT_TRUE(share >= 3 && share <= 6) << share;
    EXPECT_EQ(purse->upgradeLevel, 60 - share);
    // Paying out the last coin removes the purse itself, so purse must not be read after this.
    EXPECT_TRUE(bag->removeGold(60 - share));
    EXPECT_EQ(bag->getItemCount(), 0);
}

TEST_F(BagTest, ThievesNeverTakeABag) {
    put(Backpack);
    EXPECT_EQ(bag->removeRandomItemFromBag(true), nullptr);
}

TEST_F(BagTest, CleansedStacksJoinTheirEquals) {
    put(HealingPotion, 2, BlessState::Cursed);
    put(Knife, 1, BlessState::Cursed);
    put(HealingPotion, 3);
    // Before this call there are three places: 2 cursed potions, 1 cursed knife and 3 plain
    // potions. Once uncursed, the potions are equal and merge into one stack of 5, which leaves
    // two places.
    bag->removeAllCurse(false);

    EXPECT_EQ(bag->getItemCount(), 2);
    EXPECT_EQ(bag->itemNumInBag(HealingPotion, BlessState::Normal), 5);
    EXPECT_EQ(bag->itemNumInBag(Knife, BlessState::Normal), 1);
}

TEST_F(BagTest, SpellLevelsStopAtFive) {
    const Item* spell = put(MagicMissileElderScroll);
    bag->upgradeMagicLevel(spell->type, 3);
    EXPECT_EQ(bag->getLearnMagicLevel(*spell), 3);
    bag->upgradeMagicLevel(spell->type, 3);
    // 3 + 3 would give 6, but the level is capped at 5.
    EXPECT_EQ(bag->getLearnMagicLevel(*spell), 5);
    // A spell that is not in the bag has no level at all, which is told apart from level 0.
    EXPECT_EQ(bag->getLearnMagicLevel(*Item::createItem(PurifyElderScroll)), std::nullopt);
}

TEST_F(BagTest, RelocationStopsWhenTheOtherBagIsFull) {
    for (const ItemType type : {HealingPotion, Knife, EnergyPotion, PurityPotion}) put(type, type == Knife ? 1 : 2);
    const auto pouch = Bag::createBag(2);
    bag->moveToOtherBag(ItemCategory::Magic, *pouch);

    // The pouch has two places, so the first two magic stacks move whole, 2 + 2 units. The knife
    // is of another category and the purity potions come too late, so both stay behind.
    EXPECT_EQ(pouch->itemNumInBag(HealingPotion) + pouch->itemNumInBag(EnergyPotion), 4);
    EXPECT_EQ(bag->getFirstItem()->type, Knife);
    EXPECT_EQ(bag->itemNumInBag(PurityPotion), 2);
}

TEST_F(BagTest, FireBurnsScrollsOneByOneAndRoastsSeedsByTheStack) {
    // Takes the first row with a plant operation as the seed, so the item table must hold at least
    // one.
    const auto seed = std::ranges::find_if(itemRows(), [](const ItemRow& row) {
                          return row.plantOperation != OperationId::None;
                      })->type;
    give(seed, 90);
    give(RoastedSeed, 2);
    give(PurifyElderScroll, 90);
    hero().bags[0]->applyFlame(hero());

    EXPECT_EQ(hero().haveItemNum(seed), 0);
    // All 90 seeds turn at once and join the 2 roasted ones already there.
    EXPECT_EQ(hero().bags[0]->countOf(*hero().haveItem(RoastedSeed)), 92);
    // Scrolls burn singly by chance, so only a range can be expected: between 1 and 19 of the 90
    // are lost.
    EXPECT_LT(hero().haveItemNum(PurifyElderScroll), 90);
    EXPECT_GT(hero().haveItemNum(PurifyElderScroll), 70);
}

TEST_F(BagTest, TheRecordListsIdsAndThenCounts) {
    put(Knife);
    Item* darts = put(Dart, 7);
    ByteWriter out;
    bag->onSave(out);
    // The record is a 4-byte capacity, 50 ids and then 50 counts: 4 + 200 + 200 = 404. The darts
    // are the second stack, so their id is at 4 + 4 = 8 and their count at 204 + 4 = 208.
    ASSERT_EQ(out.size(), 404U);
    const auto wordAt = [&](std::size_t offset) { return ByteReader(ByteSpan(out.data()).subspan(offset)).i32(); };
    EXPECT_EQ(wordAt(0), 4);
    EXPECT_EQ(wordAt(8), darts->getOID());
    EXPECT_EQ(wordAt(12), noOid);
    EXPECT_EQ(wordAt(208), 7);

    const auto loaded = PersistantObjectManager::getInstance().load<Bag>(bag->getOID());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->itemNumInBag(Dart), 7);

    Bytes oversized = out.take();
    // Only the capacity is spoiled; the rest of the record is as it was written, so the refusal
    // comes from the capacity alone.
    oversized[0] = Bag::maxCapacity + 1;
    ByteReader in(oversized);
    EXPECT_FALSE(Bag().onLoad(in));
}

TEST_F(BagTest, ItemsPreferTheirStackThenTheirOwnBagThenThePacks) {
    const Item& potions = give(HealingPotion);
    // Hung up after the first potion went into the pack, so the next potion must choose between
    // its stack there and the empty magic bag.
    hero().bags[toIndex(ItemCategory::Magic)] = Bag::createBag(1);
    EXPECT_EQ(&give(HealingPotion), &potions);
    EXPECT_TRUE(hero().bags[2]->isInBag(&give(EnergyPotion)));
    // The energy potion has used up the only place in the magic bag, so this one falls back to the
    // pack.
    EXPECT_TRUE(hero().bags[0]->isInBag(&give(PurityPotion)));

    fillPack();
    hero().bags[1] = Bag::createBag(1);
    EXPECT_TRUE(hero().bags[1]->isInBag(&give(Mace)));
    ItemPtr surplus = Item::createItem(Mace);
    EXPECT_EQ(hero().insertToBag(surplus), nullptr);
}

TEST_F(BagTest, TheftTakesOnlyWhatItIsAfter) {
    EXPECT_EQ(hero().stolenRandomItem(TheftTarget::Gold, 30).amount, 0);
    EXPECT_EQ(hero().stolenRandomItem(TheftTarget::Material, 1).amount, 0);

    give(HealingPotion, 2);
    give(Iron);
    hero().storeOrDrop(gold(100));
    EXPECT_EQ(hero().stolenRandomItem(TheftTarget::Material, 1).type, Iron);
    EXPECT_EQ(hero().stolenRandomItem(TheftTarget::PotionOrScroll, 1).type, HealingPotion);
    // Theft takes one unit from the stack of two, not the whole stack.
    EXPECT_EQ(hero().haveItemNum(HealingPotion), 1);
    const int stolen = hero().stolenRandomItem(TheftTarget::Gold, 30).amount;
    EXPECT_TRUE(stolen >= 1 && stolen <= 30);
    EXPECT_EQ(hero().haveItemNum(Gold), 100 - stolen);
}

TEST_F(BagTest, ABlessedUnitThatFindsNoRoomFallsToTheGround) {
    // With a single place, the plain potions fill the pack. The one unit that gets blessed no
    // longer equals them and has nowhere to go.
    hero().bags[0] = Bag::createBag(1);
    give(HealingPotion, 3);

    EXPECT_TRUE(hero().addRandomItemBlessBuff());
    EXPECT_EQ(hero().haveItemNum(HealingPotion), 2);
    ASSERT_EQ(runtime().getItemNum(hero().cell), 1);
    EXPECT_TRUE(runtime().getTopItem(hero().cell)->isBlessed());
}

TEST_F(BagTest, ConversionYieldsAnArtifactOfTheSameClassOrLeavesTheItemAlone) {
    Item& mace = give(Mace);
    mace.upgradeLevel = 3;
    // Conversion consumes the mace, so the reference must not be used afterwards.
    hero().convertItemIntoArtifact(mace);
    const Item& artifact = *hero().bags[0]->stacks().back().item;
    EXPECT_TRUE(artifact.isArtifact());
    EXPECT_EQ(artifact.row().itemClass, ItemClassCode::Bludgeon);
    EXPECT_EQ(artifact.upgradeLevel, 3);
    EXPECT_EQ(hero().haveItemNum(Mace), 0);

    hero().convertItemIntoArtifact(give(Javelin));
    EXPECT_EQ(hero().haveItemNum(Javelin), 1);
}

TEST_F(BagTest, ConversionDrawsFromTheRecipesOfTheItemsKindAndClass) {
    std::vector<ItemType> bludgeons;
    // Gathers the candidates in table order, because the draw is turned into an index into this
    // list.
    for (int row = 0; row < recipeCount; ++row) {
        const RecipeRow& recipe = recipeRow(RecipeId{row});
        if (recipe.kind != RecipeKind::Weapon || recipe.product == None) continue;
        if (itemRow(recipe.product).itemClass == ItemClassCode::Bludgeon) bludgeons.push_back(recipe.product);
    }
    ASSERT_GE(bludgeons.size(), 2U);
    // Scales the draw to a whole number and wraps it to the list. With two candidates, a draw of
    // 0.123457 gives 12345 % 2 = 1 at the fine scale but 1234 % 2 = 0 at the coarse one.
    const auto pick = [&](float draw, float scale) {
        return bludgeons[static_cast<std::size_t>(draw * scale) % bludgeons.size()];
    };

    int coarseWouldDiffer = 0;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        rng::seed(seed);
        const float draw = rng::uniform();
        const ItemType expected = pick(draw, 100'000);
        coarseWouldDiffer += pick(draw, 10'000) != expected;

        // An earlier seed may have yielded the same artifact, so the count is compared with what
        // was there before.
        const int before = hero().haveItemNum(expected);
        Item& mace = give(Mace);
        // Seeded again after give, so that the conversion's first draw is the one predicted above,
        // whatever creating the mace may have drawn.
        rng::seed(seed);
        hero().convertItemIntoArtifact(mace);
        EXPECT_EQ(hero().haveItemNum(expected), before + 1) << seed;
    }
    // If both scales agreed on every seed, the loop would pass for either of them and prove
    // nothing about the scale.
    EXPECT_GT(coarseWouldDiffer, 0) << "no seed tells a fine draw from a coarse one";
}

}  // namespace
}  // namespace vorthane
