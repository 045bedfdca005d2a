/*
 * Builds items and recipes from the rule tables, asks them for names and descriptions, and
 * compares the words with table figures or literal strings. Text depends on shared state as well
 * as on the item: which types are known, the account's rune progress and the selected language. A
 * test therefore sets that state first and asks for the text afterwards. Some calls drop their
 * result, because the fixture itself fails when a text is missing or does not fit its arguments.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fixtures/test_floor.h"
#include "rules/tables/item_table.h"
#include "runtime/operations/operation_table.h"
#include "state/game_data.h"
#include "state/progress_info.h"
#include "state/text_data_manager.h"
#include "support/enums.h"

namespace vorthane {
namespace {

using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// A text that is missing, or whose placeholders do not fit its arguments, is reported and so fails the fixture.
TEST(ItemDescriptions, EveryItemAndRecipeCanBeDescribed) {
    TestFloor floor;
    for (const bool identified : {false, true}) {
        for (const ItemRow& row : itemRows()) {
            SCOPED_TRACE(toInt(row.type));
            const ItemPtr item = Item::createItem(row.type);
            // Gives an enchantment to the items that take one, so that its words pass through the
            // calls below as well. The result is ignored because some items, such as a ration,
            // refuse.
            item->enchant();
            if (identified) item->setIdentified(true, false);

            EXPECT_NE(item->getNameText(), "");
            EXPECT_NE(item->getImageFilename(), "");
            EXPECT_NE(Item::getDescriptionsByItemType(row.type, "<N>", true, false, true), "");
            // The results of these two calls are not compared, since an empty text can be right
            // here. They run so that the fixture notices a bad text.
            item->getShortDescriptions(" ", ", ", "<N>", true);
            item->getEnchantOptionDetail();
            // A spell's figure that its rows do not hold comes out as -1.
            EXPECT_THAT(item->getDescriptions(identified, "<N>"), Not(ContainsRegex("[ +>-]-1[^0-9]|>-1")));
        }
    }
    // Recipe ids run from 0 to recipeCount - 1, so the loop index converts straight into an id.
    for (int row = 0; row < recipeCount; ++row) {
        EXPECT_NE(Item::getRecipeDescriptionsByRecipeIndex(RecipeId{row}, "<N>", true), "");
        Item::getArtifactOptionDetail(RecipeId{row});
    }
}

// These descriptions repeat a figure of the item's own rows in their words, so tuning a row must retune the words.
TEST(ItemDescriptions, QuoteTheFiguresOfTheirOwnEffects) {
    // One figure that a description must quote. An item whose text quotes both the strength and
    // the time of its buff needs two entries, as EmberCurry has for Might.
    struct Quote {
        ItemType type;
        BuffType buff;
        bool value;  ///< The buff's value as a percentage, else its time.
    };
    using enum BuffType;
    constexpr Quote quotes[] = {
        {ItemType::InvulnerabilityPotion, Invulnerability, false},
        {ItemType::LevitationPotion, Levitation, false},
        {ItemType::InvisibilityPotion, Invisibility, false},
        {ItemType::HastePotion, Swiftness, false},
        {ItemType::NightcapRagout, Clairvoyance, false},
        {ItemType::EmberCurry, Might, true},
        {ItemType::EmberCurry, Might, false},
        {ItemType::RimeAspic, ElementWard, false},
        {ItemType::BanewortSausage, DebuffWard, false},
        {ItemType::DazecapRoast, Armour, true},
        {ItemType::DazecapRoast, Armour, false},
        {ItemType::SaintsSupper, Regeneration, false},
        {ItemType::Torch, Torch, false},
    };

    TestFloor floor;
    for (const Quote& quote : quotes) {
        SCOPED_TRACE(toInt(quote.type));
        const ItemRow& row = itemRow(quote.type);
        const ItemPtr item = Item::createItem(quote.type);
        item->setIdentified(true, false);
        // The buff hangs on the eat operation if the row has one, and otherwise on the operate
        // operation. An item that gets its buff in another way would need a further case here.
        const OperationId effect = row.eatOperation != OperationId::None ? row.eatOperation : row.operateOperation;
        // Index 1 asks for the buff's value and index 0 for its time. The maximum roll makes the
        // figure the same on each run.
        const int figure = GameRuntime::getItemOperationValue(effect, ItemOperationType::Buff, toInt(quote.buff),
                                                              quote.value ? 1 : 0, *item, MagicRoll::Maximum);
        // Zero has to be ruled out before the search: "0 AP" is also found inside "20 AP", so a
        // missing figure could pass unnoticed.
        ASSERT_GT(figure, 0);
        // A figure of 20 is looked for as "20%" when it is a value and as "20 AP" when it is a
        // time.
        EXPECT_THAT(item->getDescriptions(true, ""), HasSubstr(std::to_string(figure) + (quote.value ? "%" : " AP")));
    }
}

TEST(ItemDescriptions, EveryRecipeButAnAccessorysTellsWhatItsLevelAddsToTheTier) {
    TestFloor floor;
    // The second member tells whether the recipe's text must hold the tier line. The two accessory
    // recipes are the counterexamples.
    const std::pair<RecipeId, bool> cases[] = {
        {Item::getRecipeId(ItemType::Widowmaker), true},
        {RecipeId::IronArrows, true},
        {RecipeId::RepairKit, true},
        {RecipeId::Torch, true},
        {RecipeId::FirstAccessory, false},
        {RecipeId::LastAccessory, false},
    };
    for (const auto& [recipe, tells] : cases) {
        SCOPED_TRACE(toInt(recipe));
        const std::string text = Item::getRecipeDescriptionsByRecipeIndex(recipe, "<N>", true);
        // Comparing the outcome of the search with the flag covers both directions: the line must
        // be there for the first four cases and absent for the last two.
        EXPECT_EQ(text.find("Tier bonus +0") != std::string::npos, tells) << text;
    }
}

TEST(ItemNames, ShowLevelAndBlessingOnlyOnceIdentified) {
    TestFloor floor;
    const ItemPtr sword = Item::createItem(ItemType::Falchion, BlessState::Cursed);
    sword->upgradeLevel = 2;
    EXPECT_EQ(sword->getNameText(), "Falchion (?)");
    // Passed the number 2 and the item itself, the lookup by type prints that number in brackets,
    // where the item's own name shows just a question mark. Neither gives the curse away.
    EXPECT_EQ(Item::getNameTextByItemType(sword->type, 2, sword.get()), "unidentified Falchion(2)");
    sword->identified = true;
    EXPECT_EQ(sword->getNameText(), "Cursed Falchion+2");
    // A negative level brings its own sign, so the name reads "-1" and not "+-1".
    sword->upgradeLevel = -1;
    EXPECT_EQ(sword->getNameText(), "Cursed Falchion-1");

    // For gold the number is an amount and goes before the name. Recipes are named after what they
    // make, behind a common prefix.
    EXPECT_EQ(Item::getNameTextByItemType(ItemType::Gold, 25), "25 " + getText(itemRow(ItemType::Gold).name));
    EXPECT_EQ(Item::getNameTextByItemType(ItemType::WidowmakerRecipe), "Recipe: Widowmaker");
    EXPECT_EQ(Item::getNameTextByItemType(ItemType::SalvageRecipe), "Recipe: Salvage");
}

TEST(ItemNames, AScrollWearsItsDisguiseUntilItsSpellIsKnown) {
    TestFloor floor;
    const ItemPtr elder = Item::createItem(ItemType::FireballElderScroll);
    // Name and description are joined so that one check catches the spell's name leaking from
    // either.
    EXPECT_THAT(elder->getNameText() + elder->getDescriptions(false, ""), Not(HasSubstr("Fireball")));
    // What is known is kept per type, outside the item. Marking the ordinary scroll is enough to
    // unveil the elder scroll of the same spell, although that object itself is not touched.
    GameData::setIdentified(ItemType::FireballScroll);
    EXPECT_EQ(elder->getNameText(), "Elder Scroll of Fireball");
    EXPECT_EQ(elder->getNameText(true), "Fireball");
}

TEST(ItemDescriptions, OptionsAreGreyWhileTheyDoNotWork) {
    TestFloor floor;
    const ItemPtr ring = Item::createItem(ItemType::SorceryRing);
    ring->equipTime = 10;
    EXPECT_THAT(ring->getDescriptions(false, ""), Not(HasSubstr("Properties")));
    ring->identified = true;
    // The option needs 30 AP of wear. After 10 it is grey and shows the remaining 30 - 10 = 20,
    // and at 30 the count disappears and the colour changes.
    EXPECT_THAT(ring->getDescriptions(false, ""), HasSubstr("<C5B5B5BFF>Sorcery(20AP)<CFFFFFFFF>"));
    ring->equipTime = 30;
    EXPECT_THAT(ring->getDescriptions(false, ""), HasSubstr("<CF3F300FF>Sorcery<CFFFFFFFF>"));

    const ItemPtr broken = Item::createItem(ItemType::Widowmaker);
    broken->identified = true;
    // At durability 0 both entries turn grey, the artifact's own option and the enchantment set
    // next. In the short form "|" leads the list and "/" parts its entries.
    broken->durability = 0;
    broken->setEnchant(Enchant::Fire);
    EXPECT_THAT(broken->getShortDescriptions(" ", "/", "|", false),
                EndsWith("|<C5B5B5BFF>Vicious<CFFFFFFFF>/<C5B5B5BFF>Flame<CFFFFFFFF>"));
}

TEST(ItemDescriptions, OtherLanguagesTakeASpellsFiguresInTheirOwnOrder) {
    TestFloor floor;
    const ItemPtr spell = Item::createItem(ItemType::DeathWishElderScroll);
    const std::string english = spell->getDescriptions(true, "");
    // The language is shared by the whole process, so it is put back to English before the checks,
    // or later tests would read Korean texts.
    TextDataManager::setSelectedLanguage("ko");
    const std::string other = spell->getDescriptions(true, "");
    TextDataManager::setSelectedLanguage("en");
    EXPECT_NE(other, english);
    // Both texts come from the same spell, so they must hold the same characters in another order.
    // A figure left out or printed twice would break the match.
    EXPECT_TRUE(std::ranges::is_permutation(other, english));
}

TEST(Runes, ValuesGrowWithTheLevelAndConstantsDoNot) {
    EXPECT_FLOAT_EQ(Item::getRuneEffectValueByItemType(ItemType::RetaliationRune, 2, 0), 0.41F);
    EXPECT_FLOAT_EQ(Item::getRuneEffectValueByItemType(ItemType::ParryFlurryRune, 1, 1), 15.5F);
    // At level -1 a growing value is 0 while a constant, here index 2, keeps its 0.5. A type that
    // is no rune gives -1 instead, which can be told apart from both.
    EXPECT_EQ(Item::getRuneEffectValueByItemType(ItemType::RetaliationRune, -1, 0), 0);
    EXPECT_EQ(Item::getRuneEffectValueByItemType(ItemType::RetaliationRune, -1, 2), 0.5F);
    EXPECT_EQ(Item::getRuneEffectValueByItemType(ItemType::MemoryDust, 3, 0), -1);
}

TEST(Runes, TheDescriptionFollowsTheAccountsProgress) {
    SaveFolder folder;
    // At level 0 this one-line form also previews the next level's figure, 12.50% after 12.00%.
    // The calls that pass true show no preview and put each figure on a line of its own.
    EXPECT_EQ(Item::getRuneEffectStringByItemType(ItemType::TwoHandedRune, 0, false), "Damage +12.00% (next 12.50%)");
    EXPECT_EQ(Item::getRuneEffectStringByItemType(ItemType::MomentumRune, 0, true),
              "Double attack +6.00% per hit\nLasts 20 AP");
    EXPECT_EQ(Item::getRuneEffectStringByItemType(ItemType::StunRune, 3, false), "Chance: 35.00%");
    EXPECT_EQ(Item::getRuneEffectStringByItemType(ItemType::ParryFlurryRune, 0, true),
              "Double attack +21.00%\nOff-hand bonus: 10.50 AP\nCritical chance +21.00%");

    ProgressInfo& account = ProgressInfo::getInstance();
    // Reads the account afresh on each call, so the changes made to it below show up without
    // passing anything in.
    const auto summary = [] { return Item::getDescriptionsByItemType(ItemType::StunRune, "|", false, false, false); };
    EXPECT_EQ(summary(), "<CFF841AFF>Legendary<CFFFFFFFF>");
    account.runeCount[toIndex(RuneType::Stun)] = 1;
    EXPECT_THAT(summary(), EndsWith("|<CF3F300FF>Not learned (1/1)<CFFFFFFFF>"));
    // Stored levels count from 0 and the text counts from 1, so a stored 4 reads as level 5.
    account.runeLevel[toIndex(RuneType::Stun)] = 4;
    EXPECT_THAT(summary(), EndsWith("|<CF3F300FF>Level 5 (highest)<CFFFFFFFF>"));
}

}  // namespace
}  // namespace vorthane
