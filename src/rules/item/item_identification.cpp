/*
 * Decides what the player knows about an item, and which name, description and picture follow from
 * that. Types with an appearance are known or unknown as a whole through GameData, while other
 * items carry their own identified flag. The text getters ask isIdentified first and fall back on
 * appearanceOf for a type that is still disguised. The rest maps scrolls to their magic groups and
 * hero classes to aptitudes, which also settle how many scrolls a hero knows beforehand.
 */
#include "rules/item/item.h"
#include "rules/item/item_draws.h"
#include "rules/tables/appearance_table.h"
#include "rules/tables/hero_class_table.h"
#include "rules/tables/recipe_table.h"
#include "runtime/display/display.h"
#include "runtime/display/hud.h"
#include "state/game_data.h"
#include "state/text_data_manager.h"
#include "support/enums.h"
#include "text/item_details.h"
#include "text/log.h"

namespace vorthane {
namespace {

bool hasAppearance(const ItemRow& row) {
    return row.appearance != AppearanceKind::None;
}

/// What the type looks like in this run. Outside a run nothing is shuffled.
const AppearanceRow& appearanceOf(const ItemRow& row) {
    int index = row.appearanceIndex;
    if (const GameData* run = GameData::getInstance()) {
        // Scrolls and elder scrolls share the scroll shuffle; potions have their own.
        index = row.appearance == AppearanceKind::Potion ? run->getPotionIndex(index) : run->getScrollIndex(index);
    }
    return appearanceRow(row.appearance, index);
}

Aptitude aptitudeOf(HeroClassId heroClass, MagicGroup group) {
    // An item without a group counts as fair, which also keeps None from being used as an index.
    return group == MagicGroup::None ? Aptitude::Fair : heroClassRow(heroClass).aptitudes[toIndex(group)];
}

/// The scrolls of a school that any apprentice might have seen.
std::vector<ItemType> wellKnownScrollsOf(MagicGroup group) {
    return itemTypesWhere([group](const ItemRow& row) {
        // The comparison relies on the order of ItemType: a scroll declared after
        // RemoveCurseScroll is left out.
        return row.type <= ItemType::RemoveCurseScroll && row.canDrop() &&
               Item::getMagicGroupByMagicType(row.type) == group;
    });
}

}  // namespace

bool Item::isIdentified() const {
    // Learning one potion reveals all potions of that type, whereas a sword reveals only itself.
    return hasAppearance(row()) ? GameData::isIdentified(type) : identified;
}

void Item::setIdentified(bool byUse, bool showMessage) {
    if (hasAppearance(row())) {
        identifyType(type, byUse);
    } else {
        // Leaving here keeps an item that is already known from being logged or marked as modified
        // again.
        if (identified) return;
        identified = true;
        if (showMessage) hud().log(byUse ? Text::LogIdentifiedByUse : Text::LogIdentified, type, -1, this);
        setModified();
    }
    GameData::setFindSecret(type, true);
}

void Item::identifyType(ItemType type, bool byUse) {
    // The message depends on what setIdentified returns, so it can be left out for a type when
    // nothing new was learnt.
    if (GameData::setIdentified(type)) hud().log(byUse ? Text::LogIdentifiedByUse : Text::LogIdentified, type);
}

bool Item::randomIdentifyScrollAndPotion() {
    // Ordinary scrolls are not candidates, only potions and elder scrolls that are discoverable
    // and still unknown.
    const auto isUnknown = [](const ItemRow& row) {
        return isOneOf(row.appearance, AppearanceKind::Potion, AppearanceKind::ElderScroll) && row.discoverable &&
               !GameData::isIdentified(row.type);
    };
    const ItemType type = drawOne(itemTypesWhere(isUnknown), weightScale);
    // None means there was nothing to reveal, and the caller learns this from the false result.
    if (type == ItemType::None) return false;

    identifyType(type, false);
    GameData::setFindSecret(type, true);
    return true;
}

void Item::setIdentifyByMagicAptitude(HeroClassId heroClass) {
    // Indexed by aptitude in the order poor, fair, good, the same order as the word lists at the
    // end.
    constexpr std::array<std::size_t, 3> percentKnownByAptitude{5, 45, 95};
    for (int index = 0; index < magicGroupCount; ++index) {
        const MagicGroup group{index};
        std::vector<ItemType> scrolls = wellKnownScrollsOf(group);
        reorderRandomly(scrolls);
        // Cutting a shuffled list leaves a random choice without repeats. The division rounds
        // down: of 7 scrolls, a fair aptitude knows 7 * 45 / 100 = 3 and a poor one none.
        scrolls.resize(scrolls.size() * percentKnownByAptitude[toIndex(aptitudeOf(heroClass, group))] / 100);
        for (const ItemType scroll : scrolls) GameData::setIdentified(scroll, IdentifyState::Ready);
    }
}

TextId Item::getNameTextIDByItemType(ItemType type, bool identified) {
    const ItemRow& row = itemRow(type);
    return identified || !hasAppearance(row) ? row.name : appearanceOf(row).name;
}

TextId Item::getNameTextID(bool asIdentified) const {
    return getNameTextIDByItemType(type, asIdentified || isIdentified());
}

TextId Item::getDescriptionTextID(bool asIdentified) const {
    // A type without an appearance is never disguised, so its own description shows even before it
    // is identified.
    const bool disguised = hasAppearance(row()) && !asIdentified && !isIdentified();
    return disguised ? appearanceOf(row()).description : row().description;
}

// The form has to match the name that is shown. An unidentified recipe is named after its product,
// so it takes the product's form by calling itself.
int Item::getNameTextTypeByItemType(ItemType type) {
    const ItemRow& row = itemRow(type);
    if (GameData::isIdentified(type)) return row.nameForm;
    if (row.isRecipe()) {
        const ItemType product = recipeRow(row.recipe).product;
        if (product != ItemType::None) return getNameTextTypeByItemType(product);
    }
    return hasAppearance(row) ? appearanceOf(row).nameForm : row.nameForm;
}

std::string Item::getImageFilenameByItemType(ItemType type) {
    const ItemRow& row = itemRow(type);
    // The appearance picture stays in use after the type is identified; getMagicIconFilename gives
    // the type's own picture instead.
    return getText(hasAppearance(row) ? appearanceOf(row).image : row.image);
}

std::string Item::getMagicIconFilename() const {
    return getText(row().image);
}

// Rune tiers 3, 4 and 5 and recipe grades 2, 3 and 4 give the rare, epic and legend frames. Lower
// ones give an empty name. Higher ones have no frame, so a new tier or grade needs another entry
// here.
std::string_view Item::getItemBackFilename(ItemType type) {
    constexpr std::array<std::string_view, 3> frames{"grade_rare", "grade_epic", "grade_legend"};
    constexpr int rareRuneGrade = 3;
    constexpr int rareRecipeGrade = 2;

    const ItemRow& row = itemRow(type);
    int rarity = -1;
    if (row.isRune()) {
        rarity = row.tier - rareRuneGrade;
    } else if (const RecipeId recipe = row.isRecipe() ? row.recipe : getRecipeId(type); recipe != RecipeId::None) {
        rarity = recipeRow(recipe).grade - rareRecipeGrade;
    }
    return rarity < 0 ? std::string_view{} : frames[rarity];
}

// Finds the scroll behind a learnable spell as the first other type with the same use operation.
// If no other type shares it, the type stands for itself.
ItemType Item::getMagicTypeByItemType(ItemType type) {
    const ItemRow& spell = itemRow(type);
    if (!spell.learnable || spell.useOperation == OperationId::None) return type;

    const ItemType scroll = firstItemTypeWhere(
        [&spell](const ItemRow& row) { return row.type != spell.type && row.useOperation == spell.useOperation; });
    return scroll == ItemType::None ? type : scroll;
}

MagicGroup Item::getMagicGroupByMagicType(ItemType magicType) {
    const DropGroupId group = itemRow(magicType).dropGroup;
    if (!isInRange(group, DropGroupId::BodyScrolls, DropGroupId::CraftScrolls)) return MagicGroup::None;
    // The group is the distance from the first scroll pool: HolyScrolls is 100304, less 100300
    // gives 4. MagicGroup must therefore keep the order of those pools. Elder scrolls lie outside
    // the range and get None.
    return MagicGroup{toInt(group) - toInt(DropGroupId::BodyScrolls)};
}

TextId Item::getMagicGroupNameTid(MagicGroup group) {
    // The order must follow MagicGroup, as the group is the index: 4 reads the holy name.
    constexpr std::array<TextId, magicGroupCount> names{Text::MagicGroupBody,   Text::MagicGroupNature,
                                                        Text::MagicGroupArcane, Text::MagicGroupDark,
                                                        Text::MagicGroupHoly,   Text::MagicGroupCraft};
    return group == MagicGroup::None ? TextId::None : names[toIndex(group)];
}

TextId Item::getAptitudeByMagicGroup(HeroClassId heroClass, MagicGroup group) {
    constexpr std::array words{Text::AptitudePoor, Text::AptitudeFair, Text::AptitudeGood};
    return words[toIndex(aptitudeOf(heroClass, group))];
}

TextId Item::getAptitudeByMagicGroupText(HeroClassId heroClass, MagicGroup group) {
    constexpr std::array sentences{Text::AptitudePoorDescription, Text::AptitudeFairDescription,
                                   Text::AptitudeGoodDescription};
    return sentences[toIndex(aptitudeOf(heroClass, group))];
}

}  // namespace vorthane
