/*
 * Moves goods and gold between the hero and a shop. Buying finds the ware's cell, works out the
 * price, picks up the pile and then takes the gold; selling reads the price, removes the units and
 * lets settle turn the proceeds into a gold item. Prices are read before anything moves, because
 * the item may not survive the trade.
 */
#include "ui/dungeon/shop.h"

#include <algorithm>

#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "support/cell_range.h"

namespace vorthane::shop {
namespace {

/// `noCell` when it is not on top of a pile within the hero's reach.
Cell findWare(const Player& hero, const Item& ware) {
    for (const Cell cell : cellsAround(hero.cell, 1)) {
        // Compares addresses, so the ware must be the very object on top of the pile and not a
        // copy.
        if (GameRuntime::getInstance().getTopItem(cell) == &ware) return cell;
    }
    return noCell;
}

int discountedPrice(const Player& hero, const Item& ware) {
    const float discount = hero.equipment.all().sum(&Item::getItemPriceDiscountBuff);
    // The fraction is cut: 15 with a discount of 0.25 gives 11. The lower bound keeps discounts
    // above 1 from producing a negative price.
    return std::max(0, static_cast<int>(static_cast<float>(askingPrice(hero, ware)) * (1 - discount)));
}

void takeOrDrop(Player& hero, ItemPtr gold, Cell cell) {
    if (!hero.onTurnPickupSub(gold)) GameRuntime::getInstance().dropItem(cell, std::move(gold), DropStyle::Dropped);
}

void settle(Player& hero, int proceeds) {
    // Runs before the early return, so the display is refreshed even when the sale brought
    // nothing.
    hud().updateRangeAttack();
    if (proceeds <= 0) return;

    ItemPtr gold = Item::createItem(ItemType::Gold);
    // A gold item keeps its amount in upgradeLevel.
    gold->upgradeLevel = proceeds;
    gold->setModified();
    takeOrDrop(hero, std::move(gold), hero.cell);
}

}  // namespace

int askingPrice(const Player& hero, const Item& ware) {
    return ware.isGold() ? 0 : ware.getBuyPrice(hero.creatureLevel);
}

bool canBuy(const Player& hero, const Item& ware) {
    const bool ownsSuchABag = ware.isBag() && hero.haveItem(ware.type);
    return !ownsSuchABag && hero.haveItemNum(ItemType::Gold) >= askingPrice(hero, ware);
}

void buy(Player& hero, const Item& ware) {
    const Cell cell = findWare(hero, ware);
    if (!isOnGrid(cell)) return;
    // A purchase takes the whole pile, which free gold must not.
    if (ware.isGold()) return takeOrDrop(hero, GameRuntime::getInstance().pickupItem(cell, ItemType::Gold), cell);

    const int price = discountedPrice(hero, ware);
    // Gold is taken only after the pickup succeeds, so a refused ware costs nothing.
    if (hero.onTurnPickup(cell, true)) hero.removeGoldFromBag(price);
}

void sellOne(Player& hero, const Item& item) {
    const int price = item.getSellPrice();
    if (hero.removeFromBag(item)) settle(hero, price);
}

void sellAll(Player& hero, const Item& item) {
    const int price = item.getSellPrice();
    const ItemMatch alike = item.exactMatch();
    // A cursed missile that is readied will not come off with the rest of its kind.
    const bool bagsOnly = item.isCursed();

    // Each removed unit adds one price, so three units at 20 bring 60. The loop ends at the first
    // refusal.
    int proceeds = 0;
    while (bagsOnly ? hero.Actor::removeFromBag(alike) : hero.removeFromBag(alike)) proceeds += price;
    settle(hero, proceeds);
}

}  // namespace vorthane::shop
