/*
 * Builds the text and colour of a log line from its text id and two plain numbers. The id decides
 * what the numbers mean: kinds of creature or structure, item types, a count, or values to print
 * as they are. Small helpers turn a number into a Name, whose secondForm flag then picks between
 * neighbouring texts by adding to the id. The order of those texts is therefore part of the
 * contract: moving one breaks the sentences that are reached by offset.
 */
#include "ui/hud/log_sentence.h"

#include "rules/item/item.h"
#include "rules/tables/actor_kind_table.h"
#include "rules/tables/structure_table.h"
#include "state/text_data_manager.h"
#include "state/text_format.h"
#include "support/enums.h"
#include "text/log.h"

namespace vorthane {
namespace {

using enum LogColor;

/// A name, and whether it calls for the second form of the sentence that it goes into.
struct Name {
    std::string text;
    bool secondForm = false;
};

// Creatures with a proper name are the ones that take the second form.
Name creature(int kind) {
    const ActorKindRow& row = actorKindRow(ActorKind{kind});
    return {getText(row.name), row.properName};
}

Name structure(int kind) {
    const StructureKindInfo& row = structureRow(StructureKind{kind});
    return {getText(row.nameText), row.nameForm};
}

// The count goes into the name itself. Callers that have no item at hand leave it null, and the
// name then comes from the type and count.
Name thing(int type, const Item* item = nullptr, int count = 1) {
    return {Item::getNameTextByItemType(ItemType{type}, count, item),
            Item::getNameTextTypeByItemType(ItemType{type}) != 0};
}

Name spell(int type) {
    return {getText(Item::getNameTextIDByItemType(ItemType{type}, true)),
            Item::getNameTextTypeByItemType(ItemType{type}) != 0};
}

/// For a line whose second form is the next text.
std::string inForm(TextId line, const Name& name, const auto&... more) {
    // Fits only lines that have their second form right behind them; lines with a single form are
    // formatted directly.
    return SPRINTF2(line + (name.secondForm ? 1 : 0), name.text, more...);
}

/// For a line of four forms: the next text is for the `minor` name's second form, the two after for the `major` one's.
TextId formOfTwo(TextId line, const Name& minor, const Name& major) {
    // The offsets add up: second form for `minor` alone gives line + 1, for `major` alone line +
    // 2, for both line + 3.
    return line + (minor.secondForm ? 1 : 0) + (major.secondForm ? 2 : 0);
}

// The victim is the `minor` name although the sentence is given the attacker first, so the order
// for the form and the order for the text differ.
std::string attack(const Name& victim, const Name& attacker) {
    return SPRINTF2(formOfTwo(Text::LogCreatureAttacks, victim, attacker), attacker.text, victim.text);
}

std::string reforging(const Name& before, const Name& after) {
    // Here the new name is the `minor` one: an old name of the second form with a new one of the
    // first gives line + 2.
    return SPRINTF2(formOfTwo(Text::LogBecameArtifact, after, before), before.text, after.text);
}

std::string emptiness(const Name& name) {
    // The base text serves the second form here, the reverse of inForm, so the two texts are named
    // outright.
    return SPRINTF2(name.secondForm ? Text::LogStructureEmpty : Text::LogStructureEmptyAlt, name.text);
}

/// The strength that an unidentified item needs is not given away.
std::string lightening(const Name& name, const Item* item) {
    if (!item || !item->isIdentified()) return inForm(Text::LogUpgraded, name);
    return inForm(Text::LogUpgradedLighter, name, item->getRequiredStrength());
}

}  // namespace

LogSentence composeLogSentence(TextId line, int a, int b, const Item* item) {
    switch (toInt(line)) {
        // Only the form of `a` counts; the name of `b` is filled in as it is.
        case toInt(Text::LogCreatureKills): return {inForm(line, creature(a), creature(b).text), Red};
        case toInt(Text::LogCreatureAttacks): return {attack(creature(a), creature(b)), White};
        case toInt(Text::LogHeroAttacks): return {inForm(line, creature(a)), White};
        case toInt(Text::LogHeroKills): return {inForm(line, creature(a)), Red};

        case toInt(Text::LogFloorReached): return {SPRINTF2(line, a), Yellow};
        case toInt(Text::LogStrengthRises):
        case toInt(Text::LogDexterityRises):
        case toInt(Text::LogIntelligenceRises):
        case toInt(Text::LogLuckRises):
        case toInt(Text::LogStaminaRises): return {SPRINTF2(line, a, b), Magenta};
        case toInt(Text::LogLevelUp):
        case toInt(Text::LogMaxHpRises): return {SPRINTF2(line, a), White};

        case toInt(Text::LogStructureFound): return {inForm(line, structure(a)), White};
        case toInt(Text::LogStructureEmpty): return {emptiness(structure(a)), White};

        case toInt(Text::LogIdentifiedByUse):
        case toInt(Text::LogUpgraded): return {inForm(line, thing(a, item)), Green};
        case toInt(Text::LogIdentified):
        case toInt(Text::LogCurseRemoved): return {SPRINTF2(line, thing(a, item).text), Green};
        // For these two lines `b` is the number of items, which thing works into the name.
        case toInt(Text::LogBought):
        case toInt(Text::LogPickedUp): return {inForm(line, thing(a, item, b)), Green};
        case toInt(Text::LogBecameArtifact): return {reforging(thing(a), thing(b)), Green};
        // The line itself is not passed on, because lightening may fall back on the plain upgrade
        // text.
        case toInt(Text::LogUpgradedLighter): return {lightening(thing(a, item), item), Green};
        case toInt(Text::LogItemBroke): return {inForm(line, thing(a)), Red};
        case toInt(Text::LogUpgradeFailed):
        case toInt(Text::LogCursedCastFails): return {SPRINTF2(line, thing(a, item).text), Red};
        case toInt(Text::LogCursedSpellFails): return {inForm(line, thing(a, item)), Red};

        case toInt(Text::LogSpellLearned): return {SPRINTF2(line, spell(a).text), Green};
        case toInt(Text::LogSpellUpgraded): return {inForm(line, spell(a)), Green};
        case toInt(Text::LogSpellAtLimit): return {SPRINTF2(line, spell(a).text), Red};

        // Lines not listed above are shown as they stand, without `a` or `b`. A new line with a
        // placeholder needs a case of its own.
        default: return {getText(line), White};
    }
}

}  // namespace vorthane
