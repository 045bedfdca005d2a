// Taps and buttons become orders to the hero, which the turn loop then carries out.

#include <algorithm>
#include <utility>

#include "rules/hero/player.h"
#include "rules/item/bag.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "rules/tables/item_table.h"
#include "runtime/display/actor_view.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "runtime/operations/operation_table.h"
#include "state/game_data.h"
#include "state/text_data_manager.h"
#include "support/cell_range.h"
#include "text/log.h"
#include "text/runtime.h"

namespace vorthane {
namespace {

constexpr float oneFrame = 1.0F / 30;
/// A walk of more steps than this is played fast.
constexpr int longestSlowWalk = 9;

// Needs an existing hero, since the pointer is dereferenced unchecked. For that reason onTapEvent
// tests getInstance() before it calls anything that comes here.
Player& hero() {
    return *Player::getInstance();
}

/// Whether the hero can be given a new order. A walk may always be redirected.
bool checkLet() {
    switch (hero().actionCode) {
        case ActionCode::Idle:
        case ActionCode::Move: return true;
        case ActionCode::Eat: return false;
        // An attack blocks new orders while an item is in use, even when nothing is animating.
        // Eating blocks them throughout, and the remaining actions only while they animate.
        case ActionCode::Attack: return !hero().itemInUse && !hero().isAnimating();
        default: return !hero().isAnimating();
    }
}

/// An order given from an item's detail closes that and the list it was opened from.
void closeItemPopups() {
    hud().closePopup(false);
    hud().closePopup(false);
}

bool reachesOnlyNeighbours(SkillId skill) {
    // Depends on the order of SkillId: a skill inserted between VitalStrike and Whirlwind becomes
    // a neighbours-only skill too.
    return isInRange(skill, SkillId::VitalStrike, SkillId::Whirlwind) || skill == SkillId::Earthshaker;
}

bool isCentredOnHero(SkillId skill) {
    // Earthshaker is taken out because letPlayerAttack would otherwise replace its target cell
    // with the hero's own.
    return isInRange(skill, SkillId::FinishingBlow, SkillId::Volley) && skill != SkillId::Earthshaker;
}

bool isWithinReach(SkillId skill, Cell cell) {
    return !reachesOnlyNeighbours(skill) || stepDistance(cell, hero().cell) <= 1;
}

/// The creature on a cell, unless it is the hero or out of sight.
Actor* otherInSight(const GameRuntime& runtime, Cell cell) {
    Actor* actor = runtime.getTileVisible(cell) ? runtime.getActor(cell) : nullptr;
    return actor == &hero() ? nullptr : actor;
}

bool invitesTorch(const MapCell& cell) {
    // A structure that does not match falls through to the creature test, so a FallenRising
    // creature counts even when it shares its cell with one.
    if (const Structure* structure = cell.structure) {
        if (structure->kind == StructureKind::Barricade && structure->state != StructureState::Burnt) return true;
        if (structure->kind == StructureKind::Camp && structure->state != StructureState::Switched) return true;
    }
    return cell.actor && cell.actor->actionCode == ActionCode::FallenRising;
}

/// What the player is asked to choose for a spell; `None` when it needs no target.
TextId promptFor(ItemOperationType spell) {
    using enum ItemOperationType;
    if (isOneOf(spell, AimAtCreature, Banish, KnockBack)) return Text::PromptChooseTarget;
    if (isOneOf(spell, AimAtCell, Light, SummonAlly, Blink)) return Text::PromptChoosePlace;
    return TextId::None;
}

bool isSpellTarget(const GameRuntime& runtime, ItemOperationType spell, int range, Cell cell) {
    using enum ItemOperationType;
    // Must come before the visit test: Light may be aimed at cells the hero has not visited, and
    // onTapEvent lets such a cell through only when it is marked selectable.
    if (spell == Light) return true;
    if (!runtime.getTileVisit(cell)) return false;

    const bool visible = runtime.getTileVisible(cell);
    const bool inRange = GameRuntime::getMagicTargetDistance(cell, hero().cell) <= range;
    const auto isFree = [&] {
        // Grass and open doors cost nothing even with a creature standing in them.
        const Actor* occupant = runtime.getActor(cell);
        return (!occupant || occupant == &hero()) &&
               runtime.isWalkable(cell, noCell, {.actor = &hero(), .throughActors = true}) == WalkCost::free;
    };
    // Range binds only Blink, Banish and KnockBack. Blink may go to a visited cell that is out of
    // sight, while SummonAlly needs a visible one without any actor, the hero included. KnockBack
    // also accepts a visible pile with no creature on it.
    switch (spell) {
        case AimAtCreature: return otherInSight(runtime, cell);
        case AimAtCell: return visible;
        case SummonAlly: return visible && !runtime.getActor(cell) && isFree();
        case Blink: return inRange && isFree();
        case Banish: return inRange && otherInSight(runtime, cell);
        case KnockBack: return inRange && (otherInSight(runtime, cell) || (visible && runtime.getItemNum(cell) > 0));
        default: return false;
    }
}

/// Turns may go on while the player aims, and a thief or a fire may take the item: then the answer is null.
Item* ifStillCarried(Item* item) {
    const auto holdsIt = [item](const std::unique_ptr<Bag>& bag) { return bag && bag->isInBag(item); };
    // Bags, spell bag and worn equipment are all searched. A null argument gives null whichever
    // test matches, because the argument itself is returned.
    if (std::ranges::any_of(hero().bags, holdsIt) || holdsIt(hero().spellBag)) return item;
    for (const WornItem& worn : hero().equipment.all()) {
        if (worn.item == item) return item;
    }
    return nullptr;
}

void wasteScroll(const Item& scroll) {
    // The type is read while the scroll is still in the bag; removal comes last because the
    // reference need not outlive it.
    Item::identifyType(scroll.type, false);
    GameData::setFindSecret(scroll.type, true);
    hero().removeFromBag(scroll);
}

}  // namespace

template <typename Test>
bool GameRuntime::markSelectable(Test qualifies) {
    bool any = false;
    for (const Cell cell : gridCells) {
        // Each cell is overwritten, so marks from an earlier aim do not survive. The loop does not
        // stop at the first match, since the later cells need their marks as well.
        at(cell).selectable = qualifies(cell);
        any = any || at(cell).selectable;
    }
    return any;
}

void GameRuntime::resetSelectable(bool on) {
    for (MapCell& cell : cells_) cell.selectable = on;
}

void GameRuntime::startTargeting(SelectMode mode, TextId prompt) {
    // Callers mark the cells with markSelectable first. Once the mode is set, onTapEvent sends
    // taps on marked cells to completeTargeting.
    mapView().updateSelectable();
    selectMode = mode;
    hud().openSelectLocation(prompt);
}

void GameRuntime::scheduleTurn() {
    // The timer is set only when the hero can take a new command; the camera follows in either
    // case.
    if (hero().isNewCommandAcceptable()) stage().setTimer(oneFrame);
    cameraFollow = true;
}

void GameRuntime::scheduleWalk() {
    scheduleTurn();
    // Has to run after the order has laid the path, whose length it reads: 9 steps play at normal
    // speed, 10 play fast.
    hero().fastAnimation = hero().path.count() > longestSlowWalk;
}

bool GameRuntime::onTapEvent(Cell cell) {
    mapView().resetIdleTimer();
    if (!Player::getInstance() || !isOnGrid(cell) || getTileType(cell) == TileType::Wall) return false;
    // Unvisited cells are dropped unless the current aim has marked them.
    if (!getTileVisit(cell) && !isSelectable(cell)) return false;

    switch (selectMode) {
        case SelectMode::Play:
            // A walk may be redirected in mid-animation; a tap during another animation is
            // refused.
            if (hero().isAnimating() && hero().actionCode != ActionCode::Move) return false;
            onTapEventPlay(cell);
            return true;
        case SelectMode::ViewInfo:
            hud().closePopup(false);
            hud().openInfoPopup(cell);
            return true;
        default:
            // A tap on an unmarked cell is refused and leaves the aim open, so the player can try
            // another.
            if (!isSelectable(cell)) return false;
            completeTargeting(cell);
            return true;
    }
}

void GameRuntime::onTapEventPlay(Cell cell) {
    const MapCell& contents = at(cell);
    const Actor* other = otherInSight(*this, cell);
    // The order of the tests decides what a tap means when a cell holds several things: torch,
    // living creature, visible pile, activatable structure, then walking. With a creature there
    // and a hero who is not ready, the tap is used up without an order. A pile in tall grass is
    // passed over, so such a tap can end as a walk onto the cell.
    if (hero().isTorchEnabled() && invitesTorch(contents)) {
        letPlayerBurn(cell);
    } else if (other && !other->isDyingOrDead()) {
        if (hero().isNewCommandAcceptable()) letPlayerAttack(cell, SkillId::None);
    } else if (contents.visible && !contents.pile.empty() && !isTallGrass(cell)) {
        letPlayerPickup(cell);
    } else if (contents.structure && contents.structure->isActivatable(true)) {
        letPlayerActivateObject(cell);
    } else {
        letPlayerMove(cell);
    }
}

void GameRuntime::completeTargeting(Cell cell) {
    resetSelectable(false);
    mapView().updateSelectable();
    // Marks and mode are reset before the order is given, and the old mode is kept only to choose
    // the branch. The spell and throw branches close their own popup and take targetedItem
    // themselves; the skill branch needs its popup closed here.
    const SelectMode mode = std::exchange(selectMode, SelectMode::Play);
    if (!hero().isNewCommandAcceptable()) {
        // A helpless hero's turns pass on their own while the player aims. An aim that lands in the middle of one is
        // void: a plan made then would outlast the turn, and bar every order after it.
        hud().closePopup(false);
        targetedItem = nullptr;
        castFromBag = false;
    } else if (mode == SelectMode::SpellTarget) {
        letPlayerMagicWithTargeting(cell);
    } else if (mode == SelectMode::ThrowTarget) {
        letPlayerThrowWithTargeting(cell);
    } else {
        hud().closePopup(false);
        letPlayerAttack(cell, hero().getActivatedSkill());
    }
    hud().setAllButtonEnabled(true);
}

void GameRuntime::cancelSelectAction() {
    resetSelectable(false);
    mapView().updateSelectable();
    // Backing out of a spell cast from the bag still costs the scroll. A spell cast otherwise, or
    // a throw, costs nothing. The test needs the mode, item and flag as they were, so the resets
    // come after it.
    if (selectMode == SelectMode::SpellTarget && castFromBag && ifStillCarried(targetedItem)) {
        wasteScroll(*targetedItem);
    }
    selectMode = SelectMode::Play;
    targetedItem = nullptr;
    castFromBag = false;
}

void GameRuntime::letViewInfo() {
    selectMode = SelectMode::ViewInfo;
    hud().openSelectLocation(Text::PromptViewInfo);
}

void GameRuntime::letPlayerMove(Cell cell) {
    if (!checkLet()) return;
    Player& walker = hero();
    // A tap on the hero's own cell leaves target, path and pending goals as they are and only
    // schedules the walk.
    if (cell != walker.cell) {
        walker.target = nullptr;
        // An earlier jump is no consent to the next.
        walker.allowDeepCells = false;
        // Goals left by earlier orders are cleared, so a plain walk does not end in an old pickup,
        // use or burning.
        walker.pickupCell = walker.useCell = walker.doorCell = walker.burnCell = noCell;
        const WalkRules rules{.actor = &walker, .throughActors = true, .levitation = walker.isLevitation()};
        if (isWalkable(cell, noCell, rules) == WalkCost::free) {
            walker.move(cell, false);
        } else if (isBottomless(getTileType(cell)) && !walker.isAirborne()) {
            // Returns without scheduling, so no turn starts while the question is open. A
            // levitating or otherwise airborne hero is not asked.
            hud().openMessageBox(MessageBoxKind::ConfirmFall, getText(Text::AskJumpIntoChasm), cell, nullptr);
            return;
        }
    }
    scheduleWalk();
}

void GameRuntime::letPlayerFall(Cell cell) {
    if (!checkLet()) return;
    // The second argument is true here and false for an ordinary walk; the walkability test and
    // the question of letPlayerMove are skipped.
    hero().move(cell, true);
    scheduleWalk();
}

void GameRuntime::letPlayerAttack(Cell cell, SkillId skill) {
    if (!checkLet()) return;
    // The skill is set before a target is sought, because getDefaultTarget reads the activated
    // skill to judge reach.
    hero().setActivatedSkill(skill);
    if (isCentredOnHero(skill)) cell = hero().cell;
    // A cell off the grid means that none was chosen. A sole enemy is then attacked at once;
    // otherwise the player is asked to aim and no turn is scheduled. Skills centred on the hero
    // have their cell already and do not get here.
    if (!isOnGrid(cell)) {
        const Actor* onlyEnemy = getDefaultTarget();
        if (!onlyEnemy) return startSkillTargeting(skill);
        cell = onlyEnemy->cell;
    }

    if (hero().isAttackable(cell)) {
        hero().attack(cell);
    } else {
        // Out of reach, the hero remembers the creature as his target and walks towards its cell,
        // provided the terrain can be walked.
        hero().target = getActor(cell);
        if (isWalkableTerrain(getTileType(cell))) hero().move(cell, false);
    }
    scheduleWalk();
}

void GameRuntime::startSkillTargeting(SkillId skill) {
    const auto isTarget = [&](Cell cell) {
        // Any creature in sight may be chosen by hand, while getDefaultTarget considers only
        // enemies.
        return getTileVisit(cell) && otherInSight(*this, cell) && isWithinReach(skill, cell);
    };
    if (markSelectable(isTarget)) {
        startTargeting(SelectMode::SkillTarget, Text::PromptChooseTarget);
    } else if (skill != SkillId::Earthshaker) {
        // With nothing to aim at, the skill is dropped, so that it does not stay active for a
        // later attack. Earthshaker alone stays set.
        hero().setActivatedSkill(SkillId::None);
    }
}

Actor* GameRuntime::getDefaultTarget() const {
    Actor* found = nullptr;
    for (const Cell cell : gridCells) {
        Actor* other = otherInSight(*this, cell);
        if (!other || !isWithinReach(hero().getActivatedSkill(), cell) || !hero().isEnemy(*other)) continue;
        // Null stands both for no enemy and for more than one: with two in reach, the second ends
        // the search and letPlayerAttack lets the player choose.
        if (found) return nullptr;
        found = other;
    }
    return found;
}

void GameRuntime::letPlayerPickup(Cell cell) {
    if (!checkLet()) return;
    hero().pickup(cell);
    scheduleWalk();
}

void GameRuntime::letPlayerActivateObject(Cell cell) {
    if (!checkLet()) return;
    // An off-grid cell stands for the cell the hero already has in useCell; letPlayerBurn falls
    // back in the same way.
    hero().activateObject(isOnGrid(cell) ? cell : hero().useCell);
    scheduleWalk();
}

void GameRuntime::letPlayerBurn(Cell cell) {
    if (!checkLet()) return;
    hero().burn(isOnGrid(cell) ? cell : hero().useCell);
    scheduleWalk();
}

void GameRuntime::letPlayerSkip() {
    if (!checkLet() || !hero().isNewCommandAcceptable()) return;
    hero().actionCode = ActionCode::Wait;
    hud().animateTurnPass(true);
    scheduleTurn();
}

void GameRuntime::letPlayerSearch() {
    Player& searcher = hero();
    searcher.searching = !searcher.searching;
    searcher.setModified();
    searcher.sprite().setBuffEffect(true);
    hud().setSearchSurroundings();
    // Switching the search on also passes a turn. The flag is already set by then, so it stays on
    // even if letPlayerSkip refuses.
    if (searcher.searching) return letPlayerSkip();

    searcher.sprite().currentAction = ActionCode::None;
    if (!searcher.isAnimating()) searcher.animate(ActionCode::Idle);
}

void GameRuntime::letPlayerDrop(Item& item) {
    if (!checkLet()) return;
    closeItemPopups();
    hero().drop(item);
    scheduleTurn();
}

void GameRuntime::letPlayerEat(Item& item) {
    closeItemPopups();
    hero().eat(item);
    scheduleTurn();
}

void GameRuntime::letPlayerPlant(Item& item) {
    closeItemPopups();
    hero().plant(item);
    scheduleTurn();
}

void GameRuntime::letPlayerRangeAttack(SkillId skill) {
    if (!checkLet()) return;
    hero().setActivatedSkill(skill);
    Item* missile = hero().equipment[EquipmentSlot::Missile];
    if (!missile) return;
    // With a bow, what flies is an arrow, so null after this line means that none are left.
    if (missile->isBow()) missile = hero().getArrow();
    if (!missile) return hud().log(Text::LogNoArrows);

    if (skill == SkillId::Volley) {
        // Volley needs no aim: the item is stored only because letPlayerThrowWithTargeting takes
        // it from there, and the hero's own cell serves as the target.
        targetedItem = missile;
        letPlayerThrowWithTargeting(hero().cell);
    } else {
        letPlayerThrow(*missile, true);
    }
}

void GameRuntime::letPlayerThrow(Item& item, bool rangedAttack) {
    if (!rangedAttack) closeItemPopups();
    targetedItem = &item;
    markSelectable([&](Cell cell) {
        if (!getTileVisit(cell) || !getTileVisible(cell)) return false;
        // A thrown item may go to any visible cell that throwable allows; a ranged attack needs a
        // creature in sight within the hero's range.
        if (!rangedAttack) return throwable(item, cell);
        return otherInSight(*this, cell) && stepDistance(cell, hero().cell) <= hero().getRangeAttackDistance();
    });
    startTargeting(SelectMode::ThrowTarget, Text::PromptChooseThrow);
}

bool GameRuntime::throwable(const Item& item, Cell cell) const {
    if (cell == hero().cell || !isOpenFloor(getTileType(cell))) return false;
    const Structure* structure = getStructure(cell);
    // An empty cell, or one whose combustible structure is already on fire, takes any item.
    // Otherwise a seed is refused, a walkable structure admits the rest, and an unwalkable one
    // admits only a fire potion that finds something to burn.
    if (!structure || (structure->isCombustible() && getGas(cell, GasType::Fire))) return true;
    if (item.isSeed()) return false;
    if (structure->isWalkable()) return true;
    return item.type == ItemType::FirePotion && (structure->isCombustible() || existCombustibleItem(cell));
}

void GameRuntime::letPlayerThrowWithTargeting(Cell cell) {
    hud().closePopup(false);
    // The stored pointer is cleared before the throw, so it cannot serve twice. If the item was
    // lost during the aim, nothing is thrown, but the turn is still scheduled.
    if (Item* item = ifStillCarried(std::exchange(targetedItem, nullptr))) hero().throwItem(*item, cell);
    scheduleTurn();
}

void GameRuntime::letPlayerMagic(Item& spell, bool fromBag) {
    if (!checkLet()) return;
    hud().closePopup(false);
    if (fromBag) hud().closePopup(false);

    const OperationId use = spell.row().useOperation;
    // None is tested before operationRow is called. A spell without a prompt is cast at once on
    // the hero's own cell.
    const TextId prompt = use == OperationId::None ? TextId::None : promptFor(operationRow(use).type);
    if (prompt == TextId::None) {
        hero().magic(spell, fromBag, hero().cell);
        return scheduleTurn();
    }

    const ItemOperation& operation = operationRow(use);
    // With p1 at 3 and a magic level of 2 the range is 5: isSpellTarget accepts a distance of 5
    // and refuses 6.
    const int range = operation.p1 + hero().getSpellMagicLevel(spell);
    markSelectable([&](Cell cell) { return isSpellTarget(*this, operation.type, range, cell); });
    targetedItem = &spell;
    // Kept until the aim ends, because cancelSelectAction uses up the scroll only when it came
    // from the bag.
    castFromBag = fromBag;
    startTargeting(SelectMode::SpellTarget, prompt);
}

void GameRuntime::letPlayerMagicWithTargeting(Cell cell) {
    hud().closePopup(true);
    const bool fromBag = std::exchange(castFromBag, false);
    if (Item* spell = ifStillCarried(std::exchange(targetedItem, nullptr))) hero().magic(*spell, fromBag, cell);
    scheduleTurn();
}

}  // namespace vorthane
