#pragma once

#include <array>
#include <memory>
#include <vector>

#include "rules/creature/summoned_actor.h"
#include "rules/hero/equipment.h"
#include "rules/item/item_traits.h"
#include "rules/item/item_type.h"
#include "rules/item/magic_group.h"

namespace vorthane {

struct BlowConditions;
struct HeroClassRow;

enum class UnequipResult {
    Stored,   ///< It went into the bags.
    Dropped,  ///< The bags were full, so it lies on the hero's cell.
    Refused,  ///< It was not worn, or would have had to be dropped in a shop.
};

/// The creature that the player commands.
///
/// A mirror image is made by handing everything to a fresh hero and leaving this object behind as the `decoy`, so
/// that whoever was attacking it goes on doing so. The decoy wears nothing and follows the rules of a plain ally.
/// The definitions are spread by subject over player_*.cpp.
class Player final : public SummonedActor {
public:
    static constexpr int recordSize = SummonedActor::recordSize + 145;

    /// Hunger and tiredness run from 0 to this, where they start to do harm.
    static constexpr int needMax = 600;
    /// From here on the hero is hungry or tired, and stops healing.
    static constexpr int needWarning = 450;

    /// Action points gathered toward the next step of each slow process.
    struct Accumulators {
        int regen = 0;
        int energy = 0;
        int hunger = 0;
        int tiredness = 0;
        int starvation = 0;
        int exhaustion = 0;
        int spring = 0;
    };

    /// A blank, to be filled by `onLoad`.
    Player();
    /// A hero of level 1 who carries nothing.
    Player(int floor, Cell at, ActorKind kind, HeroClassId heroClass);

    // Saved state. The `update` functions change it with its consequences.

    HeroClassId heroClass;
    int level = 1;
    int experience = 0;
    int hunger = 100;
    int energy = 0;
    int tiredness = 0;
    int strength = 0;  ///< This and the next four are base values, without buffs or rings.
    int dexterity = 0;
    int intelligence = 0;
    int luck = 0;
    int stamina = 0;
    Accumulators accumulators;
    Equipment equipment;                          ///< Changed through `equipItem` and `unequipItem`.
    std::array<int, 2> skillCooldown{};           ///< Action points, for the weapon skill and the class skill.
    ItemType quiverType = ItemType::WoodenArrow;  ///< The arrows that a bow prefers.
    ItemType quickSpell = ItemType::None;
    bool searching = false;  ///< Every action costs double, and finds what is hidden next to the hero.
    bool doubleAttackEnabled = false;
    float mirrorImageRate = 0;  ///< Raised by armour enchants, for the blow being received only.
    bool firstPickupSeen = false;
    bool firstLearnSeen = false;
    bool decoy = false;
    int decoyAnimationIndex = 0;

    // Not saved.

    bool commandAcceptable = true;
    bool fastAnimation = false;  ///< On a long walk.
    bool equipmentChanged = false;
    bool nextAttackBoost = false;
    bool freeSpell = false;  ///< The next scroll takes no time.
    float spellLevelBonus = 0;
    float spellEnergyDiscount = 0;
    int spellBoostCount = 0;
    float spellDamageBonus = 0;
    float spellCriticalBonus = 0;

    // The one hero, and its record (player.cpp)

    /// Null when there is no hero. Never keep it across a blow: a mirror image replaces the object.
    static Player* getInstance();
    /// Replaces any hero by a new one with the class's gear and the account's runes, off the map.
    static Player* createPlayer(HeroClassId heroClass);
    /// Replaces any hero by the saved one. Null when the record is damaged.
    static Player* loadPlayer(Oid oid);
    /// Makes a bare hero of the same class the instance, and answers the former one: the caller owns it, and calls
    /// its `makeClone` once the new hero stands on a cell.
    [[nodiscard]] static std::unique_ptr<Player> recreatePlayer();
    static void removePlayer();

    /// Hands everything to the new instance and turns this object into the decoy.
    void makeClone();

    int getDataSize() const override { return recordSize; }
    void onSave(ByteWriter& out) override;
    bool onLoad(ByteReader& in) override;

    // Stats, growth and needs (player_stats.cpp)

    const HeroClassRow& classRow() const;
    HeroClassId getClass() const override;
    int getLevel() const override;
    int getStrength() const { return strength + getStrengthBuff(); }
    int getDexterity() const { return dexterity + getDexterityBuff(); }
    int getIntelligence() const { return intelligence + getIntelligenceBuff(); }
    int getLuckiness() const { return luck + getLuckinessBuff(); }
    int getStamina() const { return stamina + getStaminaBuff(); }
    int getStrengthBuff() const override;
    int getLuckinessBuff() const override;
    int getEnergyMax() const { return getIntelligence() * 10; }
    int getExpMax() const { return level * 20; }
    int getMagicMax() const override;
    /// The hit-point maximum at a level, runes included, when not exhausted.
    int getOrgMaxHP(int atLevel) const;
    /// Takes the maximum of a new level, and heals by as much as it grew.
    void levelUpHPMax(int newLevel);

    bool updateHP(int hp) override;
    void updateEnergy(int value);
    void updateHunger(int value);
    void updateTiredness(int value);
    /// Gains one level at most; what is left over waits for the next call.
    void updateEXP(int value);
    void increaseStat(BaseStat stat, int amount);
    void increaseStrength(int amount) { increaseStat(BaseStat::Strength, amount); }
    void increaseDexterity(int amount) { increaseStat(BaseStat::Dexterity, amount); }
    void increaseIntelligence(int amount) { increaseStat(BaseStat::Intelligence, amount); }
    void increaseLuckiness(int amount) { increaseStat(BaseStat::Luck, amount); }
    void increaseStamina(int amount) { increaseStat(BaseStat::Stamina, amount); }

    /// Lets action points pass for healing, energy, hunger and tiredness.
    void checkAndRecovery(int ap);
    void onEatDew(int drops) override;
    void showStat() override;

    // The turn (player_turn.cpp)

    bool isNewCommandAcceptable() const;
    void setNewCommandAcceptable(bool acceptable);
    void setIdleAnimation();
    /// Resumes the turn loop after a turn that the hero sat out.
    static void onStunWaitEnd();
    bool ai() override;
    ActResult act(ActResult last) override;
    void afterAct() override;
    int getRequiredActionPoint(ActionCode code) const override;
    void addActionPoint(int ap) override;
    /// The hero's spending is the world's clock: everyone else receives what it spends.
    int spendActionPoint(int ap) override;
    void doesNeedToMoreAction() override;
    bool move(Cell to, bool allowDeep = false) override;
    int onMeetOtherActor(Cell blocked) override;
    void onMeetDoor() override;
    bool onAfterMove(Cell at) override;
    /// Also ends the battle stance when the answer is no.
    bool checkVisibleEnemy() override;
    float getHidePoint() const override;
    /// A roll against the search difficulty of something hidden.
    int getUnhidePoint() const;

    // Equipment (player_equipment.cpp)

    /// Wears one unit of an item in the bags; what it replaces goes into them, or on the ground. `None` lets the
    /// item choose its slot. False, with nothing changed, when it cannot be worn or a curse is in the way.
    bool equipItem(Item& item, EquipmentSlot slot = EquipmentSlot::None);
    /// Takes off an item, cursed or not. A missile may merge into its stack: do not use `item` afterwards.
    UnequipResult unequipItem(const Item& item);
    /// Takes this very object out of its slots and hands it over; null when it is not worn.
    std::unique_ptr<Item> unequipItemSub(const Item& item);
    /// What the item would be compared with before wearing it.
    Item* getTargetEquippedItem(const Item& item) const;
    /// Readies a bow or dart that was just picked up, if the missile slot is free and the hero can use it.
    void autoEquipSubWeapon(Item& item);
    void updateSpriteEquipment();
    /// The points of strength that the hero lacks for what it wears.
    int isOverloaded() const;
    /// Wears an item by one use.
    void processDurability(Item& item);

    Item* getMainHand() const { return equipment[EquipmentSlot::MainHand]; }
    Item* getArmour() const { return equipment[EquipmentSlot::Armour]; }
    /// The off-hand item if it is a shield.
    Item* getShield() const;
    /// The off-hand item if it is a second weapon.
    Item* getOffHandWeapon() const;
    /// Whatever is in the missile slot.
    Item* getBow() const override { return equipment[EquipmentSlot::Missile]; }
    bool isBowEquipped() const override;
    /// The preferred arrows, or else the best that the hero has.
    Item* getArrow() const;
    bool isRangeAttackable() const;
    static constexpr int getRangeAttackDistance() { return 10; }

    // Everything carried: the bags first, then the equipment (player_inventory.cpp)

    Item* haveItem(ItemType type, BlessState bless = BlessState::Any, int minCount = 1) const override;
    int haveItemNum(ItemType type, BlessState bless = BlessState::Any) const override;
    /// Counts stacks in the first two bags, and occupied slots.
    bool haveItemClass(ItemClassCode itemClass, int count) const;
    /// A worn item is taken off for it, which is refused in a shop while the bags have no room for it.
    std::unique_ptr<Item> removeFromBag(const Item& item) override;
    std::unique_ptr<Item> removeFromBag(const ItemMatch& match) override;
    bool haveUnidentifiedItem() const;
    bool haveCursedItem() const;
    /// A worn item that is chosen comes off.
    void removeCurseFromRandomItem();
    void removeAllCurse() override;
    void onPickupFinished(Item& item, bool firstPickup) override;

    // Skills and spells (player_magic.cpp)

    SkillId getWeaponSkill() const;
    SkillId getClassSkill() const;
    bool checkSkillEnergy(SkillId skill, bool pay) override;
    int getRequiredEnergyToSpell(MagicGroup group, ItemType spell) const;
    /// What energy cannot pay for, hit points do, down to the last one.
    bool checkMagicEnergy(const Item& spell, bool checkOnly) override;
    int getSpellMagicLevel(const Item& spell) const override;
    int getBasicMagicDamage(int spellLevel, MagicRoll roll) const override;
    int getBasicMagicHeal(int amount) const override;
    float getMagicDamageBuff() const override;
    int applyMagicCritical(int damage) const override;
    void onUseMagic() override;
    void afterSpell() override;
    void onAfterLearn() override;

    // Striking (player_attack.cpp)

    bool isSuccessfulAttack(Actor& victim, EquipmentSlot hand, Item* item, bool ranged) override;
    float getAccuracy(const Item* weapon, bool ranged) const override;
    float getCriticalRate(bool magic) const override;
    /// Also wears the weapon, and uses up the bonuses that waited for the next blow.
    int getAttackDamage(Actor* victim, HitKind hitKind, Item* item, SkillId skill) override;
    /// The figure that the inventory shows.
    int getStatAttackDamage() const;
    float getDoubleAttackRate() const;
    void selectDoubleAttack(Actor* victim) override;
    bool isDoubleAttackEnabled() const override { return !decoy && doubleAttackEnabled; }
    void resetDoubleAttack() { doubleAttackEnabled = false; }
    float getLeftAttackRate() const;
    float getFinishAttackRate() const;
    bool isLeftHandAttackable() const override;
    bool isFinishAttackable() const override;
    bool isShieldAttackable() const override;
    int getRangeAttackCount(int most) override;

    // Being struck (player_defence.cpp)

    float getDodge() const override;
    /// These two are the figures that the inventory shows.
    float getStatDodge() const;
    int getStatDefense() const;
    /// Also rolls the block or parry, and wears what was hit.
    int getDefense(DamageSource source) override;
    float getBaseShieldDefenseRate(const Item& shield) const;
    float getShieldDefenseRate() const;
    /// What a strong parry or a shield counter gives back of `damage`.
    int getDefenseAttackDamage(int damage) const override;
    float getItemDecElementalDamageBuff() const override;
    int applyShield(int damage) override;
    /// When the blow raises a mirror image, this object has become the decoy by the time it is hurt.
    int applyDamage(DamageSource source, int damage, DamageType type, Actor* attacker) override;
    void onDodge(HitKind reaction) override;

    // What enchants, options and runes add to a blow (player_effects.cpp)

    int runEnchantAndOptionEffect(HitKind hitKind, int damage, Actor* other) override;
    void onStrike(DamageSource source, Actor& victim, bool victimWasUnaware) override;
    void afterApplyAttackDamage(DamageSource source, int damage, Actor& victim) override;
    void onNearAttackSuccess(bool lastHitWasRanged, Actor& victim) override;
    void onSuccessfulAttack() override;
    void afterAttack(bool hit, bool byItem, Actor* victim) override;
    void onKillTarget(HitKind reaction, Actor& victim) override;
    void onGrass() override;

    // How the weapons in hand look and sound (player_weapon_style.cpp)

    /// An empty hand is `Martial`.
    WeaponAnimationType getRightHandWeaponType() const;
    WeaponAnimationType getLeftHandWeaponType() const;
    static bool isBothHandOrKnuckle(ItemType type);
    int getAttackAnimationIndex(int blow, bool offHand) const override;
    TextId getRightHandSwingSound() const override;
    TextId getLeftHandSwingSound() const override;
    TextId getRightHandEffectSound(bool skillBlow) const override;
    TextId getLeftHandEffectSound(bool skillBlow) const override;

private:
    void takeStartingGear();
    void takeAccountRunes();
    using EquipmentIds = std::array<Oid, equipmentSlotCount>;
    /// What the record adds to a summoned creature's, for both directions. The equipment goes by its ids.
    template <typename Io>
    void fields(Io& io, EquipmentIds& equipmentIds);
    void loadEquipment(EquipmentIds ids);
    void handOverTo(Player& heir);
    void becomeDecoyOf(const Player& hero);

    int& baseStat(BaseStat stat);
    void gainLevel();
    void gainEnergyShare(float share);
    void showCooldowns() const;
    void regenerate(int ap);
    void starve(int ap);
    void wasteAway(int ap);
    void recoverEnergy(int ap);
    void tire(int ap);

    bool isPlanSound();
    void reconsiderWalk();
    void dropUnusedSkill();
    float getMoveCost() const;
    float getAttackCost() const;
    void shortenCooldowns(int ap);
    void restartCooldown();
    void batheInSpring(int ap);
    void findHiddenStructures();

    EquipmentSlot chooseSlot(const Item& item, EquipmentSlot asked) const;
    void afterEquipmentChanged();
    bool wearsHeavyArmour() const;
    bool canTakeOff(const Item& item) const;
    Item* findWorn(const ItemMatch& match) const;
    std::vector<Item*> carriedItems() const;
    std::unique_ptr<Item> takeOffToUse(const Item* worn);
    std::unique_ptr<Item> finishRemoval(std::unique_ptr<Item> item);

    int lessEnergySaving(int cost) const;

    BlowConditions conditionsOf(HitKind hitKind) const;
    float getCriticalRateAgainst(const Actor* victim, bool magic) const;
    int rollWeaponDamage(Item* weapon, float ammunitionFactor, HitKind hitKind);
    int applyCriticalBonus(int damage) const;
    int applyRunesToBlow(int damage, Actor* victim, HitKind hitKind);

    int withArmourRunes(int defence) const;
    int tryBlock(Item& shield, DamageSource source);
    void counterWithShield(Item& shield);
    int tryParry(DamageSource source);
    void pressParry();
    void reactToAttacker(DamageSource source);
    void reflect(int damage, DamageType type, Actor& attacker);
    void tryMirrorImage(const Actor& attacker);

    int runArmourEnchants(int damage, Actor& attacker, bool critical);
    void afterShotLands(int damage, Actor& victim);
    void gainMightFrom(ItemBuff runeOption);
    /// Shows that an option has just fired.
    void glow(WornItem source) const;
};

}  // namespace vorthane
