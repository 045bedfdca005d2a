// What shows on and over a creature: numbers, the marks of its conditions, and glows.

#include <algorithm>

#include "rules/hero/player.h"
#include "runtime/display/display.h"
#include "runtime/display/map_view.h"
#include "state/text_data_manager.h"
#include "text/sprites.h"
#include "view/creature/actor_sprite.h"
#include "view/effect/effects.h"
#include "view/map/map_geometry.h"

namespace vorthane {
namespace {

constexpr float numberSize = 30;
constexpr float criticalNumberSize = 60;
constexpr engine::Color lossColor{255, 0, 0};
constexpr engine::Color gainColor{0, 255, 0};
constexpr float alarmSeconds = 0.7F;

constexpr std::string_view runeGlow = "effect_option_rune_body.csb";

// One row of the table below: the question that decides whether the mark shows, and how to show
// it. The question is a plain function pointer, so a row can hold either a free function or an
// instance of ask.
struct ConditionMark {
    bool (*holds)(const Actor&);
    std::string_view file;
    float scale;
    EffectAnchor anchor;
    bool loops = false;
};

// Turns a const member function of Actor into a free function. The member is a template argument,
// so nothing has to be stored and the result fits ConditionMark::holds.
template <auto question>
bool ask(const Actor& actor) {
    return (actor.*question)();
}

bool isShielded(const Actor& actor) {
    return actor.getShieldBuff() > 0;
}

bool isSearching(const Actor& actor) {
    // The hero test must come first: the static_cast is unchecked and is valid only for an actor
    // that is a Player.
    return actor.isHero() && static_cast<const Player&>(actor).searching;
}

constexpr float half = creatureEffectScale;
constexpr EffectAnchor body = EffectAnchor::Body;
constexpr EffectAnchor ground = EffectAnchor::Ground;
constexpr EffectAnchor head = EffectAnchor::BehindHead;

// setBuffEffect() goes through the whole table each time. Marks are shown and removed by file
// name, so every row needs a file of its own: if two rows shared one, a later row that does not
// hold would remove the mark an earlier row had just shown.
constexpr ConditionMark conditionMarks[] = {
    {ask<&Actor::isFrozen>, "effect_DebuffFreeze_body.csb", half, body},
    {ask<&Actor::isSlow>, "effect_DebuffSlow_ground.csb", half, ground},
    {ask<&Actor::isSleep>, "effect_DebuffSleep_head.csb", 1, head},
    {ask<&Actor::haveFirefly>, "effect_FireFly_head.csb", half, head, true},
    {ask<&Actor::catchedByRoot>, "effect_LootOfPoison_ground.csb", 1, ground},
    {ask<&Actor::isStuned>, "effect_DebuffStun_head.csb", 1, head},
    {ask<&Actor::isStopMove>, "effect_DebuffRoot_ground.csb", 1, ground},
    {ask<&Actor::isNoDamage>, "effect_BuffInvincible_body.csb", half, body},
    {isShielded, "effect_BuffProtect_body.csb", half, body},
    {ask<&Actor::isRegenBuff>, "effect_BuffRegen_ground.csb", half, ground},
    {ask<&Actor::isBlind>, "effect_DebuffBlind_head.csb", 1, head},
    {ask<&Actor::isLevitation>, "effect_BuffFloat_ground.csb", half, ground},
    {ask<&Actor::isBurning>, "effect_DebuffFire_body.csb", half, body},
    {ask<&Actor::isMad>, "effect_DebuffMadness_head.csb", 1, head},
    {ask<&Actor::isFear>, "effect_DebuffTerror_head.csb", 1, head},
    {ask<&Actor::isPoisoned>, "effect_DebuffPoison_body.csb", half, body},
    {ask<&Actor::isTorchEnabled>, "effect_Shadow_torch_ground.csb", half, ground, true},
    {isSearching, "effect_search_head.csb", 1, head, true},
};

/// Empty for a slot that has none.
std::string_view enchantGlow(EquipmentSlot slot, bool isShield) {
    constexpr std::string_view weaponGlow = "effect_option_weapon_body.csb";

    using enum EquipmentSlot;
    switch (slot) {
        // isShield matters for this slot alone. Anything else held in the off hand glows as a
        // weapon.
        case OffHand: return isShield ? "effect_option_shield_body.csb" : weaponGlow;
        case MainHand: return weaponGlow;
        case Missile: return "effect_option_bow_body.csb";
        case Armour: return "effect_option_armor_body.csb";
        case Ring1:
        case Ring2: return "effect_option_acc_body.csb";
        // The comparison relies on Rune1 to Rune5 being declared in one run, with no other slot
        // between them.
        default: return slot >= Rune1 && slot <= Rune5 ? runeGlow : std::string_view();
    }
}

// The removal is timed in plain seconds, not scaled by the sprite's time scale, and carries no
// waitTag, so cancel() does not stop it. The callback keeps only a view of the file name, so the
// text must outlive the delay; the callers pass string literals.
void flashMark(CreatureFigure& figure, std::string_view file) {
    figure.showMark(file, 1, body, false);
    figure.after(alarmSeconds, [&figure, file] { figure.removeMark(file); });
}

}  // namespace

// Shows a loss but does not change the hit points. The rules must have stored the new value
// already, because updateStat() reads it from the actor at the end.
void ActorSprite::setDecHP(int damageCode) {
    if (damageCode == DamageCode::transforming) return;

    const bool critical = isCritical(damageCode);
    // The critical marker is taken off before the remainder, so it cannot leak into the number. In
    // C++ the remainder keeps the sign of its left side, so a negative one is possible; it is
    // raised to 0 and the text reads "-0".
    const int amount = std::max(0, withoutCriticalMarker(damageCode) % damageModulus);
    figure().floatText("-" + std::to_string(amount), critical ? criticalNumberSize : numberSize, lossColor);
    if (critical) {
        addEffect("effect_DMG_critial.csb", creatureEffectScale, ground);
        mapView().wag();
    }
    // The bar of a creature that is down is left alone, since its ending may have faded it out.
    if (!isDown_) figure().restoreBar();
    updateStat();
}

void ActorSprite::setIncHP(int amount) {
    figure().floatText("HP +" + std::to_string(amount), numberSize, gainColor);
    updateStat();
}

void ActorSprite::setRaidMark() {
    // Every blow of an ambush asks for it, all in the same instant.
    const std::string word(getText(Text::AmbushMark));
    if (!figure().showsText(word)) figure().floatText(word, numberSize, gainColor);
}

void ActorSprite::setAwareMark() {
    flashMark(figure(), "effect_alarm.csb");
}

void ActorSprite::setAwareHiddenMark() {
    flashMark(figure(), "effect_alarm_flight.csb");
}

// The hero is skipped, so only other creatures have their hit points shown on the figure.
void ActorSprite::updateStat() {
    if (!actor_.isHero()) figure().showHitPoints(actor_.stats.hp, actor_.stats.hpMax);
}

// Brings the figure into line with the actor's present conditions, so it can be called again after
// any change. With show false it removes every mark, makes the figure opaque and stops the pulsing
// and hovering.
void ActorSprite::setBuffEffect(bool show) {
    for (const ConditionMark& mark : conditionMarks) {
        if (show && mark.holds(actor_)) {
            figure().showMark(mark.file, mark.scale, mark.anchor, mark.loops);
        } else {
            figure().removeMark(mark.file);
        }
    }

    // Someone already invisible through teleporting or dying must stay so; setting the opacity
    // here would bring a faded body back into sight. Zero opacity alone is not enough: a living
    // creature that is not teleporting gets its opacity back.
    const bool isGone = skeleton().opacity() == 0 && (isTeleporting || actor_.isDyingOrDead());
    if (!isGone) skeleton().setOpacity(show ? figureOpacity() : engine::opaque);
    figure().setPulsing(show && actor_.isPreparingSkill());
    figure().setHovering(show && actor_.isLevitation());
    // A torch or a loss of weight changes the way it stands.
    if (playingAction_ == ActionCode::Idle) actor_.animate(ActionCode::Idle);
}

void ActorSprite::addEffect(std::string_view file, float scale, EffectAnchor anchor) {
    figure().addEffect(file, scale, anchor, effectSeconds * timeScale_);
}

// The effect hangs on the figure's parent, not on the figure, so it stays at its cell when the
// creature moves away. Nothing is shown when the creature is out of view, and the performance does
// not wait for it.
void ActorSprite::addAreaEffect(std::string_view file, Cell cell) {
    if (isInView()) showAreaEffect(*figure().parent(), file, toPoint(cell), effectSeconds * timeScale_);
}

void ActorSprite::addEnchantEffect(EquipmentSlot slot, bool isShield) {
    // An empty name means that the slot has no glow, and no effect is added.
    if (const std::string_view glow = enchantGlow(slot, isShield); !glow.empty()) addEffect(glow, 1, body);
}

void ActorSprite::addRuneEffect() {
    addEffect(runeGlow, 1, body);
}

void ActorSprite::addLightningDamageEffect() {
    addEffect(EffectFile::lightningHit, creatureEffectScale, body);
}

}  // namespace vorthane
