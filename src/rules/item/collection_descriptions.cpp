// Runes and recipes as the account's collections show them.

#include <algorithm>

#include "rules/item/item.h"
#include "rules/item/item_markup.h"
#include "rules/item/item_words.h"
#include "rules/tables/item_option_table.h"
#include "rules/tables/item_table.h"
#include "rules/tables/recipe_table.h"
#include "state/account_prices.h"
#include "state/progress_info.h"
#include "state/text_data_manager.h"
#include "state/text_format.h"
#include "support/enums.h"
#include "text/item_details.h"
#include "text/runes.h"

namespace vorthane {
namespace {

using namespace markup;

/// How far the account has come with one rune or recipe.
struct Progress {
    /// Counted from 0; -1 until it is owned.
    int level;
    // Can be above 0 while the level is still -1.
    int copies;
    /// The copies that the next level takes; negative at the highest.
    int needed;
};

// The texts take different arguments: `unowned` the copies and the number needed, `growing` the
// level before these two, and `highest` the level alone.
struct ProgressWording {
    TextId unowned;
    TextId growing;
    TextId highest;
};

constexpr ProgressWording runeWording{Text::RuneProgressUnowned, Text::RuneProgress, Text::RuneProgressMaxed};
constexpr ProgressWording recipeWording{Text::RecipeProgressUnowned, Text::RecipeProgress, Text::RecipeProgressMaxed};

// Levels count from 0 but are shown from 1: level 2 with 3 of 5 copies passes 3, 3 and 5 to the
// text, in the colour for lacking copies. The test for an unowned entry comes first, so that a
// level of -1 is not shown as 0.
std::string progressLine(const Progress& progress, const ProgressWording& wording) {
    const auto [level, copies, needed] = progress;
    // At the highest level `needed` is negative, so the copies are not below it and the line gets
    // the active colour.
    const std::string_view color = copies < needed ? lacking : active;
    if (level < 0) return colored(color, SPRINTF2(wording.unowned, copies, needed));
    if (needed < 0) return colored(color, SPRINTF2(wording.highest, level + 1));
    return colored(color, SPRINTF2(wording.growing, level + 1, copies, needed));
}

// The row must be that of a rune, as its `runeType` is the index into the account's arrays. For an
// unowned rune the level -1 is passed on, and `needed` is then the number of copies that unlocks
// it.
Progress progressWithRune(const ItemRow& rune) {
    const ProgressInfo& account = ProgressInfo::getInstance();
    const int level = account.runeLevel[toIndex(rune.runeType)];
    return {level, account.runeCount[toIndex(rune.runeType)], getRuneLevelUpNum(rune.tier, level)};
}

Progress progressWithRecipe(RecipeId recipe) {
    const ProgressInfo& account = ProgressInfo::getInstance();
    const int level = account.recipeLevel[toIndex(recipe)];
    return {level, account.recipeCount[toIndex(recipe)], getRecipeLevelUpNum(recipeRow(recipe).grade, level)};
}

// Runes and recipes count their grades differently: common is 2 here but 1 in `recipeGradeLabel`,
// and legendary is 5 here but 4 there. Any grade without a case is labelled basic.
std::string runeGradeLabel(int grade) {
    switch (grade) {
        case 2: return colored(common, Text::RuneGradeCommon);
        case 3: return colored(rare, Text::RuneGradeRare);
        case 4: return colored(epic, Text::RuneGradeEpic);
        case 5: return colored(legendary, Text::RuneGradeLegendary);
        default: return colored(common, Text::RuneGradeBasic);
    }
}

std::string recipeGradeLabel(int grade) {
    switch (grade) {
        case 1: return colored(common, Text::RecipeGradeCommon);
        case 2: return colored(rare, Text::RecipeGradeRare);
        case 3: return colored(epic, Text::RecipeGradeEpic);
        case 4: return colored(legendary, Text::RecipeGradeLegendary);
        default: return colored(common, Text::RecipeGradeBasic);
    }
}

/// Shows the next level's bonus too when the copies for it are in hand.
std::string levelBonusLine(RecipeId recipe) {
    const auto [level, copies, needed] = progressWithRecipe(recipe);
    const auto bonusAt = [recipe](int at) { return Item::floatToStr(Item::getTierLevelBonus(recipe, at)); };
    const bool canGrow = level >= 0 && copies >= needed && getRecipeLevelUpNum(recipeRow(recipe).grade, level + 1) >= 0;
    // An unowned recipe has level -1 and is described by the bonus of level 0, the one it would
    // start with.
    return canGrow ? SPRINTF2(Text::RecipeBonusNext, bonusAt(level), bonusAt(level + 1))
                   : SPRINTF2(Text::RecipeBonus, bonusAt(std::max(level, 0)));
}

// Puts together the product's own description, its class word, the bonus of the recipe's level and
// the option it comes with. A part that does not apply is left out along with its line break. The
// result is empty for a recipe without a product, and the caller adds its separator even then.
std::string productDescription(RecipeId recipe) {
    const RecipeRow& row = recipeRow(recipe);
    if (row.product == ItemType::None) return {};

    const ItemRow& product = itemRow(row.product);
    std::string text = getText(product.description).append(gap);
    if (const TextId word = classWordOf(product.itemClass); word != TextId::None) {
        text.append(SPRINTF2(Text::RecipeBaseClass, word)).append(lineBreak);
    }
    // Both kinds of accessory go without the line on the level bonus.
    if (!isOneOf(product.itemClass, ItemClassCode::Accessory, ItemClassCode::CraftedAccessory)) {
        text.append(levelBonusLine(recipe)).append(lineBreak);
    }

    if (const ItemBuff option = productOptionOf(row); option != ItemBuff::None) {
        // The number of random options is passed to either text; it also decides which of the two
        // is used.
        const TextId line = row.randomOptions > 0 ? Text::RecipeOptionWithRolls : Text::RecipeOption;
        text += SPRINTF2(line, itemBuffRow(option).name, row.randomOptions);
    }
    return text;
}

}  // namespace

// Cloth and light armour share one word. `None` tells the caller that the class has no word and
// that its line should be skipped.
TextId classWordOf(ItemClassCode itemClass) {
    switch (itemClass) {
        case ItemClassCode::Dagger: return Text::ClassWordDagger;
        case ItemClassCode::Sword: return Text::ClassWordSword;
        case ItemClassCode::Bludgeon: return Text::ClassWordBludgeon;
        case ItemClassCode::Martial: return Text::ClassWordMartial;
        case ItemClassCode::TwoHanded: return Text::ClassWordTwoHanded;
        case ItemClassCode::Bow: return Text::ClassWordBow;
        case ItemClassCode::Cloth:
        case ItemClassCode::LightArmor: return Text::ClassWordLightArmor;
        case ItemClassCode::HeavyArmor: return Text::ClassWordHeavyArmor;
        case ItemClassCode::Shield: return Text::ClassWordShield;
        default: return TextId::None;
    }
}

// The recipe's own option goes before the default of its product. With neither an option nor a
// product the first line returns `None`, and the product's row is not looked up.
ItemBuff productOptionOf(const RecipeRow& recipe) {
    if (recipe.option != ItemBuff::None || recipe.product == ItemType::None) return recipe.option;
    return itemRow(recipe.product).defaultOption;
}

// Anything but a rune gets its plain description, or an empty text when `withText` is false. A
// rune gets description, effect, grade and progress, in that order, and without `withText` only
// the last two. `atBaseLevel` changes the level of the effect alone; the progress line still shows
// the account's level.
std::string Item::getDescriptionsByItemType(ItemType type, std::string_view separator, bool withText, bool noNext,
                                            bool atBaseLevel) {
    const ItemRow& row = itemRow(type);
    std::string text = withText ? getText(row.description) : std::string{};
    // Has to come before `progressWithRune`, which relies on the row being a rune's.
    if (!row.isRune()) return text;

    const Progress progress = progressWithRune(row);
    if (withText) {
        text.append(separator)
            .append(getRuneEffectStringByItemType(type, atBaseLevel ? 0 : progress.level, noNext))
            .append(separator);
    }
    text += runeGradeLabel(row.tier);

    // Copies alone are enough, since they can be collected before the rune has a level. A rune
    // with neither shows its grade but no progress.
    const bool everSeen = progress.level >= 0 || progress.copies > 0;
    if (row.tier != startingRuneGrade && everSeen) text.append(separator).append(progressLine(progress, runeWording));
    return text;
}

// With `full` the product's description and a separator come first; otherwise the text starts with
// the grade. Recipes of `commonRecipeGrade` end there, without a progress line.
std::string Item::getRecipeDescriptionsByRecipeIndex(RecipeId recipe, std::string_view separator, bool full) {
    const int grade = recipeRow(recipe).grade;
    std::string text = full ? productDescription(recipe).append(separator) : std::string{};
    text += recipeGradeLabel(grade);
    if (grade != commonRecipeGrade)
        text.append(separator).append(progressLine(progressWithRecipe(recipe), recipeWording));
    return text;
}

}  // namespace vorthane
