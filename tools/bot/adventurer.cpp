#include "bot/adventurer.h"

#include <algorithm>
#include <stdexcept>

#include "bot/sight.h"
#include "rules/item/item.h"
#include "support/cell_range.h"

namespace vorthane::bot {
namespace {

constexpr int mostTurnsOnAFloor = 8000;
/// By then the hero has seen enough of a floor to make a picture; a foe in sight makes a better one, until the last.
constexpr int turnsBeforePicture = 40;
constexpr int lastTurnForPicture = 400;
constexpr int floorsPerDepth = 5;

char glyphOf(Cell cell) {
    if (cell == hero().cell) return '@';
    if (seenCreature(cell)) return 'm';
    const TileType tile = seenTerrain(cell);
    if (tile == TileType::Wall) return '#';
    if (isStairs(tile)) return tile == TileType::StairsDown ? '>' : '<';
    if (!isWalkableTerrain(tile)) return tile == TileType::None ? ' ' : ':';
    if (!Routes::isThoroughfare(cell)) return '+';
    return Routes::holdsFurniture(cell) ? '&' : '.';
}

std::string drawKnownFloor() {
    std::string map;
    for (const Cell cell : gridCells) {
        if (cell.x == 0) map += '\n';
        map += glyphOf(cell);
    }
    return map;
}

}  // namespace

Adventurer::Adventurer(Tactics& tactics)
    : tactics_(tactics),
      floorIndex_(hero().creatureLevel),
      fighter_(tactics),
      housekeeper_(tactics),
      explorer_(tactics) {}

void Adventurer::takeTurn() {
    Hands& hands = tactics_.hands();
    ++turns_;
    const bool isPictureWorthy =
        turns_ >= turnsBeforePicture && (!seenEnemies().empty() || turns_ >= lastTurnForPicture);
    if (isPictureWorthy) hands.photograph("depth_" + std::to_string(floorIndex_ / floorsPerDepth + 1));

    explorer_.observe();
    const Routes routes;
    // A step that broke off half-way may have left a window or a lesson, which comes first.
    const auto isInterrupted = [&hands] { return !hands.game().canCommandHero() || Hands::isLessonRunning(); };
    // Stunned, asleep or frozen, the hero can only let the time pass: its bag and its spells are out of reach.
    if (hero().isHelpless() && tactics_.wait("wait, helpless")) return;
    const bool acted = fighter_.act(routes) || isInterrupted() || housekeeper_.act() || isInterrupted() ||
                       explorer_.act(routes) || isInterrupted();
    if (acted && turns_ < mostTurnsOnAFloor) return;

    hands.tell(drawKnownFloor());
    throw std::runtime_error(acted ? "no end to this floor" : "no way on");
}

std::string Adventurer::likelyKiller() const {
    if (!fighter_.lastFoe().empty()) return fighter_.lastFoe();
    return hero().hunger >= Player::needMax ? "hunger" : "mishap";
}

std::string listBelongings() {
    std::string list = "wears";
    for (const WornItem worn : hero().equipment.gear()) list += " [" + worn->getNameText() + ']';
    list += ", carries";
    for (const Item* item : hero().baggedItems()) list += " [" + item->getNameText() + ']';
    return list;
}

void makeHeroSturdy() {
    constexpr int stamina = 300;
    constexpr int strength = 30;
    constexpr int gainPerFloor = 3;

    Player& hero = *Player::getInstance();
    hero.stamina = stamina;
    hero.strength = std::max(hero.strength, strength + gainPerFloor * hero.creatureLevel);
    hero.dexterity = std::max(hero.dexterity, hero.strength / 2);
    hero.stats.hpMax = hero.getOrgMaxHP(hero.level);
    hero.updateHP(hero.stats.hpMax);
    if (hero.hunger >= Player::needMax) hero.updateHunger(0);
    if (hero.tiredness >= Player::needMax) hero.updateTiredness(0);
}

}  // namespace vorthane::bot
