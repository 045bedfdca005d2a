#pragma once

#include "rules/creature/actor.h"

namespace vorthane {

/// A creature of the dungeon's side. What sets one kind apart from another beyond its table row is decided here.
class Monster final : public Actor {
public:
    static constexpr int recordSize = Actor::recordSize + 12;

    /// A blank, to be filled by `onLoad`.
    Monster();
    Monster(int floor, Cell at, ActorKind kind);

    int skillCharge = 0;        ///< Action points gathered toward the next skill.
    int totalActionPoints = 0;  ///< All it has spent; one kind resets it, as a second timer.
    int phase = 0;              ///< Health thresholds passed, copies made or blows counted, by kind.

    int getDataSize() const override { return recordSize; }
    void onSave(ByteWriter& out) override;
    bool onLoad(ByteReader& in) override;

    void createDropItem() override;
    void onKilled() override;

    Actor* selectSkill(Actor& enemy) override;
    bool checkMagicEnergy(const Item& spell, bool checkOnly) override;
    int spendActionPoint(int ap) override;
    void afterAct() override;

    void afterAttack(bool hit, bool byItem, Actor* victim) override;
    void afterAttackAnimation() override;
    void afterAttacked() override;
    void afterApplyAttackDamage(DamageSource source, int damage, Actor& victim) override;

    /// Its living minions of a kind, or of any kind for `ActorKind::None`.
    int countMinions(ActorKind minionKind) const;

private:
    /// What the record adds to a creature's, for both directions.
    template <typename Io>
    void fields(Io& io);
    void keepLoot(std::unique_ptr<Item> item);
    void wield(const Item& weapon);
    void stealFrom(Actor& hero);
    void spawn(ActorKind spawnKind);
};

}  // namespace vorthane
