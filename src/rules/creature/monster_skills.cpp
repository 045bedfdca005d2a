/// When each kind of monster uses its skills. A skill is set off by time (`skillCharge`) or by wounds (`phase`), and
/// the heavy ones are announced first: a charging buff makes the monster glow, and turns into a ready buff that lasts
/// until the skill's own operation removes it.

#include <initializer_list>

#include "rules/creature/monster.h"
#include "rules/item/bag.h"
#include "rules/tables/actor_kind_table.h"
#include "support/random.h"

namespace vorthane {
namespace {

constexpr int windUpTurns = 20;
constexpr int readyTurns = 50;
constexpr float sneakSkillChance = 0.1F;

/// Empties the charge if it has reached `needed`, and answers whether it had.
bool discharge(Monster& monster, int needed) {
    if (monster.skillCharge < needed) return false;
    monster.skillCharge = 0;
    return true;
}

/// Moves on to the next phase if health has sunk to the share that ends this one, and answers whether it had.
bool entersNextPhase(Monster& monster, std::initializer_list<float> healthShares) {
    if (monster.phase < 0 || monster.phase >= std::ssize(healthShares)) return false;
    const float threshold = static_cast<float>(monster.stats.hpMax) * healthShares.begin()[monster.phase];
    if (static_cast<float>(monster.stats.hp) > threshold) return false;
    ++monster.phase;
    return true;
}

bool isAttacking(const Monster& monster) {
    return monster.actionCode == ActionCode::Attack;
}

SkillId skillIf(bool condition, SkillId skill) {
    return condition ? skill : SkillId::None;
}

SkillId chooseForOldSump(Monster& sump) {
    if (sump.isMonsterSkill1Ready()) {
        sump.skillCharge = 0;
        return SkillId::Sweep;
    }
    sump.activeSkill = SkillId::None;
    if (discharge(sump, 60)) sump.addBuff(BuffType::Skill1Charging, windUpTurns);
    return SkillId::None;
}

SkillId chooseForWarden(Monster& warden) {
    if (warden.isMonsterSkill1Ready()) return SkillId::GroundSlam;
    if (warden.isMonsterSkill2Ready()) return SkillId::Frenzy;
    if (entersNextPhase(warden, {0.6F, 0.2F})) warden.addBuff(BuffType::Skill1Charging, windUpTurns);
    if (discharge(warden, 80)) warden.addBuff(BuffType::Skill2Charging, windUpTurns);
    return SkillId::None;
}

SkillId chooseForForeman(Monster& foreman) {
    if (!entersNextPhase(foreman, {0.5F, 0.2F})) return SkillId::None;
    return foreman.phase == 1 ? SkillId::Fury : SkillId::Rage;
}

SkillId chooseForAssayer(Monster& assayer) {
    if (assayer.isMonsterSkill1Ready()) return SkillId::Vanish;
    if (assayer.isMonsterSkill2Ready()) return SkillId::CallShard;
    if (entersNextPhase(assayer, {0.7F, 0.4F, 0.1F})) {
        assayer.addBuff(BuffType::Skill1Ready, readyTurns);
    } else if (discharge(assayer, 50)) {
        assayer.addBuff(BuffType::Skill2Ready, readyTurns);
    }
    return SkillId::None;
}

SkillId chooseForSexton(Monster& sexton) {
    if (sexton.isMonsterSkill1Ready()) return SkillId::BellToll;
    if (entersNextPhase(sexton, {0.7F, 0.4F, 0.1F})) sexton.addBuff(BuffType::Skill1Charging, windUpTurns);
    return SkillId::None;
}

SkillId chooseForChamberlain(Monster& chamberlain) {
    if (chamberlain.skillCharge < 20 || chamberlain.countMinions(ActorKind::None) > 0) return SkillId::None;
    if (rng::chance(0.5F)) return SkillId::CallFootman;
    chamberlain.skillCharge = 0;
    return SkillId::None;
}

SkillId chooseForQueen(Monster& queen) {
    if (queen.isMonsterSkill1Ready()) {
        queen.skillCharge = 0;
        return SkillId::FireNova;
    }
    // Her shades are called at the decision that finds her wounded, or not at all.
    queen.activeSkill = SkillId::None;
    if (discharge(queen, 50)) queen.addBuff(BuffType::Skill1Charging, 30);
    return skillIf(entersNextPhase(queen, {0.75F, 0.5F, 0.25F}), SkillId::CallShades);
}

SkillId chooseForVizier(Monster& vizier) {
    if (vizier.isMonsterSkill1Ready()) return SkillId::Blink;
    if (vizier.skillCharge >= 20 && vizier.countMinions(ActorKind::LivingEmber) == 0) return SkillId::CallEmbers;
    if (vizier.totalActionPoints >= 60) {
        vizier.addBuff(BuffType::Skill1Ready, readyTurns);
        vizier.totalActionPoints = 0;
    }
    return SkillId::None;
}

SkillId chooseForKing(Monster& king) {
    if (king.isMonsterSkill1Ready()) return SkillId::Cataclysm;
    if (entersNextPhase(king, {0.7F, 0.4F, 0.1F})) king.addBuff(BuffType::Skill1Ready, 20);
    return skillIf(discharge(king, 30), SkillId::CallMites);
}

/// Advances the monster's timers and answers the skill that is due, if one is.
SkillId chooseSkill(Monster& monster) {
    using enum ActorKind;
    const bool attacking = isAttacking(monster);
    switch (monster.kind) {
        case Shambler:
            return skillIf(attacking && discharge(monster, 30) && rng::chance(sneakSkillChance), SkillId::Hex);
        case DrainAdder: return skillIf(attacking && rng::chance(sneakSkillChance), SkillId::VenomBite);
        case CaskWidow: return skillIf(attacking && discharge(monster, 30), SkillId::FoulCloud);
        case BoneAbbot: return skillIf(attacking && discharge(monster, 50), SkillId::Hex);
        case QueensChampion: {
            // A flourish that waits for its turn starts its charge again with every look at the foe.
            const bool flourishes = monster.activeSkill == SkillId::Flourish || monster.skillCharge >= 50;
            if (!attacking || !flourishes) return SkillId::None;
            monster.skillCharge = 0;
            return SkillId::Flourish;
        }
        case RimeShard: return skillIf(monster.skillCharge >= 30, SkillId::FrostBurst);
        case WatchCaptain:
            if (discharge(monster, 40)) monster.addBuff(BuffType::Riposte, 20);
            return SkillId::None;
        case OldSump: return chooseForOldSump(monster);
        case Warden: return chooseForWarden(monster);
        case Foreman: return chooseForForeman(monster);
        case RimeAssayer: return chooseForAssayer(monster);
        case Sexton: return chooseForSexton(monster);
        case Chamberlain: return chooseForChamberlain(monster);
        case LanternQueen: return chooseForQueen(monster);
        case AshVizier: return chooseForVizier(monster);
        case EmberKing: return chooseForKing(monster);
        default: return SkillId::None;
    }
}

}  // namespace

Actor* Monster::selectSkill(Actor& enemy) {
    if (isAnimating()) return &enemy;

    // A monster may decide several times before it can act, and its kind's rule is asked each time: a skill that
    // waits stands only where the rule keeps it, and is centred on the monster only when the rule sets it again.
    const SkillId due = chooseSkill(*this);
    if (due != SkillId::None) activeSkill = due;
    const bool usesSkill = activeSkill != SkillId::None;
    itemInUse = usesSkill ? ItemInUse() : ItemInUse(spellBag->isInBag(kindRow().carriedSpell));
    return isSelfCentredSkill(due) ? this : &enemy;
}

int Monster::spendActionPoint(int ap) {
    const auto isIdleSummoner = [&](ActorKind summoner, ActorKind minion) {
        return kind == summoner && (!target || countMinions(minion) > 0);
    };
    const bool idle = isIdleSummoner(ActorKind::Chamberlain, ActorKind::None) ||
                      isIdleSummoner(ActorKind::AshVizier, ActorKind::LivingEmber);
    skillCharge = idle ? 0 : skillCharge + ap;
    totalActionPoints += ap;
    return Actor::spendActionPoint(ap);
}

}  // namespace vorthane
