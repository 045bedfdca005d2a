#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "rules/combat/attack_hit_queue.h"
#include "rules/hero/skill_id.h"
#include "runtime/display/actor_view.h"
#include "view/creature/creature_figure.h"

namespace vorthane {

class Player;
struct Reaction;
struct SpellLook;
struct ThrowLanding;

/// A creature on the map. It plays the creature's actions, carries out their rules at the right moments of the
/// animation, and resumes the turn loop when they are over.
///
/// An action that the loop waits for is a *performance*, and a performance ends exactly once, by construction:
/// - It counts what it is waiting for (its animation, a missile, an effect) and ends when nothing is left. No step
///   ends it by hand, so no step can forget to, or do it twice.
/// - All its timers run on this sprite's own node and stop with it. Nothing that another creature shows calls back.
/// - It knows how many cues (blows, shots, a bite) its animation owes. Spare ones are ignored, and missing ones are
///   reported and made up when the animation ends.
/// - Only death interrupts it. Flinches and requests to stand idle leave it alone.
class ActorSprite final : public ActorView {
public:
    explicit ActorSprite(Actor& actor);
    ~ActorSprite() override;

    /// Null for a creature that is not on show.
    static ActorSprite* of(const Actor& actor);

    Actor& actor() const { return actor_; }

    // In the scene (actor_sprite.cpp)

    /// The sprite's root node. If the last one was removed with its parent, a fresh one is made and dressed.
    CreatureFigure& figure();
    KTRSpineAnimation& skeleton() { return figure().skeleton(); }
    bool isInView() const { return figure_ && figure_->parent(); }
    /// Hands the figure to a parent, unless it has one, and answers it.
    CreatureFigure& addTo(engine::Node& parent, int z = 0);
    /// Stands the figure on its creature's cell of the map, and shows its conditions.
    void placeOn(engine::Node& map);
    void removeFromView();
    void resetPosition() override;
    void setVisible(bool visible) override { figure().setVisible(visible); }
    bool isVisible() const override { return figure_ && figure_->isVisible(); }

    /// 1, or a tenth while the hero cannot see the creature. It scales every wait of the sprite.
    float timeScale() const { return timeScale_; }
    void resetDirection(Cell toward);
    /// Turns toward a cell, if it is another than its own, and sets the pace by whether either can be seen.
    void resetDirectionAndAnimationTimeScale(Cell toward, float duration);

    // Looks (actor_sprite.cpp)

    void setGrey(bool grey) override;
    void fadeOut(float duration, std::function<void()> done) override;
    void fadeIn(float duration, std::function<void()> done) override;
    void runAfter(float seconds, std::function<void()> done) override;
    void equipItem(const Item* item, EquipmentSlot slot) override;
    void unequipItem(bool left, bool right, bool resetSkin) override;
    void makeCloneLook() override;
    void reskinActorSprite() override;

    // Numbers, marks and effects (actor_sprite_marks.cpp)

    void setDecHP(int damageCode) override;
    void setIncHP(int amount) override;
    void setRaidMark() override;
    void setAwareMark() override;
    void setAwareHiddenMark() override;
    void removeHPLabel() override { figure().removeFloatingTexts(); }
    void updateStat() override;
    void setBuffEffect(bool show) override;
    void addEffect(std::string_view file, float scale, EffectAnchor anchor) override;
    void addAreaEffect(std::string_view file, Cell cell) override;
    void addEnchantEffect(EquipmentSlot slot, bool isShield) override;
    void addRuneEffect() override;
    void addLightningDamageEffect() override;

    // Actions (actor_sprite_actions.cpp, actor_sprite_endings.cpp)

    void runAction(ActionCode action, float duration, Cell toward) override;
    void playAnimation(std::string_view name) override;
    void bumpBack() override;
    void onCompleteAnimation(ActionCode action) override;
    void addTextLine() override;
    void showRemoved() override;

    // Being struck (actor_sprite_reactions.cpp)

    void setAttacked(ActorView& victim, int damageCode, float duration, HitKind reaction) override;
    void setKilled(ActorView& victim, int damageCode, float duration) override;
    void onLevitationAttack(OperationId operation, ActorView* source, Item* item) override;

    // Moving (actor_sprite_moves.cpp)

    void slideFrom(Cell from) override;
    /// Drops the creature onto its cell from the floor above, which hurts.
    void fallAction(float duration);

private:
    using Step = std::function<void()>;

    /// Of the engine actions that run on the figure.
    static constexpr int slideTag = 1;
    static constexpr int waitTag = 2;

    struct Performance {
        ActionCode action = ActionCode::None;
        Cell toward = noCell;
        int waits = 0;  ///< How many things must still happen before it ends.
        int cuesLeft = 0;
        bool waitsForAnimation = false;
        bool needsWholeAnimation = true;  ///< Otherwise only as far as its last cue.
    };

    // actor_sprite.cpp
    void buildFigure();
    /// Null for every other creature, the mirror image included.
    Player* hero() const;
    static void playSound(TextId sound);
    ActorSprite* target() const { return dynamic_cast<ActorSprite*>(targetSprite); }
    bool isUnseen(Cell toward) const;
    void resetShadow();
    void showWeapon();
    void attachTorch(bool lit);
    std::uint8_t figureOpacity() const;

    // actor_sprite_performance.cpp
    void begin(ActionCode action, Cell toward);
    /// Keeps the performance going for that long, and then for as long as `step` asks.
    void wait(float seconds, Step step = {});
    /// Keeps it going until the skeleton has played all that it has been given.
    void waitForAnimation(int cues, bool whole);
    /// Runs a step that one of the waits was for, then ends that wait.
    void endWait(const Step& step = {});
    /// Ends the performance in that long, or when the last thing that it still waits for is over, and not later
    /// than that for its animation: the cues that are left are dropped.
    void cutShort(float seconds);
    /// Stops the performance without its ending.
    void cancel();
    bool isPerforming(ActionCode action) const { return performance_ && performance_->action == action; }
    /// The performance under way, for the steps that run only while there is one: each begins with one, and
    /// cancelling it stops the waits that would call them later.
    Performance& performing() {
        return *performance_;  // NOLINT(bugprone-unchecked-optional-access): only steps of a performance call it.
    }
    bool isSkeletonTaken() const;
    void onSkeletonEvent(const std::string& event);
    void onSkeletonEnd();
    void takeCue();
    void makeUpMissedCues();
    void carryOutCue();
    void eat();
    void playCueSound();

    // actor_sprite_actions.cpp
    bool accepts(ActionCode action) const;
    void prepare(ActionCode action, float duration, Cell toward);
    void standIdle(float duration);
    void playIdle();
    void play(std::string_view animation, bool loop = false);
    void flinch(ActionCode reaction, float duration, Cell attacker);
    void die(float duration, Cell killer);
    void perform(ActionCode action, float duration, Cell toward);
    void startAttack();
    void startBlows();
    void startShots();
    void startCounter(ActionCode action);
    void startHandiwork(std::string_view animation);
    /// Plays an animation, if the skeleton has it, and has the performance wait for it.
    void playThrough(std::string_view animation, int cues, bool whole);
    void lunge(float share, float seconds);

    // actor_sprite_endings.cpp
    void finish(ActionCode action);
    /// Answers whether the figure goes back to its idle animation.
    bool conclude(ActionCode action);
    /// Has the rules mark a creature that has played out its death dead, or the hero fallen, once.
    void setRemoved();
    void logPickup();
    void logStructureUse();
    void logBlow();

    // actor_sprite_blows.cpp
    /// The creature that the action is aimed at, while it is on show.
    Actor* targetActor() const;
    void landBlow();
    void landSkill();
    void landCounter();

    // actor_sprite_missiles.cpp
    void shoot();
    ActorSprite* shotVictim(std::optional<std::size_t> volleyShot) const;
    void landShot(ActorSprite* victim);
    void lob();
    void onLandEvent();
    void showLanding(const ThrowLanding& landing);
    engine::Vec2 aimAt(ActorSprite* victim);

    // actor_sprite_spells.cpp
    bool isCasting() const;
    const SpellLook& spellLook() const;
    void startCast();
    void releaseSpell();
    bool fizzles();
    void sendMissiles(int count);
    void teleport(bool caster);
    void landSpell(bool isLast);
    void showSpell();
    void showImpact();
    void showSummoning();
    void showEarthFury();
    void showTelekinesis();
    void showConduction();
    /// Shows an effect on a creature, if there is one, and keeps the performance going while it lasts.
    void waitForEffect(ActorSprite* on, std::string_view file, EffectAnchor anchor, float lifetime);
    void waitForAreaEffect(std::string_view file, Cell cell);
    /// Shows an effect on every creature in the square round a cell.
    static void showOnAll(Cell center, int radius, std::string_view file, EffectAnchor anchor);

    // actor_sprite_reactions.cpp
    void showReaction(ActorSprite& attacker, const Reaction& answer, int damage, float duration);

    // actor_sprite_moves.cpp
    void startWalk(Cell to);
    /// Slides every creature that the rules have just knocked back.
    static void showKnockBacks();
    void slideToCell(Cell from, float split, float share);

    Actor& actor_;
    std::unique_ptr<CreatureFigure> unplacedFigure_;
    engine::Handle<CreatureFigure> figure_;

    std::optional<Performance> performance_;
    /// Changes whenever a performance begins or ends, by which a step notices that its own is over.
    unsigned performanceId_ = 0;
    /// What the skeleton shows, which outlasts the action and includes flinches.
    ActionCode playingAction_ = ActionCode::None;
    std::string_view playingAnimation_;
    bool holdsPose_ = false;
    /// From the start of a death until a resurrection.
    bool isDown_ = false;
    /// Whether the spell of this performance has worked yet, which only its first missile to land makes it do.
    bool itemOperationDone_ = false;
    float timeScale_ = 1;
    /// The length of the latest performance's action, scaled by `timeScale_`.
    float actionSeconds_ = 0;
};

}  // namespace vorthane
