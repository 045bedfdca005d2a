/*
 * Builds one rich-text string from the hero's current figures. describeHero calls seven block
 * functions, joins their results with a wide gap, and most blocks join their own lines with a
 * narrow gap through the same helper. The order of the initializer lists is the order on the
 * sheet. Nothing here changes the hero or keeps state between calls, so the text is a snapshot and
 * must be built again once a figure changes.
 */
#include "ui/dungeon/hero_sheet.h"

#include <initializer_list>

#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/tables/hero_class_table.h"
#include "rules/tables/item_table.h"
#include "state/text_data_manager.h"
#include "state/text_format.h"
#include "text/inventory.h"

namespace vorthane {
namespace {

// Stands between the lines of one block, while blockGap stands between blocks. Both are markup
// inside the string.
constexpr const char* lineGap = "<B10>";
constexpr const char* blockGap = "<B25>";
// Half of the dodge stat is shown. A stat of 25 gives 12.5, which the cast in combatBlock cuts to
// 12.
constexpr float shownDodgeShare = 0.5F;

struct StatWording {
    TextId plain;
    TextId raised;
    TextId lowered;
};

constexpr StatWording strengthWording{Text::SheetStrength, Text::SheetStrengthRaised, Text::SheetStrengthLowered};
constexpr StatWording dexterityWording{Text::SheetDexterity, Text::SheetDexterityRaised, Text::SheetDexterityLowered};
constexpr StatWording staminaWording{Text::SheetStamina, Text::SheetStaminaRaised, Text::SheetStaminaLowered};
constexpr StatWording intelligenceWording{Text::SheetIntelligence, Text::SheetIntelligenceRaised,
                                          Text::SheetIntelligenceLowered};
constexpr StatWording luckWording{Text::SheetLuck, Text::SheetLuckRaised, Text::SheetLuckLowered};

// The base and the buff are shown apart, never as a sum. A lowered stat passes its loss as a
// positive number, so base 12 with buff -3 prints 12 and 3, and the lowered wording has to carry
// the minus.
std::string statLine(StatWording wording, int base, int buff) {
    if (buff == 0) return SPRINTF2(wording.plain, base);
    return buff > 0 ? SPRINTF2(wording.raised, base, buff) : SPRINTF2(wording.lowered, base, -buff);
}

// Takes a fraction and shows whole percent, cut rather than rounded: 0.129 gives 12.
std::string rateLine(TextId wording, float rate) {
    return SPRINTF2(wording, static_cast<int>(rate * 100));
}

std::string joined(const char* gap, std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) {
        // The gap is added only once some text exists, so the result never starts with one. An
        // empty part after that still gets its gap.
        if (!text.empty()) text += gap;
        text += part;
    }
    return text;
}

std::string careerBlock(const Player& hero) {
    return joined(lineGap, {SPRINTF2(Text::SheetClass, hero.classRow().name), SPRINTF2(Text::SheetLevel, hero.level),
                            SPRINTF2(Text::SheetExperience, hero.experience, hero.getExpMax())});
}

std::string statBlock(const Player& hero) {
    return joined(lineGap, {statLine(strengthWording, hero.strength, hero.getStrengthBuff()),
                            statLine(dexterityWording, hero.dexterity, hero.getDexterityBuff()),
                            statLine(staminaWording, hero.stamina, hero.getStaminaBuff()),
                            statLine(intelligenceWording, hero.intelligence, hero.getIntelligenceBuff()),
                            statLine(luckWording, hero.luck, hero.getLuckinessBuff())});
}

std::string poolBlock(const Player& hero) {
    return joined(lineGap, {SPRINTF2(Text::SheetHitPoints, hero.stats.hp, hero.stats.hpMax),
                            SPRINTF2(Text::SheetEnergy, hero.energy, hero.getEnergyMax())});
}

std::string combatBlock(const Player& hero) {
    return joined(lineGap, {SPRINTF2(Text::SheetDamage, hero.getStatAttackDamage()),
                            SPRINTF2(Text::SheetDefence, hero.getStatDefense()),
                            SPRINTF2(Text::SheetDodge, static_cast<int>(hero.getStatDodge() * shownDodgeShare))});
}

std::string needBlock(const Player& hero) {
    return joined(lineGap, {SPRINTF2(Text::SheetHunger, hero.hunger), SPRINTF2(Text::SheetTiredness, hero.tiredness)});
}

std::string chanceBlock(const Player& hero) {
    return joined(lineGap, {rateLine(Text::SheetBlockRate, hero.getShieldDefenseRate()),
                            rateLine(Text::SheetDoubleAttackRate, hero.getDoubleAttackRate()),
                            rateLine(Text::SheetOffHandRate, hero.getLeftAttackRate()),
                            rateLine(Text::SheetFinishingRate, hero.getFinishAttackRate())});
}

std::string runeBlock(const Player& hero) {
    std::string text = SPRINTF2(Text::SheetRunes);
    // The heading stays even when no rune is worn. Each rune brings its own leading gap, which is
    // why this block does not go through joined.
    for (const WornItem rune : hero.equipment.runes()) {
        text += SPRINTF2("%s   %s", lineGap, rune->row().name);
        // Levels count from zero inside and from one on the sheet, so 0 prints as Lv:1. A negative
        // level prints no level at all.
        if (rune->upgradeLevel >= 0) text += SPRINTF2("  Lv:%d", rune->upgradeLevel + 1);
    }
    return text;
}

}  // namespace

std::string describeHero(const Player& hero) {
    // The rune block is the only one whose number of lines varies. Standing last, it does not
    // shift the others.
    return joined(blockGap, {careerBlock(hero), statBlock(hero), poolBlock(hero), combatBlock(hero), needBlock(hero),
                             chanceBlock(hero), runeBlock(hero)});
}

}  // namespace vorthane
