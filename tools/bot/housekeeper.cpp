/*
 * Picks one chore for the hero at a time and does it by touch. `act` goes through the chores in a
 * fixed order and stops at the first that answers true, so the next decision starts from the
 * changed game. Most chores look for a suitable item and pass it to `use` or `handle`, which
 * accept null for nothing found; crafting works the buttons itself. All of them share the counts
 * in `tries_`, which keep a chore without effect from being repeated forever.
 */
#include "bot/housekeeper.h"

#include <algorithm>

#include "bot/appraisal.h"
#include "bot/sight.h"
#include "rules/item/bag.h"
#include "rules/tables/item_table.h"
#include "rules/tables/recipe_table.h"
#include "state/text_format.h"
#include "support/enums.h"
#include "ui/craft/ui_craft_item.h"
#include "ui/craft/ui_craft_list.h"

namespace vorthane::bot {
namespace {

using enum ItemType;

// Hunger counts upwards, so the hero eats 20 points before the warning.
constexpr int mealtime = Player::needWarning - 20;
// Percentages of full health. Below the first a healing spell is worth its energy and unknown
// potions are left alone; below the second cures are used up and experiments stop.
constexpr int fitPercent = 70;
constexpr int lowPercent = 35;
constexpr int fewArrows = 10;
constexpr int spareSlots = 2;
constexpr std::array healingSpells{HealScroll, RainOfLifeScroll};
constexpr std::array smallCures{FullDewBottle, DewBottle};
constexpr std::array curseLifters{RemoveCurseScroll, AbsolutionScroll};
constexpr std::array repairKits{RepairKit, MasterRepairKit};

// Sums the stack counts, so using one of a pile of five shows as a change though the pile remains.
// `isWorthTrying` takes this total as its sign that something happened.
int unitsCarried() {
    int units = 0;
    for (const auto& bag : hero().bags) {
        if (!bag) continue;
        for (const Bag::Stack& stack : bag->stacks()) units += stack.count;
    }
    return units;
}

bool wears(const std::function<bool(const Item&)>& isSuch) {
    return std::ranges::any_of(hero().equipment.gear(), [&](WornItem worn) { return isSuch(*worn); });
}

bool isWornOut(const Item& item) {
    // Below a fifth of full: 19 of 100 is worn out, 20 is not. Things with no durability never
    // are.
    return item.maxDurability > 0 && !item.isDart() && item.durability * 5 < item.maxDurability;
}

bool isWanted(RecipeId recipe) {
    const RecipeRow& row = recipeRow(recipe);
    if (row.kind == RecipeKind::Accessory) return true;
    // Gear is wanted only when a worn piece of the same class could give way to it, and neither
    // artifacts nor cursed pieces count.
    if (row.kind != RecipeKind::Etc && row.product != None) {
        return wears([&row](const Item& worn) {
            return worn.row().itemClass == itemRow(row.product).itemClass && !worn.isArtifact() && !worn.isCursed();
        });
    }
    switch (recipe) {
        case RecipeId::WoodenArrows:
        case RecipeId::IronArrows:
        case RecipeId::StarIronArrows: return hero().isBowEquipped() && hero().haveItemNum(row.product) < fewArrows;
        case RecipeId::RepairKit: return wears(isWornOut) && !findCarried(repairKits);
        case RecipeId::Torch: return !findCarried(Torch);
        // Held back while any worn gear is worn out, which is just when a repair kit may be wanted
        // instead.
        case RecipeId::PlainWeapon:
        case RecipeId::PlainArmor: return !wears(isWornOut);
        default: return false;
    }
}

}  // namespace

bool Housekeeper::act() {
    if (!tactics_.hands().canPress("buttonInventory") || seenTerrain(hero().cell) == TileType::ShopFloor) return false;
    // The order is the priority, and a chore that answers false hands over to the next.
    return eat() || equip() || learn() || improve() || experiment() || craft() || makeRoom();
}

bool Housekeeper::eat() {
    const int health = healthPercent(hero());
    if (health < fitPercent && hero().energy * 2 > hero().getEnergyMax()) {
        // A spell needs more than half the energy left. The health itself is the subject of the
        // count, so a cast that heals starts a new count, and one that changes nothing is given up
        // after two.
        const Item* spell = findCastable(healingSpells);
        if (spell && isWorthTrying(hero().stats.hp, "heal") && tactics_.cast(spell)) return true;
    }
    if (health < lowPercent && (use(findCarried(smallCures)) || use(findCarried(cures())))) return true;
    if (hero().hunger < mealtime) return false;
    if (use(findCarried(foods()))) return true;
    // Raw meat is the last resort, for a hunger at its limit and health above 35 percent.
    return hero().hunger >= Player::needMax && health > lowPercent && use(findCarried(RawMeat));
}

bool Housekeeper::equip() {
    for (const Item* item : carried()) {
        if (!isImprovement(*item)) continue;
        using enum ItemAction;
        // Items for the second hand or second ring slot need the other button. `Equip` is listed
        // first and wins where the detail offers it.
        const bool goesLeft = isOneOf(slotFor(*item), EquipmentSlot::OffHand, EquipmentSlot::Ring2);
        if (handle(item, "equip", {Equip, goesLeft ? EquipSecond : EquipFirst})) return true;
    }
    return false;
}

bool Housekeeper::learn() {
    const Item* lesson = findCarried([](const Item& item) {
        if (!item.isElderScroll()) return false;
        // A known scroll is kept for study if its spell can still be raised or has no learned
        // level yet.
        return !item.isIdentified() || item.row().upgradable || !hero().spellBag->getLearnMagicLevel(item);
    });
    return handle(lesson, "learn", {ItemAction::Learn, ItemAction::Use});
}

bool Housekeeper::improve() {
    if (use(findCarried(lastingPotions())) || use(findCarried(improvingScrolls())) || use(findCarried(TemperingOil))) {
        return true;
    }
    if (wears(isKnownCursed) && use(findCarried(curseLifters))) return true;
    if (wears(isWornOut) && use(findCarried(repairKits))) return true;
    if (hero().isOverloaded() > 0 && use(findCarried(WeightStone))) return true;
    return hero().haveUnidentifiedItem() && use(findCarried(IdentifyScroll));
}

/// A potion is best tried a little hurt, so that a healing one is not wasted and a harmful one is survived.
bool Housekeeper::experiment() {
    const int health = healthPercent(hero());
    if (health < lowPercent || hero().isPoisoned() || hero().isBurning()) return false;
    return use(findCarried([health](const Item& item) {
        // At 85 percent both scrolls and potions are tried; at 50 or at 100 only scrolls.
        return !item.isIdentified() && (item.isScroll() || (item.isPotion() && health < 100 && health >= fitPercent));
    }));
}

bool Housekeeper::craft() {
    Hands& hands = tactics_.hands();
    if (!hands.canPress("buttonCraft")) return false;

    const CraftableRecipes craftable = UICraftList::countCraftable(false);
    for (int row = 0; row < recipeCount; ++row) {
        const RecipeId recipe{row};
        // The count is asked last, so that only recipes that are both possible and wanted use up
        // their tries.
        if (!craftable.rows[toIndex(recipe)] || !isWanted(recipe) || !isWorthTrying(row, "craft")) continue;

        hands.tell(SPRINTF2("craft recipe %d", row));
        // Answers true even when the list did not open, because the screen may have changed and
        // the next decision must look again.
        if (!hands.press("buttonCraft") || !hands.await<UICraftList>()) return true;
        // The tabs are numbered from 1, the kinds from 0.
        hands.press(SPRINTF2("tabButton%d", toInt(recipeRow(recipe).kind) + 1));
        hands.pressTag(row);
        return true;
    }
    return false;
}

bool Housekeeper::makeRoom() {
    if (freePackSlots() >= spareSlots) return false;
    std::vector<const Item*> inPacks;
    // Only the first two bags are searched for something to drop.
    for (const auto& pack : std::span(hero().bags).first<2>()) {
        if (!pack) continue;
        for (const Bag::Stack& stack : pack->stacks()) inPacks.push_back(stack.item.get());
    }
    const Item* least = *std::ranges::min_element(inPacks, {}, [](const Item* item) { return worthOf(*item); });
    return handle(least, "drop", {ItemAction::Drop});
}

bool Housekeeper::use(const Item* item) {
    // The null test must come first, since the type is read next. Items of one type share a count.
    return item && isWorthTrying(toInt(item->type), "use") && tactics_.use(item);
}

bool Housekeeper::handle(const Item* item, std::string_view what, std::initializer_list<ItemAction> actions) {
    if (!item || !isWorthTrying(toInt(item->type), what)) return false;
    tactics_.hands().tell(std::string(what) + ' ' + item->getNameText());
    return tactics_.hands().handle(*item, actions);
}

bool Housekeeper::isWorthTrying(int subject, std::string_view what) {
    constexpr int mostTries = 2;
    // Each question counts, whatever comes of it: with 40 units carried the first two get true and
    // the third false, until the total changes to, say, 39. Back at 40 the old count applies
    // again. The map keeps only a view of `what`, so callers must pass text that outlives this
    // object, as the literals here do.
    return ++tries_[{subject, what, unitsCarried()}] <= mostTries;
}

}  // namespace vorthane::bot
