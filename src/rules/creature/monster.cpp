/*
 * Gives a monster its loot and weapon figures, rewards its death, and saves its own counters
 * behind the base actor's record. createDropItem fills the bags through keepLoot, and onKilled
 * later empties the first bag onto the monster's cell. A statue may also take its attack values
 * from a weapon among its drops.
 */
#include "rules/creature/monster.h"

#include "rules/creature/level_code.h"
#include "rules/hero/player.h"
#include "rules/item/bag.h"
#include "rules/item/item.h"
#include "rules/tables/actor_kind_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/game_runtime.h"
#include "state/persistant_object_manager.h"
#include "support/bytes.h"
#include "support/random.h"
#include "support/record_io.h"

namespace vorthane {
namespace {

constexpr int sulphurCloudAmount = 20;
constexpr int sumpHealingPerAct = 2;

// Rows hold either a marker for a depth formula or the points themselves. On floor 5 the plain
// figure is 51 / 10 = 5, half again gives 75 / 10 = 7, and doubled gives 10.
int experienceFor(const ActorKindRow& kind, int floor) {
    const int byDepth = (floor * 8 + 11) / 10;
    switch (kind.experience) {
        case DepthExperience::plain: return byDepth;
        case DepthExperience::halfAgain: return byDepth * 15 / 10;
        case DepthExperience::doubled: return byDepth * 2;
        default: return kind.experience;
    }
}

}  // namespace

Monster::Monster() : Monster(0, noCell, ActorKind::None) {}

Monster::Monster(int floor, Cell at, ActorKind actorKind) : Actor(floor, at, actorKind, ObjectTypeCode::Monster) {}

template <typename Io>
void Monster::fields(Io& io) {
    // Saving and loading share this list, so its order is the record's layout.
    io(skillCharge, totalActionPoints, phase);
}

void Monster::onSave(ByteWriter& out) {
    Actor::onSave(out);
    RecordWriter io(out);
    fields(io);
}

bool Monster::onLoad(ByteReader& in) {
    if (!Actor::onLoad(in)) return false;
    RecordReader io(in);
    fields(io);
    // A record that reads cleanly is still refused if its kind is not a monster.
    return in.ok() && isMonster(kind);
}

void Monster::createDropItem() {
    const ActorKindRow& row = kindRow();
    const bool isStatue = kind == ActorKind::AnimatedStatue;
    for (const auto& [source, chance] : row.sourceDrops) {
        if (source == DropSourceKind::None || !rng::chance(chance)) continue;
        auto item = Item::createDropItem(source, isStatue);
        // This must come before the move below, which empties item. wield also overwrites the
        // fromWeapon mark, so a later drop does not replace the weapon.
        if (item && isStatue && stats.attackMin == LevelCode::fromWeapon) wield(*item);
        keepLoot(std::move(item));
    }
    for (const auto& [type, chance] : row.itemDrops) {
        if (type != ItemType::None && rng::chance(chance)) keepLoot(Item::createDropItemWithItemType(type, 1, false));
    }
    if (row.carriedSpell != ItemType::None) {
        auto spell = Item::createItem(row.carriedSpell);
        spellBag->insertBag(spell);
    }
}

void Monster::keepLoot(std::unique_ptr<Item> item) {
    if (!item || !insertToBag(item)) return;
    setModified();
    // A floor that is being generated is saved once, when it is whole.
    if (GameRuntime::getInstance().turnLoopEnabled) PersistantObjectManager::getInstance().saveAllModifiedObjects();
}

void Monster::wield(const Item& weapon) {
    const Player* hero = Player::getInstance();
    // Despite its name this holds the hero's level, or the monster's own when there is no hero.
    const int floor = hero ? hero->creatureLevel : creatureLevel;
    const int tier = weapon.getTier();
    // The halving drops the remainder: tier 3 gives 1 * 1 + 6 = 7, and tier 5 gives 2 * 2 + 10 =
    // 14.
    stats.attackMin = (tier / 2) * (tier / 2) + 2 * tier;
    // The level shifts the weapon's maximum: by -4 at level 1 and by 0 at level 10.
    stats.attackMax = weapon.getMaxAttackDamage(false) + (floor + 1) / 2 - 5;
    stats.apAttack = static_cast<int>(weapon.getAttackSpeed() * 10);
    sprite().equipItem(&weapon, EquipmentSlot::MainHand);
}

void Monster::onKilled() {
    GameRuntime& runtime = GameRuntime::getInstance();
    if (Player* hero = Player::getInstance()) {
        hero->updateEXP(hero->experience + experienceFor(kindRow(), runtime.floorIndex));
    }
    if (kind == ActorKind::SulphurHulk) runtime.setGas(sulphurCloudAmount, 0, cell, GasType::Poison);
    // Each pass takes one item out, and the loop ends when none is handed back.
    while (auto loot = bags[0]->removeRandomItemFromBag(true)) {
        runtime.dropItem(cell, std::move(loot), DropStyle::Dropped);
    }
}

bool Monster::checkMagicEnergy(const Item&, bool) {
    // Neither the spell nor checkOnly matters here; only a bar on magic stops a monster from
    // casting.
    return !getNoMagicBuff();
}

int Monster::countMinions(ActorKind minionKind) const {
    // Summoning gives the summoner an id, and "no id" would count everybody's minions.
    return savedOID() == noOid ? 0 : GameRuntime::getInstance().countActor(minionKind, savedOID());
}

void Monster::afterAct() {
    Actor::afterAct();
    // Health is checked after the base step, so a creature that ended it at zero is not healed
    // back.
    if (kind == ActorKind::OldSump && stats.hp > 0 && standsInWater()) heal(sumpHealingPerAct);
}

}  // namespace vorthane
