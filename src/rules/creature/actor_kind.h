/*
 * Numbers the kinds of creature and sorts them into sides by comparing ranges instead of keeping
 * lists. The hero's side fills the lowest values and the monsters all that follow, so a kind's
 * position decides what the predicates answer for it.
 */
#pragma once

#include <cstdint>

namespace vorthane {

/// Every kind of creature. The values are saved and index the creature table; docs/world.md says what each one is.
enum class ActorKind : std::int32_t {
    None = -1,
    Hero = 0,
    BoneServant = 1,
    BloodGolem = 2,
    MirrorImage = 3,
    CellarRat = 4,
    MouldCreeper = 5,
    SluiceToad = 6,
    Shambler = 7,
    DrainAdder = 8,
    CandleImp = 9,
    SeepOoze = 10,
    CaskWidow = 11,
    OldSump = 12,
    GaolMastiff = 13,
    GallowsCrow = 14,
    Turnkey = 15,
    Cutpurse = 16,
    WatchCaptain = 17,
    Warden = 18,
    SlagDrudge = 19,
    SparkSentry = 20,
    PitCentipede = 21,
    WebSpitter = 22,
    Foreman = 23,
    RimeAssayer = 24,
    MarrowLizard = 25,
    WrappedDead = 26,
    TombOgre = 27,
    RisenBones = 28,
    Sexton = 29,
    BoneAbbot = 30,
    CourtConjurer = 31,
    GiltSalamander = 32,
    DrownedFootman = 33,
    Chamberlain = 34,
    QueensChampion = 35,
    LanternQueen = 36,
    WickerEffigy = 37,
    HiveArcher = 38,
    SunderWorm = 39,
    StormHerald = 40,
    AshVizier = 41,
    EmberKing = 42,
    AnimatedStatue = 43,
    CisternPike = 44,
    GraveWisp = 45,
    Mimic = 46,
    LivingEmber = 47,
    TitheShade = 48,
    RimeShard = 49,
    Knocker = 50,
    LeechBat = 51,
    SporeMiner = 52,
    Hoarder = 53,
    Wraith = 54,
    CinderMite = 55,
    SulphurHulk = 56,
    PoppyCrawler = 57,
    MagmaTick = 58,
};

// One past the last value, 58 for MagmaTick; it has to grow with each kind that is appended.
inline constexpr int actorKindCount = 59;

// Rejects None (-1) and anything from 59 up, so a number can be tested before it is used as an
// index.
constexpr bool isValid(ActorKind kind) {
    return kind >= ActorKind::Hero && static_cast<int>(kind) < actorKindCount;
}

/// The hero, its summoned allies and its mirror image.
constexpr bool isHeroSide(ActorKind kind) {
    return kind >= ActorKind::Hero && kind <= ActorKind::MirrorImage;
}

// Has no upper limit: 59 would count as a monster although isValid() refuses it.
constexpr bool isMonster(ActorKind kind) {
    return kind > ActorKind::MirrorImage;
}

}  // namespace vorthane
