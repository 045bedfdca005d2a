/*
 * Carries a floor change through a chain of steps, each call doing one and answering the next. The
 * old floor is saved and cleared, then the record is either loaded or generated, and both ways
 * meet at PlaceStructures, where the record's contents move into the engine. The hero comes after
 * the creatures, and sound and the turn loop come on last. Between calls the state lives in the
 * run, the engine and this loader, so steps must be run in the order they are answered.
 */
#include "runtime/floor_loader.h"

#include <algorithm>
#include <utility>

#include "rules/depths.h"
#include "rules/gas/gas.h"
#include "rules/hero/player.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "runtime/display/actor_view.h"
#include "runtime/display/display.h"
#include "runtime/game_runtime.h"
#include "runtime/generator/dungeon_generator.h"
#include "state/ground_level_data.h"
#include "state/persistant_object_manager.h"
#include "state/progress_info.h"
#include "state/text_data_manager.h"
#include "state/text_format.h"
#include "support/cell_range.h"
#include "support/log.h"
#include "support/random.h"
#include "text/runtime.h"
#include "text/sounds.h"

namespace vorthane {
namespace {

// Counts retries, not attempts: the first attempt fails with retries_ at 0, and the 31st failure
// finds it at 30 and gives up.
constexpr int mostRetries = 30;

PersistantObjectManager& store() {
    return PersistantObjectManager::getInstance();
}

// The run and the account keep separate records. With an account record of 6, reaching index 4 can
// raise the run's figure but leaves the account untouched and unsaved.
void recordDepth(GameData& run, int floorIndex) {
    run.runMaxGroundLevel = std::max(run.runMaxGroundLevel, floorIndex);
    ProgressInfo& account = ProgressInfo::getInstance();
    if (account.getMaxGroundLevel() >= floorIndex) return;
    account.setMaxGroundLevel(floorIndex);
    account.save();
}

LevelLoadStep abandonDamagedFloor() {
    hud().abandonRun(getText(Text::FloorRecordDamaged));
    return LevelLoadStep::Failed;
}

/// Coming up onto a boss floor, the sealed door stands in for the stairs down.
Cell findStairs(const GameRuntime& runtime, TileType stairs) {
    for (const Cell cell : gridCells) {
        const Structure* structure = runtime.getStructure(cell);
        const bool isSealedDoor = structure && structure->kind == StructureKind::SealedDoor;
        if (runtime.getTileType(cell) == stairs || (stairs == TileType::StairsDown && isSealedDoor)) return cell;
    }
    return noCell;
}

}  // namespace

FloorLoader::FloorLoader(GameRuntime& runtime) : runtime_(runtime) {}

FloorLoader::~FloorLoader() = default;

LevelLoadStep FloorLoader::run(LevelLoadStep step, const FloorEntry& entry) {
    using enum LevelLoadStep;
    if (!isInRange(step, Prepare, SwitchOn)) return step;
    // Checked again on every step, because the cases below use the run and the hero without
    // looking, and the floor index goes straight into floorOID.
    if (!GameData::getInstance() || !Player::getInstance() || !checkIndex(floorCount, entry.floorIndex)) {
        return abandonDamagedFloor();
    }

    GameData& run = *GameData::getInstance();
    switch (step) {
        case Prepare: prepare(run, entry.floorIndex); break;
        case ResetGrid: runtime_.clearFloor(); break;
        case DropPreviousFloor: run.currentFloor.reset(); break;
        case ChooseSource: return chooseSource(run);
        case LoadFloor: return loadFloor(run);
        case RetryGeneration: return retryGeneration(run);
        case SaveFloor: saveFloor(run); break;
        case PlaceStructures: placeStructures(*run.currentFloor); break;
        case PlaceItems: placeItems(*run.currentFloor); break;
        case PlaceGases: placeGases(*run.currentFloor); break;
        case PlaceCreatures: placeCreatures(run); break;
        case PlaceHero: return placeHero(entry) ? SwitchOn : abandonDamagedFloor();
        case SwitchOn: switchOn(entry); break;
        // Any step without a case of its own belongs to the generator.
        default: return generate(run, step);
    }
    // Steps that choose no successor go on to the next number, so the order of the enumerators is
    // the order of the work.
    return LevelLoadStep{toInt(step) + 1};
}

void FloorLoader::prepare(GameData& run, int floorIndex) {
    // Must come first, while the engine still holds the floor being left; ResetGrid destroys its
    // creatures, items and gases.
    store().saveAllModifiedObjects();
    runtime_.mute = true;
    runtime_.turnLoopEnabled = false;
    runtime_.floorIndex = floorIndex;
    retries_ = 0;
    recordDepth(run, floorIndex);
    hud().updateGroundLevel();
}

LevelLoadStep FloorLoader::chooseSource(const GameData& run) {
    // A negative id means that the floor has not been saved yet and must be generated.
    if (run.floorOID[runtime_.floorIndex] >= 0) {
        hud().setLoadingStatus(getText(Text::StatusLoadingFloor));
        return LevelLoadStep::LoadFloor;
    }
    hud().setLoadingStatus(getText(Text::StatusGeneratingFloor));
    return LevelLoadStep::FirstGeneration;
}

LevelLoadStep FloorLoader::loadFloor(GameData& run) {
    run.currentFloorIndex = runtime_.floorIndex;
    run.currentFloor = store().load<GroundLevelData>(run.floorOID[runtime_.floorIndex]);
    if (!run.currentFloor) return abandonDamagedFloor();
    run.currentFloor->createMissingLists();
    return LevelLoadStep::PlaceStructures;
}

LevelLoadStep FloorLoader::generate(GameData& run, LevelLoadStep step) {
    // Each attempt starts from a fresh record and a fresh copy of the run's room tables, so
    // nothing a failed attempt did to them carries over.
    if (step == LevelLoadStep::FirstGeneration) {
        run.currentFloorIndex = runtime_.floorIndex;
        run.currentFloor = std::make_unique<GroundLevelData>();
        generator_ = std::make_unique<DungeonGenerator>(runtime_.floorIndex, *run.currentFloor);
        roomFirstFloor_ = run.roomFirstFloor;
        roomRate_ = run.roomRate;
        // Generated monsters go straight into the engine.
        runtime_.holdsFloorCreatures_ = true;
    }
    // The generator works on the tables inside the run, so the attempt's copy is lent to it for
    // this one call. The second swap takes the changed copy back and restores the run's own, which
    // keeps a save between two steps from storing unfinished tables.
    swapRoomTables(run);
    const GenerationStep next = generator_->generate(GenerationStep{toInt(step)});
    swapRoomTables(run);
    return LevelLoadStep{toInt(next)};
}

void FloorLoader::swapRoomTables(GameData& run) {
    std::swap(run.roomFirstFloor, roomFirstFloor_);
    std::swap(run.roomRate, roomRate_);
}

LevelLoadStep FloorLoader::retryGeneration(GameData& run) {
    // Read before the generator goes. The generator in turn goes before the floor record, which it
    // was given by reference.
    const int error = generator_->errorCode();
    generator_.reset();
    run.currentFloor.reset();
    if (retries_ >= mostRetries) {
        stage().endApplication();
        return LevelLoadStep::Failed;
    }
    hud().setLoadingStatus(SPRINTF2(Text::StatusRetryingFloor, ++retries_, error));
    return LevelLoadStep::FirstGeneration;
}

void FloorLoader::saveFloor(GameData& run) {
    generator_.reset();
    GroundLevelData& floor = *run.currentFloor;
    // The lists are saved before the floor, and the floor before its id is read. The run comes
    // after them, so a saved run does not name a floor that is still unsaved.
    store().saveObject(*floor.gasList);
    store().saveObject(*floor.visitTable);
    store().saveObject(*floor.dropList);
    store().saveObject(*floor.actorList);
    store().saveObject(floor);
    run.floorOID[runtime_.floorIndex] = floor.savedOID();
    // One swap and no second: the floor is final, so the run now keeps the tables as the generator
    // left them.
    swapRoomTables(run);
    store().saveObject(run);
    // From here on the floor is never generated again, so what was changed after its first save must go with it.
    store().saveAllModifiedObjects();
}

void FloorLoader::placeStructures(GroundLevelData& floor) {
    for (auto& structure : floor.takeStructures()) {
        // The engine's list takes ownership first; the grid then refers to the structure at its
        // lasting heap address, which stays valid when the list grows.
        runtime_.setStructure(*runtime_.structures_.emplace_back(std::move(structure)));
    }
}

void FloorLoader::placeItems(GroundLevelData& floor) {
    for (auto& [cell, item] : floor.dropList->takeDrops()) runtime_.dropItem(cell, std::move(item), DropStyle::Still);
}

void FloorLoader::placeGases(GroundLevelData& floor) {
    for (auto& gas : floor.gasList->takeGases()) {
        gas->resetPosition();
        // Found before the move, which leaves gas empty. A cell has one slot per gas type, so a
        // second gas of the same type replaces the first.
        auto& slot = runtime_.at(gas->cell).gas[toIndex(gas->gasType)];
        slot = std::move(gas);
    }
    // Set only now that both items and gases have moved out of the record, as the flag speaks for
    // the two together.
    runtime_.holdsFloorContents_ = true;
}

void FloorLoader::placeCreatures(GameData& run) {
    for (auto& creature : run.currentFloor->actorList->takeActors()) {
        creature->resetActorSprite();
        runtime_.addActor(std::move(creature));
    }
    runtime_.holdsFloorCreatures_ = true;
    runtime_.cloneCount = runtime_.countActor(ActorKind::MirrorImage, noOid);
    run.setModified();
    store().saveAllModifiedObjects();
}

bool FloorLoader::placeHero(FloorEntry entry) {
    Player& hero = *Player::getInstance();
    Cell cell = noCell;
    // No arrival tile means that the hero resumes on the cell it already has, with the stairs up
    // as a substitute if that cell is off the grid. The entry is a copy, so switchOn still sees
    // None and plays no arrival sound.
    if (entry.arrival == TileType::None) {
        hero.setSprite(nullptr);
        cell = hero.cell;
        entry.arrival = TileType::StairsUp;
    }
    if (!isOnGrid(cell)) cell = findArrivalCell(entry);
    if (!isOnGrid(cell)) return false;

    makeRoomAt(cell);
    hero.creatureLevel = entry.floorIndex;
    runtime_.addHero(cell);
    return true;
}

Cell FloorLoader::findArrivalCell(const FloorEntry& entry) const {
    const Cell landing = GameRuntime::getFloor()->entryCell;
    // A fall prefers the recorded landing cell, then a random cell reachable from the stairs, then
    // the stairs themselves.
    if (entry.fell && isOnGrid(landing)) return landing;
    const Cell stairs = findStairs(runtime_, entry.arrival);
    if (!entry.fell || stairs == noCell) return stairs;

    const std::vector<Cell> reachable = runtime_.collectReachable(stairs);
    if (!reachable.empty()) return reachable[rng::index(static_cast<int>(reachable.size()), 10'000)];
    logDiagnostic("error...");
    return stairs;
}

/// A creature that stands where the hero arrives steps aside, or it would vanish from the grid.
void FloorLoader::makeRoomAt(Cell cell) {
    Actor* occupant = runtime_.getActor(cell);
    for (int radius = 1; occupant && radius < gridSize; ++radius) {
        for (const Cell aside : cellsAround(cell, radius)) {
            if (!runtime_.isVacant(aside)) continue;
            occupant->cell = aside;
            occupant->setModified();
            occupant->sprite().resetPosition();
            // The old cell keeps its pointer to the creature, because the hero is about to take
            // that place.
            runtime_.at(aside).actor = occupant;
            return;
        }
    }
}

void FloorLoader::switchOn(const FloorEntry& entry) {
    Player& hero = *Player::getInstance();
    hero.updateSpriteEquipment();
    runtime_.updateFieldOfView(hero.cell, hero.getSightRange());
    hud().setBadge(HudBadge::Inventory, hero.firstPickupSeen);
    hud().setBadge(HudBadge::SpellBook, hero.firstLearnSeen);
    // Walks a copy, so that the loop stays valid if acting adds or removes someone.
    for (Actor* actor : std::vector(runtime_.getActors())) {
        actor->act(ActResult::Acted);
        actor->actionState = ActionState::Ready;
    }

    // Sound returns only after the opening acts above, which therefore stay silent.
    runtime_.mute = false;
    runtime_.turnLoopEnabled = true;
    // Falls count too, since they also arrive with StairsUp. Index 0 leaves remainder 0 and so
    // gets the new-depth music.
    if (entry.arrival == TileType::StairsUp) {
        mapView().setArrivalSound(entry.floorIndex % floorsPerDepth == 0 ? Text::NewDepthMusic : Text::ArrivalMusic);
    }
}

}  // namespace vorthane
