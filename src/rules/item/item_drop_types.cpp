// The first two steps of a random drop: a source picks a group, and the group a type.

#include <algorithm>
#include <cstdlib>

#include "rules/depths.h"
#include "rules/hero/player.h"
#include "rules/item/finder.h"
#include "rules/item/item.h"
#include "rules/item/item_draws.h"
#include "rules/tables/drop_table.h"
#include "rules/tables/hero_class_table.h"
#include "support/enums.h"

namespace vorthane {
namespace {

using SubGroupWeights = std::array<int, 6>;

// The position of a weight is the offset of its sub-group, so a zero keeps the place of one that
// is not to be drawn. Each row written here adds up to 1000. The roll is made against
// `dropOddsTotal`, and a row with a smaller sum could let a roll run past all six.
SubGroupWeights subGroupWeightsOf(SubGroupedDrop group) {
    switch (group) {
        case SubGroupedDrop::Missiles: return {450, 0, 400, 150, 0, 0};
        case SubGroupedDrop::Accessories: return {500, 500, 0, 0, 0, 0};
        case SubGroupedDrop::Materials: return {360, 240, 240, 100, 0, 60};
        case SubGroupedDrop::Scrolls: return {140, 140, 180, 140, 140, 260};
        case SubGroupedDrop::ElderScrolls: break;
    }
    // Elder scrolls are the one group whose weights depend on the hero's class.
    return heroClassRow(Finder::current().heroClass).elderScrollWeights;
}

DropGroupId firstSubGroupOf(SubGroupedDrop group) {
    // Indexed by the group's own value, so the entries must keep the order of `SubGroupedDrop`.
    constexpr std::array firsts{DropGroupId::ThrownWeapons, DropGroupId::Amulets, DropGroupId::Metals,
                                DropGroupId::BodyScrolls, DropGroupId::BodyElderScrolls};
    return firsts[toIndex(group)];
}

DropGroupId withRandomSubGroup(DropGroupId group) {
    using enum SubGroupedDrop;
    // In a source's odds, the first sub-group stands for the whole group and is drawn again here.
    // Any other sub-group is kept as it is.
    for (const SubGroupedDrop split : {Missiles, Accessories, Materials, Scrolls, ElderScrolls}) {
        if (firstSubGroupOf(split) == group) return Item::getRandomGroupId(split);
    }
    return group;
}

// `None` means that the group has no fixed type and one must be drawn.
ItemType onlyTypeOf(DropGroupId group) {
    switch (group) {
        case DropGroupId::AlwaysBomb: return ItemType::Bomb;
        case DropGroupId::AlwaysTorch: return ItemType::Torch;
        case DropGroupId::AlwaysPine: return ItemType::Pine;
        case DropGroupId::AlwaysSinew: return ItemType::Sinew;
        case DropGroupId::AlwaysUpgradeScroll: return ItemType::UpgradeScroll;
        case DropGroupId::AlwaysIron: return ItemType::Iron;
        case DropGroupId::AlwaysSpringSalt: return ItemType::SpringSalt;
        default: return ItemType::None;
    }
}

bool isEquipmentGroup(DropGroupId group) {
    using enum DropGroupId;
    return isOneOf(group, Weapons, ThrownWeapons, BodyArmor, Bows, Shields);
}

/// Types to draw from, each with its weight at one depth.
class DropPool {
public:
    // Floors beyond the last depth in the table use its last column. Types with no weight at this
    // depth are left out, so an empty pool means that nothing in the group can drop here.
    DropPool(DropGroupId group, int floorIndex, int minStrength = 0)
        : depth_(std::min<std::size_t>(floorIndex / floorsPerDepth, DropWeights{}.size() - 1)),
          types_(itemTypesWhere([&](const ItemRow& row) {
              return row.dropGroup == group && row.requiredStrength >= minStrength && row.dropWeights[depth_] > 0;
          })) {
        for (const ItemType type : types_) total_ += weightOf(type);
    }

    bool empty() const { return types_.empty(); }

    ItemType draw() const {
        // Takes each weight off the roll until it falls below zero. With weights 30, 50 and 20, a
        // roll of 45 becomes 15, then -35, and picks the second type.
        int roll = rng::index(total_, weightScale);
        for (const ItemType type : types_) {
            roll -= weightOf(type);
            if (roll < 0) return type;
        }
        return ItemType::None;
    }

private:
    int weightOf(ItemType type) const { return itemRow(type).dropWeights[depth_]; }

    // Must stay declared before `types_`, whose initialiser reads it: members are initialised in
    // the order of their declaration.
    std::size_t depth_;
    std::vector<ItemType> types_;
    int total_ = 0;
};

/// Of two picks, the one whose strength is nearer the target. The holder stays on a tie, unless the two need the same.
ItemType betterFit(ItemType holder, ItemType rival, int targetStrength) {
    const ItemRow& held = itemRow(holder);
    const ItemRow& other = itemRow(rival);
    if (other.requiredStrength != held.requiredStrength) {
        // With a target of 12, a rival that needs 13 beats a holder that needs 10. Against a
        // holder that needs 11 the gaps are equal, and the holder stays.
        const auto gap = [&](const ItemRow& row) { return std::abs(row.requiredStrength - targetStrength); };
        return gap(other) < gap(held) ? rival : holder;
    }
    // At equal strength the lower tier wins, and a coin toss settles what is still equal.
    if (other.tier != held.tier) return other.tier < held.tier ? rival : holder;
    return rng::chance(0.5F) ? rival : holder;
}

int targetStrengthFor(const Finder& finder, bool goodDrop) {
    constexpr int goodDropTargetWithoutHero = 11;
    const int floor = finder.floorIndex + 1;
    // At strength 20 on floor 10 the target is 4 + 1 + 8 = 13. A good drop ignores the hero's
    // strength and aims at 2 + 10 = 12 on that floor.
    if (!goodDrop) return finder.strength / 5 + floor / 10 + 8;
    return Player::getInstance() ? floor / 5 + 10 : goodDropTargetWithoutHero;
}

/// The best of two picks. A young hero who could not wield that one may get a third.
ItemType drawEquipment(DropGroupId group, bool goodDrop) {
    const Finder finder = Finder::current();
    const int target = targetStrengthFor(finder, goodDrop);
    // For a good drop the target is also a lower limit, so lighter equipment never enters the
    // pool.
    const DropPool pool(group, finder.floorIndex, goodDrop ? target : 0);
    if (pool.empty()) return ItemType::None;

    const ItemType first = pool.draw();
    const ItemType best = betterFit(first, pool.draw(), target);

    const int toleratedExcess = goodDrop ? 2 : 0;
    const bool tooHeavy = itemRow(best).requiredStrength > finder.strength + toleratedExcess;
    // The chance falls with the hero's level: 3 in 10 at level 1, 1 in 10 at level 21. The third
    // pick must still beat the best one in `betterFit`, so it need not replace it.
    const float thirdPickChance = 3.0F / (finder.level + 9);
    return tooHeavy && rng::chance(thirdPickChance) ? betterFit(best, pool.draw(), target) : best;
}

}  // namespace

DropGroupId Item::getRandomGroupId(DropSourceKind kind) {
    int roll = rng::index(dropOddsTotal, weightScale);
    // Odds that add up to less than `dropOddsTotal` leave the remainder as the chance of no group,
    // and so of no drop.
    for (const DropOdds& odds : dropOddsOf(kind)) {
        roll -= odds.weight;
        if (roll < 0) return withRandomSubGroup(odds.group);
    }
    return DropGroupId::None;
}

DropGroupId Item::getRandomGroupId(SubGroupedDrop group) {
    // Relies on the sub-groups of a group having consecutive ids, in the order of their weights.
    return DropGroupId{toInt(firstSubGroupOf(group)) + getRandomSubGroupId(group)};
}

// Returns an offset from the first sub-group. For missiles, a roll of 450 comes down to 0, passes
// the zero weight unchanged and ends on the 400, which gives offset 2.
int Item::getRandomSubGroupId(SubGroupedDrop group) {
    int roll = rng::index(dropOddsTotal, weightScale);
    int subGroup = 0;
    for (const int weight : subGroupWeightsOf(group)) {
        roll -= weight;
        if (roll < 0) break;
        ++subGroup;
    }
    return subGroup;
}

// Fixed groups are answered before any weights are read, so depth does not matter to them.
// `goodDrop` affects equipment only.
ItemType Item::getRandomItemType(DropGroupId group, bool goodDrop) {
    if (group == DropGroupId::None) return ItemType::None;
    if (const ItemType only = onlyTypeOf(group); only != ItemType::None) return only;
    if (isEquipmentGroup(group)) return drawEquipment(group, goodDrop);
    return DropPool(group, Finder::current().floorIndex).draw();
}

// Every missing bag is equally likely, whatever the depth. Without a hero all bags count as
// missing, and a hero who has them all gets `None`.
ItemType Item::getRandomBagType() {
    const Player* hero = Player::getInstance();
    const auto isMissingBag = [hero](const ItemRow& row) {
        return row.dropGroup == DropGroupId::Bags && (!hero || hero->haveItemNum(row.type) < 1);
    };
    return drawOne(itemTypesWhere(isMissingBag), shortListScale);
}

}  // namespace vorthane
