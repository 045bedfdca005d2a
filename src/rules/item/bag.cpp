/*
 * Keeps stacks of items in a vector, where one item object stands for all units of its stack.
 * Insertion looks for an equal stack before it takes a new slot, and removals end in `take`, which
 * splits a stack or gives up its object. Changes of a stack's count go through `setCount`, so that
 * a gold item keeps repeating its amount. Some operations empty stacks in place and must finish
 * with `dropEmptyStacks`, since the rest of the code dereferences each stack's item without a
 * test. A saved bag holds only the ids and counts, and the items are loaded by id.
 */
#include "rules/item/bag.h"

#include <algorithm>
#include <array>
#include <utility>

#include "rules/creature/actor.h"
#include "rules/gas/gas.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "state/persistant_object_manager.h"
#include "support/bytes.h"
#include "support/log.h"
#include "support/random.h"
#include "support/record_io.h"

namespace vorthane {
namespace {

// The capacity takes 4 bytes and each of the 50 entries 8, for an id and a count: 404 bytes,
// however full the bag is. It has to agree with `Record::fields`.
constexpr int recordSize = 4 + Bag::maxCapacity * 8;
constexpr int maxSpellLevel = 5;
/// The chance that fire or frost on the owner reaches one unit in the bag.
constexpr float exposureChance = 0.05F;

bool matches(const Item& item, ItemType type, BlessState bless) {
    return item.type == type && (bless == BlessState::Any || item.blessState == bless);
}

// Gold carries its amount in `upgradeLevel`, so count and item must change together. Other items
// keep their level, which has nothing to do with the count.
void setCount(Bag::Stack& stack, int count) {
    stack.count = count;
    if (stack.item->isGold()) {
        stack.item->upgradeLevel = count;
        stack.item->setModified();
    }
}

int randomGoldShare(int amount) {
    const float share = 0.05F + 0.05F * rng::uniform();
    // The fraction is cut off, so a small stack would give 0; at least one coin is taken instead.
    // Of 200 coins the share is 10 to 20, of 5 coins it is 1.
    return std::max(1, static_cast<int>(static_cast<float>(amount) * share));
}

}  // namespace

Bag::Bag() : PersistantObject(ObjectTypeCode::Bag) {}
Bag::~Bag() = default;

std::unique_ptr<Bag> Bag::createBag(int capacity) {
    auto bag = std::make_unique<Bag>();
    bag->capacity_ = std::clamp(capacity, 0, maxCapacity);
    bag->setModified();
    return bag;
}

Item* Bag::insertBag(std::unique_ptr<Item>& item) {
    const int units = item->isGold() ? item->upgradeLevel : 1;
    // When nothing equal is held, `isInBag2` answers null, and `find` then reaches the end because
    // no stack has a null item.
    auto stack = find(isInBag2(*item));
    if (stack != stacks_.end()) {
        setCount(*stack, stack->count + units);
        // The merged item is destroyed here, so earlier pointers to it dangle; the caller must go
        // on with the returned one.
        item.reset();
    } else {
        // Tested only after the search for an equal stack, so a full bag still accepts what can be
        // merged.
        if (isFull()) return nullptr;
        stack = stacks_.insert(stacks_.end(), {std::move(item), units});
    }
    setModified();
    return stack->item.get();
}

std::unique_ptr<Item> Bag::removeBag(const ItemMatch& match, int units) {
    const auto stack = std::ranges::find_if(stacks_, [&](const Stack& held) { return held.item->equal(match); });
    return stack != stacks_.end() ? take(stack, units) : nullptr;
}

// Looks for the very object first. The fallback compares attributes through `exactMatch`, so it
// can also find an item that `Item::equal` would not merge with another.
std::unique_ptr<Item> Bag::removeBag(const Item& item, int units) {
    const auto stack = find(&item);
    return stack != stacks_.end() ? take(stack, units) : removeBag(item.exactMatch(), units);
}

bool Bag::removeGold(int amount) {
    const auto stack =
        std::ranges::find_if(stacks_, [&](const Stack& held) { return held.item->isGold() && held.count >= amount; });
    if (stack == stacks_.end()) return false;
    // An amount of 0 or less takes nothing. It must not reach `take`, which reads a negative
    // number as the whole stack.
    if (amount > 0) take(stack, amount);
    return true;
}

std::unique_ptr<Item> Bag::removeRandomItemFromBag(bool wholeGold) {
    constexpr float replaceBelow = 0.33F;
    constexpr float stopBelow = 0.66F;

    auto chosen = stacks_.end();
    for (auto stack = stacks_.begin(); stack != stacks_.end(); ++stack) {
        if (stack->item->isBag()) continue;
        // The first stack that is not a bag draws 0 and is thus chosen, so the result is null only
        // when there is no such stack. Each later one replaces the choice on a draw up to 0.33,
        // ends the walk up to 0.66, and is passed over above that.
        const float draw = chosen == stacks_.end() ? 0 : rng::uniform();
        if (draw <= replaceBelow) {
            chosen = stack;
            if (wholeGold) break;
        } else if (draw <= stopBelow) {
            break;
        }
    }
    if (chosen == stacks_.end()) return nullptr;
    if (!chosen->item->isGold()) return take(chosen, 1);
    return take(chosen, wholeGold ? wholeStack : randomGoldShare(chosen->count));
}

void Bag::removeAllCurse(bool showMessage) {
    for (Stack& stack : stacks_) {
        if (stack.item->isCursed()) stack.item->removeCurse(showMessage);
    }
    // The bless state is part of equality, so stacks that a curse kept apart may now be equal.
    mergeEqualStacks();
}

Item* Bag::isInBag(ItemType type, BlessState bless, int minCount) const {
    for (const Stack& stack : stacks_) {
        if (matches(*stack.item, type, bless) && stack.count >= minCount) return stack.item.get();
    }
    return nullptr;
}

// Compares addresses only and does not look into `item`.
Item* Bag::isInBag(const Item* item) const {
    for (const Stack& stack : stacks_) {
        if (stack.item.get() == item) return stack.item.get();
    }
    return nullptr;
}

Item* Bag::isInBag2(const Item& item) const {
    for (const Stack& stack : stacks_) {
        if (stack.item->equal(&item)) return stack.item.get();
    }
    return nullptr;
}

Item* Bag::getFirstItem() const {
    return stacks_.empty() ? nullptr : stacks_.front().item.get();
}

int Bag::itemNumInBag(ItemType type, BlessState bless) const {
    int units = 0;
    for (const Stack& stack : stacks_) {
        if (matches(*stack.item, type, bless)) units += stack.count;
    }
    return units;
}

int Bag::countOf(const Item& item) const {
    for (const Stack& stack : stacks_) {
        if (stack.item.get() == &item) return stack.count;
    }
    return 0;
}

int Bag::countInBagClass(ItemClassCode itemClass) const {
    return static_cast<int>(
        std::ranges::count(stacks_, itemClass, [](const Stack& stack) { return stack.item->row().itemClass; }));
}

std::optional<int> Bag::getLearnMagicLevel(const Item& spell) const {
    const ItemType magicType = spell.getMagicType();
    for (const Stack& stack : stacks_) {
        if (stack.item->getMagicType() == magicType) return stack.item->upgradeLevel;
    }
    return std::nullopt;
}

void Bag::upgradeMagicLevel(ItemType type, int levels) {
    for (Stack& stack : stacks_) {
        Item& spell = *stack.item;
        if (spell.type != type || spell.upgradeLevel >= maxSpellLevel) continue;
        // Levels stop at 5: a spell at 4 that is raised by 3 ends at 5.
        spell.upgradeLevel = std::min(spell.upgradeLevel + levels, maxSpellLevel);
        spell.setModified();
    }
}

// Stacks arrive at the end of `other` without being merged with equal ones there. `other` must be
// a different bag, because adding to the vector would invalidate the walk over it.
void Bag::moveToOtherBag(ItemCategory category, Bag& other) {
    for (Stack& stack : stacks_) {
        if (stack.item->row().category == category && !other.isFull()) other.stacks_.push_back(std::move(stack));
    }
    // The moved stacks have left null items behind, which must go before anything else reads this
    // bag.
    dropEmptyStacks();
    other.setModified();
}

void Bag::applyFlame(Actor& owner) {
    // Burning removes stacks and restacks seeds, so the walk is over the stacks as they stood.
    std::vector<Item*> exposed;
    for (const Stack& stack : stacks_) {
        if (stack.item->type != ItemType::RoastedSeed) exposed.push_back(stack.item.get());
    }
    for (Item* item : exposed) burnStack(*item, owner);
}

// Makes one roll for each unit that the stack held at the start. A unit that burns up lowers the
// count by one, so the item object can only be destroyed in the last round, and `item` stays valid
// until then.
void Bag::burnStack(Item& item, Actor& owner) {
    for (int units = countOf(item); units > 0; --units) {
        if (!rng::chance(exposureChance)) continue;
        if (!Flame::applyFlame(item)) {
            take(find(&item), 1);
        } else if (item.type == ItemType::RoastedSeed) {
            // One roasted unit changes the shared object and with it the whole stack. The stack is
            // taken out and handed to the owner seed by seed, so that the seeds can join others;
            // `item` is no longer in the bag, hence the return.
            const int seeds = countOf(item);
            const ItemPtr roasted = take(find(&item), wholeStack);
            for (int seed = 0; seed < seeds; ++seed) owner.storeOrDrop(roasted->createClone());
            return;
        }
    }
}

void Bag::applyFrozen() {
    for (Stack& stack : stacks_) {
        // The first hit changes the type for the whole stack, which ends the loop. A stack of 10
        // freezes with a chance of 1 - 0.95^10, about 40 %.
        for (int unit = 0; unit < stack.count && stack.item->type == ItemType::RawMeat; ++unit) {
            if (rng::chance(exposureChance)) stack.item->changeType(ItemType::FrozenMeat);
        }
    }
}

int Bag::getDataSize() const {
    return recordSize;
}

/// The saved form of a bag: its capacity, then the ids and the counts of its stacks, unused entries after them.
struct Bag::Record {
    int capacity = 0;
    std::array<Oid, maxCapacity> ids{};
    std::array<int, maxCapacity> counts{};

    void fields(auto& io) { io(capacity, ids, counts); }
};

void Bag::onSave(ByteWriter& writer) {
    if (savedOID() == 0) logDiagnostic("Bag::onSave  %d\n", savedOID());

    Record record{.capacity = capacity_};
    // Entries past the last stack keep a count of 0, by which `onLoad` skips them.
    record.ids.fill(noOid);
    for (std::size_t slot = 0; slot < stacks_.size(); ++slot) {
        record.ids[slot] = stacks_[slot].item->getOID();
        record.counts[slot] = stacks_[slot].count;
    }
    RecordWriter io(writer);
    record.fields(io);
}

bool Bag::onLoad(ByteReader& reader) {
    Record record;
    RecordReader io(reader);
    record.fields(io);
    // The capacity bounds the loop below, so a value beyond the arrays must be refused before it
    // is used. A refusal leaves the bag as it was.
    if (!reader.ok() || record.capacity < 0 || record.capacity > maxCapacity) return false;

    capacity_ = record.capacity;
    stacks_.clear();
    for (int slot = 0; slot < capacity_; ++slot) {
        if (record.ids[slot] < 0 || record.counts[slot] < 1) continue;
        ItemPtr item = PersistantObjectManager::getInstance().load<Item>(record.ids[slot]);
        // An item that cannot be loaded is left out, and the later stacks move up, so a saved slot
        // number need not survive loading.
        if (item) stacks_.push_back({std::move(item), record.counts[slot]});
    }
    return true;
}

Bag::Position Bag::find(const Item* item) {
    return std::ranges::find(stacks_, item, [](const Stack& stack) { return stack.item.get(); });
}

// A negative number, or one above the count, takes the whole stack. `stack` must point at a real
// stack, and taking all of it erases it, which invalidates iterators into the vector.
std::unique_ptr<Item> Bag::take(Position stack, int units) {
    if (units < 0 || units > stack->count) units = stack->count;

    ItemPtr taken;
    if (units < stack->count) {
        setCount(*stack, stack->count - units);
        taken = stack->item->createClone();
    } else {
        taken = std::move(stack->item);
        stacks_.erase(stack);
    }
    // A clone of gold repeats what stayed behind, so its amount is set here. Taking 30 of 100
    // leaves 70 in the stack, the clone starts with 70 and is corrected to 30.
    if (taken->isGold()) taken->upgradeLevel = units;
    taken->setModified();
    setModified();
    return taken;
}

// Folds later stacks into the earliest equal one. They are emptied instead of erased, to keep both
// iterators valid; `first->item` skips those already folded, and `equal` answers false for a null
// `later`.
void Bag::mergeEqualStacks() {
    for (auto first = stacks_.begin(); first != stacks_.end(); ++first) {
        for (auto later = first + 1; first->item && later != stacks_.end(); ++later) {
            if (!first->item->equal(later->item.get())) continue;
            setCount(*first, first->count + later->count);
            later->item.reset();
        }
    }
    dropEmptyStacks();
}

void Bag::dropEmptyStacks() {
    std::erase_if(stacks_, [](const Stack& stack) { return !stack.item; });
    setModified();
}

}  // namespace vorthane
