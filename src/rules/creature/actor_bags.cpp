/*
 * Moves items in and out of a creature's bags and picks random ones to steal, identify, bless or
 * turn into artifacts. Lookups by type go through bagsFor, which fixes the order in which bags are
 * tried, while random picks walk every bag. An item that is to change its nature is first taken
 * out with removeFromBag, altered while the caller owns it, and handed to storeOrDrop, which puts
 * it on the ground if no bag has room.
 */
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "rules/creature/actor.h"
#include "rules/item/bag.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "state/game_data.h"
#include "support/enums.h"
#include "support/random.h"
#include "text/log.h"

namespace vorthane {
namespace {

/// A random item is picked by a walk through the bags that keeps changing its mind until it loses interest.
constexpr float replaceChance = 0.5F;
constexpr float settleChance = 0.15F;

/// The bags in which a type may lie, in the order of preference: its own, then the two packs.
std::vector<Bag*> bagsFor(const Actor& owner, ItemType type) {
    // Categories below Magic have no bag of their own and use the packs alone. Bags the owner
    // lacks are erased, so callers need no null checks.
    const ItemCategory category = itemRow(type).category;
    Bag* const own = category >= ItemCategory::Magic ? owner.bags[toIndex(category)].get() : nullptr;
    std::vector<Bag*> bags{own, owner.bags[0].get(), owner.bags[1].get()};
    std::erase(bags, nullptr);
    return bags;
}

// Gold leaves as a whole stack, anything else one unit at a time.
int unitsToRemove(ItemType type) {
    return type == ItemType::Gold ? Bag::wholeStack : 1;
}

/// `prefers(candidate, choice)` says whether a later item that `fits` replaces the choice so far.
Item* pickItem(const Actor& owner, auto fits, auto prefers) {
    Item* choice = nullptr;
    for (Item* item : owner.baggedItems()) {
        // The first fitting item is always taken, and the chance to settle is rolled only after a
        // take. With two fitting items and the even replaceChance, the first wins with 0.15 + 0.85
        // * 0.5 = 57.5%, the second with 42.5%.
        if (!fits(*item) || (choice && !prefers(*item, *choice))) continue;
        choice = item;
        if (rng::chance(settleChance)) break;
    }
    return choice;
}

Item* pickItem(const Actor& owner, auto fits) {
    return pickItem(owner, fits, [](const Item&, const Item&) { return rng::chance(replaceChance); });
}

Theft stealGold(Actor& victim, int maxGold) {
    for (const auto& bag : victim.bags) {
        const Item* gold = bag ? bag->isInBag(ItemType::Gold) : nullptr;
        if (!gold) continue;
        // Only the first bag with gold is robbed, and never of more than it holds: a roll of 50
        // against 30 coins takes 30.
        const int amount = std::min(bag->countOf(*gold), rng::between(1, maxGold, 100'000));
        bag->removeGold(amount);
        return {ItemType::Gold, amount};
    }
    return {};
}

}  // namespace

// The bags keep ownership, so a pointer is good only until its item leaves its bag. A stack
// appears once however many units it has, which makes random picks go by stack.
std::vector<Item*> Actor::baggedItems() const {
    std::vector<Item*> items;
    for (const auto& bag : bags) {
        if (!bag) continue;
        for (const Bag::Stack& stack : bag->stacks()) items.push_back(stack.item.get());
    }
    return items;
}

Bag* Actor::findBagFor(const Item& item) const {
    const std::vector<Bag*> candidates = bagsFor(*this, item.type);
    // All candidates are searched for a match before any is judged by its free room, so a matching
    // stack in a later bag beats an empty place in an earlier one.
    for (Bag* bag : candidates) {
        if (bag->isInBag2(item)) return bag;
    }
    for (Bag* bag : candidates) {
        if (!bag->isFull()) return bag;
    }
    return nullptr;
}

Item* Actor::insertToBag(ItemPtr& item) {
    Bag* bag = findBagFor(*item);
    // On failure the item stays with the caller; storeOrDrop relies on this to drop it afterwards.
    if (!bag) return nullptr;

    // Read before insertBag, which takes the item over and may leave nothing to ask.
    const bool firstPickup = item->firstPickup;
    Item* stored = bag->insertBag(item);
    onPickupFinished(*stored, firstPickup);
    return stored;
}

void Actor::storeOrDrop(ItemPtr item) {
    if (item && !insertToBag(item)) GameRuntime::getInstance().dropItem(cell, std::move(item), DropStyle::Still);
}

// minCount must be met within a single bag. Two units in one pack and three in the other do not
// satisfy 5, though haveItemNum reports 5.
Item* Actor::haveItem(ItemType type, BlessState bless, int minCount) const {
    for (const Bag* bag : bagsFor(*this, type)) {
        if (Item* item = bag->isInBag(type, bless, minCount)) return item;
    }
    return nullptr;
}

int Actor::haveItemNum(ItemType type, BlessState bless) const {
    int units = 0;
    for (const Bag* bag : bagsFor(*this, type)) units += bag->itemNumInBag(type, bless);
    return units;
}

ItemPtr Actor::removeFromBag(const Item& item) {
    for (const auto& bag : bags) {
        // The very object is sought first, in every bag; only if it is not there does an exact
        // match stand in for it.
        if (bag && bag->isInBag(&item)) return bag->removeBag(item, unitsToRemove(item.type));
    }
    return Actor::removeFromBag(item.exactMatch());
}

ItemPtr Actor::removeFromBag(const ItemMatch& match) {
    for (Bag* bag : bagsFor(*this, match.type)) {
        if (ItemPtr item = bag->removeBag(match, unitsToRemove(match.type))) return item;
    }
    return nullptr;
}

// One bag has to pay the whole amount; it is not split between bags.
bool Actor::removeGoldFromBag(int amount) {
    for (Bag* bag : bagsFor(*this, ItemType::Gold)) {
        if (bag->removeGold(amount)) return true;
    }
    return false;
}

// Bags are tried in order, so a later one loses an item only when those before it gave nothing.
ItemPtr Actor::removeRandomItemFromBag() {
    for (const auto& bag : bags) {
        if (ItemPtr item = bag ? bag->removeRandomItemFromBag(false) : nullptr) return item;
    }
    return nullptr;
}

void Actor::relocateBag(ItemCategory category) {
    // The category's bag must already be in place, since it is where the packs' items go.
    if (category < ItemCategory::Magic || !bags[toIndex(category)]) return;
    for (Bag* pack : {bags[0].get(), bags[1].get()}) {
        if (pack) pack->moveToOtherBag(category, *bags[toIndex(category)]);
    }
}

Item* Actor::getAnimatedStatueItem() const {
    return bags[0] ? bags[0]->getFirstItem() : nullptr;
}

void Actor::removeAllCurse() {
    for (const auto& bag : bags) {
        if (bag) bag->removeAllCurse(isHero());
    }
}

Theft Actor::stolenRandomItem(TheftTarget what, int maxGold) {
    if (what == TheftTarget::Gold) return stealGold(*this, maxGold);

    const Item* choice = pickItem(*this, [what](const Item& item) {
        if (what == TheftTarget::Material) return item.isMaterial();
        return item.isPotion() || item.isScroll() || item.isElderScroll();
    });
    // Only one unit is taken, in line with the count of 1 reported below. The choice may no longer
    // exist after this, so the type is read from the stolen item.
    const ItemPtr stolen = choice ? removeFromBag(*choice) : nullptr;
    return stolen ? Theft{stolen->type, 1} : Theft{};
}

Item* Actor::identifyRandomItem() {
    Item* choice = pickItem(*this, [](const Item& item) { return !item.isIdentified(); });
    if (choice) {
        choice->setIdentified(true, true);
        // The item is identified where it lies, and its type is recorded as found as well.
        GameData::setFindSecret(choice->type, true);
    }
    return choice;
}

bool Actor::addRandomItemBlessBuff() {
    const Item* choice = pickItem(
        *this, [](const Item& item) { return !item.isBlessed() && item.row().blessable; },
        [](const Item& candidate, const Item& chosen) {
            // An uncursed item always displaces a cursed choice; in all other cases the usual even
            // chance decides.
            return (chosen.isCursed() && !candidate.isCursed()) || rng::chance(replaceChance);
        });
    // Taking out one unit keeps the blessing from the rest of the stack: of three scrolls, one is
    // blessed and two stay as they were.
    ItemPtr item = choice ? removeFromBag(*choice) : nullptr;
    if (!item) return false;

    item->blessState = BlessState::Blessed;
    item->setModified();
    storeOrDrop(std::move(item));
    return true;
}

void Actor::convertItemIntoArtifact(Item& item) {
    const RecipeId recipe = Item::getRandomArtifactRecipeId(item);
    if (recipe == RecipeId::None) return;
    // The recipe is settled before this, so an item without one never leaves its bag. From here on
    // base replaces the parameter, which may be gone.
    ItemPtr base = removeFromBag(item);
    if (!base) return;

    ItemPtr artifact = Item::makeWeaponAndArmor(recipe, *base);
    if (!artifact) {
        // A failed making costs nothing: the base goes back, or to the ground if its place is
        // lost.
        storeOrDrop(std::move(base));
        return;
    }
    if (artifact->isIdentified()) GameData::setFindSecret(artifact->type, true);
    hud().log(Text::LogBecameArtifact, base->type, artifact->type);
    storeOrDrop(std::move(artifact));
}

}  // namespace vorthane
