/*
 * Turns the glyph draft of a floor into live game state: the feature layer decides what each cell
 * holds, the base layer what floor lies beneath it. One builder serves one call and makes three
 * passes over its data. The first sets each cell's tile and creates its contents, the second dries
 * water beside drops, and the third places companions for monsters noted during the first.
 * Counters and shop stock carry over from cell to cell, so their limits apply to the floor as a
 * whole.
 */
#include "runtime/generator/conversion.h"

#include <algorithm>

#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "runtime/generator/dungeon_generator.h"
#include "runtime/generator/floor_plan.h"
#include "runtime/generator/glyph_meaning.h"
#include "runtime/generator/simplex_noise.h"
#include "runtime/generator/store_stock.h"
#include "state/ground_level_data.h"
#include "support/enums.h"
#include "support/random.h"

namespace vorthane {
namespace {

constexpr int usableLoreStatues = 2;
constexpr int maxGardenPlants = 5;
constexpr float gardenPlantChance = 0.1F;
/// Its pedestal is a stand with a first weapon or armour on it.
constexpr int equipmentDisplayFloor = 1;

/// Water and grass read the same noise, this many rows apart.
constexpr int waterNoiseRow = 0;
// Each floor uses gridSize rows of noise, starting at floorIndex * gridSize. The gap must stay
// larger than the rows of all floors together, or grass on one floor would copy the water pattern
// of another.
constexpr int grassNoiseRow = 10'000;

/// Loose things, which leave their cell free for a creature or a tuft of grass.
constexpr glyph::Set litter{glyph::equipment, glyph::scroll,  glyph::gold,     glyph::material, glyph::ammunition,
                            glyph::anyItem,   glyph::doorKey, glyph::chestKey, glyph::pickaxe};
constexpr glyph::Set companionGround = glyph::plainGround + litter + glyph::Set{glyph::shallowWater};
constexpr glyph::Set grassGround =
    glyph::plainGround + litter + glyph::Set{glyph::forgeEmber,    glyph::ration,      glyph::pie,
                                             glyph::healingPotion, glyph::elderScroll, glyph::potion,
                                             glyph::fineEquipment};

// Adds a random offset to the number of the first kind, so the kinds of a group must be numbered
// without gaps.
StructureKind randomKind(StructureKind first, int count) {
    return StructureKind{toInt(first) + rng::index(count)};
}

/// The chance that a monster of this kind keeps a spark sentry.
float companionChance(ActorKind kind) {
    // Kinds not named here get 0, which addRandomMonster takes to mean no roll at all.
    return kind == ActorKind::SlagDrudge ? 0.3F : kind == ActorKind::SporeMiner ? 0.6F : 0;
}

class FloorBuilder {
public:
    FloorBuilder(const FloorPlan& plan, GroundLevelData& record) : plan_(plan), record_(record) {}

    // The order matters. Draining looks at neighbours, which have their final tiles only after the
    // whole first pass, and companions come last so that they can't take a cell where another
    // creature is still to be created.
    void build() {
        for (int index = 0; index < gridCellCount; ++index) convert(cellAtIndex(index));
        for (int index = 0; index < gridCellCount; ++index) drainAtEdge(cellAtIndex(index));
        for (const Cell keeper : keepers_) addCompanion(keeper);
    }

private:
    void convert(Cell cell) {
        const char feature = plan_.featureLayer.at(cell);
        // Only plain ground can flood, so structures, items and creatures keep their own floor.
        // The early return also keeps grass off the new water.
        if (glyph::plainGround.has(feature) && isFlooded(cell)) {
            record_.setTile(cell, TileType::ShallowWater);
            return;
        }

        const TileType terrain = terrainOfGlyph(feature);
        // A glyph without terrain of its own, such as one for a thing standing on the floor, shows
        // the base layer instead.
        record_.setTile(cell, terrain == TileType::None ? getBaseTileType(plan_, cell) : terrain);
        if (feature == glyph::nothing) return;

        addContent(cell, feature);
        if (grassGround.has(feature) && isOvergrown(cell)) addStructure(cell, StructureKind::Grass);
    }

    float noiseAt(Cell cell, int firstRow) const {
        // Consecutive floors read adjoining bands of noise. For grass on floor 3 at y 4, the row
        // is 10000 + 3 * gridSize + 4.
        const int row = firstRow + plan_.floorIndex * gridSize + cell.y;
        return noise::octaves<2>(1, 0.5F, 0.1F, {static_cast<float>(cell.x), static_cast<float>(row)});
    }

    /// Arenas and stores are kept dry and weeded.
    bool isWild(Cell cell) const { return !plan_.isBossGroundLevel() && plan_.roomTypeAt(cell) != RoomType::Store; }
    // A higher threshold means more water, while for grass a higher one means less. Boss floors
    // keep both thresholds at 0, which would still let noise below 0 flood an arena if isWild did
    // not rule it out.
    bool isFlooded(Cell cell) const { return isWild(cell) && noiseAt(cell, waterNoiseRow) < plan_.waterThreshold; }
    bool isOvergrown(Cell cell) const { return isWild(cell) && noiseAt(cell, grassNoiseRow) > plan_.grassThreshold; }

    void addContent(Cell cell, char feature) {
        // The lever's cell is recorded before the switch because the lever still has to go through
        // the default case for its structure or item.
        if (feature == glyph::lever && plan_.belowCliff) record_.entryCell = cell;
        switch (feature) {
            case glyph::trap: return addStructure(cell, randomKind(firstTrapKind, trapKindCount));
            case glyph::plant: return addStructure(cell, randomKind(firstPlantKind, plantKindCount));
            case glyph::garden: return addGardenGrowth(cell);
            case glyph::litCamp: return addLitCamp(cell);
            case glyph::loreStatue: return addLoreStatue(cell);
            case glyph::pedestal: return addPedestal(cell);
            case glyph::shopItem: return addShopItem(cell);
            case glyph::monster: return addRandomMonster(cell);
            case glyph::animatedStatue: return addMonster(cell, ActorKind::AnimatedStatue, true);
            case glyph::pike: return addMonster(cell, ActorKind::CisternPike, false);
            case glyph::boss:
            case glyph::semiBoss:
                return addMonster(cell, DungeonGenerator::getAvailableMonsterType(plan_.floorIndex, true), false);
            // Both lookups run for the remaining glyphs. A None structure or a null item is
            // dropped by the add methods, so a glyph may yield one, both or neither.
            default: addStructure(cell, structureOfGlyph(feature)); addItem(cell, makeItemOfGlyph(feature));
        }
    }

    void addStructure(Cell cell, StructureKind kind) {
        if (kind != StructureKind::None) record_.createStructure(cell, kind, true);
    }

    void addItem(Cell cell, ItemPtr item) {
        if (item) record_.dropList->createDropItem(cell, std::move(item));
    }

    void addMonster(Cell cell, ActorKind kind, bool mayBeAsleep) {
        if (kind != ActorKind::None) record_.createMonster(cell, kind, mayBeAsleep);
    }

    void addGardenGrowth(Cell cell) {
        // The limit is tested first, so once five plants stand, later garden cells become grass
        // without a roll.
        const bool plant = gardenPlants_ < maxGardenPlants && rng::chance(gardenPlantChance);
        if (plant) ++gardenPlants_;
        addStructure(cell, plant ? randomKind(firstPlantKind, plantKindCount) : StructureKind::Grass);
    }

    void addLitCamp(Cell cell) {
        // The creation may answer null, and the camp is then skipped. The state is changed after
        // creation, so the camp is marked as modified afterwards.
        if (Structure* camp = record_.createStructure(cell, StructureKind::Camp, true)) {
            camp->state = StructureState::Switched;
            camp->setModified();
        }
    }

    void addLoreStatue(Cell cell) {
        // The counter rises for each statue, and the third gives 3 <= 2, so it and later ones are
        // created with false.
        record_.createStructure(cell, StructureKind::LoreStatue, ++loreStatues_ <= usableLoreStatues);
    }

    void addPedestal(Cell cell) {
        const bool display = plan_.floorIndex == equipmentDisplayFloor;
        addStructure(cell, display ? StructureKind::EquipmentDisplay : StructureKind::ItemPedestal);
    }

    void addShopItem(Cell cell) {
        // Stock is drawn on the first shop cell and again whenever it runs out, then taken from
        // the back. generateStoreItem must not answer an empty list, since back() needs an
        // element. A None entry uses up its place and leaves the cell bare.
        if (stock_.empty()) stock_ = generateStoreItem();
        const ItemType type = stock_.back();
        stock_.pop_back();
        if (type == ItemType::None) return;

        ItemPtr item = Item::createDropItemWithItemType(type, 1.0F, false);
        if (item) item->blessState = BlessState::Normal;
        addItem(cell, std::move(item));
    }

    /// A mimic needs a room to pose in, and only monsters in rooms may be caught asleep.
    void addRandomMonster(Cell cell) {
        // The monster glyph covers the feature layer, so the base layer has to tell whether this
        // is a room.
        const bool inRoom = isRoomFloor(getBaseTileType(plan_, cell));
        ActorKind kind = ActorKind::Mimic;
        // A mimic drawn outside a room is rolled again, while one in a room becomes a false chest
        // and ends the method, with no companion roll.
        while (kind == ActorKind::Mimic) {
            kind = DungeonGenerator::getAvailableMonsterType(plan_.floorIndex, false);
            if (kind == ActorKind::Mimic && inRoom) return addStructure(cell, StructureKind::FalseChest);
        }
        addMonster(cell, kind, inRoom);
        if (const float chance = companionChance(kind); chance > 0 && rng::chance(chance)) keepers_.push_back(cell);
    }

    /// Water would pour down the stairs or into a chasm.
    void drainAtEdge(Cell cell) {
        // Reads the record and not the draft, so flooded ground is included. The replacement is a
        // dry floor and so can't become a drop itself, which makes the order of cells in this pass
        // irrelevant.
        if (record_.getTile(cell) != TileType::ShallowWater) return;
        const auto isDrop = [this](Cell near) {
            return isOneOf(record_.getTile(near), TileType::StairsDown, TileType::Chasm);
        };
        if (std::ranges::any_of(Area{cell.x, cell.y, 1, 1}.ring(), isDrop)) {
            record_.setTile(cell, getBaseTileType(plan_, cell));
        }
    }

    void addCompanion(Cell keeper) {
        // Cells sharing a side with the keeper are tried before the diagonal ones. If none will
        // do, the keeper goes without a companion.
        constexpr std::array<Cell, 8> steps{{{0, -1}, {-1, 0}, {0, 1}, {1, 0}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
        for (const Cell step : steps) {
            const Cell cell = keeper + step;
            if (!companionGround.has(plan_.featureLayer.at(cell))) continue;
            // The record refuses a cell that another companion has taken.
            if (record_.createMonster(cell, ActorKind::SparkSentry, false)) return;
        }
    }

    const FloorPlan& plan_;
    GroundLevelData& record_;
    std::vector<ItemType> stock_;
    /// The monsters that get a companion once every other creature has its place.
    std::vector<Cell> keepers_;
    int loreStatues_ = 0;
    int gardenPlants_ = 0;
};

}  // namespace

// The answer is always a dry floor: any other base glyph gives Corridor3. Draining relies on this,
// as it must not put water or a drop back.
TileType getBaseTileType(const FloorPlan& plan, Cell cell) {
    const TileType terrain = terrainOfGlyph(plan.baseLayer.at(cell));
    return isDryFloor(terrain) ? terrain : TileType::Corridor3;
}

void makeGroundLevelData(const FloorPlan& plan, GroundLevelData& record) {
    FloorBuilder(plan, record).build();
}

}  // namespace vorthane
