/*
 * Carries the hero's turn from a standing order to its cost and its effects on the world. ai
 * checks that the plan can still be carried out and adjusts a walk to its goal; act fixes the
 * cost, closes the hero to new orders and lets the base class perform the action. spendActionPoint
 * passes the points on to cool-downs, recovery and the game clock, and afterAct uses them for
 * springs, worn items and gas. These steps share the action code, the target, the goal cells and
 * the active skill, while a decoy mostly follows the base class.
 */
#include <algorithm>

#include "rules/hero/fractions.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "rules/tables/hero_class_table.h"
#include "rules/tables/skill_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "support/cell_range.h"
#include "support/enums.h"

namespace vorthane {
namespace {

constexpr float helplessSeconds = 1.0F;
constexpr float resumeSeconds = 0.5F;

/// For each point of strength that the hero lacks.
constexpr float overloadMoveFactor = 1.3F;
constexpr float overloadAttackFactor = 1.2F;

constexpr int springInterval = 50;
constexpr int springHealingDivisor = 20;
constexpr int lightStepHidePoints = 12;

// What goes into a search, besides luck.
constexpr int searchRoll = 10;
constexpr int fireflySearchBonus = 5;
constexpr int torchSearchBonus = 30;

// A cost of 100 with factor 1.3 applied twice becomes 169. Zero or negative `times` leaves the
// cost alone.
float compounded(float cost, float factor, int times) {
    for (; times > 0; --times) cost *= factor;
    return cost;
}

bool isSpellScroll(const Item* item) {
    return item && (item->isScroll() || item->isElderScroll());
}

Structure* hiddenStructureAt(Cell cell) {
    Structure* structure = GameRuntime::getInstance().getStructure(cell);
    return structure && structure->isHidden() && !structure->isRemoved() ? structure : nullptr;
}

/// The square watched has an even side, so it reaches one cell less far toward the higher coordinates.
bool hasHiddenStructureNear(Cell center, int range) {
    for (const Cell near : cellsAround(center, range)) {
        // With range 3, offsets up to 2 pass on both axes. With range 0 the centre itself fails
        // the test.
        if (near.x < center.x + range && near.y < center.y + range && hiddenStructureAt(near)) return true;
    }
    return false;
}

}  // namespace

bool Player::isNewCommandAcceptable() const {
    return !decoy && !isDyingOrDead() && commandAcceptable;
}

void Player::setNewCommandAcceptable(bool acceptable) {
    if (!decoy) commandAcceptable = acceptable;
}

void Player::setIdleAnimation() {
    if (!isDyingOrDead()) animate(ActionCode::Idle);
}

void Player::onStunWaitEnd() {
    stage().setTimer(resumeSeconds);
}

bool Player::ai() {
    if (decoy) return SummonedActor::ai();

    if (isDyingOrDead()) {
        actionState = ActionState::Done;
        return false;
    }
    // Reached only while the hero is not yet marked as dying, so the item in use goes back before
    // the dying animation begins.
    if (stats.hp <= 0) {
        returnItemInUse();
        animate(ActionCode::Dying, cell);
        return false;
    }
    // A helpless hero goes idle yet answers true, unlike one who merely idles. act still charges
    // for such a turn, because it checks helplessness as well as the action code.
    if (isHelpless() || !isPlanSound()) {
        setIdle();
        return true;
    }
    if (actionCode == ActionCode::Idle) return false;
    if (actionCode == ActionCode::Move) reconsiderWalk();
    return true;
}

bool Player::isPlanSound() {
    const GameRuntime& runtime = GameRuntime::getInstance();
    switch (actionCode) {
        case ActionCode::Attack:
            // An item in use needs no target. Otherwise the target must still be the actor
            // standing on its cell, and within reach.
            return itemInUse || (target && runtime.getActor(target->cell) == target && isAttackable(target->cell));
        case ActionCode::Pickup: return pickupCell != noCell;
        case ActionCode::Plant:
        case ActionCode::Eat:
        case ActionCode::Throw: return static_cast<bool>(itemInUse);
        case ActionCode::Drop: return itemToDrop != nullptr;
        case ActionCode::UseStructure:
            if (!runtime.getStructure(useCell)) useCell = noCell;
            return useCell != noCell;
        case ActionCode::Burn: return burnCell != noCell;
        default: return true;
    }
}

/// Before each step, sees whether what the hero set out for has come within reach.
void Player::reconsiderWalk() {
    // Goals are tried in a fixed order: target, burning, pickup, structure. Only the first one set
    // is pursued in a step.
    if (target) {
        const int sight = getSightRange();
        // Squares are compared, so no root is needed: with sight 5, a target 3 and 4 cells away
        // gives 25 and is kept, while 26 drops it. The walk already ordered goes on without the
        // target.
        if (distanceSquared(cell, target->cell) > sight * sight) {
            target = nullptr;
        } else if (isAttackable(target->cell)) {
            attack(target->cell);
        } else {
            move(target->cell);
        }
    } else if (burnCell != noCell) {
        burn(burnCell);
    } else if (pickupCell != noCell) {
        pickup(pickupCell);
    } else if (useCell != noCell) {
        activateObject(useCell);
    }
}

/// A skill whose order came to nothing must not colour the next order, nor restart its cool-down with every step.
void Player::dropUnusedSkill() {
    const bool shoots = itemInUse && !isSpellScroll(itemInUse.get());
    // Volley needs a missile or other non-scroll item in use, and any other skill needs that there
    // is none.
    const bool suitsPlan = activeSkill == SkillId::Volley ? shoots : !itemInUse;
    if (actionCode != ActionCode::Attack || !suitsPlan) activeSkill = SkillId::None;
}

ActResult Player::act(ActResult last) {
    if (decoy) return SummonedActor::act(last);

    // Both facts are read now because the code after the base call depends on the state in which
    // the act began.
    const bool eating = actionCode == ActionCode::Eat;
    const bool helpless = isHelpless();
    resetDoubleAttack();
    // Must come before the cost is worked out, since getAttackCost divides by the speed of the
    // active skill.
    dropUnusedSkill();
    // The cost is fixed once per order: closing the flag keeps a repeated call from setting it
    // anew until orders are accepted again.
    if (commandAcceptable && (actionCode != ActionCode::Idle || helpless)) {
        actionPoints = getRequiredActionPoint(actionCode);
        commandAcceptable = false;
    }
    if (actionCode == ActionCode::Attack) {
        for (WornItem ring : equipment.rings()) ring->onAttack();
    }

    const ActResult result = SummonedActor::act(last);

    actionState = ActionState::Done;
    returnItemInUse();
    if (!eating) {
        target = nullptr;
        if (helpless) sprite().runAfter(helplessSeconds, &Player::onStunWaitEnd);
    }
    // A move keeps its action code, so that ai can take the walk further.
    if (actionCode != ActionCode::Move) setIdle();
    return result;
}

int Player::getRequiredActionPoint(ActionCode code) const {
    if (decoy) return SummonedActor::getRequiredActionPoint(code);
    // Returned ahead of the lower bound of 1 below, which makes this the hero's only way to a cost
    // of zero.
    if (code == ActionCode::Attack && freeSpell && isSpellScroll(itemInUse.get())) return 0;

    auto cost = static_cast<float>(stats.apOther);
    if (code == ActionCode::Move) cost = getMoveCost();
    if (code == ActionCode::Attack) cost = getAttackCost();
    if (searching) cost *= 2;
    return std::max(1, static_cast<int>(cost));
}

float Player::getMoveCost() const {
    const int base = stats.apMove - equipment.rings().sum(&Item::getMoveSpeedBuff);
    return compounded(static_cast<float>(base) * (1 - getMoveSpeedBuff()), overloadMoveFactor, isOverloaded());
}

float Player::getAttackCost() const {
    const Item* weapon = getMainHand();
    // An arrow is timed by the bow that shoots it, any other item in use by its own speed. No
    // weapon, or a speed of zero, counts as 1.
    if (itemInUse) weapon = itemInUse->isArrow() ? getBow() : itemInUse.get();
    const float weaponTime = weapon && weapon->getAttackSpeed() > 0 ? weapon->getAttackSpeed() : 1;

    // A base of 100, weapon time 1.5 and a speed buff of 0.2 make 120. One missing point of
    // strength raises that to 144, and a skill of speed 2 halves it to 72.
    const float unburdened = static_cast<float>(stats.apAttack) * weaponTime * (1 - getAttackSpeedBuff());
    const float cost = compounded(unburdened, overloadAttackFactor, isOverloaded());
    return activeSkill == SkillId::None ? cost : cost / skillRow(activeSkill).speed;
}

void Player::addActionPoint(int ap) {
    if (decoy) SummonedActor::addActionPoint(ap);
}

int Player::spendActionPoint(int ap) {
    const int spent = SummonedActor::spendActionPoint(ap);
    if (decoy) return spent;

    // The later blows of a series cost nothing too, but by the time they land the hero has gone idle.
    if (ap == 0 && actionCode == ActionCode::Attack) freeSpell = false;

    // Shortening comes before restarting, so the skill just used keeps its full cool-down: 200
    // stays 200 after an act of 100 points. The display follows once both are done.
    shortenCooldowns(ap);
    restartCooldown();
    showCooldowns();
    checkAndRecovery(ap);
    // While time is stopped the hero's own cool-downs, hunger and recovery still advance, but the
    // game clock does not.
    if (!getTimeStopBuff()) GameRuntime::getInstance().addActionPoint(ap);
    return ap;
}

void Player::shortenCooldowns(int ap) {
    for (int& cooldown : skillCooldown) cooldown = std::max(0, cooldown - ap);
    setModified();
}

void Player::restartCooldown() {
    if (activeSkill == SkillId::None) return;
    const SkillRow& skill = skillRow(activeSkill);
    // Only these two groups own an entry in skillCooldown, so the check also guards the index.
    if (isOneOf(skill.group, SkillGroup::Weapon, SkillGroup::Class)) {
        skillCooldown[toIndex(skill.group)] = skill.cooldown;
    }
}

void Player::doesNeedToMoreAction() {
    if (decoy) SummonedActor::doesNeedToMoreAction();
}

bool Player::move(Cell to, bool allowDeep) {
    if (!decoy) allowDeepCells = allowDeep;
    return SummonedActor::move(to, allowDeep);
}

int Player::onMeetOtherActor(Cell blocked) {
    if (decoy) return SummonedActor::onMeetOtherActor(blocked);

    stepAround();
    return 0;
}

void Player::onMeetDoor() {
    if (!decoy) actionPoints = getRequiredActionPoint(actionCode);
}

bool Player::onAfterMove(Cell at) {
    int range = 0;
    // The widest alert range among the worn items counts; ranges do not add up.
    for (WornItem worn : equipment.all()) range = std::max(range, worn->getHiddenObjectAlertRange());
    if (hasHiddenStructureNear(cell, range)) sprite().setAwareHiddenMark();
    return SummonedActor::onAfterMove(at);
}

void Player::afterAct() {
    if (decoy) {
        SummonedActor::afterAct();
        return;
    }
    const int ap = spentThisAct;
    batheInSpring(ap);
    findHiddenStructures();
    // Only the mirror image keeps a summoned creature's upkeep: the hero itself skips to every creature's own.
    Actor::afterAct();  // NOLINT(bugprone-parent-virtual-call)
    for (WornItem worn : equipment.all()) worn->processEquipTime(ap);
    GameRuntime::getInstance().addGasActionPoint(ap);
}

void Player::batheInSpring(int ap) {
    const bool bathing = GameRuntime::getInstance().getTileType(cell) == TileType::GardenFloor;
    int& gathered = accumulators.spring;
    // Leaving the garden floor discards the points gathered. Staying for 120 points heals twice
    // and keeps 20, and a maximum of 90 hit points gives 4 each time.
    gathered = bathing ? gathered + ap : 0;
    for (; gathered >= springInterval; gathered -= springInterval) heal(stats.hpMax / springHealingDivisor);
}

void Player::findHiddenStructures() {
    for (const Cell near : cellsAround(cell, 1)) {
        Structure* hidden = hiddenStructureAt(near);
        // A deliberate search finds everything hidden on the cells around without a roll.
        // Otherwise each structure gets a roll of its own.
        if (hidden && (searching || getUnhidePoint() >= hidden->searchDifficulty())) hidden->setFound();
    }
}

int Player::getUnhidePoint() const {
    const int light = (haveFirefly() ? fireflySearchBonus : 0) + (isTorchEnabled() ? torchSearchBonus : 0);
    // The buff widens only the random part. Luck 8 with a torch and a firefly starts from 43
    // before the roll.
    return getLuckiness() + getRandomIntFromMax(scaled(searchRoll, 1 + getUnhideBuff())) + light;
}

float Player::getHidePoint() const {
    if (decoy) return SummonedActor::getHidePoint();

    auto points = static_cast<float>(classRow().hidePoints + equipment.rings().sum(&Item::getHidePoint));
    if (!wearsHeavyArmour()) {
        points += static_cast<float>(lightStepHidePoints * equipment.withOption(ItemBuff::RuneLightStep).size());
    }
    for (WornItem rune : equipment.withOption(ItemBuff::RunePlayDead)) {
        // Counts only while health is at or below the rune's first value; the second value is what
        // it adds.
        if (stats.hp <= rune.wholeRuneValue(0)) points += rune->getRuneEffectValue(1);
    }
    return points;
}

bool Player::checkVisibleEnemy() {
    if (decoy) return SummonedActor::checkVisibleEnemy();

    const GameRuntime& runtime = GameRuntime::getInstance();
    for (const Cell near : cellsAround(cell, getSightRange())) {
        const Actor* other = runtime.getTileVisible(near) ? runtime.getActor(near) : nullptr;
        if (other && other->stats.hp > 0 && !other->isDown() && isEnemy(*other)) return true;
    }
    // Cleared only after the whole range turned up no living, standing enemy. A sighting returns
    // earlier and leaves the flag as it is.
    inBattle = false;
    return false;
}

}  // namespace vorthane
