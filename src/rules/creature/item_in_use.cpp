/*
 * Tracks an item through two pointers: item_ is set for owned and borrowed items alike, owned_
 * only for owned ones, so both must change together.
 */
#include "rules/creature/item_in_use.h"

#include <utility>

#include "rules/item/item.h"

namespace vorthane {

ItemInUse::ItemInUse() = default;
// owned_ is declared first and so initialised first, which is why item_ can read from it.
ItemInUse::ItemInUse(std::unique_ptr<Item> owned) : owned_(std::move(owned)), item_(owned_.get()) {}
ItemInUse::ItemInUse(Item* borrowed) : item_(borrowed) {}
ItemInUse::~ItemInUse() = default;

ItemInUse::ItemInUse(ItemInUse&& other) noexcept
    : owned_(std::move(other.owned_)), item_(std::exchange(other.item_, nullptr)) {}

ItemInUse& ItemInUse::operator=(ItemInUse&& other) noexcept {
    owned_ = std::move(other.owned_);
    // Moving a raw pointer would leave the source still pointing at the item, so it is cleared
    // explicitly.
    item_ = std::exchange(other.item_, nullptr);
    return *this;
}

std::unique_ptr<Item> ItemInUse::release() {
    item_ = nullptr;
    return std::move(owned_);
}

void ItemInUse::reset() {
    // The returned pointer is dropped at once, which destroys an owned item and leaves a borrowed
    // one alone.
    release();
}

}  // namespace vorthane
