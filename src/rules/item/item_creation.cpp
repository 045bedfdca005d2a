/*
 * Builds a new item from the table row of its type. `Item::createItem` copies the starting values,
 * then settles the class rate. An ordinary item gets it from its item class, while an artifact
 * with a recipe gets it, along with its options, from the recipe. The option level matters only
 * where that recipe grants random options.
 */
#include "rules/item/item.h"
#include "rules/item/item_draws.h"
#include "rules/tables/item_option_table.h"
#include "rules/tables/recipe_table.h"
#include "state/progress_info.h"
#include "support/enums.h"

namespace vorthane {
namespace {

float classRateOf(ItemClassCode itemClass) {
    using enum ItemClassCode;
    switch (itemClass) {
        case Thrown: return 0.8F;
        case Dagger:
        case Bow:
        case Cloth:
        case LightArmor: return 1.0F;
        case Sword: return 1.1F;
        case Bludgeon:
        case Martial:
        case HeavyArmor: return 1.2F;
        case TwoHanded: return 1.3F;
        case Shield: return 2.0F;
        // Classes not listed, such as accessories, get no class rate.
        default: return 0;
    }
}

float artifactClassRate(RecipeId recipe) {
    constexpr std::array ratePerLevelByGrade{0.2F, 0.3F, 0.5F, 0.5F};
    const RecipeRow& row = recipeRow(recipe);
    // The return also guards the lookup below, where `grade - 1` must fall within four entries.
    // For grade 2 at level 3 the result is the base plus 3 * 0.3, or 0.9.
    if (row.grade == commonRecipeGrade) return 0;

    const int level = ProgressInfo::getInstance().recipeLevel[toIndex(recipe)];
    return row.classRateBase + level * ratePerLevelByGrade[row.grade - 1];
}

/// Mostly one. Each level of the recipe makes two or three likelier.
int rollOptionCount(int optionLevel) {
    // At level 0 there are 84 rolls: 0 to 3 give three options, 4 to 15 give two, and the other 68
    // give one. Those 68 stay the same while each level adds two rolls to the total.
    const int roll = rng::index(2 * (optionLevel + 42));
    if (roll <= optionLevel + 3) return 3;
    return roll < 2 * optionLevel + 16 ? 2 : 1;
}

void rollOptions(Item& item, int optionLevel) {
    std::vector<ItemBuff> rollable;
    for (int bit = 0; bit < itemBuffCount; ++bit) {
        if (itemBuffRow(ItemBuff{bit}).kind == ItemBuffKind::Rollable) rollable.push_back(ItemBuff{bit});
    }
    reorderRandomly(rollable);
    // Cutting a shuffled list draws without repeats. The table needs at least three rollable rows,
    // or `resize` would pad the list with value-initialised entries.
    rollable.resize(rollOptionCount(optionLevel));
    for (const ItemBuff option : rollable) item.setItemBuff(option);
}

void applyRecipe(Item& artifact, RecipeId recipe, int optionLevel) {
    const RecipeRow& row = recipeRow(recipe);
    if (row.randomOptions > 0) rollOptions(artifact, optionLevel);
    artifact.setItemBuff(row.option);
    artifact.classRate = artifactClassRate(recipe);
}

}  // namespace

ItemPtr Item::createItem(ItemType type, BlessState blessState, int optionLevel) {
    const ItemRow& row = itemRow(type);
    auto item = std::make_unique<Item>();
    item->type = type;
    item->blessState = blessState;
    item->durability = row.maxDurability;
    item->maxDurability = row.maxDurability;
    item->identified = row.identifiedAtCreation;
    item->requiredStrength = row.requiredStrength;
    item->tier = row.tier;
    item->setItemBuff(row.defaultOption);

    if (!row.artifact) {
        item->classRate = classRateOf(row.itemClass);
    } else if (const RecipeId recipe = getRecipeId(type); recipe != RecipeId::None) {
        applyRecipe(*item, recipe, optionLevel);
    }
    item->setModified();
    return item;
}

}  // namespace vorthane
