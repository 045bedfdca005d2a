/*
 * Judges items for the bot by what the hero can know of them: what to wear, what to keep and what
 * to use next. Gear gets a score from its raw use, cut for missing strength and for a known curse,
 * and that score decides both the slot for a ring and whether a swap pays. The worth of an item
 * builds on these verdicts and on the type lists, which also serve as orders of preference for the
 * searches through the bags. Nothing is stored here: each answer is worked out from the hero's
 * present state.
 */
#include "bot/appraisal.h"

#include <algorithm>
#include <cmath>

#include "bot/sight.h"
#include "rules/item/bag.h"
#include "rules/tables/item_table.h"
#include "support/enums.h"

namespace vorthane::bot {
namespace {

using enum ItemType;

// The order counts: a search with this list takes the first type that is carried. HeartleafStew is
// also among the cures, so as food it comes late.
constexpr std::array foodOrder{RoastMeat,      Ration,        PlainStew,    SparkwortSkewer, ClearbellBroth,
                               NightcapRagout, EmberCurry,    RimeAspic,    BanewortSausage, DazecapRoast,
                               PoppyDumplings, FrozenMeat,    Hardtack,     VotiveCake,      BurntMeat,
                               RoastedSeed,    HeartleafStew, SaintsSupper, MeatPie};
constexpr std::array cureOrder{HealingPotion, FullDewBottle, HeartleafStew, HealScroll, RainOfLifeScroll};
constexpr std::array lastingPotionTypes{StrengthPotion, DexterityPotion, IntelligencePotion, StaminaPotion,
                                        LuckPotion,     GiantPotion,     SagePotion};
constexpr std::array improvingScrollTypes{UpgradeScroll, MasteryScroll, EnchantWeaponScroll, EnchantArmorScroll};
constexpr std::array attackSpellOrder{AbsorbLifeScroll, MagicMissileScroll, HolyLightScroll,
                                      ChillTouchScroll, LightningScroll,    FireballScroll};

/// What is left of a piece's use for each point of strength that the hero lacks.
constexpr float overloadShare = 0.55F;
/// A weapon for both hands has to make up for the shield.
constexpr float twoHandedShare = 0.75F;
constexpr float cursedShare = 0.5F;

// Steps of the scale used by worthOf. Gear with no promise falls outside them and counts as its
// tier.
constexpr int keyWorth = 100;
constexpr int usefulWorth = 40;
constexpr int modestWorth = 20;

bool isAmong(ItemType type, std::span<const ItemType> types) {
    return std::ranges::find(types, type) != types.end();
}

int lackingStrength(const Item& item) {
    // Until a piece is identified, the requirement comes from the table row, so its own value does
    // not leak into the judgement.
    const int required = item.isIdentified() ? item.getRequiredStrength() : item.row().requiredStrength;
    return std::max(0, required - hero().getStrength());
}

float weaponScore(const Item& weapon) {
    // Minimum and maximum are added, not averaged, which is enough for comparing. Damage of 4 to
    // 10 with accuracy 1 and speed 1 scores 14, or 10.5 for a two-handed weapon. The speed is a
    // divisor, so the caller first checks that it is above 0.
    const auto blow = static_cast<float>(weapon.getMinAttackDamage(true) + weapon.getMaxAttackDamage(true));
    const float score = blow * weapon.getAccuracy(true) / weapon.getAttackSpeed();
    return weapon.row().equipSlot == EquipSlotType::BothHands ? score * twoHandedShare : score;
}

float unburdenedScore(const Item& item) {
    // An unidentified ring counts 1 and a known one 2 plus its level, so a known +1 ring scores 3
    // and a known -2 ring 0.
    if (item.isAccessory()) return item.isIdentified() ? 2.0F + static_cast<float>(item.getUpgradeLevel()) : 1.0F;
    if (item.isArmor()) return static_cast<float>(item.getDefense(false, true, true));
    if (item.isBow() && !hero().getArrow()) return 0;
    return item.isWeapon() && item.getAttackSpeed() > 0 ? weaponScore(item) : 0;
}

// An empty slot scores 0, so a usable piece with any score above that beats it.
float wornScore(EquipmentSlot slot) {
    const Item* worn = hero().equipment[slot];
    return worn ? gearScore(*worn) : 0;
}

int gearWorth(const Item& item) {
    if (isImprovement(item)) return preciousWorth;
    if (item.isDart()) return modestWorth;
    // The hero may yet grow into it.
    const bool isPromising =
        lackingStrength(item) <= 2 && !isKnownCursed(item) && unburdenedScore(item) > wornScore(slotFor(item)) * 1.2F;
    // With 10 worn, a piece of raw score 13 that lacks 2 strength passes, as 13 > 12, though its
    // burdened score is only about 3.9.
    return isPromising ? modestWorth : item.getTier();
}

}  // namespace

// Unidentified potions and scrolls answer None, so searches by type pass over them and the bot
// does not act on what the player could not see.
ItemType knownType(const Item& item) {
    const bool hasDisguise = item.isPotion() || item.isScroll() || item.isElderScroll();
    return hasDisguise && !item.isIdentified() ? None : item.type;
}

bool isKnownCursed(const Item& item) {
    // A curse on an unidentified piece in the bag stays unknown and does not lower its score.
    return item.isCursed() && (item.isIdentified() || hero().equipment.isWorn(item));
}

std::vector<Item*> carried() {
    return hero().baggedItems();
}

const Item* findCarried(const std::function<bool(const Item&)>& isWanted) {
    for (const Item* item : carried()) {
        if (isWanted(*item)) return item;
    }
    return nullptr;
}

const Item* findCarried(ItemType type) {
    return findCarried([type](const Item& item) { return knownType(item) == type; });
}

const Item* findCarried(std::span<const ItemType> types) {
    // Types form the outer loop, so the order of the list beats the order in the bags: a
    // HealingPotion is found before a FullDewBottle wherever they lie.
    for (const ItemType type : types) {
        if (const Item* item = findCarried(type)) return item;
    }
    return nullptr;
}

const Item* findCastable(std::span<const ItemType> spells) {
    if (hero().getNoMagicBuff()) return nullptr;
    for (const ItemType spell : spells) {
        for (const Bag::Stack& learned : hero().spellBag->stacks()) {
            const Item& known = *learned.item;
            if (known.getMagicType() != spell) continue;
            // A spell that costs too much does not end the search. With 5 energy and costs of 8
            // and 4, the second spell is returned.
            if (hero().getRequiredEnergyToSpell(known.getMagicGroup(), known.type) <= hero().energy) return &known;
        }
    }
    return nullptr;
}

bool hasIngredients() {
    // SpringSalt is ruled out by type, so it cannot stand in for the herb.
    const auto isHerb = [](const Item& item) { return item.isPlant() && item.type != SpringSalt; };
    return findCarried(isHerb) && findCarried(&Item::isMedicalStuff);
}

int freePackSlots() {
    int free = 0;
    // Only the first two bags count, and a missing one adds nothing.
    for (const auto& pack : std::span(hero().bags).first<2>()) {
        if (pack) free += pack->capacity() - pack->getItemCount();
    }
    return free;
}

float gearScore(const Item& item) {
    // The share is raised to the number of points lacking: 2 points leave 0.55 * 0.55 = 0.3025, so
    // a raw 20 becomes 6.05, and about 3.03 if known to be cursed.
    const float burden = std::pow(overloadShare, static_cast<float>(lackingStrength(item)));
    return unburdenedScore(item) * burden * (isKnownCursed(item) ? cursedShare : 1);
}

EquipmentSlot slotFor(const Item& item) {
    using enum EquipmentSlot;
    // A ring is matched against the weaker of the two worn; on a tie, as with two bare fingers,
    // Ring1 is chosen.
    if (item.isAccessory()) return wornScore(Ring1) <= wornScore(Ring2) ? Ring1 : Ring2;
    if (item.isShield()) return OffHand;
    if (item.isArmor()) return Armour;
    if (item.isBow() || item.isDart()) return Missile;
    return item.isWeapon() && !item.isArrow() ? MainHand : EquipmentSlot::None;
}

bool isImprovement(const Item& item) {
    constexpr float worthTheChange = 1.05F;
    const EquipmentSlot slot = slotFor(item);
    if (slot == EquipmentSlot::None || isKnownCursed(item) || lackingStrength(item) > 0) return false;
    if (slot == EquipmentSlot::OffHand && hero().equipment.holdsTwoHandedWeapon()) return false;

    const Item* worn = hero().equipment[slot];
    // A cursed piece that is worn blocks the swap, and darts do not replace a bow that still has
    // arrows.
    if (worn && (worn->isCursed() || (item.isDart() && worn->isBow() && hero().getArrow()))) return false;
    // The margin stops two near equals from being swapped back and forth: against a worn 10, a
    // piece needs more than 10.5.
    return gearScore(item) > wornScore(slot) * worthTheChange;
}

// The first rule that fits decides, so the order matters: arrows are settled before gear, and the
// listed potions and scrolls before the general rule at the end.
int worthOf(const Item& item) {
    const ItemType type = knownType(item);
    if (isOneOf(type, SealKey, DoorKey, ChestKey, Gold, Dew) || item.isBag() || item.isRune()) return keyWorth;
    if (isAmong(type, foodOrder) || isAmong(type, cureOrder) || isAmong(type, lastingPotionTypes) ||
        isAmong(type, improvingScrollTypes) || type == TemperingOil) {
        return preciousWorth;
    }
    if (item.isArrow()) return hero().isBowEquipped() ? preciousWorth : junkWorth;
    if (slotFor(item) != EquipmentSlot::None) return gearWorth(item);
    // None here means an unidentified potion or scroll. It is worth 40, more than the 20 of a
    // known one that is in no list, since it may turn out to be better.
    if (type == None || item.isElderScroll() || isAmong(type, attackSpellOrder) ||
        isOneOf(type, RawMeat, Pickaxe, Torch, ForgeEmber, EmptyBottle, DewBottle, RepairKit, MasterRepairKit, Bomb)) {
        return usefulWorth;
    }
    const bool hasItsDay =
        item.isPotion() || item.isScroll() || isOneOf(type, Pine, Emberbloom, Heartleaf, WeightStone);
    return hasItsDay ? modestWorth : junkWorth;
}

std::span<const ItemType> foods() {
    return foodOrder;
}

std::span<const ItemType> cures() {
    return cureOrder;
}

std::span<const ItemType> lastingPotions() {
    return lastingPotionTypes;
}

std::span<const ItemType> improvingScrolls() {
    return improvingScrollTypes;
}

// Given to findCastable, this order yields the first spell that is learned and can be paid for.
// The span views a constant array, so it may be kept.
std::span<const ItemType> attackSpells() {
    return attackSpellOrder;
}

}  // namespace vorthane::bot
