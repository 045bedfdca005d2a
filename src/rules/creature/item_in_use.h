#pragma once

#include <memory>

namespace vorthane {

class Item;

/// The item of an action. It is either owned, having left the bags to be thrown, eaten or read, or borrowed, as a
/// learned spell is. Moving it leaves the source empty, so exactly one of a creature and its sprite holds it, and
/// an owned item that nobody claims is used up when its holder lets go.
class ItemInUse {
public:
    ItemInUse();
    explicit ItemInUse(std::unique_ptr<Item> owned);
    explicit ItemInUse(Item* borrowed);
    ItemInUse(ItemInUse&& other) noexcept;
    ItemInUse& operator=(ItemInUse&& other) noexcept;
    ~ItemInUse();

    Item* get() const { return item_; }
    Item* operator->() const { return item_; }
    Item& operator*() const { return *item_; }
    explicit operator bool() const { return item_ != nullptr; }
    bool isOwned() const { return owned_ != nullptr; }

    /// Lets go of the item and answers it if it was owned.
    std::unique_ptr<Item> release();
    /// Lets go of the item and destroys it if it was owned.
    void reset();

private:
    std::unique_ptr<Item> owned_;
    Item* item_ = nullptr;
};

}  // namespace vorthane
