/*
 * Fills, clears and draws the enchant slots of an item, and lets them act on a blow. Setting,
 * removing and firing all go through usableSlotsOf, so a slot beyond the item's limit is neither
 * written nor fired. During a blow, runEnchantAndOptionAction passes the damage through the filled
 * slots in turn and hands the final figure back to its caller.
 */
#include <algorithm>

#include "rules/creature/actor.h"
#include "rules/item/item.h"
#include "rules/item/item_draws.h"
#include "rules/tables/enchant_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/game_runtime.h"

namespace vorthane {
namespace {

constexpr int criticalStunTime = 10;

// The span views the item's own array, so writing through it changes the item.
std::span<Enchant> usableSlotsOf(Item& item) {
    return std::span(item.enchants).first(item.getEnchantMax());
}

// The chance is rolled only while the option works. Level 2 gives (6 + 9) / 100, or 15 percent.
bool stunsOnCritical(const Item& item) {
    return item.testItemBuff(ItemBuff::StunOnCritical) && rng::chance((3 * item.getUpgradeLevel() + 9) / 100.0F);
}

}  // namespace

int Item::getEnchantMax() const {
    return isArtifact() ? 2 : 1;
}

void Item::setEnchant(Enchant enchant) {
    const auto slots = usableSlotsOf(*this);
    // With no free slot the first one is overwritten, so on an item with a single slot a new
    // enchant replaces the old.
    const auto free = std::ranges::find(slots, Enchant::None);
    (free == slots.end() ? slots.front() : *free) = enchant;
    setModified();
}

void Item::removeEnchant() {
    const auto slots = usableSlotsOf(*this);
    // Only the first filled slot is cleared: an artifact with two enchants keeps the second.
    const auto filled = std::ranges::find_if(slots, [](Enchant slot) { return slot != Enchant::None; });
    if (filled != slots.end()) *filled = Enchant::None;
    setModified();
}

bool Item::enchant() {
    if (!isEnchantable()) return false;

    const EnchantSide side = isWeapon() ? EnchantSide::Weapon : EnchantSide::Armor;
    std::vector<Enchant> suitable;
    for (const EnchantRow& row : enchantRows()) {
        if (row.side == side) suitable.push_back(row.enchant);
    }
    setEnchant(drawOne(suitable, weightScale));
    return true;
}

// Two copies give no more than one. A tier level of 3 gives (1.5 + 5) / 100, or 6.5 percent.
float Item::getMirrorImageRate() const {
    return std::ranges::count(enchants, Enchant::MirrorImage) > 0 ? (getTierLevel() * 0.5F + 5) / 100 : 0;
}

int Item::runEnchantAndOptionAction(EquipmentSlot slot, bool shield, Actor& wearer, Actor& other, int damage,
                                    bool* fired, bool critical) {
    bool anyFired = critical && stunsOnCritical(*this);
    if (anyFired) other.addBuff(BuffType::Stun, criticalStunTime);

    for (const Enchant enchant : usableSlotsOf(*this)) {
        if (enchant == Enchant::None) continue;
        const EnchantRow& row = enchantRow(enchant);
        if (!rng::chance(row.baseChance + tier * row.chancePerTier)) continue;

        anyFired = true;
        // An upheaval takes this as leave to end the wearer's action when its victim lands, and clears it.
        bool endsAction = true;
        const OperationContext blow{.user = &wearer,
                                    .cell = other.cell,
                                    .item = this,
                                    .targeted = true,
                                    .damage = damage,
                                    .out = &endsAction,
                                    .target = &other};
        // The result becomes the damage that the next slot's operation receives, so the order of
        // the slots can matter.
        damage = GameRuntime::getInstance().runItemOperation(row.operation, blow);
        wearer.sprite().addEnchantEffect(slot, shield);
    }
    // Callers that don't need to know may pass null. The stun counts as firing too.
    if (fired) *fired = anyFired;
    return damage;
}

}  // namespace vorthane
