/*
 * Checks the rule tables against each other and against the text data, so that a wrong row shows
 * up here and not in play. The tests walk the rows, follow the ids they hold into other tables and
 * collect words in sets, where a failed insert reveals a duplicate. Those that read texts open a
 * SaveFolder or a TestFloor first, while those that compare table values alone need no fixture.
 * The drop test also sets the hero's level, which stands for the depth.
 */
#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "fixtures/test_floor.h"
#include "rules/tables/appearance_table.h"
#include "rules/tables/enchant_table.h"
#include "rules/tables/item_option_table.h"
#include "rules/tables/item_table.h"
#include "rules/tables/recipe_table.h"
#include "runtime/operations/operation_table.h"
#include "state/text_data_manager.h"

namespace vorthane {
namespace {

using ::testing::AllOf;
using ::testing::ContainsRegex;
using ::testing::IsEmpty;
using ::testing::Not;

bool hasText(TextId id) {
    // A null pointer and an empty string both count as missing. The null test comes first because
    // the second one reads through the pointer.
    const char* text = TextDataManager::getText(id);
    return text && *text;
}

TEST(ItemTable, EveryIdThatARowNamesExists) {
    const SaveFolder folder;
    for (const ItemRow& row : itemRows()) {
        SCOPED_TRACE(toInt(row.type));
        // Name, description, image and sound are required of each row, unlike the operations
        // below, which may be None.
        for (const TextId text : {row.name, row.description, row.image, row.sound}) EXPECT_TRUE(hasText(text));
        for (const OperationId operation : {row.operateOperation, row.eatOperation, row.throwOperation,
                                            row.plantOperation, row.useOperation, row.hitOperation}) {
            // None is accepted before the lookup, and another id must lead to a row that has a
            // type.
            EXPECT_TRUE(operation == OperationId::None || operationRow(operation).type != ItemOperationType::None);
        }
    }
}

TEST(ItemTable, EveryOptionAndEnchantHasWordsOfItsOwn) {
    const SaveFolder folder;
    // Options and enchantments share this one set, names and descriptions alike, so an enchantment
    // may not reuse an option's words either.
    std::set<std::string> words;
    for (int bit = 0; bit < itemBuffCount; ++bit) {
        const ItemBuffRow& row = itemBuffRow(ItemBuff{bit});
        SCOPED_TRACE(bit);
        // Rows are looked up by bit number, so a row out of place would describe another option.
        EXPECT_EQ(row.option, ItemBuff{bit});
        EXPECT_TRUE(hasText(row.name) && hasText(row.description));
        // A rune's option speaks with the rune's own words.
        if (row.kind < ItemBuffKind::WarriorRune) {
            EXPECT_TRUE(words.insert(getText(row.name)).second) << getText(row.name);
            EXPECT_TRUE(words.insert(getText(row.description)).second) << getText(row.name);
        }
    }
    // Sums the drop weights per side, each sum starting at 0 when its side first appears.
    std::map<EnchantSide, float> weights;
    for (const EnchantRow& row : enchantRows()) {
        EXPECT_TRUE(words.insert(getText(row.name)).second) << getText(row.name);
        EXPECT_TRUE(words.insert(getText(row.description)).second) << getText(row.name);
        weights[row.side] += row.dropWeight;
    }
    // The weights of a side are shares of 1, so raising one means lowering others. The float
    // comparison allows for rounding in the sum.
    EXPECT_FLOAT_EQ(weights[EnchantSide::Weapon], 1);
    EXPECT_FLOAT_EQ(weights[EnchantSide::Armor], 1);
}

TEST(ItemTable, NoTwoItemsReadAlike) {
    const SaveFolder folder;
    std::set<std::string> names;
    std::set<std::string> descriptions;
    for (const ItemRow& row : itemRows()) {
        // A recipe carries the name of its product, as a later test demands, so it would count as
        // a duplicate. Elder scrolls are left out as well.
        if (row.isRecipe() || row.appearance == AppearanceKind::ElderScroll) continue;
        EXPECT_TRUE(names.insert(getText(row.name)).second) << getText(row.name);
        EXPECT_TRUE(descriptions.insert(getText(row.description)).second) << getText(row.name);
    }
}

TEST(ItemTable, EveryDisguisedTypeHasADisguiseOfItsOwn) {
    const SaveFolder folder;
    std::set<std::string> looks;
    for (const ItemRow& row : itemRows()) {
        if (row.appearance == AppearanceKind::None) continue;
        // Two items with the same kind and index would reach the same row, and the second insert
        // would fail. Names and images go into one set.
        const AppearanceRow& look = appearanceRow(row.appearance, row.appearanceIndex);
        EXPECT_TRUE(looks.insert(getText(look.name)).second) << getText(row.name);
        EXPECT_TRUE(looks.insert(getText(look.image)).second) << getText(row.name);
    }
}

TEST(ItemTable, EveryGroupThatCanBeDrawnYieldsAnItemAtEveryDepth) {
    const TestFloor floor;
    // Covers the kinds 0 to 25. The number is written out here, so it has to follow when a kind is
    // added.
    constexpr int dropSourceKinds = 26;
    std::set<DropGroupId> groups;
    for (int kind = 0; kind < dropSourceKinds; ++kind) {
        // A group is tested below if it came up at least once, so the many draws are there to
        // catch the rare ones.
        for (int draw = 0; draw < 5000; ++draw) groups.insert(Item::getRandomGroupId(DropSourceKind{kind}));
    }
    groups.erase(DropGroupId::None);
    groups.erase(DropGroupId::Nothing);

    // The spell that is never found still has its school in the spell book.
    EXPECT_EQ(Item::getMagicGroupByMagicType(ItemType::AbsolutionScroll), MagicGroup::Holy);
    EXPECT_FALSE(itemRow(ItemType::AbsolutionScroll).canDrop());

    for (int floorIndex = 0; floorIndex < 30; ++floorIndex) {
        // Drops read the depth from the hero's level, so it is set before the groups are tried.
        floor.hero().creatureLevel = floorIndex;
        for (const DropGroupId group : groups) {
            for (const bool goodDrop : {false, true}) {
                EXPECT_NE(Item::getRandomItemType(group, goodDrop), ItemType::None)
                    << toInt(group) << " on floor " << floorIndex;
            }
        }
    }
}

TEST(ItemTable, EveryNameAndDescriptionFormats) {
    const TestFloor floor;
    // A placeholder that was given nothing, or a figure that the spell's rows do not have.
    const auto isFinished = AllOf(Not(IsEmpty()), Not(ContainsRegex("%[ds]|<NULL>|(^|[ +>])-1([^0-9]|$)")));
    // The pattern above takes -1 for a missing figure when it stands by itself: " -1%" fails,
    // while " -12" and "10-15" pass.
    for (const ItemRow& row : itemRows()) {
        SCOPED_TRACE(toInt(row.type));
        const ItemPtr item = Item::createItem(row.type);
        // The item stays as it was created, and the flag alone asks for the text it would have
        // once identified.
        for (const bool asIdentified : {false, true}) {
            EXPECT_THAT(item->getNameText(asIdentified), isFinished);
            EXPECT_THAT(item->getDescriptions(asIdentified, "<N>"), isFinished);
        }
    }
}

TEST(ItemTable, RecipeItemsAndArtifactsAgreeWithTheRecipeTable) {
    // The least level bonus for the grades 2, 3 and 4, in that order. Grade 3 gives index 1 and so
    // 0.5, and at() throws for a grade outside these, which fails the test.
    constexpr std::array edgeByGrade = {0.3F, 0.5F, 0.8F};
    for (const ItemRow& row : itemRows()) {
        SCOPED_TRACE(toInt(row.type));
        // Some recipes have no product, and those have no name to compare.
        if (row.isRecipe() && recipeRow(row.recipe).product != ItemType::None) {
            EXPECT_EQ(row.name, itemRow(recipeRow(row.recipe).product).name);
        }
        if (!row.artifact) continue;

        const RecipeRow& recipe = recipeRow(Item::getRecipeId(row.type));
        // Comparing two conditions checks both ways: a weapon recipe must make something with an
        // attack speed, and another kind must not. The ring slot marks accessories in the same
        // manner.
        EXPECT_EQ(recipe.kind == RecipeKind::Weapon, row.attackSpeed > 0);
        EXPECT_EQ(recipe.kind == RecipeKind::Accessory, row.equipSlot == EquipSlotType::Ring);
        if (recipe.kind != RecipeKind::Accessory) {
            EXPECT_GE(row.levelBonus, edgeByGrade.at(static_cast<std::size_t>(recipe.grade - 2)));
        }
    }
}

TEST(ItemTable, EveryIngredientThatDropsBrewsOnePotionAndEveryHerbCooksOneDish) {
    std::map<ItemType, int> products;
    // Counts how many rows name each type as their ingredient. The count must be complete before
    // the next loop compares it.
    for (const ItemRow& row : itemRows()) ++products[row.ingredient];
    for (const ItemRow& row : itemRows()) {
        const bool brews = row.medical && row.canDrop() && row.type != ItemType::SpringSalt;
        // A plant must serve two products, a droppable medical ingredient one and another type
        // none. A type that no row names is read as 0.
        EXPECT_EQ(products[row.type], row.plant ? 2 : int{brews}) << toInt(row.type);
    }
}

}  // namespace
}  // namespace vorthane
