/*
 * Puts together the texts that describe an item: a full description, a short one, and a detailed
 * account of its options and enchants. The full text runs from the introduction through the
 * numbers, the make and the properties to the notes, and a part that does not apply adds nothing.
 * Full and short texts share `equipmentValues` and `propertyList`, and differ in wording and
 * separators. The strength warning depends on the current finder, so the same item can read
 * differently for another hero.
 */
#include "rules/item/finder.h"
#include "rules/item/item.h"
#include "rules/item/item_markup.h"
#include "rules/item/item_words.h"
#include "rules/tables/enchant_table.h"
#include "rules/tables/item_option_table.h"
#include "rules/tables/item_table.h"
#include "rules/tables/recipe_table.h"
#include "state/text_data_manager.h"
#include "state/text_format.h"
#include "text/item_details.h"

namespace vorthane {
namespace {

using namespace markup;

constexpr int dewBottleCapacity = 10;

/// Every option that the item has, working or not.
std::vector<ItemBuff> optionsOf(const Item& item) {
    std::vector<ItemBuff> options;
    for (int bit = 0; bit < itemBuffCount; ++bit) {
        if (item.options[bit]) options.push_back(ItemBuff{bit});
    }
    return options;
}

std::vector<Enchant> enchantsOf(const Item& item) {
    // Only the first `getEnchantMax()` slots count, and that number must not exceed the size of
    // the array. Empty slots among them are dropped afterwards.
    std::vector<Enchant> enchants(item.enchants.begin(), item.enchants.begin() + item.getEnchantMax());
    std::erase(enchants, Enchant::None);
    return enchants;
}

/// The names of the options and enchants, grey where they do not work. Empty until the item is identified.
std::string propertyList(const Item& item, std::string_view separator, bool withWaitingTime) {
    std::string list;
    if (!item.isIdentified()) return list;

    for (const ItemBuff option : optionsOf(item)) {
        const ItemBuffRow& row = itemBuffRow(option);
        std::string name = getText(row.name);
        // The time still to wait is the threshold less the time worn: a threshold of 500 after 200
        // shows "(300AP)". Once the threshold is reached nothing is added.
        if (withWaitingTime && item.equipTime < row.threshold)
            name += SPRINTF2("(%dAP)", row.threshold - item.equipTime);
        appendEntry(list, separator, colored(item.testItemBuff(option) ? active : inactive, name));
    }
    for (const Enchant enchant : enchantsOf(item)) {
        // Enchants have no waiting time, so only a broken item turns them grey. Options are tested
        // one by one instead.
        appendEntry(list, separator, colored(item.isBroken() ? inactive : active, enchantRow(enchant).name));
    }
    return list;
}

std::string propertyDetail(TextId name, TextId description) {
    return colored(active, name).append(lineBreak).append(getText(description));
}

std::string optionDetail(ItemBuff option) {
    const ItemBuffRow& row = itemBuffRow(option);
    std::string detail = propertyDetail(row.name, row.description);
    if (row.threshold > 0) detail += SPRINTF2(Text::OptionThreshold, row.threshold);
    return detail;
}

/// The texts in which one kind of description gives the numbers of equipment.
struct ValueWording {
    TextId strength;
    TextId strengthLacking;
    TextId damage;
    TextId defence;
};

constexpr ValueWording inSentences{Text::RequiredStrength, Text::RequiredStrengthLacking, Text::WeaponDamageRange,
                                   Text::ArmorDefenceRange};
constexpr ValueWording inBrief{Text::ShortStrength, Text::ShortStrengthLacking, Text::ShortDamage, Text::ShortDefence};

/// The strength needed, then the damage or the defence; empty for what is neither weapon nor armour.
std::string equipmentValues(const Item& item, const ValueWording& wording, std::string_view separator) {
    std::string text;
    if (!item.isWeapon() && !item.isArmor()) return text;

    if (item.requiredStrength > 0) {
        // Lacking strength changes only the wording; the number shown is the requirement in both
        // cases.
        const bool tooHeavy = Finder::current().strength < item.requiredStrength;
        text = SPRINTF2(tooHeavy ? wording.strengthLacking : wording.strength, item.requiredStrength);
    }
    // A positive attack speed decides that damage is shown, so an item with both damage and
    // defence shows only its damage. Defence is given as a range that starts at 0.
    if (item.getAttackSpeed() > 0) {
        appendEntry(text, separator,
                    SPRINTF2(wording.damage, item.getMinAttackDamage(true), item.getMaxAttackDamage(true)));
    } else if (const int defence = item.getDefense(true, true, true); defence > 0) {
        appendEntry(text, separator, SPRINTF2(wording.defence, 0, defence));
    }
    return text;
}

bool isKnownIngredient(const Item& item) {
    return (item.isPlant() || item.isMedicalStuff()) && item.isIdentified();
}

std::string potencyOf(const Item& ingredient) {
    // Spring salt counts as neutral, so it gets a fixed text in place of a rate.
    if (ingredient.type == ItemType::SpringSalt) return getText(Text::NeutralIngredient);
    return SPRINTF2(Text::ExpressionRate, ingredient.getExpressionRate());
}

bool hasDurability(const Item& item) {
    return item.row().maxDurability != ItemRow::noDurability;
}

TextId accuracyWord(float accuracy) {
    // The bounds belong to the outer words: exactly 0.8 is low and exactly 1.2 is high.
    if (accuracy <= 0.8F) return Text::AccuracyLow;
    return accuracy < 1.2F ? Text::AccuracyNormal : Text::AccuracyHigh;
}

// The value is a time, so smaller means faster. Only the first bound is inclusive: 0.5 is very
// fast, but 0.8 is already brisk, 1.0 normal and 1.2 slow.
TextId speedWord(float timePerBlow) {
    if (timePerBlow <= 0.5F) return Text::SpeedVeryFast;
    if (timePerBlow < 0.8F) return Text::SpeedFast;
    if (timePerBlow < 1.0F) return Text::SpeedBrisk;
    return timePerBlow < 1.2F ? Text::SpeedNormal : Text::SpeedSlow;
}

std::string introduction(const Item& item, bool asIdentified) {
    if (item.isRecipe()) return SPRINTF2(Text::RecipeItemIntroduction, Item::getProductName(item.type));

    // Asked as identified, a scroll stands for its spell in the spell book, and says nothing of the paper.
    if (item.isIdentified() && !asIdentified) {
        // Only scrolls and elder scrolls return from this block. Other identified items go on to
        // the general text below, as unidentified ones do.
        const TextId spell = item.getDescriptionTextID(false);
        if (item.isScroll()) return SPRINTF2(Text::ScrollIntroduction, spell);
        if (item.isElderScroll()) return SPRINTF2(Text::ElderScrollIntroduction, item.getNameTextID(false), spell);
    }
    std::string text = getText(item.getDescriptionTextID(asIdentified && item.isElderScroll()));
    if (item.type == ItemType::DewBottle) {
        // The bottle keeps its contents in `upgradeLevel`, so a level of 7 reads as 7 out of 10.
        text.append(lineBreak).append(SPRINTF2(Text::DewBottleContents, item.upgradeLevel, dewBottleCapacity));
    }
    return text;
}

// Adds at most one kind of numbers. Equipment comes first, then identified ingredients, then
// scrolls, whose spell line is shown if the item is identified or is described as such.
void appendNumbers(std::string& text, const Item& item, bool asIdentified, std::string_view spellSeparator) {
    if (const std::string values = equipmentValues(item, inSentences, " "); !values.empty()) {
        text.append(gap).append(values);
    } else if (isKnownIngredient(item)) {
        text.append(gap).append(getText(Text::BrewingExplanation)).append(gap).append(potencyOf(item));
    } else if ((item.isScroll() || item.isElderScroll()) && (asIdentified || item.isIdentified())) {
        text.append(spellSeparator).append(spellLineOf(item));
    }
}

void appendMake(std::string& text, const Item& item) {
    // Without a tier, or for a rune, the whole line is left out, the class word included.
    // Durability is tested separately and may still follow.
    if (item.tier != ItemRow::noTier && !item.isRune()) {
        std::string line = getText(classWordOf(item.row().itemClass));
        appendEntry(line, " ", SPRINTF2(Text::ItemTier, item.tier));
        text.append(gap).append(line);
    }
    if (hasDurability(item))
        text.append(lineBreak).append(SPRINTF2(Text::ItemDurability, item.durability, item.maxDurability));

    const float accuracy = item.getAccuracy(true);
    // Both values must be positive, so an item that cannot strike gets no words for accuracy and
    // speed.
    if (accuracy > 0 && item.getAttackSpeed() > 0) {
        text.append(lineBreak).append(SPRINTF2("%s    %s", accuracyWord(accuracy), speedWord(item.getAttackSpeed())));
    }
}

void appendNotes(std::string& text, const Item& item, bool asIdentified) {
    if (!asIdentified && !item.isIdentified()) {
        text.append(gap).append(getText(item.isScroll() ? Text::UnidentifiedScrollNote : Text::UnidentifiedItemNote));
    }
    if (item.isMaterial()) text.append(gap).append(getText(Text::CraftingMaterialNote));
}

int percentOf(float factor) {
    // The cast drops the fraction instead of rounding: 1.259 becomes 125.
    return static_cast<int>(factor * 100);
}

}  // namespace

// `separator` goes only before the spell line of a scroll; the other parts bring their own breaks.
std::string Item::getDescriptions(bool asIdentified, std::string_view separator) const {
    std::string text = introduction(*this, asIdentified);
    appendNumbers(text, *this, asIdentified, separator);
    appendMake(text, *this);
    // `asIdentified` has no effect here. `propertyList` looks at the item's own state, so an
    // unidentified item lists no options even when it is described as identified.
    if (const std::string properties = propertyList(*this, ", ", true); !properties.empty()) {
        text.append(gap).append(SPRINTF2(Text::ItemOptionList, properties));
    }
    appendNotes(text, *this, asIdentified);
    return text;
}

std::string Item::getShortDescriptions(std::string_view valueSeparator, std::string_view optionSeparator,
                                       std::string_view blockSeparator, bool withAccuracy) const {
    // Ingredients show their potency in place of equipment values. Anything that is neither starts
    // with an empty text.
    std::string text = isKnownIngredient(*this) ? potencyOf(*this) : equipmentValues(*this, inBrief, valueSeparator);
    if (withAccuracy && isWeapon()) {
        appendEntry(text, valueSeparator, SPRINTF2(Text::ShortAccuracy, percentOf(getAccuracy(true))));
        // Attack time is shown as a percentage as well, so 0.8 reads as 80, and a lower number
        // means a faster weapon.
        appendEntry(text, valueSeparator, SPRINTF2(Text::ShortAttackTime, percentOf(getAttackSpeed())));
    }
    if (hasDurability(*this))
        appendEntry(text, valueSeparator, SPRINTF2(Text::ShortDurability, durability, maxDurability));

    if (const std::string properties = propertyList(*this, optionSeparator, false); !properties.empty()) {
        text.append(blockSeparator).append(SPRINTF2(Text::ShortOptionList, properties));
    }
    return text;
}

// Unlike `propertyList`, this does not ask whether the item is identified, and it shows each name
// as active. A caller that wants to keep the properties hidden must check first.
std::string Item::getEnchantOptionDetail() const {
    std::string text;
    for (const ItemBuff option : optionsOf(*this)) appendEntry(text, gap, optionDetail(option));
    for (const Enchant enchant : enchantsOf(*this)) {
        appendEntry(text, gap, propertyDetail(enchantRow(enchant).name, enchantRow(enchant).description));
    }
    return text;
}

// Works from the recipe alone, so the option can be shown before any such artifact exists. The
// text is empty when the product has no option.
std::string Item::getArtifactOptionDetail(RecipeId recipe) {
    const ItemBuff option = productOptionOf(recipeRow(recipe));
    return option == ItemBuff::None ? std::string{} : optionDetail(option);
}

}  // namespace vorthane
