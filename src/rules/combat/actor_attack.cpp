/*
 * Decides whether a creature can attack a cell and carries out the attack. `actAttack` picks a
 * course from `activeSkill` and `itemInUse`; blows, skills and volleys then reset `hitCount`, fill
 * `attackHitQueue` through `queueHit` and end in `launchAttack`, which hands target and item to
 * the sprite. Skills, volleys, spells and shots are paid for before the launch, whereas plain
 * blows carry their cost in the queue for the sprite to charge. `launchAttack` moves `itemInUse`
 * away, so whatever depends on the item must be read before it.
 */
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "rules/creature/actor.h"
#include "rules/item/item.h"
#include "rules/tables/actor_kind_table.h"
#include "rules/tables/skill_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/game_runtime.h"
#include "support/cell_range.h"
#include "support/enums.h"
#include "support/log.h"
#include "text/sounds.h"

namespace vorthane {
namespace {

/// No further series of blows is begun once an attack has this many.
constexpr int blowsPerAttack = 6;
constexpr int mostShotsAtOnce = 3;
constexpr int baseVolleyShots = 4;
constexpr int mostVolleyShots = 8;

/// The variants of the attack animation that plain creatures have.
enum AttackAnimation {
    CastAnimation = 1,
    FirstBlowAnimation = 5,
    OffHandAnimation = 8,
    Skill1Animation = 33,
    Skill2Animation = 34
};
// Main blows rotate through the animations 5, 6 and 7. One more would run into `OffHandAnimation`,
// which is 8.
constexpr int blowAnimationCount = 3;

/// The creatures in the square of that radius, row by row.
std::vector<Actor*> creaturesAround(Cell center, int radius) {
    std::vector<Actor*> found;
    for (const Cell cell : cellsAround(center, radius)) {
        if (Actor* creature = GameRuntime::getInstance().getActor(cell)) found.push_back(creature);
    }
    return found;
}

// Also leaves out the archer itself and the fallen. The row-by-row order survives the erasing and
// decides which enemies get the spare arrows of a volley.
std::vector<Actor*> visibleEnemiesOf(const Actor& archer) {
    std::vector<Actor*> enemies = creaturesAround(archer.cell, archer.getSightRange());
    std::erase_if(enemies, [&](const Actor* other) {
        return other == &archer || other->isDown() || !archer.isEnemy(*other) ||
               !GameRuntime::getInstance().getTileVisible(other->cell);
    });
    return enemies;
}

}  // namespace

bool Actor::isSelfCentredSkill(SkillId skill) {
    using enum SkillId;
    return isOneOf(skill, GroundSlam, Frenzy, Fury, Rage, CallShard, Vanish, BellToll, Flourish, FireNova, CallShades,
                   CallEmbers, Blink, CallMites, Cataclysm, FrostBurst, CallFootman);
}

bool Actor::isAttackable(Cell at) const {
    const GameRuntime& runtime = GameRuntime::getInstance();
    const Actor* victim = runtime.getActor(at);
    if (!victim || victim->isDown()) return false;
    // Tested before range and sight, which such a skill does not need. A standing creature in the
    // cell is still required.
    if (isSelfCentredSkill(activeSkill)) return true;
    // Without a skill, a creature cannot attack the cell it stands in; with one it may go on to
    // the range test.
    if (at == cell && activeSkill == SkillId::None) return false;

    if (stats.attackRange == 0) return canReach(at);
    // Squares are compared to avoid a root. With a range of 3, a cell 2 across and 2 down is in
    // reach (8 against 9), while 3 across and 1 down is not (10).
    if (distanceSquared(cell, at) > stats.attackRange * stats.attackRange) return false;
    // Lines are not symmetric, so both sides trace theirs from the hero's end.
    return isHero() ? aiCanSee(cell, at, true) : aiCanSee(at, cell, true);
}

bool Actor::aiCanSee(Cell from, Cell to, bool ignorePenetration) const {
    // `isAttackable` passes true for `ignorePenetration`, so there the buff does not replace the
    // line test.
    if (getPenetrateBuff() && !ignorePenetration) return true;

    const GameRuntime& runtime = GameRuntime::getInstance();
    const int across = std::abs(to.x - from.x);
    const int down = std::abs(to.y - from.y);
    const Cell step{to.x > from.x ? 1 : -1, to.y > from.y ? 1 : -1};
    int error = across - down;
    for (Cell at = from;;) {
        // Tested before the arrival check, so a hidden end cell blocks the view too. The
        // creature's own cell never does, whichever end of the line it is.
        if (at != cell && runtime.isInvisible(at)) return false;
        if (at == to) return true;
        // `error` decides whether a step goes across, down or both. From (0,0) to (2,1) the line
        // passes (1,0), but traced back from (2,1) it passes (1,1), so swapping the ends can
        // change the answer.
        const int doubled = 2 * error;
        if (doubled > -across) {
            error -= down;
            at.x += step.x;
        }
        if (doubled < across) {
            error += across;
            at.y += step.y;
        }
    }
}

bool Actor::isWaitingTarget() const {
    if (actionCode != ActionCode::Attack) return false;
    // These two skills look at the enemies around the attacker instead of at `target`. For the
    // rest, having no target means there is nothing to wait for.
    if (!isOneOf(activeSkill, SkillId::Sweep, SkillId::GroundSlam)) return target && target->isAnimating();
    return std::ranges::any_of(creaturesAround(cell, 1),
                               [&](const Actor* other) { return isEnemy(*other) && other->isAnimating(); });
}

int Actor::getAttackAnimationIndex(int blow, bool offHand) const {
    using enum SkillId;
    // The skill is looked at first, so for those named here neither `blow` nor `offHand` matters.
    // Otherwise main blows 0, 1, 2, 3 give 5, 6, 7, 5.
    if (isOneOf(activeSkill, Hex, CallShard, Vanish, CallEmbers, Blink, CallMites, CallFootman)) return CastAnimation;
    if (isOneOf(activeSkill, GroundSlam, FireNova)) return Skill1Animation;
    if (isOneOf(activeSkill, Frenzy, CallShades)) return Skill2Animation;
    return offHand ? OffHandAnimation : FirstBlowAnimation + blow % blowAnimationCount;
}

TextId Actor::getRightHandSwingSound() const {
    return kindRow().swingSound;
}

TextId Actor::getRightHandEffectSound(bool) const {
    return Text::MonsterHitSound;
}

ActResult Actor::actAttack(ActResult last) {
    if (!canAfford(ActionCode::Attack)) return last;
    // Taken out before the general case because a volley chooses its own targets and number of
    // shots.
    if (activeSkill == SkillId::Volley) return actVolley(last);
    if (activeSkill != SkillId::None) return actSkill(last);
    return itemInUse ? actCastOrShoot() : actBlows(last);
}

ActResult Actor::actCastOrShoot() {
    // Both flags are worked out now, since `isSpell` is needed again after `launchAttack` has
    // moved the item to the sprite.
    const bool isSpell = itemInUse->isScroll() || itemInUse->isElderScroll();
    const bool isMissile = itemInUse->isArrow() || itemInUse->getWeaponAnimationType() == WeaponAnimationType::Dart;

    spend(getRequiredActionPoint(ActionCode::Attack));
    if (isSpell) onUseMagic();
    // Only a missile with a target can be shot several times at once; a spell, or a shot at a bare
    // cell, counts as one.
    hitCount = target && isMissile ? getRangeAttackCount(mostShotsAtOnce) : 1;
    launchAttack();
    if (isSpell) afterSpell();
    afterAttack(true, true, target);
    return ActResult::Animated;
}

ActResult Actor::actBlows(ActResult last) {
    // Comes before the loop is set up, as `isDoubleAttackEnabled` is read below to size a series.
    selectDoubleAttack(target);
    hitCount = 0;
    if (!target) {
        giveUpTurn();
        return last;
    }

    // Nothing is spent yet: the sprite pays for each series when its first blow lands. A foe that has already
    // fallen takes no blow, and the swing at it costs nothing.
    const int cost = getRequiredActionPoint(ActionCode::Attack);
    const int blowsPerSeries = isDoubleAttackEnabled() ? 2 : 1;
    bool anyHit = false;
    // Points are only compared here, never reduced, hence `(series + 1) * cost`. With 10 points
    // and a cost of 4, series 0 and 1 fit and series 2 would need 12. `hitCount` includes off-hand
    // and shield blows and is tested between series, so the last one may carry it past
    // `blowsPerAttack`.
    for (int series = 0; hitCount < blowsPerAttack && actionPoints >= (series + 1) * cost && !target->isDown();
         ++series) {
        for (int blow = 0; blow < blowsPerSeries; ++blow) {
            // Only the first blow of a series carries the cost; the second blow of a double attack
            // is queued with 0.
            if (queueMainBlow(series * blowsPerSeries + blow, blow == 0 ? cost : 0)) anyHit = true;
        }
    }
    // The sprite takes the swing from the first entry, which a swing without a blow would leave blank.
    if (hitCount == 0) attackHitQueue.head() = {.animationIndex = getAttackAnimationIndex(0, false)};

    inBattle = true;
    launchAttack();
    afterAttack(anyHit, false, target);
    return ActResult::Animated;
}

bool Actor::queueMainBlow(int blow, int cost) {
    const bool hit = isSuccessfulAttack(*target, EquipmentSlot::MainHand, nullptr, false);
    if (hit) onSuccessfulAttack();
    // A miss is queued as well, since its entry may carry the cost of the series and the swing
    // still has to be shown.
    queueHit({.animationIndex = getAttackAnimationIndex(blow, false),
              .hitKind = hit ? HitKind::MainHand : HitKind::Miss,
              .actionPoints = cost,
              .swingSound = getRightHandSwingSound(),
              .effectSound = hit ? getRightHandEffectSound(false) : TextId::None});
    if (hit) queueFollowUp(blow);
    return hit;
}

// Called only after a main blow that hit. The off hand makes its own roll and can miss, while a
// shield bash is queued without one; a creature able to do both uses the off hand. These entries
// name no action points, as the main blow carries the cost of the series.
void Actor::queueFollowUp(int blow) {
    const auto queueOffHand = [&](HitKind hitKind, TextId effectSound) {
        queueHit({.animationIndex = getAttackAnimationIndex(blow, true),
                  .hitKind = hitKind,
                  .swingSound = getLeftHandSwingSound(),
                  .effectSound = effectSound});
    };

    if (isLeftHandAttackable()) {
        const bool hit = isSuccessfulAttack(*target, EquipmentSlot::OffHand, nullptr, false);
        queueOffHand(hit ? HitKind::OffHand : HitKind::Miss, hit ? getLeftHandEffectSound(false) : TextId::None);
    } else if (isShieldAttackable()) {
        queueOffHand(HitKind::ShieldBash, Text::ShieldBashSound);
    }
}

ActResult Actor::actSkill(ActResult last) {
    // Nothing is queued until the skill is paid for, so a refusal leaves the hit queue as it was.
    if (!payForSkill()) return last;

    // A skill never misses.
    const int blows = skillRow(activeSkill).blows;
    hitCount = 0;
    for (int blow = 0; blow < blows; ++blow) {
        onSuccessfulAttack();
        queueHit({.animationIndex = getAttackAnimationIndex(blow, false),
                  .swingSound = getRightHandSwingSound(),
                  .effectSound = getRightHandEffectSound(true)});
    }
    // The finishing blow comes on top of the skill's own `blows` and is queued last, so that it
    // lands after them.
    if (isFinishAttackable()) {
        queueHit({.animationIndex = getAttackAnimationIndex(blows, true),
                  .hitKind = HitKind::Finishing,
                  .swingSound = getLeftHandSwingSound(),
                  .effectSound = getLeftHandEffectSound(false)});
    }

    inBattle = true;
    launchAttack();
    afterAttack(blows > 0, false, target);
    return ActResult::Animated;
}

ActResult Actor::actVolley(ActResult last) {
    // Enemies are looked for before paying, so a volley with nobody in sight costs no action
    // points, yet it reports `Acted`.
    const std::vector<Actor*> enemies = visibleEnemiesOf(*this);
    if (enemies.empty()) {
        abandonSkill();
        return ActResult::Acted;
    }
    if (!payForSkill()) return last;

    // One enemy draws 5 shots and three draw 7; from four on the limit of 8 holds.
    const auto shots = std::min<std::size_t>(baseVolleyShots + enemies.size(), mostVolleyShots);
    hitCount = 0;
    sprite().shotTargets.clear();
    for (std::size_t shot = 0; shot < shots; ++shot) {
        // Shots go round the enemies in turn: 7 shots at three enemies give the first 3 and the
        // others 2 each. The target is added along with its hit, so both lists keep the same
        // order, which is why both are reset above.
        sprite().shotTargets.push_back(enemies[shot % enemies.size()]);
        queueHit({.swingSound = Text::BowShotSound, .effectSound = Text::ArrowHitSound});
    }
    launchAttack();
    return ActResult::Animated;
}

// On false the skill has already been dropped and the creature set idle, and no action points are
// spent. Callers only have to return.
bool Actor::payForSkill() {
    if (!checkSkillEnergy(activeSkill, true)) {
        abandonSkill();
        return false;
    }
    spend(getRequiredActionPoint(ActionCode::Attack));
    return true;
}

void Actor::abandonSkill() {
    activeSkill = SkillId::None;
    setIdle();
    animate(ActionCode::Idle);
}

void Actor::queueHit(const AttackHit& hit) {
    // A hit beyond the queue's capacity is dropped and `hitCount` stays, so the count never
    // exceeds the entries stored.
    if (checkIndex(AttackHitQueue::capacity, hitCount)) attackHitQueue.hits[static_cast<std::size_t>(hitCount++)] = hit;
}

void Actor::launchAttack() {
    sprite().targetSprite = target ? &target->sprite() : nullptr;
    sprite().targetCell = targetCell;
    // The item passes to the sprite here, so code after the launch must not rely on `itemInUse`.
    sprite().usedItem = std::move(itemInUse);
    // A target's present cell wins over `targetCell`, which serves for attacks aimed at a bare
    // cell.
    animate(ActionCode::Attack, target ? target->cell : targetCell);
}

}  // namespace vorthane
