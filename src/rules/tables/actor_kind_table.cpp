/*
 * Holds the figures, looks, drops and weaknesses of the creature kinds, built while compiling.
 * Each row passes a short list of numbers through one of three functions, which spread it into
 * full statistics for normal and hard mode: equal in both, scaled from fixed numbers, or written
 * as level codes. The rows stand in reading order, grouped by where a creature is met, and a
 * second array is filled from them with the kind as index. Lookup by kind reads the second array,
 * listing reads the first, and an assertion stops the build when a kind is left out.
 */
#include "rules/tables/actor_kind_table.h"

#include "rules/creature/level_code.h"
#include "text/creatures.h"
#include "text/sounds.h"

namespace vorthane {
namespace {

using enum ActorKind;
using namespace LevelCode;
using Buff = BuffType;
using Damage = DamageType;
using Source = DropSourceKind;
using StatsByMode = std::array<ActorStats, gameModeCount>;

/// The cost of an action for a creature of ordinary speed.
constexpr int oneTurn = 10;

/// A kind's numbers in normal mode, from which those of hard mode follow.
struct Body {
    // Becomes both the health a creature starts with and its maximum. In rows made by `anyDepth` a
    // negative number is a level code and a positive one is taken as it stands, as with the single
    // point of the `GraveWisp`. The other two functions copy it without a look at its sign.
    int hp = 0;
    // Falls back on `hp` when a row leaves it out, which works because `hp` is declared first and
    // so is set first. The strays at the end of the table do this and keep 105 in both modes. Of
    // the three functions `fixed` alone reads this field, so a value given to the others has no
    // effect.
    int hardHp = hp;
    // Most rows leave this at 6. The `Hero`, the `MirrorImage` and the `CaskWidow` have 4, the
    // `BoneServant` and the `BloodGolem` 20, and hard mode changes none of them.
    int sight = 6;
    // Each row that gives a range also names a `carriedSpell`, for example the `Turnkey` with 4
    // and a `Dart`, so look at both when changing one. It goes into `attackRange` unchanged for
    // both modes.
    int range = 0;
    // The first number becomes `attackMin` and the second `attackMax`. They may be plain numbers,
    // level codes or, for the `AnimatedStatue`, the `fromWeapon` mark in both places, and the
    // function that the row calls has to suit the form used. Left out, both are zero.
    std::array<int, 2> attack{};
    // `fixed` keeps this figure in hard mode, while `anyDepth` puts `PlainAccuracy` in its place
    // there. A plain number in an `anyDepth` row therefore holds for normal mode alone.
    int accuracy = 0;
    // A fraction, so 0.05 stands for 5 in 100. Rows with a boss or semi-boss rank raise it to 0.1,
    // as do those that go through `anyDepth`. The `Hero` has to write its 0 out, because leaving
    // it out would give 0.05.
    float critical = 0.05F;
    // The same in both modes, whichever function builds the row. An `anyDepth` row puts a code
    // such as `ClumsyDodge` here, which passes through as an ordinary int and still has to be
    // turned into a figure by whoever reads the statistics.
    int dodge = 0;
    // Like `dodge`, hard mode leaves it alone: what makes a `fixed` monster harder is its health
    // and its blows. Codes such as `DoubleDefence` pass through in the same way.
    int defence = 0;
    // Counted in the units of `oneTurn`, so the 20 of the `CaskWidow` is 20 / 10, or two turns a
    // bite. The `AnimatedStatue` puts `fromWeapon` here as well as in `attack`; the mark is copied
    // and not reckoned with, so anything that adds up costs must deal with it first.
    int apAttack = oneTurn;
    // Set to 20 by the first four creatures of the Undercroft; the other rows leave it at one
    // turn. The rows name these fields by designated initialisers, which must follow the order of
    // declaration, so a field moved to another place breaks the rows that name it out of turn.
    int apOther = oneTurn;
};

// Copies a row's numbers into full statistics once and gives them to both modes. The rows of the
// hero's side call it directly, so hard mode does not change them. `fixed` and `anyDepth` call it
// for a base and then alter the hard half. It takes no notice of `hardHp`, which is left to
// `fixed`.
constexpr StatsByMode sameInBothModes(const Body& body) {
    // `hp` and `hpMax` take the same figure, so a creature starts at full health. `apMove` takes
    // `oneTurn` with no say from the row: a step costs 10 for all creatures in the table, and a
    // slow or quick walker would need a new field in `Body`.
    const ActorStats stats{.hp = body.hp,
                           .hpMax = body.hp,
                           .sight = body.sight,
                           .attackRange = body.range,
                           .attackMin = body.attack[0],
                           .attackMax = body.attack[1],
                           .accuracy = body.accuracy,
                           .criticalRate = body.critical,
                           .dodge = body.dodge,
                           .defence = body.defence,
                           .apMove = oneTurn,
                           .apAttack = body.apAttack,
                           .apOther = body.apOther};
    // Two separate copies, the first for normal mode and the second for hard mode. `fixed` and
    // `anyDepth` take them apart in this order and can change one without touching the other.
    return {stats, stats};
}

/// A monster of one depth. In hard mode it has more health, and its best blows are about a sixth better.
constexpr StatsByMode fixed(const Body& body) {
    // The two names refer to the elements of a local copy, so writing to `hard` leaves `normal`
    // intact. A binding needs exactly as many names as the array has elements: a third game mode
    // would stop the build here and in `anyDepth`, until someone decides on its numbers.
    auto [normal, hard] = sameInBothModes(body);
    // Both fields have to be set, or a creature would enter hard mode with its maximum still that
    // of normal mode. No single factor would give these figures, as the gap widens with depth: the
    // `CellarRat` goes from 12 to 14, the `EmberKing` from 1361 to 2594.
    hard.hp = hard.hpMax = body.hardHp;
    // Whole-number division drops the fraction, so a minimum below 25 gains nothing. Among the
    // present rows the `EmberKing` alone gets that far: 31 * 4 / 100 is 1, which makes 32. The
    // multiplication has to come first, since 4 / 100 by itself would be 0.
    hard.attackMin += normal.attackMin * 4 / 100;
    // Gains begin at a maximum of 7, where 7 * 16 / 100 is 1; the `CandleImp` with its 6 stays at
    // 6. Further down the rounding matters less: the `LanternQueen` gains 37 * 16 / 100, which is
    // 5, and strikes for up to 42.
    hard.attackMax += normal.attackMax * 16 / 100;
    // Sight, range, accuracy, critical rate, dodge, defence and the costs of actions leave here
    // equal in both modes. The order must stay that of `sameInBothModes`; swapping the two would
    // hand normal mode the hard figures.
    return {normal, hard};
}

/// A monster whose numbers are level codes, and so suit whichever floor it is made on.
constexpr StatsByMode anyDepth(const Body& body) {
    // At this point both halves hold the row's own codes as plain ints. The steps below put harder
    // codes into the hard half. No floor is known here, so nothing is worked out into points yet,
    // and the finished row still holds codes.
    auto [normal, hard] = sameInBothModes(body);
    // Codes for health are negative, which tells them from a literal amount. The `GraveWisp` gives
    // 1, fails this test and so keeps its one point of health in hard mode. The cast gives the int
    // back the enum type that it lost in `Body`, since `inHardMode` is asked about health here and
    // about damage below.
    if (body.hp < 0) hard.hp = hard.hpMax = inHardMode(static_cast<Hp>(body.hp));
    // Set without a look at the row. The present rows already use this code, but for the
    // `LivingEmber`: its fixed 32 holds in normal mode and gives way to the code in hard mode.
    hard.accuracy = PlainAccuracy;
    // A row whose damage comes from its weapon keeps the mark in both modes, since the base
    // already copied it. Only the lower end is tested, so such a row has to put `fromWeapon` at
    // both ends, as the `AnimatedStatue` does; a code for the upper end would stay at its normal
    // strength.
    if (normal.attackMin != fromWeapon) {
        // The many codes for a minimum shrink to two here. `HalfSteepMin`, used by the
        // `RimeShard`, becomes `HalfMin`; the others, from the `MinPlus1` of the `Hoarder` to the
        // `SteepMin` of the `TitheShade`, become `HardMin`. What sets their minimums apart in
        // normal mode is therefore gone in hard mode, and a new code for weak blows would need a
        // case of its own to stay weak.
        hard.attackMin = normal.attackMin == HalfSteepMin ? HalfMin : HardMin;
        // Unlike the minimum, the upper end is converted from its own code, so the `SavageMax` of
        // the `CisternPike` and the `PlainMax` of the `Mimic` are looked up separately. The row
        // has to give a real `AttackMax` code, because a literal number would be cast to the enum
        // without a check.
        hard.attackMax = inHardMode(static_cast<AttackMax>(normal.attackMax));
    }
    // Sight, range, critical rate, dodge, defence and the costs of actions are still those of the
    // row in both halves. Where such a field holds a code, the same code serves both modes.
    return {normal, hard};
}

// clang-format off
constexpr std::array<ActorKindRow, actorKindCount> rowsByDepth{{
    // The hero's side
    {.kind = Hero, .name = Text::CreatureHero, .description = Text::CreatureHeroAbout, .properName = true,
     .skeleton = "player", .swingSound = Text::PunchSwingSound,
     .statsByMode = sameInBothModes({.hp = 50, .sight = 4, .attack = {10, 10}, .accuracy = 0, .critical = 0,
                                     .dodge = 0, .defence = 0}),
     .opensDoors = true, .listed = false},
    {.kind = BoneServant, .name = Text::CreatureBoneServant, .description = Text::CreatureBoneServantAbout,
     .skeleton = "bone_servant", .skeletonScale = 0.85F, .swingSound = Text::ClawSwingSound,
     .voiceSound = Text::SkeletonVoiceSound,
     .statsByMode = sameInBothModes({.hp = 15, .sight = 20, .attack = {1, 3}, .accuracy = 10, .dodge = 10,
                                     .defence = 0}),
     .opensDoors = true},
    {.kind = BloodGolem, .name = Text::CreatureBloodGolem, .description = Text::CreatureBloodGolemAbout,
     .skeleton = "blood_golem", .skeletonScale = 1.15F, .swingSound = Text::HeavySwingSound,
     .voiceSound = Text::GolemVoiceSound,
     .statsByMode = sameInBothModes({.hp = 15, .sight = 20, .attack = {1, 3}, .accuracy = 10, .dodge = 10,
                                     .defence = 0}),
     .opensDoors = true},
    {.kind = MirrorImage, .name = Text::CreatureMirrorImage, .description = Text::CreatureMirrorImageAbout,
     .skeleton = "player", .swingSound = Text::DaggerSwingSound,
     .statsByMode = sameInBothModes({.hp = 20, .sight = 4, .attack = {1, 5}, .accuracy = 10, .dodge = 10,
                                     .defence = 0}),
     .opensDoors = true, .listed = false},

    // The Undercroft. Its lesser creatures are sluggish: a bite takes them a turn and a fifth, anything but a step or
    // a bite two turns, and so, now and then, does their first move after they notice the hero. The widow bites from
    // its cask at half the pace of a hero.
    {.kind = CellarRat, .name = Text::CreatureCellarRat, .description = Text::CreatureCellarRatAbout,
     .skeleton = "cellar_rat", .skeletonScale = 0.7F, .swingSound = Text::BiteSound,
     .voiceSound = Text::RatVoiceSound,
     .statsByMode = fixed({.hp = 12, .hardHp = 14, .attack = {1, 3}, .accuracy = 6, .dodge = 3, .defence = 0,
                           .apAttack = 12, .apOther = 20}),
     .experience = 1, .sourceDrops = {{{Source::Gold, 0.2F}}}},
    {.kind = MouldCreeper, .name = Text::CreatureMouldCreeper, .description = Text::CreatureMouldCreeperAbout,
     .skeleton = "mould_creeper", .skeletonScale = 0.8F, .swingSound = Text::ClawSwingSound,
     .voiceSound = Text::InsectVoiceSound,
     .statsByMode = fixed({.hp = 15, .hardHp = 18, .attack = {2, 4}, .accuracy = 6, .dodge = 2, .defence = 1,
                           .apAttack = 12, .apOther = 20}),
     .experience = 2, .weakTo = {Damage::Fire}},
    {.kind = DrainAdder, .name = Text::CreatureDrainAdder, .description = Text::CreatureDrainAdderAbout,
     .skeleton = "drain_adder", .skeletonScale = 0.85F, .swingSound = Text::BiteSound,
     .voiceSound = Text::SerpentVoiceSound,
     .statsByMode = fixed({.hp = 16, .hardHp = 21, .attack = {1, 5}, .accuracy = 7, .dodge = 3, .defence = 0,
                           .apAttack = 12, .apOther = 20}),
     .experience = 3, .halves = {Damage::Poison}, .resists = {Buff::Poison}, .sourceDrops = {{{Source::Gold, 0.2F}}},
     .itemDrops = {{{ItemType::RawMeat, 0.03F}}}},
    {.kind = CandleImp, .name = Text::CreatureCandleImp, .description = Text::CreatureCandleImpAbout,
     .skeleton = "candle_imp", .skeletonScale = 0.75F, .swingSound = Text::ClawSwingSound,
     .voiceSound = Text::GoblinVoiceSound,
     .statsByMode = fixed({.hp = 13, .hardHp = 18, .attack = {3, 6}, .accuracy = 8, .dodge = 4, .defence = 0,
                           .apAttack = 12, .apOther = 20}),
     .experience = 4, .sourceDrops = {{{Source::Potion, 0.12F}}}},
    {.kind = SeepOoze, .name = Text::CreatureSeepOoze, .description = Text::CreatureSeepOozeAbout,
     .skeleton = "seep_ooze", .skeletonScale = 0.85F, .swingSound = Text::PunchSwingSound,
     .voiceSound = Text::OozeVoiceSound,
     .statsByMode = fixed({.hp = 28, .hardHp = 37, .attack = {2, 4}, .accuracy = 11, .dodge = 2, .defence = 2}),
     .experience = 3, .opensDoors = true, .weakTo = {Damage::Lightning}, .halves = {Damage::Fire},
     .resists = {Buff::Burning}, .sourceDrops = {{{Source::Weapon, 0.02F}}}},
    {.kind = CaskWidow, .name = Text::CreatureCaskWidow, .description = Text::CreatureCaskWidowAbout,
     .skeleton = "cask_widow", .skeletonScale = 1.25F, .swingSound = Text::BiteSound,
     .voiceSound = Text::InsectVoiceSound,
     .statsByMode = fixed({.hp = 62, .hardHp = 86, .sight = 4, .attack = {3, 6}, .accuracy = 15, .critical = 0.1F, .dodge = 6,
                           .defence = 1, .apAttack = 20}),
     .experience = 9, .rank = BossRank::SemiBoss, .weakTo = {Damage::Fire}, .halves = {Damage::Poison},
     .resists = {Buff::Poison}, .sourceDrops = {{{Source::Material, 0.5F}}}, .itemDrops = {{{ItemType::RawMeat, 1}}}},
    {.kind = OldSump, .name = Text::CreatureOldSump, .description = Text::CreatureOldSumpAbout,
     .skeleton = "old_sump", .skeletonScale = 1.7F, .swingSound = Text::HeavySwingSound,
     .voiceSound = Text::BossVoiceSound,
     .statsByMode = fixed({.hp = 120, .hardHp = 177, .attack = {4, 8}, .accuracy = 18, .critical = 0.1F, .dodge = 8,
                           .defence = 2}),
     .experience = 22, .rank = BossRank::Boss, .weakTo = {Damage::Lightning}, .halves = {Damage::Fire},
     .resists = {Buff::Burning}, .sourceDrops = {{{Source::Amulet, 1}}}, .itemDrops = {{{ItemType::SealKey, 1}}}},

    // The Gaol
    {.kind = GallowsCrow, .name = Text::CreatureGallowsCrow, .description = Text::CreatureGallowsCrowAbout,
     .skeleton = "gallows_crow", .skeletonScale = 0.8F, .swingSound = Text::ClawSwingSound,
     .voiceSound = Text::BatVoiceSound,
     .statsByMode = fixed({.hp = 20, .hardHp = 28, .attack = {4, 7}, .accuracy = 14, .dodge = 9, .defence = 0}),
     .experience = 4, .flying = true, .sourceDrops = {{{Source::Potion, 0.12F}}},
     .itemDrops = {{{ItemType::RawMeat, 0.02F}}}},
    {.kind = Cutpurse, .name = Text::CreatureCutpurse, .description = Text::CreatureCutpurseAbout,
     .skeleton = "cutpurse", .skeletonScale = 0.9F, .swingSound = Text::DaggerSwingSound,
     .voiceSound = Text::HumanVoiceSound,
     .statsByMode = fixed({.hp = 25, .hardHp = 28, .attack = {5, 8}, .accuracy = 15, .dodge = 9, .defence = 1}),
     .experience = 5, .opensDoors = true, .sourceDrops = {{{Source::Ring, 0.02F}}}},
    {.kind = LeechBat, .name = Text::CreatureLeechBat, .description = Text::CreatureLeechBatAbout,
     .skeleton = "leech_bat", .skeletonScale = 0.85F, .swingSound = Text::BiteSound,
     .voiceSound = Text::BatVoiceSound,
     .statsByMode = fixed({.hp = 40, .hardHp = 62, .attack = {5, 8}, .accuracy = 15, .dodge = 9, .defence = 1}),
     .experience = 7, .flying = true, .sourceDrops = {{{Source::BasicPotion, 0.12F}}},
     .itemDrops = {{{ItemType::RawMeat, 0.02F}}}},
    {.kind = Turnkey, .name = Text::CreatureTurnkey, .description = Text::CreatureTurnkeyAbout,
     .skeleton = "turnkey", .swingSound = Text::DaggerSwingSound, .voiceSound = Text::HumanVoiceSound,
     .statsByMode = fixed({.hp = 33, .hardHp = 46, .range = 4, .attack = {3, 8}, .accuracy = 15, .dodge = 6,
                           .defence = 1}),
     .experience = 7, .opensDoors = true, .sourceDrops = {{{Source::Ammunition, 0.2F}}},
     .itemDrops = {{{ItemType::EnergyPotion, 0.06F}}}, .carriedSpell = ItemType::Dart},
    {.kind = GaolMastiff, .name = Text::CreatureGaolMastiff, .description = Text::CreatureGaolMastiffAbout,
     .skeleton = "gaol_mastiff", .swingSound = Text::BiteSound, .voiceSound = Text::BeastVoiceSound,
     .statsByMode = fixed({.hp = 40, .hardHp = 64, .attack = {6, 9}, .accuracy = 16, .dodge = 6, .defence = 2}),
     .experience = 8, .weakTo = {Damage::Ice}, .itemDrops = {{{ItemType::RawMeat, 0.06F}}}},
    {.kind = WatchCaptain, .name = Text::CreatureWatchCaptain, .description = Text::CreatureWatchCaptainAbout,
     .skeleton = "watch_captain", .skeletonScale = 1.15F, .swingSound = Text::BladeSwingSound,
     .voiceSound = Text::HumanVoiceSound,
     .statsByMode = fixed({.hp = 135, .hardHp = 219, .attack = {7, 11}, .accuracy = 20, .critical = 0.1F,
                           .dodge = 11, .defence = 3}),
     .experience = 16, .rank = BossRank::SemiBoss, .opensDoors = true, .ignores = {Buff::Shaken},
     .sourceDrops = {{{Source::Scroll, 0.03F}}}, .itemDrops = {{{ItemType::Ration, 1}}}},
    {.kind = Warden, .name = Text::CreatureWarden, .description = Text::CreatureWardenAbout,
     .skeleton = "warden", .skeletonScale = 1.6F, .swingSound = Text::HeavySwingSound,
     .voiceSound = Text::BossVoiceSound,
     .statsByMode = fixed({.hp = 265, .hardHp = 443, .attack = {8, 15}, .accuracy = 22, .critical = 0.1F,
                           .dodge = 11, .defence = 3}),
     .experience = 36, .rank = BossRank::Boss, .opensDoors = true, .weakTo = {Damage::Poison},
     .ignores = {Buff::Shaken}, .sourceDrops = {{{Source::BasicPotion, 1}}}, .itemDrops = {{{ItemType::SealKey, 1}}}},

    // The Delvings
    {.kind = SlagDrudge, .name = Text::CreatureSlagDrudge, .description = Text::CreatureSlagDrudgeAbout,
     .skeleton = "slag_drudge", .swingSound = Text::MaceSwingSound, .voiceSound = Text::GolemVoiceSound,
     .statsByMode = fixed({.hp = 39, .hardHp = 63, .attack = {5, 7}, .accuracy = 18, .dodge = 6, .defence = 4}),
     .experience = 8, .opensDoors = true, .halves = {Damage::Fire, Damage::Poison}, .immuneTo = {Damage::Drain},
     .resists = {Buff::Burning, Buff::Poison}, .sourceDrops = {{{Source::Gold, 0.2F}}}},
    {.kind = PitCentipede, .name = Text::CreaturePitCentipede, .description = Text::CreaturePitCentipedeAbout,
     .skeleton = "pit_centipede", .swingSound = Text::BiteSound, .voiceSound = Text::InsectVoiceSound,
     .statsByMode = fixed({.hp = 31, .hardHp = 51, .attack = {10, 18}, .accuracy = 20, .dodge = 11, .defence = 1}),
     .experience = 9, .weakTo = {Damage::Fire}, .halves = {Damage::Poison}, .resists = {Buff::Poison},
     .itemDrops = {{{ItemType::RawMeat, 0.09F}}}},
    {.kind = SporeMiner, .name = Text::CreatureSporeMiner, .description = Text::CreatureSporeMinerAbout,
     .skeleton = "spore_miner", .swingSound = Text::MaceSwingSound, .voiceSound = Text::GhoulVoiceSound,
     .statsByMode = fixed({.hp = 59, .hardHp = 101, .attack = {7, 9}, .accuracy = 19, .dodge = 8, .defence = 3}),
     .experience = 10, .opensDoors = true, .halves = {Damage::Poison}, .resists = {Buff::Poison},
     .sourceDrops = {{{Source::Armor, 0.02F}}}},
    {.kind = WebSpitter, .name = Text::CreatureWebSpitter, .description = Text::CreatureWebSpitterAbout,
     .skeleton = "web_spitter", .skeletonScale = 0.95F, .swingSound = Text::BiteSound,
     .voiceSound = Text::InsectVoiceSound,
     .statsByMode = fixed({.hp = 34, .hardHp = 59, .range = 3, .attack = {5, 12}, .accuracy = 20, .dodge = 10,
                           .defence = 2}),
     .experience = 11, .weakTo = {Damage::Fire}, .sourceDrops = {{{Source::Material, 0.1F}}},
     .itemDrops = {{{ItemType::RawMeat, 0.03F}}}, .carriedSpell = ItemType::WebShot},
    {.kind = SparkSentry, .name = Text::CreatureSparkSentry, .description = Text::CreatureSparkSentryAbout,
     .skeleton = "spark_sentry", .swingSound = Text::MaceSwingSound, .voiceSound = Text::GolemVoiceSound,
     .statsByMode = fixed({.hp = 51, .hardHp = 88, .range = 3, .attack = {5, 11}, .accuracy = 21, .dodge = 7,
                           .defence = 4}),
     .experience = 11, .opensDoors = true, .halves = {Damage::Fire, Damage::Poison}, .immuneTo = {Damage::Drain},
     .resists = {Buff::Burning, Buff::Poison}, .sourceDrops = {{{Source::Scroll, 0.06F}}},
     .itemDrops = {{{ItemType::EnergyPotion, 0.12F}}}, .carriedSpell = ItemType::MonsterLightning},
    {.kind = Foreman, .name = Text::CreatureForeman, .description = Text::CreatureForemanAbout,
     .skeleton = "foreman", .skeletonScale = 1.4F, .swingSound = Text::MaceSwingSound,
     .voiceSound = Text::BruteVoiceSound,
     .statsByMode = fixed({.hp = 233, .hardHp = 409, .attack = {11, 15}, .accuracy = 25, .critical = 0.1F,
                           .dodge = 12, .defence = 4}),
     .experience = 23, .rank = BossRank::SemiBoss, .opensDoors = true, .halves = {Damage::Poison},
     .immuneTo = {Damage::Poison}, .ignores = {Buff::Poison}, .sourceDrops = {{{Source::Weapon, 1}}}},
    {.kind = RimeAssayer, .name = Text::CreatureRimeAssayer, .description = Text::CreatureRimeAssayerAbout,
     .skeleton = "rime_assayer", .skeletonScale = 1.5F, .swingSound = Text::HeavySwingSound,
     .voiceSound = Text::BossVoiceSound,
     .statsByMode = fixed({.hp = 446, .hardHp = 794, .range = 4, .attack = {6, 20}, .accuracy = 26,
                           .critical = 0.1F, .dodge = 15, .defence = 4}),
     .experience = 51, .rank = BossRank::Boss, .opensDoors = true, .immuneTo = {Damage::Ice},
     .ignores = {Buff::Frozen, Buff::Shaken, Buff::Madness}, .sourceDrops = {{{Source::UpgradeScroll, 1}}},
     .itemDrops = {{{ItemType::SealKey, 1}}}, .carriedSpell = ItemType::MonsterMissile},

    // The Ossuary
    {.kind = Shambler, .name = Text::CreatureShambler, .description = Text::CreatureShamblerAbout,
     .skeleton = "undead", .skin = "shambler", .swingSound = Text::ClawSwingSound,
     .voiceSound = Text::GhoulVoiceSound,
     .statsByMode = fixed({.hp = 58, .hardHp = 102, .attack = {7, 15}, .accuracy = 23, .dodge = 10, .defence = 3}),
     .experience = 12, .opensDoors = true, .weakTo = {Damage::Fire}, .immuneTo = {Damage::Poison},
     .ignores = {Buff::Poison}},
    {.kind = MarrowLizard, .name = Text::CreatureMarrowLizard, .description = Text::CreatureMarrowLizardAbout,
     .skeleton = "marrow_lizard", .skeletonScale = 1.05F, .swingSound = Text::BiteSound,
     .voiceSound = Text::SerpentVoiceSound,
     .statsByMode = fixed({.hp = 66, .hardHp = 118, .attack = {12, 16}, .accuracy = 24, .dodge = 13, .defence = 3}),
     .experience = 13, .weakTo = {Damage::Ice}, .itemDrops = {{{ItemType::RawMeat, 0.15F}}}},
    {.kind = WrappedDead, .name = Text::CreatureWrappedDead, .description = Text::CreatureWrappedDeadAbout,
     .skeleton = "undead", .skin = "wrapped_dead", .swingSound = Text::PunchSwingSound,
     .voiceSound = Text::GhoulVoiceSound,
     .statsByMode = fixed({.hp = 112, .hardHp = 201, .attack = {10, 14}, .accuracy = 24, .dodge = 10, .defence = 4}),
     .experience = 14, .opensDoors = true, .weakTo = {Damage::Fire}, .sourceDrops = {{{Source::BasicPotion, 0.08F}}}},
    {.kind = RisenBones, .name = Text::CreatureRisenBones, .description = Text::CreatureRisenBonesAbout,
     .skeleton = "undead", .skin = "risen_bones", .swingSound = Text::ClawSwingSound,
     .voiceSound = Text::SkeletonVoiceSound,
     .statsByMode = fixed({.hp = 69, .hardHp = 125, .attack = {13, 18}, .accuracy = 25, .dodge = 14, .defence = 3}),
     .experience = 14, .opensDoors = true, .weakTo = {Damage::Fire},
     .sourceDrops = {{{Source::BasicPotion, 0.05F}, {Source::Scroll, 0.06F}}}},
    {.kind = TombOgre, .name = Text::CreatureTombOgre, .description = Text::CreatureTombOgreAbout,
     .skeleton = "tomb_ogre", .skeletonScale = 1.3F, .swingSound = Text::MaceSwingSound,
     .voiceSound = Text::BruteVoiceSound,
     .statsByMode = fixed({.hp = 156, .hardHp = 283, .attack = {11, 15}, .accuracy = 25, .dodge = 10, .defence = 4}),
     .experience = 15, .opensDoors = true, .sourceDrops = {{{Source::Gold, 0.35F}}},
     .itemDrops = {{{ItemType::Ration, 0.05F}}}},
    {.kind = Sexton, .name = Text::CreatureSexton, .description = Text::CreatureSextonAbout,
     .skeleton = "sexton", .skeletonScale = 1.35F, .swingSound = Text::HeavySwingSound,
     .voiceSound = Text::GhoulVoiceSound,
     .statsByMode = fixed({.hp = 361, .hardHp = 660, .attack = {10, 14}, .accuracy = 29, .critical = 0.1F,
                           .dodge = 15, .defence = 5}),
     .experience = 31, .rank = BossRank::SemiBoss, .opensDoors = true, .weakTo = {Damage::Poison},
     .itemDrops = {{{ItemType::Ration, 1}}}},
    {.kind = BoneAbbot, .name = Text::CreatureBoneAbbot, .description = Text::CreatureBoneAbbotAbout,
     .skeleton = "bone_abbot", .skeletonScale = 1.6F, .swingSound = Text::HeavySwingSound,
     .voiceSound = Text::BossVoiceSound,
     .statsByMode = fixed({.hp = 677, .hardHp = 1247, .attack = {22, 31}, .accuracy = 30, .critical = 0.1F,
                           .dodge = 18, .defence = 6}),
     .experience = 66, .rank = BossRank::Boss, .opensDoors = true, .halves = {Damage::Fire, Damage::Doom},
     .immuneTo = {Damage::Poison}, .resists = {Buff::Burning}, .ignores = {Buff::Shaken, Buff::Madness, Buff::Poison},
     .sourceDrops = {{{Source::Armor, 1}}}, .itemDrops = {{{ItemType::SealKey, 1}}}},

    // The Drowned Court
    {.kind = DrownedFootman, .name = Text::CreatureDrownedFootman, .description = Text::CreatureDrownedFootmanAbout,
     .skeleton = "drowned_footman", .swingSound = Text::BladeSwingSound, .voiceSound = Text::GhoulVoiceSound,
     .statsByMode = fixed({.hp = 87, .hardHp = 160, .attack = {14, 23}, .accuracy = 29, .dodge = 16, .defence = 4}),
     .experience = 15, .opensDoors = true, .sourceDrops = {{{Source::Gold, 0.2F}}}},
    {.kind = CourtConjurer, .name = Text::CreatureCourtConjurer, .description = Text::CreatureCourtConjurerAbout,
     .skeleton = "court_conjurer", .swingSound = Text::DaggerSwingSound, .voiceSound = Text::HumanVoiceSound,
     .statsByMode = fixed({.hp = 121, .hardHp = 223, .range = 3, .attack = {15, 21}, .accuracy = 29, .dodge = 15,
                           .defence = 3}),
     .experience = 16, .opensDoors = true, .sourceDrops = {{{Source::Scroll, 0.03F}, {Source::Ring, 0.03F}}},
     .carriedSpell = ItemType::MonsterMissile},
    {.kind = StormHerald, .name = Text::CreatureStormHerald, .description = Text::CreatureStormHeraldAbout,
     .skeleton = "storm_herald", .skeletonScale = 1.05F, .swingSound = Text::MaceSwingSound,
     .voiceSound = Text::HumanVoiceSound,
     .statsByMode = fixed({.hp = 106, .hardHp = 197, .attack = {16, 24}, .accuracy = 30, .dodge = 17, .defence = 4}),
     .experience = 17, .opensDoors = true, .sourceDrops = {{{Source::BasicPotion, 0.04F}}},
     .itemDrops = {{{ItemType::RawMeat, 0.03F}}}, .carriedSpell = ItemType::MonsterLightning},
    {.kind = GiltSalamander, .name = Text::CreatureGiltSalamander, .description = Text::CreatureGiltSalamanderAbout,
     .skeleton = "gilt_salamander", .skeletonScale = 1.1F, .swingSound = Text::BiteSound,
     .voiceSound = Text::SerpentVoiceSound,
     .statsByMode = fixed({.hp = 131, .hardHp = 244, .attack = {13, 18}, .accuracy = 30, .dodge = 15, .defence = 5}),
     .experience = 18, .weakTo = {Damage::Ice}, .halves = {Damage::Fire}, .resists = {Buff::Burning},
     .sourceDrops = {{{Source::BasicPotion, 0.06F}}}, .itemDrops = {{{ItemType::RawMeat, 0.09F}}}},
    {.kind = Chamberlain, .name = Text::CreatureChamberlain, .description = Text::CreatureChamberlainAbout,
     .skeleton = "chamberlain", .skeletonScale = 1.1F, .swingSound = Text::MaceSwingSound,
     .voiceSound = Text::HumanVoiceSound,
     .statsByMode = fixed({.hp = 139, .hardHp = 259, .range = 4, .attack = {13, 18}, .accuracy = 31, .dodge = 16,
                           .defence = 4}),
     .experience = 18, .opensDoors = true, .sourceDrops = {{{Source::Scroll, 0.03F}}},
     .carriedSpell = ItemType::MonsterFireball},
    {.kind = QueensChampion, .name = Text::CreatureQueensChampion, .description = Text::CreatureQueensChampionAbout,
     .skeleton = "queens_champion", .skeletonScale = 1.35F, .swingSound = Text::HeavySwingSound,
     .voiceSound = Text::HumanVoiceSound,
     .statsByMode = fixed({.hp = 531, .hardHp = 993, .attack = {17, 28}, .accuracy = 34, .critical = 0.1F,
                           .dodge = 21, .defence = 6}),
     .experience = 38, .rank = BossRank::SemiBoss, .opensDoors = true,
     .sourceDrops = {{{Source::Amulet, 1}, {Source::Food, 1}}}},
    {.kind = LanternQueen, .name = Text::CreatureLanternQueen, .description = Text::CreatureLanternQueenAbout,
     .skeleton = "lantern_queen", .skeletonScale = 1.6F, .swingSound = Text::HeavySwingSound,
     .voiceSound = Text::BossVoiceSound,
     .statsByMode = fixed({.hp = 988, .hardHp = 1857, .attack = {21, 37}, .accuracy = 34, .critical = 0.1F,
                           .dodge = 22, .defence = 7}),
     .experience = 80, .rank = BossRank::Boss, .opensDoors = true,
     .halves = {Damage::Fire, Damage::Doom, Damage::Poison},
     .resists = {Buff::Stun, Buff::Sleep, Buff::Burning, Buff::Poison}, .ignores = {Buff::Shaken, Buff::Madness},
     .sourceDrops = {{{Source::Food, 1}}}, .itemDrops = {{{ItemType::SealKey, 1}}}},

    // The Ember Throne
    {.kind = CinderMite, .name = Text::CreatureCinderMite, .description = Text::CreatureCinderMiteAbout,
     .skeleton = "cinder_mite", .skeletonScale = 0.8F, .swingSound = Text::BiteSound,
     .voiceSound = Text::InsectVoiceSound,
     .statsByMode = fixed({.hp = 106, .hardHp = 199, .attack = {8, 12}, .accuracy = 33, .dodge = 19, .defence = 5}),
     .experience = 19, .keenSenses = 1, .resists = {Buff::Sleep}, .sourceDrops = {{{Source::Gold, 0.2F}}}},
    {.kind = SulphurHulk, .name = Text::CreatureSulphurHulk, .description = Text::CreatureSulphurHulkAbout,
     .skeleton = "sulphur_hulk", .skeletonScale = 1.3F, .swingSound = Text::HeavySwingSound,
     .voiceSound = Text::BruteVoiceSound,
     .statsByMode = fixed({.hp = 198, .hardHp = 371, .attack = {18, 30}, .accuracy = 33, .dodge = 15, .defence = 6}),
     .experience = 20, .halves = {Damage::Poison}, .resists = {Buff::Poison},
     .itemDrops = {{{ItemType::RawMeat, 0.05F}, {ItemType::PoisonPotion, 0.05F}}}},
    {.kind = PoppyCrawler, .name = Text::CreaturePoppyCrawler, .description = Text::CreaturePoppyCrawlerAbout,
     .skeleton = "poppy_crawler", .skeletonScale = 0.95F, .swingSound = Text::BiteSound,
     .voiceSound = Text::InsectVoiceSound,
     .statsByMode = fixed({.hp = 89, .hardHp = 168, .attack = {11, 26}, .accuracy = 34, .dodge = 20, .defence = 4}),
     .experience = 21, .resists = {Buff::Sleep},
     .itemDrops = {{{ItemType::SleepPotion, 0.1F}, {ItemType::EnergyPotion, 0.1F}}}},
    {.kind = HiveArcher, .name = Text::CreatureHiveArcher, .description = Text::CreatureHiveArcherAbout,
     .skeleton = "hive_archer", .skeletonScale = 1.1F, .swingSound = Text::ClawSwingSound,
     .voiceSound = Text::DemonVoiceSound,
     .statsByMode = fixed({.hp = 185, .hardHp = 350, .range = 4, .attack = {15, 13}, .accuracy = 35, .dodge = 18,
                           .defence = 5}),
     .experience = 22, .opensDoors = true, .sourceDrops = {{{Source::BasicPotion, 0.05F}}},
     .carriedSpell = ItemType::WoodenArrow},
    {.kind = MagmaTick, .name = Text::CreatureMagmaTick, .description = Text::CreatureMagmaTickAbout,
     .skeleton = "magma_tick", .swingSound = Text::BiteSound, .voiceSound = Text::InsectVoiceSound,
     .statsByMode = fixed({.hp = 192, .hardHp = 363, .attack = {9, 27}, .accuracy = 34, .dodge = 16, .defence = 7}),
     .experience = 22, .immuneTo = {Damage::Fire}, .ignores = {Buff::Burning},
     .itemDrops = {{{ItemType::EmberbloomSeed, 0.05F}, {ItemType::RawMeat, 0.05F}}}},
    {.kind = AshVizier, .name = Text::CreatureAshVizier, .description = Text::CreatureAshVizierAbout,
     .skeleton = "ash_vizier", .skeletonScale = 1.35F, .swingSound = Text::MaceSwingSound,
     .voiceSound = Text::DemonVoiceSound,
     .statsByMode = fixed({.hp = 715, .hardHp = 1358, .range = 3, .attack = {10, 28}, .accuracy = 37,
                           .critical = 0.1F, .dodge = 24, .defence = 6}),
     .experience = 45, .rank = BossRank::SemiBoss, .opensDoors = true, .halves = {Damage::Poison},
     .resists = {Buff::Slow, Buff::Poison}, .ignores = {Buff::Madness}, .itemDrops = {{{ItemType::MasteryScroll, 1}}},
     .carriedSpell = ItemType::MonsterMissile},
    {.kind = EmberKing, .name = Text::CreatureEmberKing, .description = Text::CreatureEmberKingAbout,
     .skeleton = "ember_king", .skeletonScale = 1.8F, .swingSound = Text::HeavySwingSound,
     .voiceSound = Text::BossVoiceSound,
     .statsByMode = fixed({.hp = 1361, .hardHp = 2594, .attack = {31, 46}, .accuracy = 38, .critical = 0.1F,
                           .dodge = 25, .defence = 8}),
     .experience = 95, .rank = BossRank::Boss, .opensDoors = true, .immuneTo = {Damage::Poison},
     .ignores = {Buff::Poison, Buff::Madness, Buff::Shaken},
     .sourceDrops = {{{Source::Weapon, 0.025F}, {Source::Armor, 0.025F}}}, .itemDrops = {{{ItemType::SealKey, 1}}}},

    // Met at any depth
    {.kind = AnimatedStatue, .name = Text::CreatureAnimatedStatue, .description = Text::CreatureAnimatedStatueAbout,
     .skeleton = "animated_statue", .skeletonScale = 1.05F, .swingSound = Text::HeavySwingSound,
     .voiceSound = Text::GolemVoiceSound,
     .statsByMode = anyDepth({.hp = ToughHp, .attack = {fromWeapon, fromWeapon}, .accuracy = PlainAccuracy,
                              .critical = 0.1F, .dodge = ClumsyDodge, .defence = HardenedDefence,
                              .apAttack = fromWeapon}),
     .experience = DepthExperience::halfAgain, .opensDoors = true,
     .halves = {Damage::Fire, Damage::Doom, Damage::Poison}, .immuneTo = {Damage::Drain},
     .resists = {Buff::Burning, Buff::Poison}, .sourceDrops = {{{Source::Weapon, 1}}}},
    {.kind = CisternPike, .name = Text::CreatureCisternPike, .description = Text::CreatureCisternPikeAbout,
     .skeleton = "cistern_pike", .skeletonScale = 1.1F, .swingSound = Text::BiteSound,
     .voiceSound = Text::SerpentVoiceSound,
     .statsByMode = anyDepth({.hp = DoubleHp, .attack = {MinPlus5, SavageMax}, .accuracy = PlainAccuracy,
                              .critical = 0.1F, .dodge = PlainDodge, .defence = ArmouredDefence}),
     .experience = DepthExperience::doubled, .weakTo = {Damage::Lightning}, .halves = {Damage::Ice},
     .resists = {Buff::Frozen}, .itemDrops = {{{ItemType::RawMeat, 0.3F}}}},
    {.kind = GraveWisp, .name = Text::CreatureGraveWisp, .description = Text::CreatureGraveWispAbout,
     .skeleton = "grave_wisp", .skeletonScale = 0.7F, .swingSound = Text::ClawSwingSound,
     .voiceSound = Text::GhostVoiceSound,
     .statsByMode = anyDepth({.hp = 1, .attack = {MinPlus6, StrongMax}, .accuracy = PlainAccuracy, .critical = 0.1F,
                              .dodge = UntouchableDodge, .defence = PlainDefence}),
     .experience = DepthExperience::plain, .keenSenses = 3},
    {.kind = Wraith, .name = Text::CreatureWraith, .description = Text::CreatureWraithAbout,
     .skeleton = "wraith", .skeletonScale = 1.1F, .swingSound = Text::ClawSwingSound,
     .voiceSound = Text::GhostVoiceSound,
     .statsByMode = anyDepth({.hp = PlainHp, .attack = {MinPlus7, StrongMax}, .accuracy = PlainAccuracy,
                              .critical = 0.1F, .dodge = ElusiveDodge, .defence = PlainDefence}),
     .experience = DepthExperience::doubled, .keenSenses = 3, .sourceDrops = {{{Source::Potion, 1}}}},
    {.kind = Mimic, .name = Text::CreatureMimic, .description = Text::CreatureMimicAbout,
     .skeleton = "mimic", .swingSound = Text::BiteSound, .voiceSound = Text::BeastVoiceSound,
     .statsByMode = anyDepth({.hp = SturdyHp, .attack = {MinPlus8, PlainMax}, .accuracy = PlainAccuracy,
                              .critical = 0.1F, .dodge = ClumsyDodge, .defence = DoubleDefence}),
     .experience = DepthExperience::plain, .keenSenses = 3, .immuneTo = {Damage::Drain},
     .sourceDrops = {{{Source::Weapon, 0.02F}, {Source::Armor, 0.02F}}}},
    {.kind = Knocker, .name = Text::CreatureKnocker, .description = Text::CreatureKnockerAbout,
     .skeleton = "knocker", .skeletonScale = 0.8F, .swingSound = Text::MaceSwingSound,
     .voiceSound = Text::GoblinVoiceSound,
     .statsByMode = anyDepth({.hp = SturdyHp, .attack = {MinPlus9, PlainMax}, .accuracy = PlainAccuracy,
                              .critical = 0.1F, .dodge = PlainDodge, .defence = PlainDefence}),
     .experience = DepthExperience::plain, .opensDoors = true, .keenSenses = 3,
     .sourceDrops = {{{Source::Material, 0.1F}}}},
    {.kind = Hoarder, .name = Text::CreatureHoarder, .description = Text::CreatureHoarderAbout,
     .skeleton = "hoarder", .skeletonScale = 0.95F, .swingSound = Text::MaceSwingSound,
     .voiceSound = Text::GoblinVoiceSound,
     .statsByMode = anyDepth({.hp = ToughHp, .attack = {MinPlus1, PlainMax}, .accuracy = PlainAccuracy,
                              .critical = 0.1F, .dodge = PlainDodge, .defence = HardenedDefence}),
     .experience = DepthExperience::doubled, .opensDoors = true, .sourceDrops = {{{Source::Material, 1}}}},

    // Summoned by monsters
    {.kind = RimeShard, .name = Text::CreatureRimeShard, .description = Text::CreatureRimeShardAbout,
     .skeleton = "rime_shard", .skeletonScale = 0.8F, .swingSound = Text::ClawSwingSound,
     .voiceSound = Text::GolemVoiceSound,
     .statsByMode = anyDepth({.hp = FrailHp, .attack = {HalfSteepMin, HalfMax}, .accuracy = PlainAccuracy,
                              .critical = 0.1F, .dodge = PlainDodge, .defence = PlainDefence}),
     .keenSenses = 3, .weakTo = {Damage::Fire}, .immuneTo = {Damage::Ice}, .ignores = {Buff::Frozen}},
    {.kind = TitheShade, .name = Text::CreatureTitheShade, .description = Text::CreatureTitheShadeAbout,
     .skeleton = "tithe_shade", .skeletonScale = 0.9F, .swingSound = Text::ClawSwingSound,
     .voiceSound = Text::GhostVoiceSound,
     .statsByMode = anyDepth({.hp = FrailHp, .attack = {SteepMin, PlainMax}, .accuracy = PlainAccuracy,
                              .critical = 0.1F, .dodge = PlainDodge, .defence = PlainDefence}),
     .keenSenses = 3, .weakTo = {Damage::Fire}, .immuneTo = {Damage::Drain}},
    {.kind = LivingEmber, .name = Text::CreatureLivingEmber, .description = Text::CreatureLivingEmberAbout,
     .skeleton = "living_ember", .skeletonScale = 0.85F, .swingSound = Text::ClawSwingSound,
     .voiceSound = Text::DemonVoiceSound,
     .statsByMode = anyDepth({.hp = SturdyHp, .attack = {SteepMin, PlainMax}, .accuracy = 32, .critical = 0.1F,
                              .dodge = PlainDodge, .defence = PlainDefence}),
     .keenSenses = 3, .weakTo = {Damage::Ice}, .immuneTo = {Damage::Fire}, .ignores = {Buff::Burning}},

    // Strays, which no floor breeds
    {.kind = SluiceToad, .name = Text::CreatureSluiceToad, .description = Text::CreatureSluiceToadAbout,
     .skeleton = "sluice_toad", .skeletonScale = 1.1F, .swingSound = Text::BiteSound,
     .voiceSound = Text::OozeVoiceSound,
     .statsByMode = fixed({.hp = 105, .attack = {2, 5}, .accuracy = 12, .dodge = 3, .defence = 1}),
     .experience = 3, .listed = false, .weakTo = {Damage::Ice}},
    {.kind = WickerEffigy, .name = Text::CreatureWickerEffigy, .description = Text::CreatureWickerEffigyAbout,
     .skeleton = "wicker_effigy", .skeletonScale = 1.2F, .swingSound = Text::HeavySwingSound,
     .voiceSound = Text::GolemVoiceSound,
     .statsByMode = fixed({.hp = 105, .attack = {13, 35}, .accuracy = 33, .dodge = 17, .defence = 3}),
     .experience = 23, .listed = false, .weakTo = {Damage::Fire}, .immuneTo = {Damage::Drain}},
    {.kind = SunderWorm, .name = Text::CreatureSunderWorm, .description = Text::CreatureSunderWormAbout,
     .skeleton = "sunder_worm", .skeletonScale = 1.1F, .swingSound = Text::BiteSound,
     .voiceSound = Text::OozeVoiceSound,
     .statsByMode = fixed({.hp = 105, .attack = {14, 37}, .accuracy = 34, .dodge = 16, .defence = 4}),
     .experience = 25, .listed = false, .weakTo = {Damage::Fire}, .halves = {Damage::Poison},
     .resists = {Buff::Poison}, .itemDrops = {{{ItemType::RawMeat, 0.15F}}}},
}};
// clang-format on

constexpr auto rowsByKind = [] {
    // Starts with default rows, so a slot that no creature claims keeps the default `kind`, and
    // the assertion below looks for that. As this runs while compiling, an index outside the array
    // stops the build instead of writing past the end.
    std::array<ActorKindRow, actorKindCount> rows{};
    // Each row is placed by its own `kind`, so `rowsByDepth` can follow the floors and need not
    // match the enum. When two rows name the same kind, the later one quietly replaces the
    // earlier. There is room for exactly one row a kind, though, so some other kind is then left
    // empty and the assertion catches it.
    for (const ActorKindRow& row : rowsByDepth) rows[toIndex(row.kind)] = row;
    // The rows were copied whole, so the two tables are separate objects from here on. The rows
    // for one kind have equal contents but different addresses: compare their `kind`, not pointers
    // to them.
    return rows;
}();

// An empty slot shows itself by the kind `None`. Adding a kind without a row leaves one, and so
// does copying a row and forgetting to change its `kind`. The check relies on a default
// `ActorKindRow` having `None` there; with another default it would pass while slots are still
// empty.
static_assert(std::ranges::count(rowsByKind, None, &ActorKindRow::kind) == 0, "every kind needs a row");

}  // namespace

// Finds a row by a single index, without a search. The reference is to a constant table that lasts
// as long as the program, so callers may keep it and have nothing to free. The row carries the
// statistics of both modes, and picking the right one is left to the caller.
const ActorKindRow& actorKindRow(ActorKind kind) {
    // A kind that `isValid` turns down is replaced before it becomes an index, which keeps the
    // read inside the array. The caller then gets the row of the `Hero` with no other sign that
    // the kind was bad. Code that must know the difference can compare the `kind` of the row with
    // the one it asked for.
    return rowsByKind[toIndex(isValid(kind) ? kind : Hero)];
}

// Gives the rows as they are written: the hero's side, then the floors from the Undercroft to the
// Ember Throne, each closing with its boss, then creatures met at any depth, summoned ones and
// strays. Moving a row changes the order that callers see here, while `actorKindRow` gives the
// same answers as before.
std::span<const ActorKindRow> actorKindRowsByDepth() {
    // A view of the constant array, so nothing is copied and the span stays valid for the whole
    // run. It is not filtered: rows with `listed` set to false, such as those of the `Hero` and
    // the `SluiceToad`, are in it, and a caller that wants them left out has to test the flag.
    return rowsByDepth;
}

}  // namespace vorthane
