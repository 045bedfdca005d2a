#include "bot/fighter.h"

#include <algorithm>
#include <utility>

#include "bot/appraisal.h"
#include "bot/caution.h"
#include "bot/sight.h"
#include "rules/hero/skill_id.h"
#include "rules/tables/actor_kind_table.h"
#include "support/cell_range.h"

namespace vorthane::bot {
namespace {

using enum ItemType;

constexpr int perilPercent = 30;
constexpr int hurtPercent = 60;
/// An enemy that cannot be got at for this long is left alone.
constexpr int patience = 14;
/// So much calm ends a fight.
constexpr int calmTurns = 25;
/// Longer than any fight that ends: a master of the last depth falls in fewer.
constexpr int longestFight = 400;
/// It may be an archer, which never comes.
constexpr int waitsOnceIn = 3;
constexpr int longestShot = 6;
constexpr int safeBlastDistance = 3;
/// How far the flash and the storm that a hero sets off about itself reach.
constexpr int burstRadius = 3;
constexpr int longestFlight = 8 * Routes::stepCost;
constexpr int longestWithdrawal = 2 * Routes::stepCost + Routes::stepCost / 2;
/// Falling back is a move of a moment: a fight that it does not settle is fought where it stands.
constexpr int mostWithdrawals = 6;

constexpr std::array healingSpells{HealScroll, RainOfLifeScroll};
constexpr std::array lastResorts{InvulnerabilityPotion, SanctuaryScroll, PsionicBlastScroll, TerrorScroll,
                                 BanishScroll,          SlumberScroll,   InvisibilityPotion, InvisibilityScroll};
constexpr std::array boons{AdamantBodyScroll, SummonServantScroll, SteelBodyScroll, BarkSkinScroll,
                           DeathWishScroll,   HastePotion,         PrayerScroll};
constexpr std::array closeSpells{PsionicBlastScroll, EarthFuryScroll, LionsRoarScroll};
constexpr std::array grenades{Bomb, StunPotion, FrostPotion, FirePotion, DarknessPotion};

int distanceTo(const Actor& enemy) {
    return stepDistance(enemy.cell, hero().cell);
}

bool isFormidable(const Actor* enemy) {
    return enemy->isBoss() || enemy->isSemiBoss();
}

bool isBehindCover(Cell cell) {
    constexpr int mostOpenSides = 4;
    int open = -1;
    for (const Cell near : cellsAround(cell, 1)) open += Routes::isThoroughfare(near) ? 1 : 0;
    return open <= mostOpenSides && Routes::isThoroughfare(cell);
}

/// Fire and lightning do not tell friend from foe.
bool isSafeToCast(const Item* spell, const Actor& enemy) {
    if (!spell) return false;
    if (spell->getMagicType() == FireballScroll) return distanceTo(enemy) >= safeBlastDistance;
    return spell->getMagicType() != LightningScroll || !isWaterTile(seenTerrain(hero().cell));
}

/// A volley is loosed from the bow, and without an arrow it is not loosed at all.
bool canUseClassSkill() {
    return hero().getClassSkill() != SkillId::Volley || hero().isRangeAttackable();
}

}  // namespace

bool Fighter::act(const Routes& routes) {
    const std::vector<const Actor*> enemies = seenEnemies();
    noteProgress(enemies);
    if (isInPeril() && saveSelf(routes, enemies)) return true;

    const bool isEngaged = !enemies.empty() && distanceTo(*enemies.front()) == 1;
    if (isEngaged) ++fightTurns_;
    if (showsHazard(hero().cell) && leaveHazard(routes)) return true;
    if (steerClear(tactics_, routes, enemies)) return true;
    // A master of a floor is fought to the end; lesser foes that breed faster than they fall are left behind, for
    // the way down if it is known, or else for the rest of the floor.
    if (fightTurns_ > longestFight && !enemies.empty() && !isFormidable(enemies.front())) return leaveFight(routes);
    if (idleTurns_ > patience && !(isEngaged && idleTurns_ < 4 * patience)) return false;
    if (enemies.empty()) return pursue(routes);

    ++idleTurns_;
    lastSighting_ = enemies.front()->cell;
    if (tactics_.setSearching(false) || brace(enemies)) return true;
    if (isEngaged && routes.nextTap(lastSighting_) == lastSighting_) return strike(enemies);
    const Actor& quarry = chooseQuarry(enemies);
    return shoot(enemies, quarry) || closeIn(routes, enemies, quarry);
}

void Fighter::noteProgress(Enemies enemies) {
    const int loss = std::exchange(lastHp_, hero().stats.hp) - hero().stats.hp;
    worstLoss_ = std::max(worstLoss_, loss);
    peacefulTurns_ = enemies.empty() ? peacefulTurns_ + 1 : 0;
    if (peacefulTurns_ > calmTurns) {
        worstLoss_ = idleTurns_ = turnsWaited_ = withdrawals_ = fightTurns_ = 0;
        summoner_ = noOid;
        cover_ = noCell;
        lastFoe_.clear();
    }
    if (enemies.empty()) return;

    lastFoe_ = enemies.front()->kindRow().skeleton;
    const int enemyHp = enemies.front()->stats.hp;
    if (std::exchange(lastEnemyHp_, enemyHp) != enemyHp || loss > 0) idleTurns_ = 0;
}

bool Fighter::leaveFight(const Routes& routes) {
    const auto stairs = routes.nearest([](Cell cell) { return seenTerrain(cell) == TileType::StairsDown; });
    return stairs && tactics_.takeStairs(routes, *stairs, "leave the fight for");
}

bool Fighter::isInPeril() const {
    const int health = healthPercent(hero());
    if (peacefulTurns_ > 0) return health < perilPercent / 2;
    return health < perilPercent || (hero().stats.hp <= worstLoss_ && health < hurtPercent);
}

bool Fighter::saveSelf(const Routes& routes, Enemies enemies) {
    if (tactics_.cast(findCastable(healingSpells)) || tactics_.use(findCarried(cures()))) return true;
    // A few drops are no answer to a blow that would take them back.
    const Item* dew = findCarried(DewBottle);
    if (dew && dew->upgradeLevel * 2 > worstLoss_ && tactics_.use(dew)) return true;
    if (enemies.empty() || distanceTo(*enemies.front()) > 2 || hero().isNoDamage() || hero().isInvisible())
        return false;

    const Actor& enemy = *enemies.front();
    const auto stairs = routes.nearest([](Cell cell) { return seenTerrain(cell) == TileType::StairsDown; });
    if (stairs && routes.costOf(*stairs) <= longestFlight && tactics_.takeStairs(routes, *stairs, "flee to")) {
        return true;
    }
    if (enemy.isHelpless() || healthPercent(enemy) < perilPercent) return false;
    if (tactics_.cast(findCastable(lastResorts), enemy.cell) || tactics_.use(findCarried(lastResorts), enemy.cell)) {
        return true;
    }
    return tactics_.use(findCarried([](const Item& item) { return item.isPotion() && !item.isIdentified(); }));
}

bool Fighter::leaveHazard(const Routes& routes) {
    const auto isClear = [](Cell cell) {
        return Routes::isThoroughfare(cell) && !Routes::holdsFurniture(cell) && !showsHazard(cell) &&
               !seenCreature(cell);
    };
    // A cloud spreads to the cells beside it, so the edge of one is no refuge.
    auto clear = routes.nearest([&isClear](Cell cell) {
        if (!isClear(cell)) return false;
        for (const Cell near : cellsAround(cell, 1)) {
            if (showsHazard(near)) return false;
        }
        return true;
    });
    if (!clear || routes.costOf(*clear) > longestFlight) clear = routes.nearest(isClear);
    return clear && tactics_.approach(routes, *clear, "get clear to");
}

const Actor& Fighter::chooseQuarry(Enemies enemies) {
    // A player sees the creatures that a summoner calls up appear at its side.
    for (const Actor* minion : enemies) {
        const bool isCalledByAnother =
            minion->summonerOid != noOid && std::ranges::any_of(enemies, [minion](const Actor* enemy) {
                return enemy->savedOID() == minion->summonerOid;
            });
        if (isCalledByAnother) summoner_ = minion->summonerOid;
    }
    const auto summoner = std::ranges::find_if(enemies, [this](const Actor* enemy) { return isSummoner(*enemy); });
    return summoner == enemies.end() ? *enemies.front() : **summoner;
}

bool Fighter::isSummoner(const Actor& enemy) const {
    return summoner_ != noOid && enemy.savedOID() == summoner_;
}

/// What has been saved up is spent on the fights that matter.
bool Fighter::brace(Enemies enemies) {
    const Actor& nearest = *enemies.front();
    const bool isGrave = std::ranges::any_of(enemies, isFormidable) || healthPercent(hero()) < hurtPercent;
    if (!isGrave || !nearest.aware || healthPercent(nearest) < perilPercent || idleTurns_ > 2) return false;
    if (hero().getNoMagicBuff() || seenTerrain(hero().cell) == TileType::ShopFloor) return false;

    if (hero().energy * 4 < hero().getEnergyMax() && tactics_.use(findCarried(EnergyPotion))) return true;
    if (distanceTo(nearest) >= safeBlastDistance && tactics_.hurl(findCarried(grenades), nearest.cell)) return true;
    if (isFormidable(&nearest) && distanceTo(nearest) <= 2 && tactics_.use(findCarried(boons))) return true;
    if (distanceTo(nearest) == 1 && tactics_.use(findCarried(closeSpells))) return true;
    const Item* scroll = findCarried(attackSpells());
    return isSafeToCast(scroll, nearest) && tactics_.use(scroll, nearest.cell);
}

bool Fighter::strike(Enemies enemies) {
    const auto beyondReach = std::ranges::find_if(enemies, [](const Actor* enemy) { return distanceTo(*enemy) > 1; });
    const Enemies adjacent(enemies.begin(), beyondReach);
    // Its summons come again for as long as it stands.
    const auto summoner = std::ranges::find_if(adjacent, [this](const Actor* foe) { return isSummoner(*foe); });
    const Actor& victim =
        summoner != adjacent.end()
            ? **summoner
            : **std::ranges::min_element(adjacent, {}, [](const Actor* foe) { return healthPercent(*foe); });

    const bool isPressed = adjacent.size() > 1 || isFormidable(&victim) || healthPercent(hero()) < hurtPercent;
    const bool hasEnergyToSpare = hero().energy * 2 > hero().getEnergyMax();
    if (idleTurns_ <= 2 && healthPercent(victim) >= perilPercent && (isPressed || hasEnergyToSpare)) {
        if (isPressed && canUseClassSkill() && tactics_.pressAimed("buttonSkill2", victim.cell)) return true;
        if (isPressed && tactics_.cast(findCastable(closeSpells))) return true;
        const Item* spell = findCastable(attackSpells());
        if (isSafeToCast(spell, victim) && tactics_.cast(spell, victim.cell)) return true;
        if (tactics_.pressAimed("buttonSkill1", victim.cell)) return true;
    }
    tactics_.hands().tell("strike " + lastFoe_);
    tactics_.hands().game().tapCell(victim.cell);
    return true;
}

bool Fighter::shoot(Enemies enemies, const Actor& enemy) {
    if (distanceTo(enemy) > longestShot || idleTurns_ > patience / 2) return false;
    // A flash or a storm about the hero is best spent on a crowd or a master before it closes in.
    const SkillId skill = hero().getClassSkill();
    if (skill == SkillId::FlashBang || skill == SkillId::IceStorm) {
        const auto isCaught = [](const Actor* foe) { return foe->aware && distanceTo(*foe) <= burstRadius; };
        const auto caught = std::ranges::count_if(enemies, isCaught);
        const bool isWorth = caught > 1 || (caught == 1 && isFormidable(&enemy) && isCaught(&enemy));
        if (isWorth && tactics_.pressAimed("buttonSkill2", enemy.cell)) return true;
    }
    // A volley shoots at every foe in sight, several times over, for the energy of one blow.
    const bool isVolleyWorth = enemy.aware && healthPercent(enemy) >= perilPercent;
    if (hero().getClassSkill() == SkillId::Volley && isVolleyWorth && canUseClassSkill() &&
        tactics_.pressAimed("buttonSkill2", enemy.cell)) {
        return true;
    }
    const Item* spell = findCastable(attackSpells());
    if (isSafeToCast(spell, enemy) && tactics_.cast(spell, enemy.cell)) return true;
    return tactics_.pressAimed("buttonRangeAttack", enemy.cell);
}

bool Fighter::closeIn(const Routes& routes, Enemies enemies, const Actor& quarry) {
    const Actor& nearest = *enemies.front();
    if (!nearest.aware && healthPercent(hero()) < hurtPercent) {
        lastSighting_ = noCell;
        return false;
    }

    // Waiting in cover only gives a summoner the time to call up more.
    const bool isOutnumbered = std::ranges::count_if(enemies, &Actor::aware) > 1 && idleTurns_ < patience / 2;
    if (isOutnumbered && !isSummoner(quarry) && fallBack(routes, nearest)) return true;
    // Whoever takes the last step is struck first.
    const bool letItCome = quarry.aware && !quarry.isHelpless() && distanceTo(quarry) == 2;
    if (letItCome && turnsWaited_++ % waitsOnceIn == 0) return tactics_.wait("let it come");
    return tactics_.approach(routes, quarry.cell, "close in on") ||
           (&quarry != &nearest && tactics_.approach(routes, nearest.cell, "close in on"));
}

bool Fighter::fallBack(const Routes& routes, const Actor& nearest) {
    if (withdrawals_ >= mostWithdrawals || isBehindCover(hero().cell)) {
        cover_ = noCell;
        return false;
    }
    if (cover_ == noCell || !isBehindCover(cover_) || !routes.reaches(cover_) ||
        routes.costOf(cover_) > longestWithdrawal) {
        const auto cover = routes.nearest(
            [&](Cell cell) { return isBehindCover(cell) && stepDistance(cell, nearest.cell) > distanceTo(nearest); });
        cover_ = cover && routes.costOf(*cover) <= longestWithdrawal ? *cover : noCell;
    }
    if (cover_ == noCell || !tactics_.approach(routes, cover_, "fall back to")) return false;
    ++withdrawals_;
    return true;
}

bool Fighter::pursue(const Routes& routes) {
    const bool isOver = lastSighting_ == noCell || isInSight(lastSighting_) || isNearLair(tactics_, lastSighting_);
    if (isOver || !tactics_.approach(routes, lastSighting_, "pursue to")) {
        lastSighting_ = noCell;
        return false;
    }
    ++idleTurns_;
    return true;
}

}  // namespace vorthane::bot
