/*
 * Fills a store's shelf with a fixed number of goods. The staples are rolled first, with a bag
 * slipped in between them, and then shuffled batches of extras are added until the shelf is full.
 * Both lists go through `stockUp`, which rolls each line's tries and lets `draw` settle the item
 * type.
 */
#include "runtime/generator/store_stock.h"

#include <array>
#include <span>

#include "rules/item/item.h"
#include "support/random.h"

namespace vorthane {
namespace {

/// One line of goods: a fixed type, a draw from a group, or a draw from a source's groups.
struct Goods {
    // `draw` takes the first of these three that is set: the type, then the group, then the
    // source.
    ItemType type = ItemType::None;
    DropGroupId group = DropGroupId::None;
    DropSourceKind source = DropSourceKind::None;
    /// Each try that passes the chance stocks one.
    int tries = 1;
    float chance = 1;
};

// With the bag these make at most 14 entries, fewer than `storeStockSize`, so the final cut never
// reaches them. A line added among the first six must also move `firstStapleAfterBag`.
constexpr std::array<Goods, 13> staples{{
    {.type = ItemType::HealingPotion, .chance = 0.7F},
    {.type = ItemType::Ration},
    {.type = ItemType::MeatPie, .chance = 0.4F},
    {.type = ItemType::EnergyPotion},
    {.source = DropSourceKind::Potion},
    {.source = DropSourceKind::Material},
    {.group = DropGroupId::Weapons},
    {.group = DropGroupId::BodyArmor},
    {.source = DropSourceKind::Scroll},
    {.source = DropSourceKind::ElderScroll},
    {.source = DropSourceKind::Ammunition},
    {.group = DropGroupId::Bows, .chance = 0.7F},
    {.type = ItemType::WeightStone, .chance = 0.8F},
}};

/// The bag that the hero lacks is shelved among the staples, before this one.
constexpr std::size_t firstStapleAfterBag = 6;

constexpr std::array<Goods, 8> extras{{
    {.type = ItemType::HealingPotion, .tries = 2, .chance = 0.3F},
    {.type = ItemType::EnergyPotion, .tries = 3, .chance = 0.45F},
    {.source = DropSourceKind::Potion, .tries = 3, .chance = 0.6F},
    {.source = DropSourceKind::Material, .tries = 3, .chance = 0.5F},
    {.group = DropGroupId::Weapons, .tries = 3, .chance = 0.4F},
    {.group = DropGroupId::BodyArmor, .tries = 3, .chance = 0.4F},
    {.source = DropSourceKind::Scroll, .tries = 3, .chance = 0.6F},
    {.source = DropSourceKind::ElderScroll, .tries = 2, .chance = 0.4F},
}};

ItemType draw(const Goods& goods) {
    if (goods.type != ItemType::None) return goods.type;
    const DropGroupId group = goods.group != DropGroupId::None ? goods.group : Item::getRandomGroupId(goods.source);
    // A draw that comes back as `None` is still shelved and takes up a place.
    return Item::getRandomItemType(group, false);
}

void stockUp(std::vector<ItemType>& shelf, std::span<const Goods> lines) {
    for (const Goods& goods : lines) {
        for (int attempt = 0; attempt < goods.tries; ++attempt) {
            if (rng::chance(goods.chance)) shelf.push_back(draw(goods));
        }
    }
}

}  // namespace

std::vector<ItemType> generateStoreItem() {
    std::vector<ItemType> stock;
    stockUp(stock, std::span(staples).first(firstStapleAfterBag));
    // Unlike an empty draw, a missing bag leaves no entry behind.
    if (const ItemType bag = Item::getRandomBagType(); bag != ItemType::None) stock.push_back(bag);
    stockUp(stock, std::span(staples).subspan(firstStapleAfterBag));

    // A batch may come out small or empty, so batches repeat until there is enough.
    while (stock.size() < storeStockSize) {
        std::vector<ItemType> pool;
        stockUp(pool, extras);
        // The cut below drops the end of the last batch. Shuffling spreads that loss over all the
        // kinds instead of always hitting the last lines of `extras`. With 12 staples and a batch
        // of 9, three of the 21 are cut.
        rng::shuffle(pool);
        stock.insert(stock.end(), pool.begin(), pool.end());
    }
    stock.resize(storeStockSize);
    return stock;
}

}  // namespace vorthane
