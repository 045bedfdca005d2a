#pragma once

#include <functional>
#include <span>
#include <vector>

#include "rules/item/item.h"

/// What things are worth to the bot, going by what their descriptions show.
namespace vorthane::bot {

/// `None` for a potion or scroll that has not been identified.
ItemType knownType(const Item& item);
bool isKnownCursed(const Item& item);

/// One item for each stack, leaving out the gear that is worn.
std::vector<Item*> carried();
const Item* findCarried(const std::function<bool(const Item&)>& isWanted);
/// The first of the types of which the hero knows that it carries one.
const Item* findCarried(std::span<const ItemType> types);
const Item* findCarried(ItemType type);
/// A learned spell, given as its scroll, that the hero has the energy for.
const Item* findCastable(std::span<const ItemType> spells);
/// Whether the hero has what cooking and brewing both take: a herb and a medical ingredient.
bool hasIngredients();
int freePackSlots();

/// How well a piece of gear would serve, comparable between pieces for the same slot. 0 for what is no use at all.
float gearScore(const Item& item);
/// Where the bot would wear it, or `None`.
EquipmentSlot slotFor(const Item& item);
bool isImprovement(const Item& item);
/// What is worth least is left lying, dropped or sold first.
int worthOf(const Item& item);

inline constexpr int junkWorth = 10;
/// From here on a thing is worth buying.
inline constexpr int preciousWorth = 60;

/// In the order in which they are best eaten.
std::span<const ItemType> foods();
std::span<const ItemType> cures();
std::span<const ItemType> lastingPotions();
std::span<const ItemType> improvingScrolls();
std::span<const ItemType> attackSpells();

}  // namespace vorthane::bot
