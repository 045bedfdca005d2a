/*
 * Moves items between the floor and a creature's bags. onTurnPickup() empties a cell item by item
 * and passes each to onTurnPickupSub(), which uses it up, bottles it or stores it, and may open a
 * further bag. The two share lastPicked, lastPickedType and pickedCount, through which runs of one
 * type are counted together. onTurnDrop() goes the other way with an item that was chosen earlier.
 */
#include <algorithm>
#include <utility>

#include "rules/creature/actor.h"
#include "rules/hero/player.h"
#include "rules/item/bag.h"
#include "rules/item/item.h"
#include "runtime/display/actor_view.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "state/game_data.h"
#include "state/progress_info.h"
#include "support/random.h"

namespace vorthane {
namespace {

constexpr int dropsInFullBottle = 10;
constexpr int fullBottleLevel = 15;

/// An item that gives its finder another bag.
struct ExtraBag {
    ItemType item;
    std::size_t index;
    int capacity;
    ItemCategory contents;  ///< What moves into it; `General` for a bag that takes anything.
    // A separate bit for each bag within the account's bagsFound.
    int findBit;
};

constexpr std::array<ExtraBag, 4> extraBags{{
    {ItemType::ScrollCase, 2, Bag::pouchCapacity, ItemCategory::Magic, 1},
    {ItemType::LarderPouch, 4, Bag::pouchCapacity, ItemCategory::Ingredient, 2},
    {ItemType::MaterialSack, 3, Bag::pouchCapacity, ItemCategory::Material, 4},
    {ItemType::Backpack, 1, Bag::packCapacity, ItemCategory::General, 8},
}};

// Each worn rune makes its own roll. Once one succeeds the item is identified and the rest are
// passed over.
void appraise(const Player& hero, Item& item) {
    for (const WornItem rune : hero.equipment.withOption(ItemBuff::RuneAppraisal)) {
        if (item.isIdentified() || !rng::chance(rune->getRuneEffectValue())) continue;
        item.setIdentified(true, true);
        hero.sprite().addRuneEffect();
    }
}

void afterHeroPickup(Player& hero, Item& item, bool firstPickup) {
    if (firstPickup) appraise(hero, item);
    if (item.isIdentified() && (item.isBow() || item.isDart() || item.isArrow())) hero.autoEquipSubWeapon(item);
    hud().startTutorial(TutorialContext::Pickup, &item);
}

}  // namespace

bool Actor::onTurnPickup(Cell at, bool purchased, Item** taken) {
    GameRuntime& runtime = GameRuntime::getInstance();
    pickupCell = noCell;
    if (!purchased && runtime.getTileType(at) == TileType::ShopFloor) {
        if (Item* ware = runtime.getTopItem(at)) hud().openItemDetail(*ware, false, ItemDetailLayout::Buy);
        return false;
    }

    lastPickedType = ItemType::None;
    pickedCount = 0;
    bool tookAny = false;
    while (auto item = runtime.pickupItem(at, runtime.getTopItemType(at))) {
        // Copied now, because the call below may destroy the item or hand it over.
        const bool firstPickup = item->firstPickup;
        GameData::setIdentifiedIfReady(item->type);
        if (!onTurnPickupSub(item)) {
            sprite().addTextLine();
            // A refused item is still owned here and goes back to the cell. The break is needed,
            // or the loop would pick the same item up again.
            runtime.dropItem(at, std::move(item), DropStyle::Still);
            break;
        }

        tookAny = true;
        if (taken) *taken = lastPicked;
        if (isHero() && lastPicked) afterHeroPickup(*Player::getInstance(), *lastPicked, firstPickup);
        // Ends a run of one type: two gold piles of 30 and 20 in a row count up to 50 and give a
        // single line.
        if (runtime.getTopItemType(at) != lastPickedType) {
            sprite().addTextLine();
            pickedCount = 0;
        }
    }
    return tookAny;
}

bool Actor::onTurnPickupSub(std::unique_ptr<Item>& item, int count) {
    const ItemType type = item->type;
    // A pile of gold keeps its amount in upgradeLevel.
    if (item->isGold()) count = item->upgradeLevel;
    lastPicked = nullptr;

    if (item->isRune()) {
        item.reset();
    } else if (type == ItemType::Dew) {
        item.reset();
        // Only dew that is drunk on the spot is worth a line in the log.
        if (bottleDew()) count = 0;
    } else {
        if (item->isIdentified()) GameData::setFindSecret(type, false);
        lastPicked = insertToBag(item);
        if (!lastPicked) {
            lastPickedType = ItemType::None;
            return false;
        }
        gainBagFrom(type);
    }

    lastPickedType = type;
    pickedCount += count;
    setModified();
    return true;
}

// Returns false when there was no bottle and the dew was consumed at once. An empty bottle becomes
// a DewBottle at level 1, each further drop adds 1, and the drop that makes it 10 turns it into a
// FullDewBottle at level 15.
bool Actor::bottleDew() {
    const auto refill = [&](const Item& bottle, ItemType type, int level) {
        // The unit is taken out before its type changes, so that other bottles stacked with it
        // keep theirs.
        auto unit = removeFromBag(bottle);
        if (type == ItemType::DewBottle) unit->blessState = BlessState::Normal;
        unit->type = type;
        unit->upgradeLevel = level;
        unit->setModified();
        GameData::setFindSecret(type, false);
        storeOrDrop(std::move(unit));
    };

    if (Item* bottle = haveItem(ItemType::DewBottle)) {
        ++bottle->upgradeLevel;
        bottle->setModified();
        if (bottle->upgradeLevel >= dropsInFullBottle) refill(*bottle, ItemType::FullDewBottle, fullBottleLevel);
    } else if (const Item* empty = haveItem(ItemType::EmptyBottle)) {
        refill(*empty, ItemType::DewBottle, 1);
    } else {
        onEatDew(1);
        return false;
    }
    return true;
}

void Actor::gainBagFrom(ItemType bagItem) {
    const auto extra = std::ranges::find(extraBags, bagItem, &ExtraBag::item);
    if (extra == extraBags.end() || bags[extra->index]) return;

    bags[extra->index] = Bag::createBag(extra->capacity);
    if (extra->contents != ItemCategory::General) relocateBag(extra->contents);

    ProgressInfo& account = ProgressInfo::getInstance();
    // The bag belongs to this creature, but the find is recorded for the account and saved only
    // the first time.
    if (account.bagsFound & extra->findBit) return;
    account.bagsFound |= extra->findBit;
    account.save();
}

void Actor::onTurnDrop() {
    if (!itemToDrop) return;
    const Item& chosen = *std::exchange(itemToDrop, nullptr);
    // What is needed from the item is read before the first removal, as the reference is not to be
    // relied on afterwards.
    const ItemMatch alike = chosen.exactMatch();
    const bool stacks = chosen.getBagSpaceShareMax() > 0;
    const bool ranged = chosen.isBow() || chosen.isDart() || chosen.isArrow();

    // Items that share a bag space leave together, unit by unit, until no match is left; others
    // leave singly.
    for (auto unit = removeFromBag(chosen); unit; unit = stacks ? removeFromBag(alike) : nullptr) {
        GameRuntime::getInstance().dropItem(cell, std::move(unit), DropStyle::Dropped);
    }
    if (isHero() && ranged) hud().updateRangeAttack();
}

}  // namespace vorthane
