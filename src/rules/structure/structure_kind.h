#pragma once

#include <cstdint>

namespace vorthane {

/// The sorts of dungeon furniture. The values are stored in run files and index the structure table.
enum class StructureKind : std::int32_t {
    None = -1,
    KeyDoor = 0,
    IronDoor = 1,
    NestWithLoot = 2,
    Nest = 3,
    GreatNest = 4,
    UpgradeStation = 5,
    SpellUpgradeStation = 6,
    Grass = 7,
    Transmuter = 8,
    Door = 9,
    Heartleaf = 10,
    Sparkwort = 11,
    Clearbell = 12,
    Nightcap = 13,
    Emberbloom = 14,
    Rimefern = 15,
    Banewort = 16,
    Dazecap = 17,
    Drowsepoppy = 18,
    Saintsveil = 19,
    Barricade = 20,
    HiddenGate = 21,
    FireTrap = 22,
    PoisonTrap = 23,
    StunTrap = 24,
    TeleportTrap = 25,
    SleepTrap = 26,
    SpikeTrap = 27,
    AlarmTrap = 28,
    ShockTrap = 29,
    FrostTrap = 30,
    SummonTrap = 31,
    SnareTrap = 32,
    ItemPedestal = 33,
    Rubble = 34,
    OreRubble = 35,
    SecretDoor = 36,
    Spring = 37,
    MurkySpring = 38,
    GlassChest = 39,  ///< Locked, and shows what it holds.
    LockedChest = 40,
    Chest = 41,
    Memorial = 42,
    MasterAlchemyTable = 43,
    AlchemyTable = 44,
    BrightShrine = 45,
    DarkShrine = 46,
    Urn = 47,  ///< The breakable container.
    MonsterChest = 48,
    LoreStatue = 49,
    Camp = 50,
    AppraisalAltar = 51,
    Lever = 52,
    SealedDoor = 53,
    Shop = 54,
    FalseChest = 55,
    AnimatedFigure = 56,
    WallLamp = 57,
    GiftChest = 58,
    MessageStone = 59,
    EquipmentDisplay = 60,
    ConjuredGrass = 61,  ///< Grass grown by magic; it yields less than the wild kind.
};

constexpr int structureKindCount = 62;

/// The plants and the traps each take an unbroken run of values.
constexpr StructureKind firstPlantKind = StructureKind::Heartleaf;
constexpr int plantKindCount = 10;
constexpr StructureKind firstTrapKind = StructureKind::FireTrap;
constexpr int trapKindCount = 11;

/// Whether the kind is one of the two that can be trampled.
constexpr bool isGrassKind(StructureKind kind) {
    return kind == StructureKind::Grass || kind == StructureKind::ConjuredGrass;
}

/// How far a structure has come in its life. The values are stored in run files.
enum class StructureState : std::int32_t {
    Fresh = 0,
    Switched = 1,  ///< Lever pulled, iron door raised, camp lit, stone read, spring about to be drunk.
    UsedUp = 2,
    Removed = 3,  ///< Gone for good; the cell counts as bare floor.
    Waiting = 5,  ///< A popup that the structure opened has not been answered yet.
    Burnt = 6,
};

/// Whether a structure can be walked over. The values are stored in run files.
enum class Passage : std::int32_t {
    Locked = -1,  ///< Shut, and a step alone does not open it.
    Blocked = 0,  ///< Standing furniture or a closed plain door.
    Open = 1,
};

/// What using a structure does.
enum class StructureActivateType : std::int32_t {
    None = -1,
    KeyDoor = 0,
    Container = 2,
    Grass = 4,
    Transmuter = 5,
    Door = 6,
    Plant = 7,
    Trap = 8,
    RearmingTrap = 9,
    Rubble = 10,
    OreRubble = 11,
    LockedChest = 12,
    Barrier = 13,
    Lever = 14,
    Pedestal = 15,
    Spring = 16,
    MurkySpring = 17,
    Nest = 18,
    UpgradeStation = 19,
    SpellUpgradeStation = 20,
    BrightShrine = 21,
    DarkShrine = 22,
    MonsterChest = 23,
    LoreStatue = 24,
    AppraisalAltar = 25,
    Camp = 26,
    AlchemyTable = 27,
    HiddenGate = 28,
    Shop = 29,
    FalseChest = 30,
    AnimatedFigure = 31,
    GiftChest = 32,
    MessageStone = 33,
    Memorial = 34,
};

}  // namespace vorthane
