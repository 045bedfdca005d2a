/*
 * Holds the monsters of each floor and draws from them by weight. The table and the budget share a
 * cycle of five floors, the last of which has a boss, no ordinary monsters and a budget of 0. Both
 * are indexed by a floor number that starts at 0, so a change to the cycle has to be made in both.
 */
#include "runtime/generator/floor_monsters.h"

#include <array>

#include "runtime/generator/dungeon_generator.h"
#include "support/log.h"
#include "support/random.h"

namespace vorthane {
namespace {

struct WeightedKind {
    ActorKind kind = ActorKind::None;
    int weight = 0;
};

// Slots left out of the table keep kind None and weight 0, so the draw passes over them.
struct FloorMonsters {
    WeightedKind common[4] = {};
    /// The boss or semi-boss.
    ActorKind special = ActorKind::None;
};

using enum ActorKind;

// The position in the table is the floor index. Weights count only relative to their own row and
// need not add up to 100: the second row adds up to 102, so its SeepOoze comes up 2 times in 102.
// The third floor of each five has a special monster beside its ordinary ones.
constexpr std::array<FloorMonsters, 30> monsterByFloorTable{{
    // The Undercroft
    {.common = {{CellarRat, 50}, {MouldCreeper, 20}}},
    {.common = {{CellarRat, 40}, {MouldCreeper, 40}, {DrainAdder, 20}, {SeepOoze, 2}}},
    {.common = {{MouldCreeper, 30}, {DrainAdder, 40}, {CandleImp, 20}, {SeepOoze, 2}}, .special = CaskWidow},
    {.common = {{MouldCreeper, 10}, {DrainAdder, 30}, {CandleImp, 50}, {SeepOoze, 2}}},
    {.special = OldSump},
    // The Gaol
    {.common = {{GallowsCrow, 50}, {Cutpurse, 30}}},
    {.common = {{GallowsCrow, 30}, {Cutpurse, 40}, {LeechBat, 20}, {Turnkey, 20}}},
    {.common = {{Cutpurse, 30}, {LeechBat, 40}, {GaolMastiff, 20}, {Turnkey, 30}}, .special = WatchCaptain},
    {.common = {{Cutpurse, 20}, {LeechBat, 30}, {GaolMastiff, 50}, {Turnkey, 40}}},
    {.special = Warden},
    // The Delvings
    {.common = {{SlagDrudge, 50}, {PitCentipede, 20}}},
    {.common = {{SlagDrudge, 30}, {PitCentipede, 40}, {SporeMiner, 20}}},
    {.common = {{PitCentipede, 30}, {SporeMiner, 40}, {WebSpitter, 20}}, .special = Foreman},
    {.common = {{PitCentipede, 20}, {SporeMiner, 40}, {WebSpitter, 50}}},
    {.special = RimeAssayer},
    // The Ossuary
    {.common = {{Shambler, 50}, {MarrowLizard, 20}}},
    {.common = {{Shambler, 30}, {MarrowLizard, 40}, {WrappedDead, 20}}},
    {.common = {{MarrowLizard, 30}, {WrappedDead, 50}, {TombOgre, 20}}, .special = Sexton},
    {.common = {{MarrowLizard, 20}, {WrappedDead, 50}, {TombOgre, 50}}},
    {.special = BoneAbbot},
    // The Drowned Court
    {.common = {{DrownedFootman, 50}, {CourtConjurer, 20}}},
    {.common = {{DrownedFootman, 40}, {CourtConjurer, 40}, {StormHerald, 20}}},
    {.common = {{CourtConjurer, 40}, {StormHerald, 40}, {GiltSalamander, 20}, {Chamberlain, 3}},
     .special = QueensChampion},
    {.common = {{CourtConjurer, 20}, {StormHerald, 40}, {GiltSalamander, 50}, {Chamberlain, 5}}},
    {.special = LanternQueen},
    // The Ember Throne
    {.common = {{CinderMite, 50}, {SulphurHulk, 20}}},
    {.common = {{CinderMite, 30}, {SulphurHulk, 40}, {PoppyCrawler, 20}, {MagmaTick, 2}}},
    {.common = {{SulphurHulk, 30}, {PoppyCrawler, 40}, {HiveArcher, 20}, {MagmaTick, 5}}, .special = AshVizier},
    {.common = {{SulphurHulk, 20}, {PoppyCrawler, 30}, {HiveArcher, 50}, {MagmaTick, 10}}},
    {.special = EmberKing},
}};

}  // namespace

// The index must not be negative. Floor 7 gives 7 % 5 = 2 and so 22 monsters, and floor 4 gives 0.
int monsterBudget(int floorIndex) {
    constexpr std::array byPlaceInDepth{20, 21, 22, 23, 0};
    return byPlaceInDepth[floorIndex % byPlaceInDepth.size()];
}

ActorKind DungeonGenerator::getAvailableMonsterType(int floorIndex, bool special) {
    if (!checkIndex(monsterByFloorTable.size(), floorIndex)) return ActorKind::None;
    const FloorMonsters& monsters = monsterByFloorTable[floorIndex];
    // A floor without a special monster falls through to the ordinary draw, so asking for one on
    // floor 0 still gives a monster.
    if (special && monsters.special != ActorKind::None) return monsters.special;

    int total = 0;
    for (const WeightedKind& entry : monsters.common) total += entry.weight;
    // Each weight is taken off the roll until it drops below 0. With weights 50 and 20, a roll of
    // 49 becomes -1 and picks the first kind, while 50 becomes 0, then -20, and picks the second.
    int roll = rng::index(total, 100'000);
    for (const WeightedKind& entry : monsters.common) {
        roll -= entry.weight;
        if (roll < 0) return entry.kind;
    }
    logDebug("응? 여기 나오면 안되는데... \n");
    // When all weights are 0, no entry can bring a roll of 0 or more below 0. The first slot then
    // answers None, which callers take as no monster.
    return monsters.common[0].kind;
}

}  // namespace vorthane
