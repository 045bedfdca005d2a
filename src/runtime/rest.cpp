// A rest by a camp fire: resolved at once, in chunks, while the screen is dark.

#include "rules/hero/player.h"
#include "rules/structure/structure.h"
#include "runtime/display/actor_view.h"
#include "runtime/display/display.h"
#include "runtime/display/structure_view.h"
#include "runtime/game_runtime.h"
#include "state/persistant_object_manager.h"
#include "support/random.h"

namespace vorthane {
namespace {

constexpr float fadeSeconds = 1;
// Even a hero who is not tired rests this many chunks.
constexpr int fewestChunks = 5;
// Chunks 0 to 2 pass without a roll, so the shortest undisturbed rest has two chances of an event,
// in chunks 3 and 4.
constexpr int safeChunks = 3;
constexpr int tirednessPerChunk = 30;
constexpr int goldStolenPerFloor = 30;

// One roll decides a chunk's event: each bound includes those before it.
constexpr float potionTheftBound = 0.01F;
constexpr float materialTheftBound = 0.06F;
constexpr float goldTheftBound = 0.26F;
// The widths give the odds: about 1 in 100 for a potion or scroll, 5 for material, 20 for gold and
// 10 for a monster. The remaining 64 bring nothing.
constexpr float monsterBound = 0.36F;

/// What a chunk restores, in per cent of the maximum.
struct Recovery {
    int hp;
    int energy;
};

Recovery recoveryAt(int hunger) {
    if (hunger < Player::needWarning) return {.hp = 4, .energy = 6};
    if (hunger < Player::needMax) return {.hp = 2, .energy = 5};
    // From needMax on, resting no longer heals, but energy still returns.
    return {.hp = 0, .energy = 4};
}

void recover(Player& hero, Recovery rate, RestResult& total) {
    const int tiredness = hero.tiredness;
    const int hp = hero.stats.hp;
    const int energy = hero.energy;
    hero.updateTiredness(tiredness - tirednessPerChunk);
    // Whole-number division rounds down: at 4 per cent a maximum of 60 gives 240 / 100 = 2, and
    // one of 20 gives 0.
    hero.updateHP(hp + hero.stats.hpMax * rate.hp / 100);
    hero.updateEnergy(energy + hero.getEnergyMax() * rate.energy / 100);
    hero.setModified();

    // Totals are measured from the values before and after, so they show what really changed if an
    // update limits its value.
    total.tirednessShed += tiredness - hero.tiredness;
    total.hpGained += hero.stats.hp - hp;
    total.energyGained += hero.energy - energy;
}

RestEvent stealItem(Player& hero, TheftTarget what) {
    const Theft theft = hero.stolenRandomItem(what, 1);
    if (theft.amount <= 0) return {.count = 0};
    return {.kind = RestEventKind::ItemStolen, .itemType = theft.type, .count = 1};
}

RestEvent stealGold(Player& hero, int most) {
    const int amount = hero.stolenRandomItem(TheftTarget::Gold, most).amount;
    // Finding no gold counts as Nothing, so later chunks of the same rest may roll again.
    return {.kind = amount > 0 ? RestEventKind::GoldStolen : RestEventKind::Nothing, .count = amount};
}

void rollEvent(GameRuntime& runtime, Player& hero, RestEvent& event) {
    const float roll = rng::uniform();
    if (roll <= potionTheftBound) {
        event = stealItem(hero, TheftTarget::PotionOrScroll);
    } else if (roll <= materialTheftBound) {
        event = stealItem(hero, TheftTarget::Material);
    } else if (roll <= goldTheftBound) {
        // The limit grows with depth: 30 at floorIndex 0, 150 at floorIndex 4.
        event = stealGold(hero, goldStolenPerFloor * (runtime.floorIndex + 1));
    } else if (roll <= monsterBound) {
        runtime.addRandomMonster(runtime.getAdjacentEmptyTile(hero.cell, noCell, 1), ActorKind::None);
        event = {.kind = RestEventKind::MonsterCame};
    }
}

}  // namespace

void GameRuntime::rest(Structure& camp) {
    Player::getInstance()->sprite().playAnimation("ani_rest_sit");
    // The camp is looked up again, since the player may leave the run while the screen darkens.
    const auto wake = [cell = camp.cell] {
        GameRuntime* runtime = findInstance();
        Structure* stillThere = runtime ? runtime->getStructure(cell) : nullptr;
        if (stillThere && Player::getInstance()) runtime->restSub(*stillThere);
    };
    hud().fadeOut(wake, fadeSeconds);
}

void GameRuntime::restSub(Structure& camp) {
    Player& hero = *Player::getInstance();
    const Recovery rate = recoveryAt(hero.hunger);
    RestResult result;
    // Hunger is read once, so the rate holds for the whole rest. If each chunk sheds its 30, a
    // tiredness of 200 takes seven chunks.
    for (int chunk = 0; hero.tiredness > 0 || chunk < fewestChunks; ++chunk) {
        recover(hero, rate, result);
        // The first real event ends the rolling, but after a theft the rest goes on. A monster
        // breaks it off, with that chunk's recovery already counted.
        if (chunk >= safeChunks && result.event.kind == RestEventKind::Nothing) rollEvent(*this, hero, result.event);
        if (result.event.kind == RestEventKind::MonsterCame) break;
    }
    hud().openRestResult(result);

    camp.state = StructureState::Fresh;
    camp.setModified();
    // Saving comes after the camp is marked modified, so its return to Fresh is stored together
    // with the hero's recovery.
    PersistantObjectManager::getInstance().saveAllModifiedObjects();
    camp.view().removeFireFromCamp();
}

}  // namespace vorthane
