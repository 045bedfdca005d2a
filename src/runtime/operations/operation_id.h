#pragma once

#include <cstdint>

namespace vorthane {

/// The first row of an effect in the operation table. The effect's further rows follow it, up to the next id.
enum class OperationId : std::int32_t {
    None = -1,

    // Missiles and tools.
    LightTorch = 0,
    ExplodeBomb = 1,
    BarbHit = 5,
    JavelinHit = 7,
    HarpoonHit = 8,
    SplatPie = 10,

    EatVotiveCake = 20,

    // Potions drunk.
    CursedAftertaste = 26,
    DrinkDew = 28,
    DrinkHealing = 29,
    DrinkEnergy = 34,
    DrinkPurity = 39,
    DrinkInvulnerability = 44,
    DrinkLevitation = 47,
    DrinkInvisibility = 50,
    DrinkHaste = 53,
    DrinkDarkness = 60,
    DrinkFire = 63,
    DrinkFrost = 66,
    DrinkPoison = 69,
    DrinkStun = 72,
    DrinkSleep = 77,
    DrinkStrength = 80,
    DrinkDexterity = 83,
    DrinkIntelligence = 86,
    DrinkStamina = 89,
    DrinkLuck = 92,
    DrinkGiant = 97,
    DrinkSage = 104,

    // Spells of the body, nature and the arcane, and the first of the dark.
    CastDeathWish = 120,
    CastMindsEye = 121,
    CastWindWalk = 125,
    CastEchoCry = 128,
    CastSteelBody = 129,
    CastLionsRoar = 130,
    CastAdamantBody = 135,
    CastSlumber = 139,
    CastFirefly = 141,
    CastThornRoot = 142,
    CastBarkSkin = 144,
    CastLightning = 145,
    CastRainOfLife = 150,
    CastEarthFury = 156,
    CastMagicMissile = 163,
    CastInvisibility = 166,
    CastBlink = 167,
    CastBanish = 168,
    CastTimeStop = 169,
    CastFireball = 170,
    CastFarLight = 175,
    CastPsionicBlast = 176,
    CastChillTouch = 181,

    // Potions thrown.
    SplashHealing = 200,
    SplashPurity = 202,
    SplashDarkness = 203,
    SplashFire = 205,
    SplashFrost = 211,
    SplashPoison = 217,
    SplashStun = 218,
    SplashSleep = 220,
    SplashInvulnerability = 221,
    SplashInvisibility = 222,
    SplashHaste = 223,
    SplashLevitation = 237,
    HardLanding = 239,

    // Food.
    EatRation = 255,
    PlainRation = 256,
    CursedRation = 258,
    BlessedRation = 260,
    EatRoastedSeed = 261,
    EatRawMeat = 264,
    EatRoastMeat = 269,
    EatBurntMeat = 272,
    EatFrozenMeat = 275,
    EatMeatPie = 279,
    EatPlainStew = 284,
    EatHardtack = 287,
    EatHeartleafStew = 291,
    EatSparkwortSkewer = 296,
    EatClearbellBroth = 301,
    EatNightcapRagout = 308,
    EatEmberCurry = 313,
    EatRimeAspic = 318,
    EatBanewortSausage = 323,
    EatDazecapRoast = 328,
    EatPoppyDumplings = 333,
    EatSaintsSupper = 338,

    // Plants trodden on.
    TreadHeartleaf = 357,
    TreadSparkwort = 358,
    TreadClearbell = 359,
    TreadNightcap = 360,
    TreadEmberbloom = 364,
    TreadRimefern = 367,
    TreadBanewort = 368,
    TreadDazecap = 372,
    TreadDrowsepoppy = 375,
    TreadSaintsveil = 378,

    // Seeds sown: one row for each plant, in the order of the structure kinds.
    SowFirstPlant = 380,

    // Seeds eaten.
    EatHeartleafSeed = 390,
    EatSparkwortSeed = 395,
    EatClearbellSeed = 400,
    EatNightcapSeed = 405,
    EatEmberbloomSeed = 410,
    EatRimefernSeed = 415,
    EatBanewortSeed = 420,
    EatDazecapSeed = 425,
    EatDrowsepoppySeed = 430,
    EatSaintsveilSeed = 435,

    // Dark spells.
    CastMadness = 444,
    CastSummonServant = 447,
    CastDecayCloud = 448,
    CastTerror = 450,
    CastAbsorbLife = 454,
    CastSummonGolem = 458,

    // Prayer, which the shrines use too.
    CastPrayer = 467,
    PrayerForFavour = 468,
    PrayerForHealth = 469,
    PrayerForComfort = 471,
    PrayerForStrength = 489,

    // The hero's skills.
    BriefStun = 501,
    CrushingBlow = 502,
    Flurry = 503,
    ShieldBash = 505,
    Earthshaker = 506,
    FlashBang = 509,
    IceStorm = 514,
    FrostRing = 519,

    // Traps.
    FireTrap = 522,
    PoisonTrap = 526,
    StunTrap = 529,
    TeleportTrap = 532,
    SleepTrap = 533,
    SpikeTrap = 536,
    AlarmTrap = 537,
    ShockTrap = 540,
    FrostTrap = 542,
    SummonTrap = 546,
    SnareTrap = 551,

    // Enchants.
    FireEnchant = 554,
    VenomEnchant = 557,
    FrostEnchant = 558,
    LightningEnchant = 561,
    StunningEnchant = 562,
    DeathEnchant = 563,
    VampiricEnchant = 564,
    RepulsionEnchant = 565,
    ThornsEnchant = 566,
    SiphonEnchant = 567,
    MirrorImageEnchant = 568,
    RootsEnchant = 569,
    ShockwaveEnchant = 570,
    AbsorptionEnchant = 573,
    DazzlingEnchant = 574,

    // Monsters' skills.
    Hex = 576,
    VenomBite = 577,
    FoulCloud = 578,
    Sweep = 579,
    GroundSlam = 584,
    Fury = 591,
    Rage = 592,
    Flourish = 593,
    FireNova = 598,
    CallShades = 603,
    CallEmbers = 604,
    Blink = 605,
    CallMites = 608,
    Cataclysm = 611,
    BellToll = 618,
    CallShard = 624,
    Vanish = 628,

    // Holy spells.
    CastPurify = 633,
    CastHolyLight = 635,
    CastSilence = 639,
    CastSanctuary = 643,
    CastHeal = 644,

    // More of the monsters' skills, and their spells.
    Frenzy = 649,
    FrostBurst = 652,
    CallFootman = 659,
    CastMonsterFireball = 660,
    CastMonsterLightning = 666,
    CastMonsterMissile = 671,

    // What the alarm trap does first.
    Unveil = 680,

    // Spells that open a popup.
    CastUpgrade = 690,
    CastMastery = 691,
    CastEnchantWeapon = 692,
    CastEnchantArmor = 693,
    CastIdentify = 694,
    CastRemoveCurse = 695,

    // Also run by a shot that knocks its target back.
    CastTelekinesis = 703,

    // The later holy spells.
    CastDivineShield = 704,
    CastAbsolution = 707,
};

}  // namespace vorthane
