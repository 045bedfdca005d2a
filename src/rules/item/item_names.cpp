/*
 * Builds the names that the player reads, from a single item or from its type alone. getNameText
 * picks a base name and then wraps level and bless state around it, as far as these are known.
 * getNameTextByItemType adds counts, and names a recipe after its product.
 */
#include <charconv>

#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "rules/tables/recipe_table.h"
#include "state/game_data.h"
#include "state/text_data_manager.h"
#include "state/text_format.h"
#include "text/item_details.h"

namespace vorthane {
namespace {

std::string baseNameOf(const Item& item, bool asIdentified) {
    if (item.isRecipe()) return Item::getNameTextByItemType(item.type);
    if (item.isScroll()) return SPRINTF2(Text::ScrollName, item.getNameTextID(false));
    // Once identified wording is asked for, an elder scroll skips this pattern and uses its plain
    // name.
    if (item.isElderScroll() && !asIdentified) return SPRINTF2(Text::ElderScrollName, item.getNameTextID(false));
    return getText(item.getNameTextID(asIdentified));
}

std::string withLevel(const Item& item, std::string name) {
    if (item.upgradeLevel > 0 && item.type != ItemType::FullDewBottle)
        return SPRINTF2("%s+%d", name, item.upgradeLevel);
    // The number brings its own minus sign, so level -2 reads "name-2". Runes don't show a
    // negative level.
    if (item.upgradeLevel < 0 && !item.isRune()) return SPRINTF2("%s%d", name, item.upgradeLevel);
    return name;
}

std::string withBlessState(const Item& item, std::string name) {
    if (item.blessState == BlessState::Normal) return name;
    return SPRINTF2(item.isCursed() ? Text::CursedItemName : Text::BlessedItemName, name);
}

}  // namespace

std::string Item::floatToStr(float value) {
    // The longest float in this format takes 43 characters, so 48 are enough. No terminator is
    // written, hence the end pointer below.
    std::array<char, 48> digits{};
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, 2);
    return {digits.data(), written.ptr};
}

std::string Item::getNameText(bool asIdentified, bool listWording) const {
    // Gold keeps its amount in upgradeLevel.
    if (isGold()) return SPRINTF2("%d %s", upgradeLevel, getNameTextID(false));

    const std::string name = baseNameOf(*this, asIdentified);
    if (isIdentified()) return withBlessState(*this, withLevel(*this, name));
    // The item itself is still unknown here, so its level stays hidden although its bless state
    // shows.
    if (asIdentified) return withBlessState(*this, name);
    return SPRINTF2(listWording ? Text::UnidentifiedListName : Text::UnidentifiedItemName, name);
}

std::string Item::getNameTextByItemType(ItemType type, int count, const Item* item) {
    const TextId typeName = getNameTextIDByItemType(type, GameData::isIdentified(type));
    if (type == ItemType::Gold) return SPRINTF2("%d %s", count, typeName);
    // Recipes return before the count or the item is looked at.
    if (isRecipeByItemType(type)) return SPRINTF2(Text::RecipeItemName, getProductName(type));

    const std::string name = item ? item->getNameText(false, false) : getText(typeName);
    return count > 1 ? SPRINTF2("%s(%d)", name, count) : name;
}

// Calls back into getNameTextByItemType, so a product that is itself a recipe is resolved in turn.
std::string Item::getProductName(ItemType recipeItem) {
    const ItemRow& row = itemRow(recipeItem);
    const ItemType product = recipeRow(row.recipe).product;
    return product == ItemType::None ? getText(row.name) : getNameTextByItemType(product);
}

}  // namespace vorthane
