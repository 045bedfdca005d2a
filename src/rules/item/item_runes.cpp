/*
 * Translates between rune types and item types, reads the effect values of a rune, and formats
 * them as text. getRuneEffectStringByItemType builds one entry for each line of the rune that has
 * a text, passing through formatLine and shownValue to turn raw values into displayed ones.
 */
#include "rules/item/item.h"
#include "rules/item/item_draws.h"
#include "rules/item/item_markup.h"
#include "rules/tables/rune_table.h"
#include "state/account_prices.h"
#include "state/text_format.h"

namespace vorthane {
namespace {

constexpr int fullStomach = 600;

float shownValue(const RuneRow& rune, const RuneLine& line, int level) {
    const float value = rune.values[line.valueIndex].at(level);
    if (line.unit == RuneUnit::Percent) return value * 100;
    // The raw value is a fraction for each point of stomach: 0.0005 * 600 * 100 shows as 30.
    return line.unit == RuneUnit::PercentPerStomach ? value * (fullStomach * 100) : value;
}

std::string formatLine(const RuneRow& rune, const RuneLine& line, int level, bool withNext) {
    // A line without a separate text for the next level keeps its usual one.
    const TextId text = withNext && line.textWithNext != TextId::None ? line.textWithNext : line.text;
    const float now = shownValue(rune, line, level);
    // Read even when the next level is not shown, so the values need an entry past the current
    // level.
    const float next = shownValue(rune, line, level + 1);
    // The casts drop the fraction: 2.9 shows as 2.
    if (line.unit == RuneUnit::Whole) return SPRINTF2(text, static_cast<int>(now), static_cast<int>(next));
    return SPRINTF2(text, Item::floatToStr(now), Item::floatToStr(next));
}

}  // namespace

ItemType Item::getItemTypeFromRuneType(RuneType rune) {
    return firstItemTypeWhere([rune](const ItemRow& row) { return row.isRune() && row.runeType == rune; });
}

RuneType Item::getRuneTypeFromItemType(ItemType type) {
    return itemRow(type).runeType;
}

float Item::getRuneEffectValueByItemType(ItemType type, int level, int which) {
    // Items that are not runes give -1, so test for it before using the result as an effect.
    return isRuneByItemType(type) ? runeRow(getRuneTypeFromItemType(type)).values.at(which).at(level) : -1;
}

float Item::getRuneEffectValue(int which) const {
    return getRuneEffectValueByItemType(type, getUpgradeLevel(), which);
}

std::string Item::getRuneEffectStringByItemType(ItemType type, int level, bool noNext) {
    const ItemRow& row = itemRow(type);
    if (!row.isRune()) return {};

    // A negative level-up number means there is no next level to announce.
    const bool withNext = !noNext && getRuneLevelUpNum(row.tier, level + 1) >= 0;
    const RuneRow& rune = runeRow(row.runeType);
    std::string text;
    for (const RuneLine& line : rune.lines) {
        if (line.text != TextId::None) markup::appendEntry(text, "\n", formatLine(rune, line, level, withNext));
    }
    return text;
}

}  // namespace vorthane
