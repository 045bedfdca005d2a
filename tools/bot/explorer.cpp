#include "bot/explorer.h"

#include <algorithm>

#include "bot/appraisal.h"
#include "bot/caution.h"
#include "bot/sight.h"
#include "rules/structure/structure.h"
#include "support/cell_range.h"
#include "support/enums.h"
#include "ui/dungeon/shop.h"

namespace vorthane::bot {
namespace {

constexpr int mostTaps = 3;
constexpr int mostRounds = 12;
constexpr int longestErrand = 150;
constexpr int atHand = 3 * Routes::stepCost;
/// Past this, resting on one floor is no longer mending but something gone wrong.
constexpr int longestRest = 2000;
constexpr int fitPercent = 70;
constexpr int wholePercent = 95;
constexpr int hurtPercent = 50;
constexpr int wearyEnough = 200;
/// A room needs this many cells behind its wall; a corridor makes do with one.
constexpr std::array searchDepths{4, 1};
constexpr std::array<Cell, 4> sides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr std::array incendiaries{ItemType::FirePotion, ItemType::Bomb};

bool has(ItemType type) {
    return findCarried(type) != nullptr;
}

bool wantsRest() {
    return hero().tiredness > wearyEnough || healthPercent(hero()) < hurtPercent;
}

bool isCampOfUse(const Structure& camp) {
    if (camp.state == StructureState::Switched) return wantsRest();
    return wantsRest() && (hero().isTorchEnabled() || (has(ItemType::Emberbloom) && has(ItemType::Pine)));
}

bool isOfUse(Cell cell) {
    const Structure* structure = seenStructure(cell);
    if (!structure || !structure->isActivatable(true) || seenCreature(cell)) return false;

    const bool isFit = healthPercent(hero()) >= fitPercent;
    using enum StructureActivateType;
    switch (structure->getActivateType()) {
        case KeyDoor: return structure->kind == StructureKind::KeyDoor && has(ItemType::DoorKey);
        case LockedChest: return has(ItemType::ChestKey);
        case Rubble: return has(ItemType::Pickaxe);
        case UpgradeStation:
        case SpellUpgradeStation: return has(ItemType::ForgeEmber);
        case Pedestal: return structure->item != nullptr;
        case Lever:
        case Shop:
        case MessageStone: return structure->state == StructureState::Fresh;
        case Spring: return wantsRest() || hero().hunger > wearyEnough;
        case Camp: return isCampOfUse(*structure);
        case AlchemyTable: return has(ItemType::EmptyBottle) && hasIngredients();
        case Plant: return structure->kind == StructureKind::Heartleaf && !isFit;
        case Barrier: return structure->kind == StructureKind::Barricade && hero().isTorchEnabled();
        case Grass: return !isFit && stepDistance(cell, hero().cell) == 1 && !showsHazard(cell);
        case Nest:
        case MonsterChest: return isFit;
        case Container:
        case FalseChest:
        case BrightShrine:
        case LoreStatue:
        case AppraisalAltar:
        case Transmuter:
        case Memorial: return true;
        default: return false;
    }
}

bool isWayDown(Cell cell) {
    if (!showsStructure(cell, StructureKind::SealedDoor)) return seenTerrain(cell) == TileType::StairsDown;
    return seenStructure(cell)->isWalkable() || has(ItemType::SealKey);
}

bool isWorthTaking(const Item& item, Cell cell) {
    if (seenTerrain(cell) != TileType::ShopFloor) return true;
    return worthOf(item) >= preciousWorth && shop::canBuy(hero(), item);
}

}  // namespace

void Explorer::observe() {
    trodden_.set(cellIndex(hero().cell));
    if (hero().searching) {
        for (const Cell near : cellsAround(hero().cell, 1)) searched_.set(cellIndex(near));
    }
    for (const Cell cell : cellsAround(hero().cell, hero().getSightRange())) {
        if (!isInSight(cell)) continue;
        seen_.set(cellIndex(cell));
        const Item* item = seenItem(cell);
        const int worth = item && isWorthTaking(*item, cell) ? std::max(worthOf(*item), 1) : 0;
        // There is no going on without that key, so it is never given up, even once something has fallen on it.
        if (item && item->type == ItemType::SealKey) keyCell_ = cell;
        if (cell == keyCell_) taps_[cellIndex(cell)] = 0;
        lootWorth_[cellIndex(cell)] = worth;
    }
    if (keyCell_ != noCell && (has(ItemType::SealKey) || (isInSight(keyCell_) && !seenItem(keyCell_)))) {
        keyCell_ = noCell;
    }
}

bool Explorer::act(const Routes& routes) {
    // Without food every turn counts, and the next floor may have some.
    const bool isFamished = hero().hunger >= Player::needWarning && !findCarried(foods());
    if (recuperate(routes)) return true;
    // Hurt and unable to mend, the hero meets fewer foes by going on than by combing the floor.
    if (healthPercent(hero()) < fitPercent && descend(routes)) return true;
    if (isFamished &&
        (visit(
             routes, [this](Cell cell) { return hasLoot(cell) && !isNearLair(tactics_, cell); }, "loot") ||
         descend(routes)))
        return true;
    // A lair is explored last, when the way down has still not been found.
    return explore(routes, true) || descend(routes) || explore(routes, false) || burnBarricade(routes) ||
           trample(routes) || search(routes) || leap(routes) || startOver();
}

/// Tall grass hides what lies in it, a key as well as anything, until the hero walks through.
bool Explorer::trample(const Routes& routes) {
    const auto isUntrodden = [this](Cell cell) {
        return seenStructure(cell) && GameRuntime::getInstance().isTallGrass(cell) && !trodden_[cellIndex(cell)] &&
               isStandingRoom(cell);
    };
    return visit(routes, isUntrodden, "trample");
}

bool Explorer::recuperate(const Routes& routes) {
    const int health = healthPercent(hero());
    // A garden or a camp is used until the hero is whole again, or as long as its stomach allows.
    if (health >= (isResting_ ? wholePercent : fitPercent) || turnsRested_ > longestRest) {
        isResting_ = false;
        return false;
    }
    if (seenTerrain(hero().cell) == TileType::GardenFloor) {
        ++turnsRested_;
        return tactics_.setSearching(false) || tactics_.wait("bathe");
    }
    const auto isGarden = [](Cell cell) { return seenTerrain(cell) == TileType::GardenFloor && isStandingRoom(cell); };
    if (health < hurtPercent && visit(routes, isGarden, "seek the garden")) return true;

    // A night by a fire mends more than days of waiting, and costs no food.
    if (lightTorchForCamp(routes)) return true;
    const auto isCampOfUseAt = [](Cell cell) {
        const Structure* camp = seenStructure(cell);
        return camp && camp->kind == StructureKind::Camp && isOfUse(cell);
    };
    if (visit(routes, isCampOfUseAt, "make camp at")) return true;

    // The hero mends as fast on the move as sitting still, and only while fed: waiting is worth it only to be fit for
    // the next fight, and every turn of it is a turn less of food for the floors below.
    const bool mends = hero().hunger < Player::needWarning && hero().tiredness < Player::needWarning;
    if (isResting_ && health >= fitPercent) isResting_ = false;
    isResting_ = mends && (isResting_ || health < hurtPercent) && seenEnemies().empty();
    if (!isResting_) return false;
    ++turnsRested_;
    return tactics_.setSearching(false) || tactics_.wait("rest");
}

bool Explorer::lightTorchForCamp(const Routes& routes) {
    const auto needsFlame = [](Cell cell) {
        const Structure* camp = seenStructure(cell);
        return camp && camp->kind == StructureKind::Camp && camp->state != StructureState::Switched;
    };
    return wantsRest() && !hero().isTorchEnabled() && routes.nearest(needsFlame) &&
           tactics_.use(findCarried(ItemType::Torch));
}

bool Explorer::explore(const Routes& routes, bool sparesLair) {
    if (lightTorchForCamp(routes)) return true;
    return visit(
        routes,
        [&](Cell cell) {
            if (sparesLair && isNearLair(tactics_, cell)) return false;
            return hasLoot(cell) || isOfUse(cell) || isFrontier(cell);
        },
        "explore");
}

bool Explorer::burnBarricade(const Routes& routes) {
    const auto barricade = routes.nearest([this](Cell cell) {
        return showsStructure(cell, StructureKind::Barricade) && seenStructure(cell)->isLockedDoor() &&
               !showsHazard(cell) && taps_[cellIndex(cell)] < mostTaps;
    });
    if (!barricade) return false;
    if (tactics_.use(findCarried(ItemType::Torch))) return true;

    const Item* incendiary = findCarried(incendiaries);
    if (!incendiary) return false;
    constexpr int throwingDistance = 3;
    if (!isInSight(*barricade) || stepDistance(hero().cell, *barricade) > throwingDistance) {
        return tactics_.approach(routes, *barricade, "go to burn");
    }
    ++taps_[cellIndex(*barricade)];
    return tactics_.hurl(incendiary, *barricade);
}

bool Explorer::descend(const Routes& routes) {
    const auto exit = routes.nearest(isWayDown);
    if (!exit) return false;
    return tactics_.setSearching(false) || tactics_.takeStairs(routes, *exit, "descend by");
}

bool Explorer::search(const Routes& routes) {
    // With the way down in view, what is missing is whoever holds its key.
    const auto isUnseen = [this](Cell cell) { return !seen_[cellIndex(cell)] && isStandingRoom(cell); };
    if (routes.nearest([](Cell cell) { return showsStructure(cell, StructureKind::SealedDoor); })) {
        return visit(routes, isUnseen, "hunt");
    }

    // A known trap may be the only cell beside a wall, so it is stood on once there is nowhere else to search.
    // As on a visit, a spot is kept while it is still worth searching from: the detours around wares and creatures
    // can make each step toward one spot bring another nearer, and back again.
    std::optional<Cell> spot;
    for (const bool evenOnATrap : {false, true}) {
        for (const int depth : searchDepths) {
            const auto isSpot = [&](Cell cell) {
                return adjoinsSuspectWall(routes, cell, depth) && isStandingRoom(cell, evenOnATrap);
            };
            if (!spot && searchSpot_ != noCell && routes.reaches(searchSpot_) && isSpot(searchSpot_)) {
                spot = searchSpot_;
            }
            if (!spot) spot = routes.nearest(isSpot);
        }
    }
    searchSpot_ = spot.value_or(noCell);
    if (!spot) return false;
    const bool isThere = *spot == hero().cell;
    const bool isNear = routes.nextTap(*spot) == *spot;
    if ((isThere || !isNear) && tactics_.setSearching(isThere)) return true;
    return isThere ? tactics_.wait("search") : tactics_.approach(routes, *spot, "search at");
}

bool Explorer::leap(const Routes& routes) {
    if (rounds_ == 0 || routes.nearest([](Cell cell) { return showsStructure(cell, StructureKind::SealedDoor); }))
        return false;
    Cell chasm = noCell;
    const auto brink = routes.nearest([&chasm](Cell cell) {
        for (const Cell side : sides) {
            if (seenTerrain(cell + side) == TileType::Chasm) chasm = cell + side;
        }
        return isStandingRoom(cell) && chasm != noCell && stepDistance(cell, chasm) == 1;
    });
    if (!brink) return false;
    if (*brink != hero().cell) return tactics_.approach(routes, *brink, "go to the brink at");
    tactics_.hands().tell("leap");
    tactics_.hands().game().tapCell(chasm);
    return true;
}

bool Explorer::startOver() {
    if (++rounds_ >= mostRounds) return false;
    taps_ = stepsToward_ = {};
    trodden_.reset();
    searched_.reset();
    seen_.reset();
    return tactics_.wait("start over");
}

bool Explorer::visit(const Routes& routes, const std::function<bool(Cell)>& isWanted, std::string_view why) {
    const auto isOpen = [&](Cell cell) { return taps_[cellIndex(cell)] < mostTaps && isWanted(cell); };
    const auto nearest = routes.nearest(isOpen);
    if (!nearest) return false;
    if (tactics_.setSearching(false)) return true;

    // What comes into sight changes the costs, so a goal is kept unless another is right at hand.
    const bool keepsGoal = goal_ != noCell && routes.reaches(goal_) && isOpen(goal_);
    if (!keepsGoal || routes.costOf(*nearest) <= atHand) goal_ = *nearest;
    const bool takesTooLong = ++stepsToward_[cellIndex(goal_)] > longestErrand;
    if (routes.nextTap(goal_) == goal_ || takesTooLong) ++taps_[cellIndex(goal_)];
    return tactics_.approach(routes, goal_, why);
}

bool Explorer::isFrontier(Cell cell) const {
    if (trodden_[cellIndex(cell)] || !Routes::isThoroughfare(cell)) return false;
    for (const Cell near : cellsAround(cell, 1)) {
        if (!isExplored(near)) return isStandingRoom(cell);
    }
    return false;
}

bool Explorer::hasLoot(Cell cell) const {
    constexpr int ampleRoom = 4;
    const int worth = lootWorth_[cellIndex(cell)];
    if (worth == 0 || showsHazard(cell) || seenCreature(cell) || isStairs(seenTerrain(cell))) return false;
    // What opens a lock may be the only way on, however full the pack.
    const Item* item = seenItem(cell);
    const bool opensLocks =
        cell == keyCell_ || (item && isOneOf(item->type, ItemType::DoorKey, ItemType::SealKey, ItemType::Pickaxe));
    return opensLocks || worth > junkWorth || freePackSlots() >= ampleRoom;
}

bool Explorer::adjoinsSuspectWall(const Routes& routes, Cell cell, int depth) const {
    return std::ranges::any_of(sides, [&](Cell side) {
        const Cell wall = cell + side;
        if (seenTerrain(wall) != TileType::Wall || searched_[cellIndex(wall)]) return false;
        // Ground seen from afar that no way leads to has a door of its own, and this wall may be it.
        const Cell beyond = wall + side;
        if (isOnGrid(beyond) && isWalkableTerrain(seenTerrain(beyond)) && !routes.reaches(beyond)) return true;
        for (int behind = 1; behind <= depth; ++behind) {
            if (!isOnGrid(wall + side * behind) || isExplored(wall + side * behind)) return false;
        }
        return true;
    });
}

}  // namespace vorthane::bot
