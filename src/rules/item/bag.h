#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "rules/item/bless_state.h"
#include "state/persistant_object.h"

namespace vorthane {

class Actor;
class Item;
struct ItemMatch;
enum class ItemCategory : std::int32_t;
enum class ItemClassCode : std::int32_t;
enum class ItemType : std::int32_t;

/// A fixed number of slots, each holding a stack of equal items. The bag owns them, and keeps its stacks packed at
/// the front in order of arrival.
class Bag final : public PersistantObject {
public:
    /// One item object stands for all `count` units. For gold `count` is the amount, which the item repeats.
    struct Stack {
        std::unique_ptr<Item> item;
        int count = 0;
    };

    static constexpr int packCapacity = 20;   ///< Every creature's first bag, and the hero's second.
    static constexpr int pouchCapacity = 32;  ///< The hero's bags for one category of items.
    static constexpr int spellCapacity = 50;
    static constexpr int maxCapacity = 50;  ///< All that a saved record has room for.

    /// Pass as a number of units to take a stack whole.
    static constexpr int wholeStack = -1;

    /// A bag without slots, to be filled by `onLoad`.
    Bag();
    ~Bag() override;

    static std::unique_ptr<Bag> createBag(int capacity);

    int capacity() const { return capacity_; }
    /// The occupied slots. Any change to the bag invalidates the span.
    std::span<const Stack> stacks() const { return stacks_; }
    /// The number of stacks, not of units.
    int getItemCount() const { return static_cast<int>(stacks_.size()); }
    bool isFull() const { return getItemCount() >= capacity_; }

    /// Takes the item and answers the object that now stands for it, which after a merge is the older stack's.
    /// A full bag answers null and leaves `item` with the caller.
    Item* insertBag(std::unique_ptr<Item>& item);

    /// Takes units out of the first matching stack; null when there is none. The last unit is the stack's own
    /// object, any other a clone.
    std::unique_ptr<Item> removeBag(const ItemMatch& match, int units);
    /// The same for the stack that `item` stands for or, if it lies elsewhere, one that is alike in every attribute.
    std::unique_ptr<Item> removeBag(const Item& item, int units);
    /// Pays out of the first gold stack that covers the whole amount, or not at all.
    bool removeGold(int amount);
    /// One unit of a random stack, never a bag. Of gold, 5 to 10 % of the stack unless `wholeGold`.
    std::unique_ptr<Item> removeRandomItemFromBag(bool wholeGold);

    /// Lifts every curse; a cleansed stack joins an equal one.
    void removeAllCurse(bool showMessage);

    /// The first stack of the type with at least `minCount` units.
    Item* isInBag(ItemType type, BlessState bless = BlessState::Any, int minCount = 1) const;
    /// `item` itself if it lies here, else null.
    Item* isInBag(const Item* item) const;
    /// The stack that `item` would merge with, or null.
    Item* isInBag2(const Item& item) const;
    Item* getFirstItem() const;
    int itemNumInBag(ItemType type, BlessState bless = BlessState::Any) const;
    /// The units in the stack that `item` stands for; 0 when it lies elsewhere.
    int countOf(const Item& item) const;
    /// The number of stacks of the class.
    int countInBagClass(ItemClassCode itemClass) const;

    /// The level of the first spell with the same magic type as `spell`.
    std::optional<int> getLearnMagicLevel(const Item& spell) const;
    /// Raises every spell of the type, up to the highest spell level.
    void upgradeMagicLevel(ItemType type, int levels);

    /// Hands over the stacks of a category for as long as `other` has free slots.
    void moveToOtherBag(ItemCategory category, Bag& other);

    /// Lets fire reach each unit by chance. Seeds that it roasts are stacked anew in the bags of `owner`.
    void applyFlame(Actor& owner);
    /// Lets frost reach each unit by chance; one frozen piece of raw meat freezes its whole stack.
    void applyFrozen();

    int getDataSize() const override;
    void onSave(ByteWriter& writer) override;
    bool onLoad(ByteReader& reader) override;

private:
    using Position = std::vector<Stack>::iterator;
    struct Record;

    Position find(const Item* item);
    std::unique_ptr<Item> take(Position stack, int units);
    void burnStack(Item& item, Actor& owner);
    void mergeEqualStacks();
    void dropEmptyStacks();

    int capacity_ = 0;
    std::vector<Stack> stacks_;
};

}  // namespace vorthane
