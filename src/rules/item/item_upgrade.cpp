#include <algorithm>

#include "rules/item/item.h"
#include "rules/item/item_draws.h"
#include "runtime/display/display.h"
#include "runtime/display/hud.h"
#include "text/log.h"

namespace vorthane {
namespace {

constexpr int highestSpellLevel = 5;
constexpr int upgradeRepairPercent = 30;

/// The highest level at which a scroll cannot fail.
int safeLevelOf(const Item& item) {
    if (item.isAccessory()) return 2;
    return item.tier < 1 ? 0 : std::max(4 - item.tier, 0);
}

/// Past the safe level a scroll fails one time in ten at the first tier, and three in ten at the last.
bool scrollFails(const Item& item, const Item& scroll) {
    if (item.upgradeLevel <= safeLevelOf(item) || scroll.isBlessed()) return false;

    const float successChance = 0.95F - 0.05F * std::max(item.tier, 1) - (scroll.isCursed() ? 0.3F : 0);
    return rng::uniform() >= successChance;
}

/// A material of a higher tier hands over all its levels; the further below the item it is, the fewer are certain.
int levelsAbsorbed(const Item& item, const Item& material) {
    const int levels = material.upgradeLevel;
    if (material.tier > item.tier) return levels;
    return rng::between(levels / (item.tier + 1 - material.tier), levels, listScale);
}

/// Half or more of the strength that upgrades had taken off the material.
int lightnessAbsorbed(const Item& material) {
    const ItemType plain = firstItemTypeWhere([&material](const ItemRow& row) {
        return !row.artifact && row.itemClass == material.row().itemClass && row.tier == material.tier;
    });
    if (plain == ItemType::None) return 0;

    const int lightness = itemRow(plain).requiredStrength - material.requiredStrength;
    return rng::between(lightness / 2, lightness, listScale);
}

void refreshDurability(Item& item) {
    item.maxDurability = item.row().maxDurability;
    if (item.maxDurability == ItemRow::noDurability) return;
    item.durability = std::min(item.maxDurability, item.durability + item.maxDurability * upgradeRepairPercent / 100);
}

}  // namespace

void Item::upgrade(int amount, int strengthReduction, ItemPtr scroll, ItemPtr material, bool showMessage) {
    const auto report = [&](TextId line) {
        if (showMessage) hud().log(line, type, -1, this);
    };

    if (scroll && scrollFails(*this, *scroll)) {
        report(Text::LogUpgradeFailed);
        if (scroll->isCursed()) blessState = BlessState::Cursed;
        setModified();
        return;
    }
    if (!isUpgradable()) return report(Text::LogUpgradeFailed);

    if (material) {
        amount = levelsAbsorbed(*this, *material);
        strengthReduction = lightnessAbsorbed(*material);
    }
    upgradeLevel = std::min(upgradeLevel + amount, getUpgradeLevelMax());
    if (isEquipable()) requiredStrength -= strengthReduction;
    refreshDurability(*this);
    setModified();
    report(strengthReduction > 0 && requiredStrength > 0 ? Text::LogUpgradedLighter : Text::LogUpgraded);
}

void Item::upgradeSpell(int amount, bool showMessage) {
    const bool grows = isUpgradable() && upgradeLevel < highestSpellLevel;
    if (grows) {
        upgradeLevel = std::min(upgradeLevel + amount, highestSpellLevel);
        setModified();
    }
    if (showMessage) hud().log(grows ? Text::LogSpellUpgraded : Text::LogSpellAtLimit, type, -1, this);
}

void Item::applyWeightStone([[maybe_unused]] ItemPtr stone) {
    --requiredStrength;
    setModified();
}

}  // namespace vorthane
