/*
 * Turns ingredients, equipment and materials into new items, prices crafts paid for in medals, and
 * breaks equipment down into materials. Most makers work in the same order: test what can fail,
 * settle the product while the parts still exist, then empty the caller's pointers and create the
 * item. That order is what lets a null answer mean that nothing was spent. The recipe table
 * supplies products, kinds and grades, the item table supplies classes and ingredients, and the
 * recipe levels in ProgressInfo decide what is unlocked and how well an accessory turns out.
 */
#include <algorithm>

#include "rules/item/item.h"
#include "rules/item/item_draws.h"
#include "rules/tables/recipe_table.h"
#include "state/game_data.h"
#include "state/progress_info.h"
#include "support/enums.h"

namespace vorthane {
namespace {

constexpr float plainStewChance = 0.7F;
constexpr float luckyCraftChance = 0.1F;

// Resetting a pointer that is already null does nothing, so optional parts can be passed without a
// test.
void useUp(std::same_as<ItemPtr> auto&... parts) {
    (parts.reset(), ...);
}

/// Takes the materials of a recipe. False, and nothing taken, when they are owed and missing.
bool payMaterials(std::vector<ItemPtr>& materials, bool waived) {
    // Waived materials stay in the caller's list, even when it holds some.
    if (waived) return true;
    if (materials.empty()) return false;
    // Everything in the list is spent, however many parts the caller put there.
    materials.clear();
    return true;
}

// Dishes and potions share the `ingredient` column, so the drop group tells them apart: `brewed`
// accepts only potions, and its absence only the rest.
ItemType productMadeFrom(ItemType ingredient, bool brewed) {
    return firstItemTypeWhere([=](const ItemRow& row) {
        return row.ingredient == ingredient && (row.dropGroup == DropGroupId::Potions) == brewed;
    });
}

ItemType decidingIngredient(const Item& first, const Item& second, bool higherRate) {
    // Spring salt leaves the decision to the other ingredient. If both are salt, the first test
    // answers salt itself.
    if (second.type == ItemType::SpringSalt) return first.type;
    if (first.type == ItemType::SpringSalt) return second.type;

    const int lead = first.getExpressionRate() - second.getExpressionRate();
    // With rates 30 and 10 the lead is 20, so the first decides when `higherRate` is set and the
    // second when it is not. A tie needs the coin toss, as the comparison alone would then favour
    // one side every time.
    const bool firstDecides = lead == 0 ? rng::chance(0.5F) : (lead > 0) == higherRate;
    return firstDecides ? first.type : second.type;
}

/// Something from either group that a fresh hero can nearly wield.
ItemPtr makePlainEquipment(DropGroupId group, DropGroupId otherGroup) {
    ItemPtr product = Item::createItem(drawOne(itemTypesWhere([=](const ItemRow& row) {
        return isOneOf(row.dropGroup, group, otherGroup) && isInRange(row.requiredStrength, 8, 12);
    })));
    if (rng::chance(luckyCraftChance)) ++product->upgradeLevel;
    return product;
}

int goodsPrice(ItemType product) {
    switch (product) {
        case ItemType::WoodenArrow: return 5;
        case ItemType::IronArrow: return 10;
        case ItemType::StarIronArrow: return 15;
        case ItemType::RepairKit:
        case ItemType::Torch: return 50;
        default: return 60;
    }
}

int equipmentPrice(const RecipeRow& recipe, ItemType baseType) {
    constexpr int priceWithoutBase = 48;
    // Recipes without a product of their own, and requests that name no base, have no class or
    // tier to price by, so they cost a flat sum.
    if (recipe.product == ItemType::None || baseType == ItemType::None) return priceWithoutBase;

    using enum ItemClassCode;
    const bool light = isOneOf(itemRow(recipe.product).itemClass, Bow, Cloth, LightArmor, Shield);
    // The class and quality come from the recipe, the tier from the base type's table row. A light
    // product of quality 2 on a tier 3 base costs (50 + 20) * 3 = 210.
    const int pricePerTier = (light ? 50 : 60) + 10 * toInt(recipe.quality);
    return itemRow(baseType).tier * pricePerTier;
}

/// From the commonest to the finest.
using MaterialFamily = std::array<ItemType, 3>;

std::optional<MaterialFamily> materialsIn(const Item& item) {
    if (!item.isArtifactable()) return std::nullopt;
    if (item.isBow()) return MaterialFamily{ItemType::Pine, ItemType::Yew, ItemType::Ironwood};
    if (isOneOf(item.getArmorClass(), ItemClassCode::Cloth, ItemClassCode::LightArmor)) {
        return MaterialFamily{ItemType::Hide, ItemType::ThickHide, ItemType::WyrmHide};
    }
    // Weapons other than bows land here too, because `getArmorClass` answers `None` for them, and
    // so do shields and the heavier armour.
    return MaterialFamily{ItemType::Iron, ItemType::Steel, ItemType::StarIron};
}

ItemType rollMaterial(const MaterialFamily& family, int tier) {
    struct Odds {
        float common;
        float upToGood;
    };
    // The thresholds are cumulative. At tier 3 a roll up to 0.3 gives the common material, one up
    // to 0.8 the middle one, and the remaining fifth the finest. The -1 rules out the common
    // material entirely, whereas 0 would still let a roll of exactly 0 through.
    constexpr std::array<Odds, 5> oddsByTier{{{0.95F, 1}, {0.7F, 1}, {0.3F, 0.8F}, {-1, 0.4F}, {-1, 0.1F}}};

    // Tiers outside the table use its nearest end: 0 reads the first entry and 9 the fifth. The
    // explicit `int` keeps the comparison signed although `size()` is unsigned.
    const Odds odds = oddsByTier[std::clamp<int>(tier, 1, oddsByTier.size()) - 1];
    const float roll = rng::uniform();
    if (roll <= odds.common) return family[0];
    return roll <= odds.upToGood ? family[1] : family[2];
}

int rollMaterialCount() {
    const float roll = rng::uniform();
    // One material comes in 93% of cases, two in 6% and three in 1%.
    if (roll <= 0.93F) return 1;
    return roll <= 0.99F ? 2 : 3;
}

}  // namespace

bool Item::isUnlockedRecipe(RecipeId recipe) {
    // A stored level of 0 already counts as unlocked; a negative one means locked. Common recipes
    // never consult the stored level.
    return recipeRow(recipe).grade == commonRecipeGrade ||
           ProgressInfo::getInstance().recipeLevel[toIndex(recipe)] >= 0;
}

RecipeInfo Item::getRecipeItemInfo(RecipeId recipe) {
    const GameData* run = GameData::getInstance();
    // Without a current run there is nothing to ask, so the answer is a default `RecipeInfo`.
    return run ? run->getRecipeInfo(recipe) : RecipeInfo{};
}

RecipeId Item::getRecipeId(ItemType product) {
    // Some recipes have `None` as their product, and without this test they would match. When
    // several recipes make the same product, the first row wins.
    if (product == ItemType::None) return RecipeId::None;
    for (int row = 0; row < recipeCount; ++row) {
        if (recipeRow(RecipeId{row}).product == product) return RecipeId{row};
    }
    return RecipeId::None;
}

ItemType Item::getItemTypeFromRecipeId(RecipeId recipe) {
    return firstItemTypeWhere([recipe](const ItemRow& row) { return row.isRecipe() && row.recipe == recipe; });
}

RecipeId Item::getRandomRecipeId(ItemClassCode productClass) {
    std::vector<RecipeId> recipes;
    for (int row = 0; row < recipeCount; ++row) {
        const RecipeRow& recipe = recipeRow(RecipeId{row});
        // Common recipes are unlocked for everyone, so they are left out of the draw.
        if (recipe.grade == commonRecipeGrade) continue;
        if (itemRow(recipe.product).itemClass == productClass) recipes.push_back(RecipeId{row});
    }
    return drawOne(recipes, shortListScale);
}

RecipeId Item::getRandomArtifactRecipeId(const Item& base) {
    // Anything that is not a weapon is looked up among the armour recipes. Unlike
    // `getRandomRecipeId`, this draw includes common recipes.
    const RecipeKind kind = base.isWeapon() ? RecipeKind::Weapon : RecipeKind::Armor;
    std::vector<RecipeId> recipes;
    for (int row = 0; row < recipeCount; ++row) {
        const RecipeRow& recipe = recipeRow(RecipeId{row});
        // The makers of plain equipment share the kind but have no product of their own.
        if (recipe.kind != kind || recipe.product == ItemType::None) continue;
        if (itemRow(recipe.product).itemClass == base.row().itemClass) recipes.push_back(RecipeId{row});
    }
    return drawOne(recipes);
}

float Item::getTierLevelBonus(RecipeId recipe, int level) {
    constexpr std::array bonusPerLevelByGrade{0.0F, 0.04F, 0.12F, 0.30F};
    const int grade = recipeRow(recipe).grade;
    // The common grade is answered before the array is read; other grades must lie in 1 to 4.
    // Grade 3 at level 5 gives 0.12 * 5 = 0.6.
    return grade == commonRecipeGrade ? 0 : bonusPerLevelByGrade[grade - 1] * level;
}

int Item::getCashCraftNum(RecipeId recipe, ItemType baseType) {
    constexpr int accessoryPrice = 80;
    const RecipeRow& row = recipeRow(recipe);
    if (row.kind == RecipeKind::Etc) return goodsPrice(row.product);
    return row.kind == RecipeKind::Accessory ? accessoryPrice : equipmentPrice(row, baseType);
}

ItemPtr Item::makeFood(ItemPtr& ingredient, ItemPtr& second, ItemPtr& tool, bool keepTool) {
    if (!ingredient) return nullptr;
    // The plain stew comes up 70% of the time whatever the ingredient. An ingredient that has no
    // dish of its own therefore yields null only on the other rolls.
    const ItemType dish = rng::chance(plainStewChance) ? ItemType::PlainStew : productMadeFrom(ingredient->type, false);
    if (dish == ItemType::None) return nullptr;

    // `second` may be null, as it has no influence on the dish.
    useUp(ingredient, second);
    if (!keepTool) useUp(tool);
    return createItem(dish);
}

ItemPtr Item::makePotion(ItemPtr& first, ItemPtr& second, ItemPtr& tool, bool higherRate, ItemType& chosen,
                         bool keepTool) {
    if (!first || !second) return nullptr;
    // `chosen` is written before the potion is looked up, so it is set even when no potion matches
    // and the answer is null.
    chosen = decidingIngredient(*first, *second, higherRate);
    const ItemType potion = productMadeFrom(chosen, true);
    if (potion == ItemType::None) return nullptr;

    useUp(first, second);
    if (!keepTool) useUp(tool);
    return createItem(potion);
}

ItemPtr Item::makeWeaponAndArmor(RecipeId recipe, ItemPtr& base, std::vector<ItemPtr>& parts, bool keepParts) {
    // `payMaterials` has to come last, because it empties `parts` as soon as it succeeds, and a
    // later failed test would lose them.
    if (!base || recipeRow(recipe).product == ItemType::None || !payMaterials(parts, keepParts)) return nullptr;

    // Dereferencing `base` picks the overload that only reads it, so the base must stay alive
    // until the artifact has been built.
    ItemPtr artifact = makeWeaponAndArmor(recipe, *base);
    useUp(base);
    return artifact;
}

ItemPtr Item::makeWeaponAndArmor(RecipeId recipe, const Item& base) {
    if (recipe == RecipeId::None || recipeRow(recipe).product == ItemType::None) return nullptr;

    ItemPtr artifact = createItem(recipeRow(recipe).product, base.blessState);
    // The base's requirement is added to the product's own: 2 on the new item and 10 on the base
    // make 12. Tier, level, enchants and identification replace the new item's values, while
    // durability and options stay as `createItem` set them.
    artifact->requiredStrength += base.requiredStrength;
    artifact->tier = base.tier;
    artifact->upgradeLevel = base.upgradeLevel;
    artifact->enchants = base.enchants;
    artifact->identified = base.identified;
    return artifact;
}

ItemPtr Item::makeAccessory(RecipeId recipe, std::array<ItemPtr, 3>& accessories, std::vector<ItemPtr>& extras,
                            bool keepExtras) {
    const auto isMissing = [](const ItemPtr& part) { return part == nullptr; };
    // The missing-part test runs first, so a failure leaves `extras` untouched and the
    // identification check below never meets a null pointer.
    if (std::ranges::any_of(accessories, isMissing) || !payMaterials(extras, keepExtras)) return nullptr;

    const int recipeLevel = ProgressInfo::getInstance().recipeLevel[toIndex(recipe)];
    ItemPtr product = createItem(recipeRow(recipe).product, BlessState::Normal, recipeLevel);
    // One unidentified ingredient leaves the product unidentified. This must be read before the
    // array is cleared, which destroys all three.
    product->identified = std::ranges::all_of(accessories, &Item::isIdentified);
    accessories = {};
    return product;
}

ItemPtr Item::makeEtc(RecipeId recipe, ItemPtr& partA, ItemPtr& partB, bool keep) {
    const RecipeRow& row = recipeRow(recipe);
    if (row.product == ItemType::None) return nullptr;

    if (!keep) useUp(partA);
    // A `partB` passed to a recipe that names no second material stays with the caller.
    if (!keep && row.materialB != ItemType::None) useUp(partB);
    return createItem(row.product);
}

ItemPtr Item::makeGeneralWeapon(ItemPtr& partA, ItemPtr& partB, bool keep) {
    // The parts are not tested and do not affect the draw, so the caller must make sure that they
    // are there.
    if (!keep) useUp(partA, partB);
    return makePlainEquipment(DropGroupId::Weapons, DropGroupId::Bows);
}

ItemPtr Item::makeGeneralArmor(ItemPtr& partA, ItemPtr& partB, bool keep) {
    if (!keep) useUp(partA, partB);
    return makePlainEquipment(DropGroupId::BodyArmor, DropGroupId::Shields);
}

std::vector<ItemPtr> Item::decompose(const Item& item) {
    std::vector<ItemPtr> materials;
    if (item.isAccessory()) {
        materials.push_back(createItem(ItemType::GemShard));
    } else if (const auto family = materialsIn(item)) {
        // Each material is rolled separately, so one item can break into different grades of its
        // family.
        for (int left = rollMaterialCount(); left > 0; --left)
            materials.push_back(createItem(rollMaterial(*family, item.tier)));
    }
    return materials;
}

}  // namespace vorthane
