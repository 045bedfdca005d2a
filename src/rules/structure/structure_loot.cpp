/*
 * Turns the use of a chest, nest, memorial, message stone or similar structure into loot,
 * creatures or both. A handler rolls an item or takes out the one held, passes it to dropOnActor
 * or dropOnSpot, which ignore null, and ends with useUp or a plain save. A required key or tool is
 * spent before any loot is rolled. Only the gift chest runs over two calls: the first stores its
 * draw and opens a popup, the second hands the gift over.
 */
#include <initializer_list>

#include "rules/depths.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "rules/structure/structure_use.h"
#include "rules/tables/structure_table.h"
#include "runtime/display/display.h"
#include "runtime/display/hud.h"
#include "runtime/display/item_view.h"
#include "runtime/display/stage.h"
#include "runtime/display/structure_view.h"
#include "runtime/game_runtime.h"
#include "state/progress_info.h"
#include "state/text_data_manager.h"
#include "support/random.h"
#include "text/log.h"
#include "text/structure_use.h"

namespace vorthane {
namespace {

// One row of a cumulative table. Limits must rise from row to row, and a row's own chance is its
// limit minus the one before.
struct Find {
    /// Found by a roll of at most this that no earlier entry took.
    float upTo;
    ItemType type;
};

// Rolls once for the whole table. A roll above the last limit finds nothing, so a table that must
// yield something has to end at 1.
ItemType rollFind(std::initializer_list<Find> finds) {
    const float roll = rng::uniform();
    for (const Find& find : finds) {
        if (roll <= find.upTo) return find.type;
    }
    return ItemType::None;
}

ItemPtr makeDrop(ItemType type) {
    return type == ItemType::None ? nullptr : Item::createDropItemWithItemType(type, 1.0F, false);
}

/// What is in a wall, for a roll that did not let a monster out.
ItemType oreFind(float roll) {
    // digOreRubble passes only rolls above 0.2, so of all digs 5% give an ingredient, 20% a metal,
    // 15% gold and 40% nothing.
    if (roll <= 0.25F) return Item::getRandomItemType(DropGroupId::MedicalIngredients, false);
    if (roll <= 0.45F) return rollFind({{0.34F, ItemType::Iron}, {0.67F, ItemType::Steel}, {1, ItemType::StarIron}});
    return roll <= 0.6F ? ItemType::Gold : ItemType::None;
}

/// Something that an earlier hero died with, its upgrades and enchants worn away; null when there is nothing.
ItemPtr recallHeirloom() {
    auto heirloom = std::make_unique<Item>();
    // Fills the new item in place; on failure that item is discarded. The wear is applied before
    // the save, so the weakened form is what gets stored.
    if (!ProgressInfo::getInstance().loadHistoryItem(*heirloom)) return nullptr;
    heirloom->upgradeLevel = 0;
    heirloom->enchants.fill(Enchant::None);
    heirloom->save();
    return heirloom;
}

int heroFloorIndex() {
    return Player::getInstance()->creatureLevel;
}

}  // namespace

// A shattering container leaves its loot on its own cell, which must become walkable so the loot
// can be reached. Others keep their passage and drop the loot at the user's cell.
void StructureUse::openContainer() {
    playUseSound();
    ItemPtr loot = Item::createDropItem(row_.loot, false);
    if (row_.shatters) {
        dropOnSpot(std::move(loot), structure_.cell);
        structure_.open = Passage::Open;
    } else {
        dropOnActor(std::move(loot));
    }
    useUp();
}

void StructureUse::unlockChest() {
    if (!spendRequiredItem()) return say(Text::LogChestNeedsKey);
    // An item already held, as in a chest that shows its contents, takes precedence over a new
    // draw. Moving it out empties the record before useUp saves it.
    dropOnActor(structure_.item ? std::move(structure_.item) : Item::createDropItem(row_.loot, true));
    useUp();
}

void StructureUse::digOreRubble() {
    constexpr float knockerChance = 0.2F;
    if (!spendRequiredItem()) return refuse(Text::LogRubbleNeedsPickaxe);

    // Looked up before the roll because both outcomes need it. With no free cell a find falls at
    // the user's feet, but a monster does not appear at all.
    const Cell beside = runtime_.getAdjacentEmptyTile(structure_.cell, noCell, 1);
    if (const float roll = rng::uniform(); roll > knockerChance) {
        dropOnSpot(makeDrop(oreFind(roll)), beside == noCell ? actor_.cell : beside);
    } else if (beside != noCell) {
        runtime_.addRandomMonster(beside, ActorKind::Knocker);
    }
    say(Text::LogOreRubbleDug);
    useUp();
}

void StructureUse::takeFromPedestal() {
    if (!structure_.item) return say(Text::LogStructureEmpty);

    // The picture stays behind, to be put back if the item does not fit or to go when this returns.
    std::unique_ptr<ItemView> picture = std::move(structure_.item->mapNode);
    // Copied now, since a successful pickup may empty the pointer before the message needs the
    // type.
    const ItemType type = structure_.item->type;
    if (!actor_.onTurnPickupSub(structure_.item)) {
        structure_.item->mapNode = std::move(picture);
        return say(Text::LogNoRoomToTake);
    }

    // Goes through lastPicked because the pedestal's own pointer may be empty by now. The state is
    // left alone: a missing item is what marks the pedestal as empty.
    if (actor_.lastPicked) actor_.lastPicked->setIdentified(true, false);
    say(Text::LogPickedUp, toInt(type));
    save();
}

// A wisp nest makes two separate tries at one in four: no wisp in about 56% of cases, one in
// 37.5%, two in about 6%. Other nests try to place their own creature every time, and a wisp half
// the time.
void StructureUse::disturbNest() {
    constexpr int wispTries = 2;
    playUseSound();
    if (row_.creature == ActorKind::GraveWisp) {
        for (int attempt = 0; attempt < wispTries; ++attempt) {
            if (rng::chance(0.25F)) placeCreatureNearby(ActorKind::GraveWisp);
        }
    } else {
        placeCreatureNearby(row_.creature);
        if (rng::chance(0.5F)) placeCreatureNearby(ActorKind::GraveWisp);
    }
    if (row_.loot != DropSourceKind::None) dropOnActor(Item::createDropItem(row_.loot, true));
    useUp();
}

void StructureUse::openMonsterChest() {
    // Whole-number division raises the chances in steps. At floor index 0 they are 10% knocker, 5%
    // hoarder and 85% remains; at index 2 * floorsPerDepth they are 12%, 6% and 82%.
    const int knockerPercent = 10 + heroFloorIndex() / floorsPerDepth;
    const int hoarderPercent = 5 + heroFloorIndex() / (2 * floorsPerDepth);
    playUseSound();

    const float percent = rng::uniform() * 100;
    if (percent <= static_cast<float>(knockerPercent)) {
        placeCreatureNearby(ActorKind::Knocker);
    } else if (percent <= static_cast<float>(knockerPercent + hoarderPercent)) {
        placeCreatureNearby(ActorKind::Hoarder);
    } else {
        dropOnActor(Item::createDropItem(DropSourceKind::Remains, false));
    }
    useUp();
}

void StructureUse::wakeMimic() {
    // With someone standing on its lid it springs out beside them, or lies low if it cannot.
    Cell lair = structure_.cell;
    if (runtime_.getActor(lair)) lair = runtime_.getAdjacentEmptyTile(lair, noCell, 1);
    if (lair == noCell) return;

    placeCreature(lair, ActorKind::Mimic);
    structure_.vanish(false);
    // Not useUp, which would set UsedUp on a structure that has just vanished.
    save();
}

void StructureUse::readStone() {
    hud().setCenterText(getText(TextId{structure_.message}));
    // The text can be read again and again, but only the first reading rolls for a find.
    if (structure_.state != StructureState::Fresh) return;

    using enum ItemType;
    dropOnActor(makeDrop(
        rollFind({{0.01F, Bomb}, {0.06F, Torch}, {0.09F, Sinew}, {0.14F, Pine}, {0.19F, Iron}, {0.29F, Gold}})));
    structure_.state = StructureState::Switched;
    save();
}

void StructureUse::searchMemorial() {
    constexpr float heirloomChance = 0.5F;
    playUseSound();
    // A failed recall also ends in gold, so gold comes up at least half the time.
    ItemPtr heirloom = rng::chance(heirloomChance) ? recallHeirloom() : nullptr;
    dropOnActor(heirloom ? std::move(heirloom) : Item::createDropItem(DropSourceKind::Gold, false));
    useUp();
}

// The first use stores the gift, sets Waiting and answers false; the call made in the Waiting
// state pays out. If no video can be shown the chest stays Fresh and may be tried later.
bool StructureUse::useGiftChest() {
    if (structure_.state == StructureState::Waiting) {
        if (structure_.item) {
            dropOnActor(std::move(structure_.item));
        } else {
            grantConsolation();
        }
        useUp();
        return true;
    }
    if (structure_.state != StructureState::Fresh) return true;

    if (!stage().canShowUnityAds()) {
        hud().openMessageBox(MessageBoxKind::Notice, getText(Text::GiftChestUnavailable), noCell, &structure_);
        return true;
    }
    // Drawn before the offer and saved with the Waiting state, so the gift is settled while the
    // popup is open. A draw already held is kept.
    if (!structure_.item) structure_.item = Item::createDropItem(DropSourceKind::RewardChest, false);
    structure_.state = StructureState::Waiting;
    save();
    hud().openMessageBox(MessageBoxKind::StructureVideoOffer, getText(Text::GiftChestOffer), noCell, &structure_);
    return false;
}

/// What a gift chest gives when its draw found no item. A service that the hero has no use for passes to the next.
void StructureUse::grantConsolation() {
    const Player& hero = *Player::getInstance();
    // Rolls run up to 0.53 and fall through: 0.08 identifies, or lifts a curse if nothing is
    // unidentified, or gives a cake if nothing is cursed either. The cake's limit grows by 0.002
    // per floor and reaches 0.53 at index 39, which leaves no room for the heal.
    const float roll = rng::uniform() * 0.53F;
    if (roll <= 0.1F && hero.haveUnidentifiedItem()) {
        hud().openSelectItem(SelectItemMode::Identify, nullptr, nullptr, nullptr, 1);
    } else if (roll <= 0.25F && hero.haveCursedItem()) {
        hud().openSelectItem(SelectItemMode::RemoveCurse, nullptr, nullptr, nullptr, 1);
    } else if (roll <= 0.45F + static_cast<float>(heroFloorIndex() + 1) / 5 * 0.01F) {
        dropOnActor(makeDrop(ItemType::VotiveCake));
    } else {
        healModestly();
    }
}

}  // namespace vorthane
