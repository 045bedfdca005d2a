#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "rules/combat/damage.h"
#include "rules/creature/action_code.h"
#include "rules/creature/item_in_use.h"
#include "state/text_id.h"
#include "support/cell.h"

namespace vorthane {

class Actor;
class Item;
enum class EquipmentSlot : std::int32_t;
enum class OperationId : std::int32_t;
enum class StructureKind : std::int32_t;

/// Where on a creature an effect is shown.
enum class EffectAnchor : std::int32_t { Body = 0, Ground = 1, BehindGround = 2, BehindHead = 3 };

/// A creature's sprite as the rules see it. To show an action they fill in the public fields and call `runAction`;
/// the sprite calls back into its creature when the animation reaches the moments that matter.
class ActorView {
public:
    virtual ~ActorView() = default;

    ItemInUse usedItem;                        ///< Thrown, shot, cast, eaten or planted; let go when the action ends.
    Cell targetCell = noCell;                  ///< Where a spell or throw is aimed.
    ActorView* targetSprite = nullptr;         ///< Whom the action is aimed at.
    std::vector<Actor*> shotTargets;           ///< A volley's victims, one per shot, shot from the back.
    StructureKind interactKind{-1};            ///< The structure being used.
    TextId pendingMessageText = TextId::None;  ///< The log line for the end of that use.
    int pendingMessageArg = -1;
    Cell knockbackFrom = noCell;  ///< Where a knock-back that is yet to be shown took the creature from.
    /// What the creature is doing as far as the sprite knows. Flinches and dodges leave it alone.
    ActionCode currentAction = ActionCode::None;
    bool isAnimating = false;    ///< An action is playing and the turn loop waits for it.
    bool isTeleporting = false;  ///< The turn loop waits for this too, whatever action ends meanwhile.

    // Actions

    /// Plays an action towards `toward`, which is `noCell` or the creature's own cell when it has no direction.
    virtual void runAction(ActionCode action, float duration, Cell toward) = 0;
    /// Reports the end of something that has no animation of its own, which resumes the turn loop. An action in play
    /// is left to end by itself; only `Dying` cuts it short.
    virtual void onCompleteAnimation(ActionCode action) = 0;
    /// Plays the named animation of the skeleton once, on track 0, outside any action.
    virtual void playAnimation(std::string_view name) = 0;
    /// Writes the log line of the current action.
    virtual void addTextLine() = 0;
    /// Moves back from the bump against a structure over 0.3 s, then drops the busy flag, goes idle and resumes
    /// the turn loop.
    virtual void bumpBack() = 0;
    /// Shows the creature as gone for good, once the rules have marked it dead.
    virtual void showRemoved() = 0;
    /// Calls `done` after `seconds`, unless the sprite is destroyed first.
    virtual void runAfter(float seconds, std::function<void()> done) = 0;

    // Reactions

    /// Called on the attacker's sprite: plays the victim's reaction to a damage value or `DamageCode`.
    virtual void setAttacked(ActorView& victim, int damageCode, float duration, HitKind reaction) = 0;
    /// Called on the attacker's sprite: plays the victim's death.
    virtual void setKilled(ActorView& victim, int damageCode, float duration) = 0;
    /// Lifts the creature and drops it, runs `operation` on its cell, while the action of `source`, if any, waits.
    virtual void onLevitationAttack(OperationId operation, ActorView* source, Item* item) = 0;
    /// Stops the sprite's moves and slides it from `from` to its creature's cell, which may be the same; the action
    /// under way ends when it has stood for a moment after.
    virtual void slideFrom(Cell from) = 0;

    // Numbers, marks and effects

    virtual void setDecHP(int damageCode) = 0;
    virtual void setIncHP(int amount) = 0;
    /// The mark of a blow against an unaware target.
    virtual void setRaidMark() = 0;
    /// The mark of having noticed an enemy.
    virtual void setAwareMark() = 0;
    /// The mark of something hidden nearby.
    virtual void setAwareHiddenMark() = 0;
    /// Removes the floating number, if one is showing.
    virtual void removeHPLabel() = 0;
    /// Refreshes the hit-point bar.
    virtual void updateStat() = 0;
    /// Refreshes the marks of the creature's conditions, or hides them all.
    virtual void setBuffEffect(bool show) = 0;
    /// Shows an effect on the creature at once, for two seconds, with no end action.
    virtual void addEffect(std::string_view file, float scale, EffectAnchor anchor) = 0;
    /// Shows an effect in front of a cell at full scale, for two seconds, with no end action.
    virtual void addAreaEffect(std::string_view file, Cell cell) = 0;
    virtual void addEnchantEffect(EquipmentSlot slot, bool isShield) = 0;
    virtual void addRuneEffect() = 0;
    virtual void addLightningDamageEffect() = 0;

    // Looks

    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    /// Drains the colour from the creature while time stands still.
    virtual void setGrey(bool grey) = 0;
    /// Puts the sprite on its creature's cell.
    virtual void resetPosition() = 0;
    virtual void fadeOut(float duration, std::function<void()> done) = 0;
    virtual void fadeIn(float duration, std::function<void()> done) = 0;
    /// Shows an item worn in `slot`, or that hand empty.
    virtual void equipItem(const Item* item, EquipmentSlot slot) = 0;
    virtual void unequipItem(bool left, bool right, bool resetSkin) = 0;
    /// Dresses the hero's sprite as the mirror image, and treats it as that kind from now on.
    virtual void makeCloneLook() = 0;
    /// Takes the skin of the kind that the creature has turned into.
    virtual void reskinActorSprite() = 0;
};

/// The view of a creature that nobody is looking at: it shows nothing and never calls back.
class SilentActorView : public ActorView {
public:
    void runAction(ActionCode, float, Cell) override {}
    void onCompleteAnimation(ActionCode) override {}
    void playAnimation(std::string_view) override {}
    void addTextLine() override {}
    void bumpBack() override {}
    void showRemoved() override {}
    void runAfter(float, std::function<void()>) override {}
    void setAttacked(ActorView&, int, float, HitKind) override {}
    void setKilled(ActorView&, int, float) override {}
    void onLevitationAttack(OperationId, ActorView*, Item*) override {}
    void slideFrom(Cell) override {}
    void setDecHP(int) override {}
    void setIncHP(int) override {}
    void setRaidMark() override {}
    void setAwareMark() override {}
    void setAwareHiddenMark() override {}
    void removeHPLabel() override {}
    void updateStat() override {}
    void setBuffEffect(bool) override {}
    void addEffect(std::string_view, float, EffectAnchor) override {}
    void addAreaEffect(std::string_view, Cell) override {}
    void addEnchantEffect(EquipmentSlot, bool) override {}
    void addRuneEffect() override {}
    void addLightningDamageEffect() override {}
    void setVisible(bool) override {}
    bool isVisible() const override { return false; }
    void setGrey(bool) override {}
    void resetPosition() override {}
    void fadeOut(float, std::function<void()>) override {}
    void fadeIn(float, std::function<void()>) override {}
    void equipItem(const Item*, EquipmentSlot) override {}
    void unequipItem(bool, bool, bool) override {}
    void makeCloneLook() override {}
    void reskinActorSprite() override {}
};

}  // namespace vorthane
