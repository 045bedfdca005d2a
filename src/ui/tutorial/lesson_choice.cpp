// Which lesson a moment of the game calls for.

#include "platform/host/native_wrapper.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "runtime/game_runtime.h"
#include "state/progress_info.h"
#include "state/server_time.h"
#include "support/cell_range.h"
#include "ui/hud/ui_layer.h"
#include "ui/tutorial/lesson.h"

namespace vorthane {
namespace {

using Step = TutorialStepBit;

// A lesson together with the condition for giving it. Without a condition, only having had it
// already rules it out.
struct Candidate {
    Step step;
    bool suits = true;
};

bool isDone(Step steps) {
    return ProgressInfo::getInstance().testTutorialStep(steps);
}

// The order of the candidates is their priority: the first that suits and is not done wins, and
// the later ones wait for another moment. `subject` carries the item or the cell through to the
// script, and only its step is filled in here. The answer is empty when no candidate passes both
// tests.
std::optional<LessonChoice> firstOf(std::initializer_list<Candidate> candidates, LessonChoice subject = {}) {
    for (const auto& [step, suits] : candidates) {
        subject.step = step;
        if (suits && !isDone(step)) return subject;
    }
    return std::nullopt;
}

// An item can suit several lessons, but one pickup gives one at most. With Inventory done, an
// unidentified potion brings Unidentified first, and Potion waits for a later pickup.
std::optional<LessonChoice> forPickup(const Item& item) {
    return firstOf({{Step::Inventory},
                    {Step::Unidentified, !item.isIdentified()},
                    {Step::Potion, item.isPotion()},
                    {Step::Scroll, item.isScroll()},
                    {Step::ElderScroll, item.isElderScroll()},
                    {Step::Plant, item.isPlant() || item.isMedicalStuff()},
                    {Step::Seed, item.isSeed()},
                    {Step::Material, item.isMaterial()},
                    {Step::Equipment, item.isEquipable() && !item.isDart()},
                    {Step::EmptyBottle, item.type == ItemType::EmptyBottle},
                    {Step::Bag, item.isBag()}},
                   {.item = item.type});
}

bool isFreeRewardWaiting() {
    return ServerTime::getSeconds() >= ProgressInfo::getInstance().nextFreeRewardTime &&
           NativeWrapper::canShowUnityAds();
}

// `inReach` stays `noCell` when nothing in sight can be attacked from where the hero stands.
struct EnemiesInSight {
    Cell inReach = noCell;
    bool anyFarther = false;
};

EnemiesInSight lookForEnemies(const Player& hero) {
    EnemiesInSight enemies;
    for (const Cell cell : cellsAround(hero.cell, hero.getSightRange())) {
        const MapCell& place = *GameRuntime::getInstance().getCell(cell);
        if (!place.visible || !place.actor || !hero.isEnemy(*place.actor)) continue;
        if (hero.isAttackable(cell)) {
            // A later cell overwrites an earlier one, so of several enemies in reach the last one
            // walked over is kept.
            enemies.inReach = cell;
        } else {
            enemies.anyFarther = true;
        }
    }
    return enemies;
}

bool canShoot(const Player& hero) {
    const Item* missile = hero.equipment[EquipmentSlot::Missile];
    // A filled missile slot is not enough: haveItem must find that type as well.
    return hero.isRangeAttackable() && missile && hero.haveItem(missile->type);
}

std::optional<LessonChoice> forTurnEnd(const Player& hero) {
    // Hunger goes before the fighting lessons, and is given even while the buttons are disabled.
    if (const auto hunger = firstOf({{Step::Hunger, hero.hunger >= Player::needWarning}})) return hunger;
    if (isDone(Step::RangedAttack | Step::MeleeAttack | Step::Skill) || !uiLayer().buttonsEnabled())
        return std::nullopt;

    const EnemiesInSight enemies = lookForEnemies(hero);
    // An enemy in reach rules out the shooting lesson, however many others stand farther off.
    if (enemies.inReach == noCell) return firstOf({{Step::RangedAttack, enemies.anyFarther && canShoot(hero)}});

    const bool hasKilled = ProgressInfo::getInstance().monstersKilled > 0;
    // Skill comes up only once MeleeAttack is done and a monster has been killed.
    return firstOf({{Step::MeleeAttack}, {Step::Skill, hasKilled}}, {.cell = enemies.inReach});
}

}  // namespace

std::optional<LessonChoice> chooseLesson(TutorialContext context, const Item* item) {
    switch (context) {
        case TutorialContext::Dungeon:
            return firstOf({{Step::Welcome}, {Step::Move}, {Step::PanAndZoom}, {Step::SkipAndSearch}});
        // Without an item there is nothing to sort by, so only the general Inventory lesson can
        // come up.
        case TutorialContext::Pickup: return item ? forPickup(*item) : firstOf({{Step::Inventory}});
        case TutorialContext::MainMenu:
            return firstOf({{Step::MemoryBox},
                            {Step::RuneCollection},
                            {Step::RecipeBook},
                            {Step::ClassChoice},
                            {Step::FreeReward, isDone(Step::CrystalLeftTwice) && isFreeRewardWaiting()}});
        case TutorialContext::TurnEnd: return Player::getInstance() ? forTurnEnd(*Player::getInstance()) : std::nullopt;
        case TutorialContext::SpellLearned: return firstOf({{Step::Magic}});
        case TutorialContext::Craftable: return firstOf({{Step::Craft, isDone(Step::Material | Step::Inventory)}});
        case TutorialContext::Crafted: return firstOf({{Step::FirstCraft}});
    }
    return std::nullopt;
}

}  // namespace vorthane
