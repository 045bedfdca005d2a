#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "rules/path/map_path.h"
#include "rules/path/walk_cost.h"
#include "runtime/grid/map_cell.h"
#include "runtime/grid/tile_type.h"
#include "runtime/level_load_step.h"
#include "state/text_id.h"
#include "support/cell.h"

namespace vorthane {

class FloorLoader;
class GroundLevelData;
class PathFinder;
class Player;
enum class ActResult : std::int32_t;
enum class ActorKind : std::int32_t;
enum class DamageSource : std::int32_t;
enum class DamageType : std::int32_t;
enum class ItemOperationType : std::int32_t;
enum class ItemType : std::int32_t;
enum class MagicRoll : std::int32_t;
enum class OperationId : std::int32_t;
enum class SkillId : std::int32_t;

/// What a tap on the map means.
enum class SelectMode : std::int32_t { Play = 0, SpellTarget = 1, ThrowTarget = 2, SkillTarget = 4, ViewInfo = 5 };

/// The change of floor that the end of the turn cycle will carry out.
enum class FloorChange : std::int32_t { None = 0, Down = 1, Up = 2, Fall = 3 };

/// How an item comes to lie on a cell.
enum class DropStyle { Still, Dropped, Thrown };

/// The terms on which a walk cost is asked.
struct WalkRules {
    /// Null stands for the creature of the latest path search.
    const Actor* actor = nullptr;
    /// Another creature's cell is costly instead of impassable.
    bool throughActors = false;
    /// Void and chasms can be crossed.
    bool levitation = false;
    bool lockedDoorsBlock = false;
};

/// The terms of a path search.
struct PathRules {
    const Actor* actor = nullptr;
    bool throughActors = false;
    bool levitation = false;
    /// Unexplored cells are impassable.
    bool visitedOnly = false;
};

/// Who and what an item operation works with.
struct OperationContext {
    /// The creature that causes the effect; null for traps and ending buffs.
    Actor* user = nullptr;
    Cell cell = noCell;
    /// The item, spell or enchanted weapon behind the effect.
    Item* item = nullptr;
    /// Aimed spells act only when this is set.
    bool targeted = false;
    /// The damage of the blow that set an enchant off.
    int damage = 0;
    /// Shared with the caller by the levitation attack, which needs it.
    bool* out = nullptr;
    /// The creature struck by that blow.
    Actor* target = nullptr;
};

/// The rules engine of the floor in play: its grid, its creatures, the turn loop and the player's commands.
///
/// It owns every creature but the hero, every structure, every item on the ground and every gas, and lives for one
/// visit to one floor. Off the grid, queries answer nothing and changes change nothing.
class GameRuntime final : public PathFinderWalkableReader {
public:
    static GameRuntime& getInstance();
    /// Null when there is no engine; never makes one.
    static GameRuntime* findInstance();
    static void destroyInstance();

    GameRuntime();
    ~GameRuntime() override;

    /// The floor's number less one.
    int floorIndex = 0;
    /// False until the floor is loaded, and again once the hero starts to leave it.
    bool turnLoopEnabled = false;
    /// A popup waits for the player.
    bool paused = false;
    /// No sound starts while the floor loads.
    bool mute = false;
    /// Set by every command; cleared when the player drags the map.
    bool cameraFollow = true;
    /// How many mirror images of the hero are on the floor.
    int cloneCount = 0;
    FloorChange floorChange = FloorChange::None;
    SelectMode selectMode = SelectMode::Play;
    /// The spell or missile that waits for a target.
    Item* targetedItem = nullptr;
    /// The waiting spell is a scroll, which is spent even if the targeting is cancelled.
    bool castFromBag = false;

    // Cells

    /// The current floor's record; null between floors.
    static GroundLevelData* getFloor();
    /// Null off the grid.
    MapCell* getCell(Cell cell) { return isOnGrid(cell) ? &at(cell) : nullptr; }
    const MapCell* getCell(Cell cell) const { return isOnGrid(cell) ? &at(cell) : nullptr; }
    Actor* getActor(Cell cell) const { return isOnGrid(cell) ? at(cell).actor : nullptr; }
    Structure* getStructure(Cell cell) const { return isOnGrid(cell) ? at(cell).structure : nullptr; }
    Gas* getGas(Cell cell, GasType type) const;
    bool getTileVisible(Cell cell) const { return isOnGrid(cell) && at(cell).visible; }
    bool isSelectable(Cell cell) const { return isOnGrid(cell) && at(cell).selectable; }
    TileType getTileType(Cell cell) const;
    void setTileType(Cell cell, TileType type);
    /// Whether the cell has been explored ("visit" here means seen once, not stood on).
    bool getTileVisit(Cell cell) const;
    void setTileVisit(Cell cell, bool explored);
    bool isWater(Cell cell) const { return isWaterTile(getTileType(cell)); }
    /// Whether the cell blocks sight: what is invisible is the view beyond it. The hero's own never does.
    bool isInvisible(Cell cell) const;
    /// Open floor with nobody and nothing standing on it.
    bool isVacant(Cell cell) const;
    bool isSecretDoor(Cell cell) const;
    bool isTallGrass(Cell cell) const;
    /// The straight-line distance itself, the root and not the square that the name speaks of.
    static float getSquareDistance(Cell a, Cell b);
    /// The distance in steps, diagonals counting as one.
    static int getMagicTargetDistance(Cell a, Cell b);
    /// Whether all three share a row or a column.
    static bool isSameLine(Cell a, Cell b, Cell c);

    // Items on the ground

    int getItemNum(Cell cell) const;
    /// Counted from the bottom of the pile.
    Item* getItem(Cell cell, int index) const;
    Item* getTopItem(Cell cell) const;
    ItemType getTopItemType(Cell cell) const;
    bool existCombustibleItem(Cell cell) const;
    /// Puts an item on top of the cell's pile. A dropped item slides over from `from` when that is given.
    void dropItem(Cell cell, std::unique_ptr<Item> item, DropStyle style, Cell from = noCell);
    /// Takes the top item when it is of that type.
    std::unique_ptr<Item> pickupItem(Cell cell, ItemType type);

    // Creatures

    /// Everyone on the floor, the hero included, in order of arrival.
    const std::vector<Actor*>& getActors() const { return actors_; }
    /// Counts the standing creatures of a kind (`None`: any) that serve a master (-1: any).
    int countActor(ActorKind kind, int masterOid) const;
    Actor* getActorFromOID(int oid) const;
    bool isBossAlive() const;
    /// Takes a creature over and stands it idle on its own cell. Answers null, and drops it, when that is off the grid.
    Actor* addActor(std::unique_ptr<Actor> actor);
    /// Makes a monster or an ally at the floor's level, or places the hero. Null when the cell is off the grid.
    Actor* addActor(Cell cell, ActorKind kind);
    /// Places the hero and refreshes the heads-up layer.
    Player* addHero(Cell cell);
    /// Moves the hero's state into a fresh hero on `cell`, and leaves the old body behind as the mirror image.
    void replaceHeroByClone(Cell cell);
    /// Adds a monster ready to act and carrying its loot; `None` draws a kind that suits the floor.
    /// Null, and none is made, when the cell is taken.
    Actor* addRandomMonster(Cell cell, ActorKind kind);
    /// Takes a creature off the grid and out of everyone's mind without deleting it. For a hero about to be deleted.
    void forgetActor(const Actor& actor);
    /// Moves a creature and updates the hero's sight. The camera follows the hero, smoothly with `scroll`.
    void moveActor(Actor& actor, Cell to, bool scroll);

    // Structures and gases

    /// Puts a structure made by the floor record on its cell and gives it a sprite.
    void setStructure(Structure& structure);
    /// Answers false, pausing the turn loop, when a popup now waits for the player; false too without a structure.
    bool activateStructure(Cell cell, Actor* actor);
    /// Opens every shut iron door and shuts every open one.
    void operateAllIronDoor();
    /// Starts a gas, or tops up the one there. Fire needs something to burn and is never topped up.
    void setGas(int amount, int generation, Cell cell, GasType type);
    void resetGas(GasType type, Cell cell);

    // Walking

    /// Fills `path` and answers `Following`, or answers `NoPath`.
    PathStatus findPath(MapPath& path, Cell from, Cell to, const PathRules& rules);
    /// The cost of a step on the terms of the latest path search. `from` is `noCell` to ask about the cell alone.
    int isWalkable(Cell cell, Cell from, const Actor* actor) const override;
    int isWalkable(Cell cell, Cell from, const WalkRules& rules) const;
    /// How much room to dodge a creature has there, from 0 (boxed in) to 1 (in the open).
    float getDodgeRate(Cell cell) const;
    /// A free, visible cell near `center`, looking outward from `startRing` to ring 4. A given `fallback` is preferred
    /// to anything beyond the first ring, and is the answer when nothing is free.
    Cell getAdjacentEmptyTile(Cell center, Cell fallback, int startRing) const;
    /// The empty room-floor cells that can be walked to from `start` through plain doors.
    std::vector<Cell> collectReachable(Cell start) const;
    /// Up to `limit` free cells that the hero could walk to from `origin`, none in or beside its row or column.
    std::vector<Cell> getReachableTiles(Cell origin, int limit);
    /// Hurts whoever is on `center` or in the water joined to it, within `radius`.
    void applyDamageWaterSplash(Cell center, int amount, DamageType type, DamageSource source, int radius,
                                Actor* attacker);

    // Sight

    /// Recomputes which cells are visible, and marks them explored.
    void updateFieldOfView(Cell center, int radius);
    /// Recomputes the hero's sight and has the map's shading follow it, over `seconds` or at the usual pace.
    void redrawFieldOfView(float seconds);
    void redrawFieldOfView();
    /// Recomputes and redraws the hero's sight, unless no floor is in play.
    void setUpdateFOV();

    // Turn loop

    /// Lets creatures act until an animation must play or the hero must be commanded. A call made from inside
    /// a pass is honoured after it.
    void progressAct();
    void setPause(bool pause) { paused = pause; }
    /// Lets time pass for every creature and for the respawn clock.
    void addActionPoint(int points);
    /// Lets time pass for gases and lights.
    void addGasActionPoint(int points);
    /// Gives every gas its due step.
    void progressGasAction();
    /// Whether every other creature has finished its turn.
    bool isNewCommandNeed() const;
    /// Opens a turn cycle for everyone near the hero, or with false only frees those who were waiting to act.
    void setReadyToAct(bool ready);

    // Player commands

    /// Answers whether the tap was used.
    bool onTapEvent(Cell cell);
    void letPlayerMove(Cell cell);
    /// With `noCell` the only enemy in reach is attacked, or else the player is asked for a target.
    void letPlayerAttack(Cell cell, SkillId skill);
    void letPlayerPickup(Cell cell);
    void letPlayerSkip();
    void letPlayerSearch();
    /// For these two `noCell` stands for the cell the hero was last heading to use.
    void letPlayerActivateObject(Cell cell);
    void letPlayerBurn(Cell cell);
    void letPlayerDrop(Item& item);
    void letPlayerEat(Item& item);
    void letPlayerPlant(Item& item);
    void letPlayerFall(Cell cell);
    void letPlayerThrow(Item& item, bool rangedAttack);
    void letPlayerThrowWithTargeting(Cell cell);
    void letPlayerRangeAttack(SkillId skill);
    void letPlayerMagic(Item& spell, bool fromBag);
    void letPlayerMagicWithTargeting(Cell cell);
    void letViewInfo();
    void cancelSelectAction();
    void resetSelectable(bool on);
    /// The enemy that the hero's active skill can reach, when there is exactly one.
    Actor* getDefaultTarget() const;
    bool throwable(const Item& item, Cell cell) const;

    // Item operations

    /// Runs a row of the operation table. Answers the context's damage as the row changes it.
    int runItemOperation(OperationId operation, const OperationContext& context);
    /// A figure for a spell's description, as the hero would cast it: number `which` of the first row from `start` on
    /// that has the type and the first parameter (-1: any). -1 when no row nearby has it.
    static int getItemOperationValue(OperationId start, ItemOperationType type, int p1, int which, const Item& item,
                                     MagicRoll roll);

    // Floor entry

    /// Runs one loading step and answers the next: `BuildSprites` once the engine is done, or `Failed`.
    LevelLoadStep enterNewLevel(LevelLoadStep step, const FloorEntry& entry);
    /// Whether the floor record's creatures are in the engine, so that its roster is saved from here.
    bool holdsFloorCreatures() const { return holdsFloorCreatures_; }
    /// Likewise for its items and gases.
    bool holdsFloorContents() const { return holdsFloorContents_; }

    // Rest

    /// Sits the hero down by a camp fire and fades out; `restSub` follows in the dark.
    void rest(Structure& camp);
    void restSub(Structure& camp);

private:
    friend class FloorLoader;

    MapCell& at(Cell cell) { return cells_[static_cast<std::size_t>(cellIndex(cell))]; }
    const MapCell& at(Cell cell) const { return cells_[static_cast<std::size_t>(cellIndex(cell))]; }

    void clearFloor();
    void enlist(Actor& actor);
    void placeHero(Player& hero, Cell cell);
    void markItemsChanged();
    void markGasesChanged();
    void markRosterChanged();
    int obstacleCost(Cell cell, const Structure& structure, const Actor* actor) const;

    /// Answers whether another pass must follow at once.
    bool runPass();
    float letCreaturesAct();
    Actor* getNextActor(ActResult last);
    Actor* mostEagerCreature(const Player& hero, bool enemies, ActResult last);
    bool closeTurnCycle(Player& hero);
    bool isStalled() const;
    int sweepTheDead();
    void bury(Actor& dead);
    void respawnMonster();

    void onTapEventPlay(Cell cell);
    void completeTargeting(Cell cell);
    void startSkillTargeting(SkillId skill);
    void startTargeting(SelectMode mode, TextId prompt);
    /// Answers whether any cell qualified.
    template <typename Test>
    bool markSelectable(Test qualifies);
    void scheduleTurn();
    void scheduleWalk();

    std::vector<MapCell> cells_;
    std::vector<Actor*> actors_;
    std::vector<std::unique_ptr<Actor>> ownedActors_;
    /// The swept dead outlive the call that swept them, which may have come from one of their own sprites.
    std::vector<std::unique_ptr<Actor>> buried_;
    std::vector<std::unique_ptr<Structure>> structures_;
    std::unique_ptr<PathFinder> pathFinder_;
    PathRules pathRules_;
    Cell pathTarget_ = noCell;
    std::unique_ptr<FloorLoader> loader_;
    bool inPass_ = false;
    bool passRequested_ = false;
    bool holdsFloorCreatures_ = false;
    bool holdsFloorContents_ = false;
};

}  // namespace vorthane
