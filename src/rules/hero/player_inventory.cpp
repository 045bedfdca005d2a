/*
 * Finds, counts and removes what the hero carries, whether worn or bagged. Lookups by type combine
 * the base class's view of the bags with the worn equipment. Both removals pass through one
 * closing step that clears the first-pickup flag and refreshes the HUD, and lifting a random curse
 * uses the same route before storing the item again. In removal and pickup handling a decoy leaves
 * early, so the hero's equipment and HUD stay untouched.
 */
#include <algorithm>
#include <utility>

#include "rules/hero/player.h"
#include "rules/item/bag.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "runtime/display/display.h"
#include "state/progress_info.h"
#include "support/random.h"

namespace vorthane {
namespace {

/// That a notable first find is remembered by the account.
constexpr float historyChance = 0.3F;

bool isWorthRemembering(const Item& item) {
    return item.isWeapon() || item.isArmor() || item.isScroll() || item.isElderScroll() || item.isPotion();
}

/// What the missile button counts.
bool isAmmunition(const Item& item) {
    return item.isDart() || item.isArrow();
}

// The item is marked modified only if the flag was really set, so calling this twice does no harm.
void clearFirstPickup(Item& item) {
    if (std::exchange(item.firstPickup, false)) item.setModified();
}

// Keeps one candidate while walking the list. The first cursed item is taken outright, a later one
// replaces it with chance 0.5, and each choice ends the walk with chance 0.1. Of two cursed items
// the second therefore wins in 0.9 * 0.5 = 45% of cases. Null means that nothing is cursed.
Item* pickCursedItem(const std::vector<Item*>& items) {
    constexpr float replaceChance = 0.5F;
    constexpr float settleChance = 0.1F;

    Item* choice = nullptr;
    for (Item* item : items) {
        if (!item->isCursed() || (choice && !rng::chance(replaceChance))) continue;
        choice = item;
        if (rng::chance(settleChance)) break;
    }
    return choice;
}

}  // namespace

Item* Player::findWorn(const ItemMatch& match) const {
    for (WornItem worn : equipment.all()) {
        if (worn->equal(match)) return worn.item;
    }
    return nullptr;
}

/// The worn gear, then the stacks of the bags. Runes are not carried in this sense.
std::vector<Item*> Player::carriedItems() const {
    std::vector<Item*> items;
    for (WornItem worn : equipment.gear()) items.push_back(worn.item);
    std::ranges::copy(baggedItems(), std::back_inserter(items));
    return items;
}

Item* Player::haveItem(ItemType type, BlessState bless, int minCount) const {
    Item* bagged = SummonedActor::haveItem(type, bless, minCount);
    return bagged ? bagged : findWorn({.type = type, .bless = bless});
}

int Player::haveItemNum(ItemType type, BlessState bless) const {
    int units = SummonedActor::haveItemNum(type, bless);
    for (WornItem worn : equipment.all()) {
        // An item listed under two slots is counted only under the one that slotOf names, so it
        // adds one unit and not two.
        const bool metBefore = equipment.slotOf(*worn) != worn.slot;
        if (!metBefore && worn->equal(ItemMatch{.type = type, .bless = bless})) ++units;
    }
    return units;
}

bool Player::haveItemClass(ItemClassCode itemClass, int count) const {
    int found =
        equipment.all().sum([itemClass](const Item& item) { return item.row().itemClass == itemClass ? 1 : 0; });
    for (const Bag* pack : {bags[0].get(), bags[1].get()}) {
        if (pack) found += pack->countInBagClass(itemClass);
    }
    return found >= count;
}

ItemPtr Player::removeFromBag(const Item& item) {
    if (decoy) return SummonedActor::removeFromBag(item);

    // A readied missile is the last of its kind to go. Any other worn item is meant itself, not a twin in the bags.
    const bool worn = equipment.isWorn(item);
    if (worn && item.getBagSpaceShareMax() == 0) return finishRemoval(takeOffToUse(&item));
    // From here the bags go first. If they yield nothing, a worn item is taken off itself, and for
    // an unworn one an exact match among the worn gear steps in.
    if (ItemPtr bagged = SummonedActor::removeFromBag(item)) return finishRemoval(std::move(bagged));
    return finishRemoval(takeOffToUse(worn ? &item : findWorn(item.exactMatch())));
}

ItemPtr Player::removeFromBag(const ItemMatch& match) {
    ItemPtr bagged = SummonedActor::removeFromBag(match);
    if (decoy) return bagged;
    return finishRemoval(bagged ? std::move(bagged) : takeOffToUse(findWorn(match)));
}

// Accepts null, so callers can pass on a failed search unchecked. Null also comes back when the
// item may not be taken off.
ItemPtr Player::takeOffToUse(const Item* worn) {
    return worn && canTakeOff(*worn) ? unequipItemSub(*worn) : nullptr;
}

// Also runs with null after a failed removal: the craft badge is refreshed regardless, the other
// steps need an item.
ItemPtr Player::finishRemoval(ItemPtr item) {
    if (item) clearFirstPickup(*item);
    hud().updateCraftBadge(false);
    if (item && isAmmunition(*item)) hud().updateRangeAttack();
    return item;
}

bool Player::haveUnidentifiedItem() const {
    return !std::ranges::all_of(carriedItems(), &Item::isIdentified);
}

bool Player::haveCursedItem() const {
    return std::ranges::any_of(carriedItems(), &Item::isCursed);
}

void Player::removeCurseFromRandomItem() {
    const Item* choice = pickCursedItem(carriedItems());
    ItemPtr item = choice ? removeFromBag(*choice) : nullptr;
    if (!item) return;

    item->removeCurse(true);
    storeOrDrop(std::move(item));
}

void Player::removeAllCurse() {
    SummonedActor::removeAllCurse();
    for (WornItem worn : equipment.all()) worn->removeCurse(true);
}

void Player::onPickupFinished(Item& item, bool firstPickup) {
    if (decoy) return;

    hud().updateCraftBadge(true);
    if (isAmmunition(item)) hud().updateRangeAttack();
    // The exchange raises the flag as it reads it, so later pickups skip this branch.
    if (!std::exchange(firstPickupSeen, true)) {
        setModified();
        hud().setBadge(HudBadge::Inventory, true);
    }
    if (!firstPickup) return;
    clearFirstPickup(item);
    if (isWorthRemembering(item) && rng::chance(historyChance)) ProgressInfo::getInstance().saveHistoryItem(item);
}

}  // namespace vorthane
