// The figures of a spell. They are read from the rows that cast it, so a description cannot drift from the effect.

#include <algorithm>

#include "rules/combat/damage.h"
#include "rules/creature/buff_type.h"
#include "rules/item/item.h"
#include "rules/item/item_words.h"
#include "rules/tables/item_table.h"
#include "runtime/game_runtime.h"
#include "runtime/operations/operation_table.h"
#include "state/text_data_manager.h"
#include "state/text_format.h"
#include "support/enums.h"
#include "text/spell_lines.h"

namespace vorthane {
namespace {

// Five because `spellLineOf` hands five numbers to the text. A sixth figure also needs a longer
// call there and a longer default order in `SpellLine`.
constexpr std::size_t mostFigures = 5;

/// Where one number comes from: an answer of the spell's first row of a type, or else a constant.
struct Figure {
    // `None` marks a constant. A default `Figure` is therefore the constant 0, which fills the
    // places that a spell with fewer figures leaves empty.
    ItemOperationType type = ItemOperationType::None;
    // Selects one of the numbers that an operation holds. Buffs and summons give their time at 0,
    // a buff its value at 1 and a summon its upkeep at 2.
    int which = 1;
    // Set for buffs, because one spell can cast several of them. Adamant Body names three, and the
    // type alone would not tell them apart.
    int p1 = ItemOperation::unset;
    int constant = 0;
};

constexpr Figure timeOf(BuffType buff) {
    return {.type = ItemOperationType::Buff, .which = 0, .p1 = toInt(buff)};
}

// Leaves `which` at its default of 1; that is the whole difference from `timeOf`.
constexpr Figure valueOf(BuffType buff) {
    return {.type = ItemOperationType::Buff, .p1 = toInt(buff)};
}

// This and the figures down to `gripRange` name an operation type alone, so `which` stays 1 and
// `p1` stays unset.
constexpr Figure damage{ItemOperationType::SpellDamage};
constexpr Figure areaDamage{ItemOperationType::AreaSpellDamage};
constexpr Figure decayDamage{ItemOperationType::DecayCloud};
constexpr Figure healing{ItemOperationType::SpellHeal};
constexpr Figure hungerStilled{ItemOperationType::SpellFeed};
constexpr Figure cellsCovered{ItemOperationType::GrowingArea};
constexpr Figure cellsLit{ItemOperationType::Light};
constexpr Figure spellChance{ItemOperationType::SpellChance};
constexpr Figure fixedChance{ItemOperationType::Chance};
constexpr Figure repeats{ItemOperationType::Repeat};
constexpr Figure growingRepeats{ItemOperationType::GrowingRepeat};
constexpr Figure blinkRange{ItemOperationType::Blink};
constexpr Figure banishRange{ItemOperationType::Banish};
constexpr Figure gripRange{ItemOperationType::KnockBack};
constexpr Figure summonTime{.type = ItemOperationType::SummonAlly, .which = 0};
constexpr Figure summonUpkeep{.type = ItemOperationType::SummonAlly, .which = 2};
// This and `certainty` are numbers for the wording that are not looked up. They do not follow a
// change in the operation table and have to be kept in step by hand.
constexpr Figure thornTick{.constant = 10};
constexpr Figure certainty{.constant = 100};

// English reads `figures` straight through; other languages go through `translatedOrder`. For
// Lion's Roar, {1, 0, 3, 2} yields cells, damage, time and value where English has damage, cells,
// value and time. A shorter list such as {1, 0} replaces the whole default and leaves the other
// places at 0, so those arguments repeat the first figure. Entries index `figures` and must stay
// from 0 to 4.
struct SpellLine {
    ItemType spell;
    TextId text;
    /// In the order of the English wording.
    std::array<Figure, mostFigures> figures = {};
    /// The places in `figures` from which every other language takes its numbers.
    std::array<int, mostFigures> translatedOrder = {0, 1, 2, 3, 4};
};

// One row per spell; the search takes the first match, so a second row for the same spell would
// never be read. The monster spells have rows of their own but share the texts of the matching
// scrolls. Where several buffs share one line, the time is read from one of them: Mind's Eye shows
// three values and the time of `Clairvoyance2`. A row without figures, such as Prayer, still
// yields its text.
constexpr SpellLine spellLines[] = {
    {ItemType::DeathWishScroll,
     Text::SpellLineDeathWish,
     {valueOf(BuffType::Might2), timeOf(BuffType::Might2)},
     {1, 0}},
    {ItemType::MindsEyeScroll,
     Text::SpellLineMindsEye,
     {valueOf(BuffType::Clairvoyance2), valueOf(BuffType::Focus), valueOf(BuffType::Perception),
      timeOf(BuffType::Clairvoyance2)},
     {3, 0, 1, 2}},
    {ItemType::WindWalkScroll,
     Text::SpellLineWindWalk,
     {valueOf(BuffType::WindWalk), valueOf(BuffType::Evasion2), timeOf(BuffType::WindWalk)},
     {2, 0, 1}},
    {ItemType::EchoCryScroll,
     Text::SpellLineEchoCry,
     {valueOf(BuffType::Clairvoyance), timeOf(BuffType::Clairvoyance)},
     {1, 0}},
    {ItemType::SteelBodyScroll,
     Text::SpellLineSteelBody,
     {valueOf(BuffType::Armour2), timeOf(BuffType::Armour2)},
     {1, 0}},
    {ItemType::LionsRoarScroll,
     Text::SpellLineLionsRoar,
     {areaDamage, cellsCovered, valueOf(BuffType::Weakness), timeOf(BuffType::Weakness)},
     {1, 0, 3, 2}},
    {ItemType::AdamantBodyScroll,
     Text::SpellLineAdamantBody,
     {valueOf(BuffType::Might2), valueOf(BuffType::Armour2), valueOf(BuffType::AttackHaste2), timeOf(BuffType::Might2)},
     {3, 0, 1, 2}},
    {ItemType::SlumberScroll, Text::SpellLineSlumber, {timeOf(BuffType::Sleep2)}},
    {ItemType::FireflyScroll, Text::SpellLineFirefly, {valueOf(BuffType::Firefly), timeOf(BuffType::Firefly)}, {1, 0}},
    {ItemType::ThornRootScroll,
     Text::SpellLineThornRoot,
     {timeOf(BuffType::ThornRoot), valueOf(BuffType::ThornRoot), thornTick},
     {0, 2, 1}},
    {ItemType::BarkSkinScroll,
     Text::SpellLineBarkSkin,
     {valueOf(BuffType::Shield2), timeOf(BuffType::Shield2)},
     {1, 0}},
    {ItemType::LightningScroll, Text::SpellLineLightning, {damage, spellChance, timeOf(BuffType::Stun)}, {0, 2, 1}},
    {ItemType::RainOfLifeScroll, Text::SpellLineRainOfLife, {cellsCovered, healing}},
    {ItemType::EarthFuryScroll,
     Text::SpellLineEarthFury,
     {cellsCovered, areaDamage, timeOf(BuffType::Burning2), fixedChance, timeOf(BuffType::Stun)}},
    {ItemType::MagicMissileScroll, Text::SpellLineMagicMissile, {repeats, damage}, {1, 0}},
    {ItemType::InvisibilityScroll, Text::SpellLineInvisibility, {timeOf(BuffType::Invisibility2)}},
    {ItemType::BlinkScroll, Text::SpellLineBlink, {blinkRange}},
    {ItemType::BanishScroll, Text::SpellLineBanish, {banishRange}},
    {ItemType::TelekinesisScroll, Text::SpellLineTelekinesis, {gripRange}},
    {ItemType::TimeStopScroll, Text::SpellLineTimeStop, {timeOf(BuffType::TimeStop)}},
    {ItemType::FireballScroll, Text::SpellLineFireball, {areaDamage, cellsCovered}, {1, 0}},
    {ItemType::FarLightScroll, Text::SpellLineFarLight, {cellsLit}},
    {ItemType::PsionicBlastScroll,
     Text::SpellLinePsionicBlast,
     {areaDamage, cellsCovered, timeOf(BuffType::Stun)},
     {1, 0, 2}},
    {ItemType::ChillTouchScroll, Text::SpellLineChillTouch, {damage, timeOf(BuffType::Slow)}},
    {ItemType::MadnessScroll, Text::SpellLineMadness, {timeOf(BuffType::Madness2)}},
    {ItemType::SummonServantScroll, Text::SpellLineSummonServant, {summonTime}},
    {ItemType::DecayCloudScroll, Text::SpellLineDecayCloud, {certainty, decayDamage}},
    {ItemType::TerrorScroll, Text::SpellLineTerror, {cellsCovered, timeOf(BuffType::Fear)}},
    {ItemType::AbsorbLifeScroll, Text::SpellLineAbsorbLife, {damage, hungerStilled}},
    {ItemType::SummonGolemScroll, Text::SpellLineSummonGolem, {summonTime, timeOf(BuffType::Stun), summonUpkeep}},
    {ItemType::PrayerScroll, Text::SpellLinePrayer},
    {ItemType::HealScroll, Text::SpellLineHeal, {healing}},
    {ItemType::PurifyScroll, Text::SpellLinePurify, {growingRepeats}},
    {ItemType::HolyLightScroll, Text::SpellLineHolyLight, {damage, timeOf(BuffType::Blindness)}},
    {ItemType::SilenceScroll, Text::SpellLineSilence, {timeOf(BuffType::Silence)}},
    {ItemType::SanctuaryScroll, Text::SpellLineSanctuary, {timeOf(BuffType::Invulnerability2)}},
    {ItemType::MonsterFireball, Text::SpellLineFireball, {areaDamage, cellsCovered}, {1, 0}},
    {ItemType::MonsterLightning, Text::SpellLineLightning, {damage, spellChance, timeOf(BuffType::Stun)}, {0, 2, 1}},
    {ItemType::MonsterMissile, Text::SpellLineMagicMissile, {repeats, damage}, {1, 0}},
    {ItemType::DivineShieldScroll,
     Text::SpellLineDivineShield,
     {valueOf(BuffType::Block2), timeOf(BuffType::Block2), valueOf(BuffType::ShieldedWard)},
     {1, 0, 2}},
};

// Asks for the maximum roll, so a spell with a random effect is described by its upper figure. The
// item itself goes along with the question, together with the operation id from its row. Constants
// return before any lookup.
int numberFor(const Figure& figure, const Item& spell) {
    if (figure.type == ItemOperationType::None) return figure.constant;
    return GameRuntime::getItemOperationValue(spell.row().useOperation, figure.type, figure.p1, figure.which, spell,
                                              MagicRoll::Maximum);
}

}  // namespace

// Finds the row by the item's magic type and fills its text with numbers. A spell without a row
// gives an empty string, which callers have to expect.
std::string spellLineOf(const Item& spell) {
    const auto* line = std::ranges::find(spellLines, spell.getMagicType(), &SpellLine::spell);
    if (line == std::end(spellLines)) return {};

    const bool english = TextDataManager::getSelectedLanguage() == "en";
    // Maps a place in the wording to a figure. For Lightning in another language the order {0, 2,
    // 1} makes place 1 the stun time and place 2 the chance; in English place 1 is the chance.
    const auto number = [&](int place) {
        return numberFor(line->figures[english ? place : line->translatedOrder[place]], spell);
    };
    // All five numbers are worked out whatever the spell. In English the unused places come out as
    // the constant 0.
    return SPRINTF2(line->text, number(0), number(1), number(2), number(3), number(4));
}

}  // namespace vorthane
