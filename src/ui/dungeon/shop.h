#pragma once

namespace vorthane {
class Item;
class Player;
}  // namespace vorthane

/// Trade between the hero and a shop. An item that changes hands may be destroyed or merged: do not use it afterwards.
namespace vorthane::shop {

/// The price on the tag, before any discount. The hero's own gold, spilt on the shop's floor, costs nothing.
int askingPrice(const Player& hero, const Item& ware);
bool canBuy(const Player& hero, const Item& ware);
/// Takes a ware that lies within reach and pays for it. Nothing happens when the bags have no room.
void buy(Player& hero, const Item& ware);

/// These two pay for just the units that leave the hero. Gold that the bags cannot hold falls at its feet.
void sellOne(Player& hero, const Item& item);
void sellAll(Player& hero, const Item& item);

}  // namespace vorthane::shop
