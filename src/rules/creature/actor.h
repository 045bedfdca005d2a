#pragma once

#include <array>
#include <memory>
#include <vector>

#include "rules/combat/attack_hit_queue.h"
#include "rules/combat/damage.h"
#include "rules/creature/action_code.h"
#include "rules/creature/actor_kind.h"
#include "rules/creature/actor_stats.h"
#include "rules/creature/buff_set.h"
#include "rules/creature/item_in_use.h"
#include "rules/hero/equipment_slot.h"
#include "rules/hero/hero_class.h"
#include "rules/hero/skill_id.h"
#include "rules/item/bless_state.h"
#include "rules/path/map_path.h"
#include "state/persistant_object.h"
#include "support/cell.h"

namespace vorthane {

class ActorView;
class Bag;
class Item;
class Structure;
struct ActorKindRow;
struct ItemMatch;
enum class ItemCategory : std::int32_t;
enum class ItemType : std::int32_t;

/// What a theft is after.
enum class TheftTarget : std::int32_t { PotionOrScroll = 0, Material = 1, Gold = 2 };

struct Theft {
    ItemType type{-1};
    int amount = 0;  ///< 0 when there was nothing to steal.
};

/// A creature: the hero, an ally or a monster.
///
/// A turn has three parts. A command or `ai` records a plan, `act` pays for it and starts its animation, and the
/// sprite calls back at the moments when the plan takes effect. The base behaviour is that of a plain creature; the
/// hero overrides most of it. The definitions are spread by subject over actor_*.cpp and rules/combat.
class Actor : public PersistantObject {
public:
    static constexpr int bagCount = 5;
    static constexpr int recordSize = 400;

    ~Actor() override;

    // Saved state. Whoever changes it calls `setModified`.

    ActorKind kind;
    int creatureLevel;  ///< The floor index it was made for; for the hero, the floor it is on.
    Cell cell;
    ActorStats stats;
    BuffSet buffs;  ///< Changed through `addBuff` and `removeBuff`, which carry out the consequences.
    std::array<std::unique_ptr<Bag>, bagCount> bags;  ///< Only the first exists from the start.
    std::unique_ptr<Bag> spellBag;
    Oid summonerOid = noOid;
    int holyState = 0;
    int extraActionPoints = 0;  ///< A surcharge on the next action.
    bool aware = false;         ///< It has noticed its target.
    bool movedThisTurn = false;
    bool dodgedLastBlow = false;
    bool shieldBlocked = false;

    // The plan and the turn.

    ActionCode actionCode = ActionCode::Idle;
    ActionState actionState = ActionState::Done;
    int actionPoints = 0;
    int spentThisAct = 0;
    Actor* target = nullptr;
    SkillId activeSkill = SkillId::None;
    ItemInUse itemInUse;  ///< Passes to the sprite when the action starts.
    Item* itemToDrop = nullptr;
    Cell targetCell = noCell;  ///< Where a throw or spell is aimed.
    Cell burnCell = noCell;
    Cell pickupCell = noCell;
    Cell useCell = noCell;   ///< The structure it was sent to.
    Cell doorCell = noCell;  ///< A closed door met on the way.
    bool useDoorCell = false;
    bool resumeMoveAfterUse = false;
    MapPath path;
    bool allowDeepCells = false;  ///< The current move may end in a fall.
    bool exploredPathsOnly = false;

    // What the last action left behind.

    AttackHitQueue attackHitQueue;
    int hitCount = 0;
    DefenceReaction defenceReaction = DefenceReaction::None;
    int counterDamage = 0;
    bool inBattle = false;
    bool lastHitRanged = false;
    bool targetWasUnaware = false;
    ItemType lastPickedType{-1};
    Item* lastPicked = nullptr;  ///< For the log line of a pickup; stale once that is written.
    int pickedCount = 0;
    float blessedEffectChance = 0;  ///< That what it eats works as if blessed.

    // Identity, sprite and record (actor.cpp)

    const ActorKindRow& kindRow() const;
    /// The real hero, not its mirror image.
    bool isHero() const { return kind == ActorKind::Hero; }
    bool isGroundUnit() const;
    /// Flying or levitating.
    bool isAirborne() const { return !isGroundUnit() || isLevitation(); }
    bool isBoss() const;
    bool isSemiBoss() const;
    bool isDyingOrDead() const { return vorthane::isDyingOrDead(actionCode); }
    /// Dying, fallen or dead.
    bool isDown() const { return vorthane::isDown(actionCode); }
    int getHolyState() const { return holyState; }
    virtual HeroClassId getClass() const { return HeroClassId{0}; }
    virtual int getLevel() const { return 1; }

    /// Always there: a creature that is not on show has a silent one.
    ActorView& sprite() const { return *sprite_; }
    bool hasSprite() const { return hasSprite_; }
    /// Replaces the sprite; null leaves the creature without one.
    void setSprite(std::unique_ptr<ActorView> view);
    /// Has the map view make a sprite if there is none, and place it.
    void resetActorSprite();
    void setVisible(bool visible);
    bool isVisible() const;
    bool isAnimating() const;
    bool isMoving() const { return isAnimating() && actionCode == ActionCode::Move; }
    /// Plays an action on the sprite, for the creature's action duration.
    void animate(ActionCode action, Cell toward = noCell);
    /// The seconds that one action takes on screen.
    float getActionDuration() const;
    virtual void showStat();

    /// Drops every reference to a creature that is about to be deleted.
    void forget(const Actor& gone);

    /// From 0 to `max`; 0 when `max` is negative.
    static int getRandomIntFromMax(int max);
    /// From 1 to `max`; 1 when `max` is less.
    static int getRandomDamage(int max);

    int getDataSize() const override { return recordSize; }
    void onSave(ByteWriter& out) override;
    bool onLoad(ByteReader& in) override;

    // Buffs (actor_buffs.cpp)

    /// Applies a buff for `turns` action points unless the creature shrugs it off. A repeat keeps the longer time.
    void addBuff(BuffType type, int turns, int value = -1, int tickInterval = -1);
    void removeBuff(BuffType type);
    /// Removes the helpful buffs.
    void removeAllBuff();
    void removeAllDebuff();
    void removeRandomDebuff();
    /// Lets action points pass: buffs tick and run out.
    void progressBuff(int ap);
    static bool isDebuffType(BuffType type);
    /// The type that resistances name for this one.
    static BuffType getUnifiedBuffType(BuffType type);

    bool isStuned() const { return buffs.totals().stunned; }
    bool isSleep() const { return buffs.totals().asleep; }
    bool isFrozen() const { return buffs.totals().frozen; }
    /// Stunned, asleep or frozen.
    bool isHelpless() const { return isStuned() || isSleep() || isFrozen(); }
    bool isInvisible() const { return buffs.totals().invisible; }
    bool isStopMove() const { return buffs.totals().stopMove; }
    bool catchedByRoot() const { return buffs.totals().rooted; }
    bool isFear() const { return buffs.totals().fear; }
    bool isMad() const { return buffs.totals().mad; }
    bool isBlind() const { return buffs.totals().blind; }
    bool isLevitation() const { return buffs.totals().levitation; }
    bool isBurning() const { return buffs.totals().burning; }
    bool isPoisoned() const { return buffs.totals().poisoned; }
    bool isInjury() const { return buffs.totals().injury; }
    bool isSlow() const { return buffs.has(BuffType::Slow); }
    bool isWindWalk() const { return buffs.has(BuffType::WindWalk); }
    bool isTorchEnabled() const { return buffs.totals().torch; }
    bool isRegenBuff() const { return buffs.totals().regen; }
    bool isNoDefense() const { return buffs.totals().noDefence; }
    /// By a buff, or by the gas it stands in.
    bool isNoDamage() const;
    bool haveFirefly() const { return buffs.totals().firefly; }
    bool haveParryAndAttackBuff() const { return buffs.totals().parryAndAttack; }
    bool isMonsterSkill1Ready() const { return buffs.totals().skill1Ready; }
    bool isMonsterSkill2Ready() const { return buffs.totals().skill2Ready; }
    /// One of its skills is charging or ready.
    bool isPreparingSkill() const;
    bool getPenetrateBuff() const { return buffs.totals().penetrate; }
    bool getTimeStopBuff() const { return buffs.totals().timeStop; }
    bool getNoMagicBuff() const { return buffs.totals().noMagic; }

    int getLeftStunActionPoint() const;
    int getSightRange() const;
    int getSightRangeBuff() const { return buffs.totals().sight; }
    int getShieldBuff() const { return buffs.totals().shield; }
    virtual int getStrengthBuff() const { return buffs.totals().strength; }
    int getDexterityBuff() const { return buffs.totals().dexterity; }
    int getIntelligenceBuff() const { return buffs.totals().intelligence; }
    virtual int getLuckinessBuff() const { return buffs.totals().luck; }
    int getStaminaBuff() const { return buffs.totals().stamina; }

    // These answer fractions: 0.25 is a quarter more.
    float getUnhideBuff() const;
    float getMoveSpeedBuff() const;
    float getAttackDamageBuff() const;
    float getAttackSpeedBuff() const { return fromHundredths(buffs.totals().attackSpeed); }
    float getDodgeBuff() const { return fromHundredths(buffs.totals().dodge); }
    float getDefenseBuff() const { return fromHundredths(buffs.totals().defence); }
    float getDecElementalDamageBuff() const { return fromHundredths(buffs.totals().elementalReduction); }
    virtual float getMagicDamageBuff() const { return fromHundredths(buffs.totals().magicDamage); }
    float getAccuracyBuff() const { return buffs.totals().accuracy; }
    float getAntiCriticalBuff() const { return buffs.totals().antiCritical; }
    float getShieldDefenseRateBuff() const { return buffs.totals().shieldRate; }
    float getWeaponCriticalBuff() const { return buffs.totals().weaponCritical; }
    float getDoubleAttackRateBuff() const { return buffs.totals().doubleAttack; }
    float getLeftAttackRateBuff() const { return buffs.totals().leftAttack; }
    float getShieldedDecElementalDamageBuff() const { return buffs.totals().shieldedElementalReduction; }
    virtual float getItemDecElementalDamageBuff() const { return 0; }

    // Blows (rules/combat/actor_combat.cpp). Damage values may carry `criticalMarker`.

    /// An unaware creature cannot dodge.
    bool isUnaware() const;
    /// The hit test. `hand` is `None` for a shot.
    virtual bool isSuccessfulAttack(Actor& victim, EquipmentSlot hand, Item* item, bool ranged);
    /// Accuracy, dodge and defence are rolls: each call draws anew.
    virtual float getAccuracy(const Item* weapon, bool ranged) const;
    virtual float getDodge() const;
    /// Also decides `defenceReaction` and `counterDamage`.
    virtual int getDefense(DamageSource source);
    virtual float getCriticalRate(bool magic) const;
    virtual int getAttackDamage(Actor* victim, HitKind hitKind, Item* item, SkillId skill);
    virtual int getBasicMagicDamage(int spellLevel, MagicRoll roll) const;
    virtual int getBasicMagicHeal(int amount) const;
    virtual int applyMagicCritical(int damage) const;
    /// What is left of the damage after the creature's shields; may be negative.
    virtual int applyShield(int damage);
    int getDoomDamage() const;
    /// Whether life can be drained from it; a half-living creature resists with `resistChance`.
    bool isVampiricable(float resistChance) const;

    /// Takes a blow and answers the damage dealt, or `DamageCode::transforming`.
    virtual int applyDamage(DamageSource source, int damage, DamageType type, Actor* attacker);
    /// Sets the hit points within their bounds. Answers whether the creature is dead.
    virtual bool updateHP(int hp);
    /// Gains hit points and shows the number.
    void heal(int amount);

    virtual void afterAttack(bool hit, bool byItem, Actor* victim);
    virtual void afterAttacked();
    virtual void afterAttackAnimation() {}
    virtual void afterApplyAttackDamage(DamageSource, int /*damage*/, Actor& /*victim*/) {}
    virtual void onKilled() {}

    // What only the hero's gear adds to a fight.

    virtual int runEnchantAndOptionEffect(HitKind, int damage, Actor* /*other*/) { return damage; }
    virtual int getDefenseAttackDamage(int /*damage*/) const { return 0; }
    virtual void selectDoubleAttack(Actor* /*victim*/) {}
    virtual bool isDoubleAttackEnabled() const { return false; }
    virtual bool isLeftHandAttackable() const { return false; }
    virtual bool isFinishAttackable() const { return false; }
    virtual bool isShieldAttackable() const { return false; }
    virtual bool isBowEquipped() const { return false; }
    virtual Item* getBow() const { return nullptr; }
    virtual int getRangeAttackCount(int /*most*/) { return 1; }
    virtual float getHidePoint() const { return 0; }
    virtual bool checkVisibleEnemy() { return false; }
    virtual bool checkMagicEnergy(const Item& /*spell*/, bool /*checkOnly*/) { return true; }
    virtual bool checkSkillEnergy(SkillId, bool /*pay*/) { return true; }
    /// Called on the attacker once `victim` has been made aware of its blow, before the damage is reduced.
    virtual void onStrike(DamageSource, Actor& /*victim*/, bool /*victimWasUnaware*/) {}
    virtual void onSuccessfulAttack() {}
    virtual void onNearAttackSuccess(bool /*lastHitWasRanged*/, Actor& /*victim*/) {}
    virtual void onKillTarget(HitKind /*reaction*/, Actor& /*victim*/) {}
    virtual void onDodge(HitKind /*reaction*/) {}
    virtual void onUseMagic() {}
    virtual void afterSpell() {}
    virtual void onGrass() {}
    virtual void onMeetDoor() {}
    virtual void onEatDew(int /*drops*/) {}
    virtual void onAfterLearn() {}
    virtual void onPickupFinished(Item& /*item*/, bool /*firstPickup*/) {}

    // Plans (actor_plans.cpp). Each only records what the next `act` is to do.

    /// Answers whether there is a path; without one the creature goes idle.
    virtual bool move(Cell to, bool allowDeep = false);
    void attack(Cell at);
    /// Casts a spell or looses a missile. With `fromBag` one unit leaves the bags; false when there is none.
    bool magic(Item& spell, bool fromBag, Cell at);
    void throwItem(Item& item, Cell at);
    void plant(Item& item);
    void eat(Item& item);
    bool drop(Item& item);
    void pickup(Cell at);
    /// Answers whether the creature has to walk there first.
    bool activateObject(Cell at);
    void burn(Cell at);
    void stop();
    /// Drops the plan, returning its item, and goes idle unless it is down or rising.
    void setIdle();
    /// Gives up the item of a plan that came to nothing: an owned one goes back into the bags.
    void returnItemInUse();
    SkillId getActivatedSkill() const { return activeSkill; }
    void setActivatedSkill(SkillId skill) { activeSkill = skill; }

    // The turn (actor_turn.cpp)

    /// Carries out the plan. `last` is the result of the act before, and the answer of one that changes nothing.
    virtual ActResult act(ActResult last);
    virtual void afterAct();
    virtual int getRequiredActionPoint(ActionCode code) const;
    virtual void addActionPoint(int ap);
    /// Answers the points spent.
    virtual int spendActionPoint(int ap);
    virtual void notEnoughActionPoint();
    /// Plans again, and stays in the turn cycle if it can afford the plan.
    virtual void doesNeedToMoreAction();
    ActionState getActionState() const { return actionState; }
    /// Its attack must wait for the victim's animation to end.
    bool isWaitingTarget() const;

    // Walking and structures (actor_movement.cpp)

    /// Looks for a way round whoever blocks the path. Answers the action points lost by not finding one.
    virtual int onMeetOtherActor(Cell blocked);
    /// Half-way through a step.
    void onEnterNewTile(Cell at);
    /// At the end of a step. Answers whether it started the take animation, which keeps the sprite busy.
    virtual bool onAfterMove(Cell at);
    void onAfterPluck(Cell at);
    void onTurnActivateObject();
    void onTurnBurn();

    // Attacks (rules/combat/actor_attack.cpp)

    bool isAttackable(Cell at) const;
    /// Whether nothing blocks sight between two cells; the creature's own cell never does.
    bool aiCanSee(Cell from, Cell to, bool ignorePenetration) const;
    virtual int getAttackAnimationIndex(int blow, bool offHand) const;
    virtual TextId getRightHandSwingSound() const;
    virtual TextId getLeftHandSwingSound() const { return TextId::None; }
    virtual TextId getRightHandEffectSound(bool skillBlow) const;
    virtual TextId getLeftHandEffectSound(bool /*skillBlow*/) const { return TextId::None; }

    // Decisions (actor_ai.cpp)

    /// Plans the next action. False when the creature is dead or dying.
    virtual bool ai();
    /// Madness swaps friend and foe.
    bool isEnemy(const Actor& other) const;
    /// The enemy with the shortest path to it, if any.
    Actor* selectTarget();
    /// May ready a skill or a spell. Answers whom to aim at: `enemy`, or itself for a skill centred on itself.
    virtual Actor* selectSkill(Actor& enemy) { return &enemy; }
    /// The steps that the hero would need between two cells, or -1.
    int countFleePathLength(Cell from, Cell to);
    /// Fills the bags of a new monster.
    virtual void createDropItem() {}

    // Taking and dropping (actor_pickup.cpp)

    /// Takes the pile of a cell for as long as the bags have room. Answers whether anything was taken; `taken`,
    /// when given, receives the last item stored.
    bool onTurnPickup(Cell at, bool purchased, Item** taken = nullptr);
    /// Takes one item: true and `item` emptied, or false and `item` untouched when the bags are full. What was
    /// stored is then `lastPicked`, which is null after a rune or dew.
    bool onTurnPickupSub(std::unique_ptr<Item>& item, int count = 1);
    void onTurnDrop();

    // Spells (actor_spells.cpp)

    /// Learns a spell from one scroll in the bags. A cursed scroll may crumble without teaching anything.
    bool learn(Item& scroll, bool showMessage);
    /// The same from a scroll that is in no bag.
    bool learn(std::unique_ptr<Item> scroll, bool showMessage);
    /// Puts the spell into the spell bag, or raises the level of the one already there.
    void learnSub(std::unique_ptr<Item> spell, bool showMessage);
    ItemType learnRandomMagic();
    bool isLearnable(const Item& /*spell*/) const { return true; }
    /// True of anything but a learned spell: it is used up by casting.
    bool isToBeRemovedMagic(const Item& item) const;
    virtual int getSpellMagicLevel(const Item& spell) const;
    virtual int getMagicMax() const { return 1; }
    /// How full the spell book is, in per cent.
    float getMagicSpaceRate() const;

    // Bags (actor_bags.cpp)

    /// Takes the item and answers the object that now stands for it. Full bags answer null and leave `item` alone.
    Item* insertToBag(std::unique_ptr<Item>& item);
    /// The bag that `insertToBag` would choose; null when there is no room.
    Bag* findBagFor(const Item& item) const;
    /// One item for each stack of the five bags.
    std::vector<Item*> baggedItems() const;
    /// What the bags cannot take falls on the creature's cell.
    void storeOrDrop(std::unique_ptr<Item> item);
    virtual Item* haveItem(ItemType type, BlessState bless = BlessState::Any, int minCount = 1) const;
    virtual int haveItemNum(ItemType type, BlessState bless = BlessState::Any) const;
    /// One unit, or a whole stack of gold; null when there is none.
    virtual std::unique_ptr<Item> removeFromBag(const Item& item);
    virtual std::unique_ptr<Item> removeFromBag(const ItemMatch& match);
    bool removeGoldFromBag(int amount);
    std::unique_ptr<Item> removeRandomItemFromBag();
    /// Moves the stacks of a category from the first two bags into its own.
    void relocateBag(ItemCategory category);
    Item* getAnimatedStatueItem() const;
    virtual void removeAllCurse();
    Theft stolenRandomItem(TheftTarget what, int maxGold);
    Item* identifyRandomItem();
    bool addRandomItemBlessBuff();
    void convertItemIntoArtifact(Item& item);

protected:
    Actor(int level, Cell at, ActorKind kind, ObjectTypeCode typeCode);

    bool standsInWater() const;
    /// The monster skills that need no victim in reach: they are aimed at their user.
    static bool isSelfCentredSkill(SkillId skill);
    /// Takes the first step of a way round other creatures. Without one, goes idle and answers false.
    bool stepAround();
    /// What the state of the victim, if there is one, adds to the chance of a critical blow.
    float criticalRateBonusAgainst(const Actor* victim) const;

private:
    static constexpr float fromHundredths(int hundredths) { return static_cast<float>(hundredths) * 0.01F; }

    bool resists(BuffType type) const;
    void removeOpposedBuffs(BuffType type);
    void announceBuff(BuffType type, bool isNew);
    bool endBuff(BuffType type);
    void afterRemoveBuff(BuffType type);
    void removeBuffs(bool debuffs);
    void afterBuffsChanged();
    void tickBuff(BuffInfo buff);
    /// The slowness that thawing, or touching something frozen, leaves behind.
    void addChill();
    void wake();

    int rollAttack() const;
    int reduceDamage(DamageSource source, int damage, DamageType type, bool critical);
    void paySurcharge();

    bool takeForUse(const Item& item);
    void aimAttackAt(Cell at);
    /// Plans `action` on a cell within reach, or else a walk toward it. Answers whether it is walking.
    bool approach(Cell at, ActionCode action);
    bool canReach(Cell at) const;
    Cell currentUseCell() const { return useDoorCell ? doorCell : useCell; }
    /// Grass, plants and traps, as opposed to furniture, which is used from the next cell.
    static bool isUsedByTreading(const Structure& structure);
    static bool isSetOffByTreading(const Structure& structure);

    void spend(int ap);
    /// These two end the act through `notEnoughActionPoint` when they answer false.
    bool canAfford(ActionCode code);
    bool payFor(ActionCode code);
    void giveUpTurn();
    ActResult carryOutPlan(ActResult last);
    void actIdle();
    ActResult actRise(ActResult last);
    ActResult actExplode(ActResult last);
    void blast(Actor& victim);
    ActResult actWithItem(Cell toward, ActResult last);
    ActResult actOnCell(Cell at, ActResult last);

    ActResult actMove(ActResult last);
    ActResult openDoorOnTheWay(Cell door, ActResult last);
    void stepTo(Cell next);
    void arrive();

    ActResult actAttack(ActResult last);
    ActResult actCastOrShoot();
    ActResult actBlows(ActResult last);
    ActResult actSkill(ActResult last);
    ActResult actVolley(ActResult last);
    bool payForSkill();
    void abandonSkill();
    /// Answers whether the blow will hit.
    bool queueMainBlow(int blow, int cost);
    void queueFollowUp(int blow);
    void queueHit(const AttackHit& hit);
    void launchAttack();

    bool checkStillAlive();
    void updateTarget(Actor* nearest);
    bool notices(const Actor& enemy) const;
    void engage(Actor& enemy);
    void startle();
    void chooseAction(const Actor* nearest);
    Cell findFleeCell(Cell threat);

    /// Answers false when there was no bottle, and the dew has been drunk instead.
    bool bottleDew();
    void gainBagFrom(ItemType bagItem);

    /// What the record holds in place of the bags.
    struct BagIds {
        std::array<Oid, bagCount> bags{};
        Oid spells = noOid;
    };
    /// The part of the record that every creature has, for both directions.
    template <typename Io>
    void fields(Io& io, BagIds& bagIds);

    std::unique_ptr<ActorView> sprite_;
    bool hasSprite_ = false;
};

}  // namespace vorthane
