// The numbers that an item brings to a fight and to a shop.

#include <algorithm>

#include "rules/hero/player.h"
#include "rules/item/finder.h"
#include "rules/item/item.h"
#include "rules/tables/item_table.h"
#include "runtime/display/actor_view.h"
#include "state/progress_info.h"
#include "support/enums.h"
#include "support/random.h"

namespace vorthane {
namespace {

// Applies to a blessed item that is not yet identified. Once identified, the same item goes back
// to the accuracy of its row.
constexpr float hiddenBlessingAccuracy = 1.2F;
constexpr float kitCurseChance = 0.05F;
constexpr float kitBlessChance = 0.02F;

// A figure that is shown must not give away what an unidentified item hides. With `shown` false
// the real numbers are used, as in a fight.
bool hidesLevel(const Item& item, bool shown) {
    return shown && !item.isIdentified();
}

int countedLevel(const Item& item, bool shown) {
    return hidesLevel(item, shown) ? 0 : item.getUpgradeLevel();
}

/// What the upgrade level adds to the maximum damage or to the defence.
float levelTerm(const Item& item, bool shown) {
    // Grows with the tier as well as with the level: tier level 3 at upgrade level 2 gives (3 + 1)
    // * 0.5 * 2 = 4. A negative level makes the term negative.
    return (item.getTierLevel() + 1) * 0.5F * countedLevel(item, shown);
}

int halvedIfBroken(const Item& item, int value) {
    return item.isBroken() ? value / 2 : value;
}

struct RepairTerms {
    /// Of the maximum durability: what is given back, and what is lost for good.
    int restoredPercent;
    float lostShare;
};

/// What a kit gives back, in per cent of the maximum, and the least and the most more that it loses of the maximum.
struct Kit {
    int restoredPercent;
    float leastLoss;
    float lossSpread;
};
constexpr Kit plainKit{.restoredPercent = 75, .leastLoss = 0.05F, .lossSpread = 0.2F};
constexpr Kit masterKit{.restoredPercent = 80, .leastLoss = 0.05F, .lossSpread = 0.1F};
/// What a curse takes from a repair, and a blessing adds to it.
constexpr int blessingPercent = 10;
constexpr float curseLoss = 0.2F;

// A plain kit restores 75 per cent and loses from 0.05 up to 0.25 of the maximum. A curse turns
// that into 65 per cent and 0.25 up to 0.45. A blessing leaves the loss alone, because `repair`
// ignores it for a blessed kit.
RepairTerms rollRepairTerms(const Item& kit) {
    const Kit& make = kit.type == ItemType::MasterRepairKit ? masterKit : plainKit;
    RepairTerms terms{.restoredPercent = make.restoredPercent,
                      .lostShare = make.leastLoss + make.lossSpread * rng::uniform()};
    if (kit.isCursed()) {
        terms.restoredPercent -= blessingPercent;
        terms.lostShare += curseLoss;
    } else if (kit.isBlessed()) {
        terms.restoredPercent += blessingPercent;
    }
    return terms;
}

void improveByRunes(RepairTerms& terms) {
    const Player* hero = Player::getInstance();
    if (!hero) return;

    // Runes compound, and each step drops the fraction: with an effect of 0.1, 75 becomes 82 and a
    // second rune makes it 90. The lost share may fall below zero here; `repair` clamps the
    // result.
    for (const WornItem rune : hero->equipment.withOption(ItemBuff::RuneRepair)) {
        terms.restoredPercent =
            static_cast<int>(terms.restoredPercent + terms.restoredPercent * rune->getRuneEffectValue(0));
        terms.lostShare -= rune->getRuneEffectValue(1);
        hero->sprite().addRuneEffect();
    }
}

void passOnBlessState(const Item& kit, Item& item) {
    // A normal kit has no state to pass on. When the roll succeeds, the item's former state is
    // overwritten, not combined with the kit's.
    if (kit.blessState == BlessState::Normal || !item.row().blessable) return;
    if (rng::chance(kit.isCursed() ? kitCurseChance : kitBlessChance)) item.blessState = kit.blessState;
}

int scaledByLevel(int price, int level) {
    // Levels 0 and 1 both leave the price as it is. Level 3 triples it and level -2 divides it by
    // 3; the divisor is at least 1 in that branch.
    return level > 0 ? price * level : price / (1 - level);
}

int listedPrice(const Item& item) {
    if (!item.isIdentified()) return item.row().unidentifiedPrice;

    // Takes the raw `upgradeLevel`, since `getUpgradeLevel` would count the bless state that the
    // next lines already price. A cursed item of price 40 at level 2 costs 40 * 2 / 2 = 40.
    const int price = scaledByLevel(item.row().price, item.isEquipable() ? item.upgradeLevel : 0);
    if (item.isCursed()) return price / 2;
    return item.isBlessed() ? price * 2 : price;
}

int priceByTier(const Item& item) {
    // The price doubles with each tier: 20 for tier 1, 80 for tier 3. Tiers below 1 count as 1,
    // which also keeps the shift from going negative.
    int price = 10 << std::max(item.tier, 1);
    if (item.isIdentified()) {
        price = scaledByLevel(price, item.upgradeLevel);
        // One filled slot is enough for the extra half. Multiplying before dividing keeps the half
        // of an odd price until the last step.
        if (item.enchants != EnchantSlots{Enchant::None, Enchant::None}) price = price * 3 / 2;
    }
    if (item.getWeaponClass() == ItemClassCode::Thrown) return price / 10;
    return item.isArmor() ? price / 2 : price;
}

}  // namespace

int Item::getUpgradeLevel() const {
    if (isEquipable()) return upgradeLevel + toInt(blessState);
    return isBlessed() && (isScroll() || isElderScroll()) ? upgradeLevel + 1 : upgradeLevel;
}

float Item::getTierLevel() const {
    const float tierLevel = tier + row().levelBonus;
    // `RecipeId::None` is -1 and must not reach the lookup in `recipeLevel`, hence the early
    // return below.
    const RecipeId recipe = isArtifact() ? getRecipeId(type) : RecipeId::None;
    if (recipe == RecipeId::None) return tierLevel;
    return tierLevel + getTierLevelBonus(recipe, ProgressInfo::getInstance().recipeLevel[toIndex(recipe)]);
}

int Item::getDrainedLife(int damage) const {
    const int wholeFifth = damage / 5;
    // The fifth is cut to a whole number before the tier is added: 14 damage at tier level 1.5
    // drains 2 + 3 = 5. Damage below 5 still drains twice the tier level.
    return static_cast<int>(static_cast<float>(wholeFifth) + 2 * getTierLevel());
}

float Item::getAccuracy(bool plain) const {
    return !plain && isBlessed() && !isIdentified() ? row().accuracy * hiddenBlessingAccuracy : row().accuracy;
}

float Item::getAttackSpeed() const {
    return row().attackSpeed;
}

int Item::getMinAttackDamage(bool shown) const {
    return halvedIfBroken(*this, static_cast<int>(getTierLevel() + countedLevel(*this, shown)));
}

int Item::getMaxAttackDamage(bool shown) const {
    const float accuracy = getAccuracy(hidesLevel(*this, shown));
    // Accuracy is the divisor below, so zero has to be caught first.
    if (accuracy <= 0) return 0;

    // A slow or clumsy weapon makes up for it in the blows that land.
    const float tierLevel = getTierLevel();
    // Tier level 3 at upgrade level 2, with speed and accuracy 1, gives 9 - 3 + 10 + 4 = 20, or 10
    // when broken.
    const float damage =
        (tierLevel * tierLevel - tierLevel + 10 + levelTerm(*this, shown)) * getAttackSpeed() / accuracy;
    return halvedIfBroken(*this, static_cast<int>(damage));
}

int Item::getAttackDamage(bool average) const {
    const int least = getMinAttackDamage(false);
    const int spread = getMaxAttackDamage(false) - least;
    return least + (average ? spread / 2 : Actor::getRandomIntFromMax(spread));
}

int Item::getDefense(bool half, bool full, bool shown) const {
    // A shield scales by whole tens of strength: 25 counts as 2, and below 10 the shield gives
    // nothing. `full` wins over `half`, and with neither the defence is rolled.
    const int strengthFactor = isShield() ? Finder::current().strength / 10 : 1;
    const int defence = static_cast<int>((2 * getTierLevel() + levelTerm(*this, shown)) * strengthFactor);
    if (full) return halvedIfBroken(*this, defence);
    return halvedIfBroken(*this, half ? defence / 2 : Actor::getRandomIntFromMax(defence));
}

void Item::processDurability() {
    // The chance to wear, in per cent. A blessed artifact at level 5 has 100 - 10 - 16 - 4 = 70;
    // at zero or below the item no longer wears.
    const int wearPercent = 100 - 2 * upgradeLevel - (isBlessed() ? 16 : 0) - (isArtifact() ? 4 : 0);
    if (durability < 1 || rng::uniform() >= wearPercent / 100.0F) return;

    --durability;
    setModified();
}

void Item::repair(ItemPtr kit) {
    if (row().maxDurability == ItemRow::noDurability) return;

    RepairTerms terms = rollRepairTerms(*kit);
    passOnBlessState(*kit, *this);
    improveByRunes(terms);

    // The new maximum comes first because the restored percentage is taken from it. With maximum
    // 80, durability 10, a lost share of 0.125 and 75 per cent, the maximum becomes 70 and the
    // durability 10 + 52 = 62.
    const int worn = static_cast<int>(maxDurability - maxDurability * terms.lostShare);
    // A blessed kit brings back the full maximum of the row. Otherwise the clamp stops a negative
    // lost share from lifting the item above that row.
    maxDurability = kit->isBlessed() ? row().maxDurability : std::clamp(worn, 0, row().maxDurability);
    durability = std::min(maxDurability, durability + terms.restoredPercent * maxDurability / 100);
    setModified();
}

int Item::getSellPrice() const {
    return row().price == ItemRow::computedPrice ? priceByTier(*this) : listedPrice(*this);
}

int Item::getBuyPrice(int floor) const {
    // Floors 1 to 5 charge 10 times the sell price, floors 6 to 10 charge 15 times, and every five
    // floors add 5 more.
    const int depth = (floor - 1) / 5;
    return getSellPrice() * (depth + 2) * 5;
}

}  // namespace vorthane
