/*
 * Keeps the one hero object through its whole life: creation with gear and runes, saving and
 * loading, removal, and replacement by a mirror image. A file-level pointer owns the hero, and the
 * static functions here are what fill or empty it. A mirror image takes two calls:
 * `recreatePlayer` installs a bare hero and gives the former one to the caller, whose `makeClone`
 * then moves the belongings across and turns the former object into the decoy. Saving and loading
 * share one field list, and a loaded record must pass a range check before its equipment is
 * fetched.
 */
#include "rules/hero/player.h"

#include <algorithm>
#include <utility>

#include "rules/depths.h"
#include "rules/item/bag.h"
#include "rules/item/item.h"
#include "rules/tables/actor_kind_table.h"
#include "rules/tables/hero_class_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "state/game_data.h"
#include "state/persistant_object_manager.h"
#include "state/progress_info.h"
#include "support/bytes.h"
#include "support/enums.h"
#include "support/record_io.h"

namespace vorthane {
namespace {

/// Of the starting darts one is readied; all the starting arrows lie in the bags.
constexpr int startingMissiles = 5;
constexpr int decoyLifetime = 100;
constexpr int decoyActionCost = 10;
/// Far above any level, stat or accumulator that play reaches. A record beyond it is damaged.
constexpr int plausibleMax = 9999;

// The sole owner of the hero. Pointers from `getInstance` dangle once it is reset, and name the
// former hero once `recreatePlayer` has run.
std::unique_ptr<Player> instance;

/// Starting gear is known to its owner, and is no find for the account's history.
ItemPtr makeFamiliarItem(ItemType type) {
    ItemPtr item = Item::createItem(type);
    item->firstPickup = false;
    item->setIdentified(true, false);
    return item;
}

Item* give(Player& hero, ItemType type) {
    ItemPtr item = makeFamiliarItem(type);
    return hero.insertToBag(item);
}

// `None` in the class table means that the class starts without such an item. The item passes
// through the bags because `equipItem` wears one from there.
void giveAndEquip(Player& hero, ItemType type) {
    if (type == ItemType::None) return;
    if (Item* item = give(hero, type)) hero.equipItem(*item);
}

void giveAsPickup(Player& hero, ItemType type) {
    ItemPtr item = Item::createItem(type);
    hero.onTurnPickupSub(item);
}

// Reads the missile slot, so the starting missile must be worn already. A bow brings five arrows;
// a dart brings four more, which makes five with the one in the slot.
void giveAmmunition(Player& hero) {
    const Item* missile = hero.getBow();
    if (!missile) return;
    if (missile->isBow()) {
        for (int arrow = 0; arrow < startingMissiles; ++arrow) give(hero, ItemType::WoodenArrow);
        GameData::setFindSecret(ItemType::WoodenArrow, true);
    } else {
        for (int dart = 1; dart < startingMissiles; ++dart) give(hero, missile->type);
    }
}

void teachFirstSpell(Player& hero) {
    ItemPtr scroll = Item::createItem(ItemType::MagicMissileElderScroll);
    scroll->setIdentified(true, false);
    GameData::setFindSecret(scroll->type, true);
    hero.learn(std::move(scroll), false);
}

ActorStats decoyStats(const Player& hero) {
    ActorStats stats = actorKindRow(ActorKind::MirrorImage).stats(ProgressInfo::getInstance().gameMode);
    stats.apMove = stats.apAttack = stats.apOther = decoyActionCost;
    stats.accuracy = stats.dodge = stats.defence = hero.level + 10;
    stats.attackMin = hero.level;
    stats.attackMax = hero.level / 12 + 3;
    // Level 12 and a base intelligence of 15 give 2 + 15 = 17 hit points.
    stats.hp = stats.hpMax = hero.level / 5 + hero.intelligence;
    return stats;
}

/// In the order of the record.
auto accumulatorFields(Player::Accumulators& of) {
    return std::array{&of.regen, &of.energy, &of.hunger, &of.tiredness, &of.starvation, &of.exhaustion, &of.spring};
}

// Both the record and the handover to a new hero go through this list, so a field added here is
// saved and passed on, and changes the layout of the record.
auto statFields(Player& of) {
    return std::array{&of.experience, &of.level,     &of.hunger,       &of.energy, &of.tiredness,
                      &of.strength,   &of.dexterity, &of.intelligence, &of.luck,   &of.stamina};
}

// Run on a record just read. The kind has to agree with the decoy flag, levels and base stats
// start at 1, and cooldowns and accumulators may be 0. No quick spell is allowed, but the quiver
// needs a valid type.
bool isPlausible(Player& hero) {
    const auto inRangeFrom = [](int least) { return [least](int n) { return isInRange(n, least, plausibleMax); }; };
    const std::array positive{hero.level, hero.strength, hero.dexterity, hero.intelligence, hero.luck, hero.stamina};
    return isHeroClass(hero.heroClass) && hero.kind == (hero.decoy ? ActorKind::MirrorImage : ActorKind::Hero) &&
           isInRange(hero.creatureLevel, 0, floorCount - 1) && std::ranges::all_of(positive, inRangeFrom(1)) &&
           std::ranges::all_of(hero.skillCooldown, inRangeFrom(0)) &&
           std::ranges::all_of(accumulatorFields(hero.accumulators), inRangeFrom(0), [](int* n) { return *n; }) &&
           isInRange(hero.hunger, 0, Player::needMax) && isInRange(hero.tiredness, 0, Player::needMax) &&
           hero.energy >= 0 && hero.experience >= 0 && isValidItemType(hero.quiverType) &&
           (hero.quickSpell == ItemType::None || isValidItemType(hero.quickSpell));
}

}  // namespace

// The class is a placeholder that gives the constructor below a row to read; `onLoad` overwrites
// it.
Player::Player() : Player(0, noCell, ActorKind::Hero, HeroClassId::Warrior) {}

Player::Player(int floor, Cell at, ActorKind kind, HeroClassId heroClass)
    : SummonedActor(floor, at, kind, ObjectTypeCode::Player), heroClass(heroClass) {
    const HeroClassRow& row = classRow();
    strength = row.strength;
    dexterity = row.dexterity;
    intelligence = row.intelligence;
    luck = row.luck;
    stamina = row.stamina;
    stats.hp = stats.hpMax = getOrgMaxHP(level);
    exploredPathsOnly = true;
}

Player* Player::getInstance() {
    return instance.get();
}

Player* Player::createPlayer(HeroClassId heroClass) {
    removePlayer();
    instance = std::make_unique<Player>(0, noCell, ActorKind::Hero, heroClass);

    Player& hero = *instance;
    hero.energy = hero.getEnergyMax();
    hero.takeStartingGear();
    hero.takeAccountRunes();
    // The level is unchanged, but the constructor took the maximum before any rune was worn. This
    // second reckoning, after `takeAccountRunes`, is what counts the runes' hit points.
    hero.levelUpHPMax(hero.level);
    Item::setIdentifyByMagicAptitude(heroClass);
    hero.firstPickupSeen = hero.firstLearnSeen = false;
    hero.setModified();
    return &hero;
}

Player* Player::loadPlayer(Oid oid) {
    removePlayer();
    instance = PersistantObjectManager::getInstance().load<Player>(oid);
    // A decoy's record loads like any other, but a decoy can never be the hero, so the answer is
    // null.
    if (instance && instance->decoy) instance.reset();
    return instance.get();
}

// Needs an existing hero. `removePlayer` is not used here, because the former object lives on and
// the runtime must not forget it.
std::unique_ptr<Player> Player::recreatePlayer() {
    auto fresh = std::make_unique<Player>(instance->creatureLevel, noCell, ActorKind::Hero, instance->heroClass);
    std::unique_ptr<Player> former = std::exchange(instance, std::move(fresh));
    instance->save();
    if (GameData* run = GameData::getInstance()) run->setModified();
    return former;
}

void Player::removePlayer() {
    if (!instance) return;
    // The runtime has to let go of the hero while the object still exists.
    if (GameRuntime* runtime = GameRuntime::findInstance()) runtime->forgetActor(*instance);
    instance.reset();
}

void Player::takeStartingGear() {
    const HeroClassRow& row = classRow();
    giveAndEquip(*this, row.startingWeapon);
    GameData::setFindSecret(row.startingWeapon, true);
    giveAsPickup(*this, ItemType::MaterialSack);
    giveAndEquip(*this, row.startingMissile);
    giveAmmunition(*this);
    giveAndEquip(*this, row.startingRing);
    giveAsPickup(*this, ItemType::Ration);
    giveAndEquip(*this, ItemType::ClothTunic);
}

void Player::takeAccountRunes() {
    const ProgressInfo& account = ProgressInfo::getInstance();
    int slot = toInt(EquipmentSlot::Rune1);
    for (const RuneType rune : account.classRuneSlots[toIndex(heroClass)]) {
        // Counts on past empty entries, so that a rune keeps its position: if the first entry is
        // `None`, the second still lands in `Rune2`.
        const auto runeSlot = static_cast<EquipmentSlot>(slot++);
        if (rune == RuneType::None) continue;

        ItemPtr item = Item::createItem(Item::getItemTypeFromRuneType(rune));
        item->upgradeLevel = account.runeLevel[toIndex(rune)];
        equipment.put(runeSlot, std::move(item));
        if (rune == RuneType::EnergyRecovery) teachFirstSpell(*this);
    }
}

// Runs on the former hero, while `hero` is the new instance. The handover comes first, because
// `becomeDecoyOf` overwrites the stats and the bags.
void Player::makeClone() {
    Player& hero = *instance;
    GameRuntime& runtime = GameRuntime::getInstance();

    handOverTo(hero);
    hero.updateSpriteEquipment();
    hero.sprite().setBuffEffect(true);
    runtime.updateFieldOfView(hero.cell, hero.getSightRange());
    ++runtime.cloneCount;

    // Asked of the new hero, since the weapons have left this object by now.
    decoyAnimationIndex = hero.getAttackAnimationIndex(0, false);
    // Has to precede `becomeDecoyOf`, which clears the skill.
    hero.activeSkill = activeSkill;
    becomeDecoyOf(hero);

    hud().updatePlayerStat();
    hud().updateClassSkill();
    hud().updateRegisteredMagic();
    hud().updateCraftBadge(false);
    hud().setSearchSurroundings();
    hero.afterEquipmentChanged();
    setModified();
}

void Player::handOverTo(Player& heir) {
    heir.creatureLevel = creatureLevel;
    heir.stats = stats;
    heir.holyState = holyState;
    heir.buffs = std::exchange(buffs, {});
    heir.bags = std::move(bags);
    heir.spellBag = std::move(spellBag);
    heir.equipment = std::move(equipment);
    heir.quickSpell = std::exchange(quickSpell, ItemType::None);

    heir.path = std::exchange(path, {});
    heir.actionCode = actionCode;
    heir.actionState = actionState;
    heir.actionPoints = actionPoints;
    // Cleared so that the decoy does not go on naming an item that has passed to the heir.
    heir.itemToDrop = std::exchange(itemToDrop, nullptr);
    heir.itemInUse = std::move(itemInUse);
    heir.commandAcceptable = commandAcceptable;

    const auto from = statFields(*this);
    const auto to = statFields(heir);
    // Equal positions in the two lists are the same field of the two heroes.
    for (std::size_t field = 0; field < from.size(); ++field) *to[field] = *from[field];
    heir.accumulators = accumulators;
    heir.accumulators.spring = 0;
}

// The flag and the kind change together, or `isPlausible` would reject the decoy's record. The new
// bags replace those that the handover moved away.
void Player::becomeDecoyOf(const Player& hero) {
    decoy = true;
    kind = ActorKind::MirrorImage;
    stats = decoyStats(hero);
    sprite().makeCloneLook();

    actionCode = ActionCode::Idle;
    actionState = ActionState::Done;
    activeSkill = SkillId::None;
    target = nullptr;
    bags[0] = Bag::createBag(Bag::packCapacity);
    spellBag = Bag::createBag(Bag::spellCapacity);
    setSummonTime(decoyLifetime);
}

// One list serves reading and writing, so the two orders cannot drift apart. `recordSize` allows
// 145 bytes for it and must change along with it.
template <typename Io>
void Player::fields(Io& io, EquipmentIds& equipmentIds) {
    io(heroClass);
    for (int* field : statFields(*this)) io(*field);
    io.u8(decoy);
    io(decoyAnimationIndex, mirrorImageRate, quiverType);
    for (int* field : accumulatorFields(accumulators)) io(*field);
    io.u8(doubleAttackEnabled, searching, firstPickupSeen, firstLearnSeen);
    io(skillCooldown, quickSpell, equipmentIds);
}

void Player::onSave(ByteWriter& out) {
    SummonedActor::onSave(out);
    EquipmentIds equipmentIds{};
    for (int slot = 0; slot < equipmentSlotCount; ++slot) {
        // A two-handed weapon puts the same id in both hand slots, which `loadEquipment` relies
        // on.
        equipmentIds[slot] = oidOf(equipment[static_cast<EquipmentSlot>(slot)]);
    }
    RecordWriter io(out);
    fields(io, equipmentIds);
}

bool Player::onLoad(ByteReader& in) {
    if (!SummonedActor::onLoad(in)) return false;
    EquipmentIds equipmentIds{};
    RecordReader io(in);
    fields(io, equipmentIds);
    // Checked before any item is loaded. On failure the object is already partly overwritten and
    // is not fit for use.
    if (!isPlausible(*this) || !in.ok()) return false;
    loadEquipment(equipmentIds);
    return true;
}

void Player::loadEquipment(EquipmentIds ids) {
    PersistantObjectManager& store = PersistantObjectManager::getInstance();
    equipment = {};
    Oid& offHand = ids[toIndex(EquipmentSlot::OffHand)];
    Oid& mainHand = ids[toIndex(EquipmentSlot::MainHand)];
    // Equal ids mean one two-handed weapon or two empty hands. The weapon is loaded once, and both
    // ids are then blanked in this local copy so that the loop does not load it again.
    if (offHand == mainHand) {
        if (ItemPtr weapon = store.load<Item>(mainHand)) equipment.putInBothHands(std::move(weapon));
        offHand = mainHand = noOid;
    }
    for (int slot = 0; slot < equipmentSlotCount; ++slot) {
        // An item that fails to load leaves its slot empty and does not fail the hero.
        if (ItemPtr item = store.load<Item>(ids[slot])) {
            equipment.put(static_cast<EquipmentSlot>(slot), std::move(item));
        }
    }
}

}  // namespace vorthane
