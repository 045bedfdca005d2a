/*
 * Makes a new object of the class that an `ObjectTypeCode` stands for, so that a caller who has
 * only the code need not know the class. The caller owns the result and must be ready for null.
 */
#include "rules/creature/monster.h"
#include "rules/gas/gas.h"
#include "rules/hero/player.h"
#include "rules/item/bag.h"
#include "rules/item/item.h"
#include "rules/structure/structure.h"
#include "state/floor_lists.h"
#include "state/game_data.h"
#include "state/ground_level_data.h"
#include "state/item_identified_list.h"
#include "state/map_visit_table_data.h"
#include "state/persistant_object_manager.h"

namespace vorthane {

std::unique_ptr<PersistantObject> createBlankObject(ObjectTypeCode code) {
    // The six gas codes share one class and differ only in the `GasType` passed; all start with
    // the same zeros and default cell.
    const auto blankGas = [](GasType type) { return Gas::create(type, 0, 0, Cell{}); };
    switch (code) {
        case ObjectTypeCode::GameData: return std::make_unique<GameData>();
        case ObjectTypeCode::Player: return std::make_unique<Player>();
        case ObjectTypeCode::Monster: return std::make_unique<Monster>();
        case ObjectTypeCode::SummonedActor: return std::make_unique<SummonedActor>();
        case ObjectTypeCode::Item: return std::make_unique<Item>();
        // Its constructor already makes the four empty lists, which `onLoad` then replaces with
        // the saved ones.
        case ObjectTypeCode::GroundLevelData: return std::make_unique<GroundLevelData>();
        case ObjectTypeCode::Flame: return blankGas(GasType::Fire);
        case ObjectTypeCode::ToxicGas: return blankGas(GasType::Poison);
        case ObjectTypeCode::SleepGas: return blankGas(GasType::Sleep);
        case ObjectTypeCode::RegenGas: return blankGas(GasType::Regeneration);
        case ObjectTypeCode::NoDamageGas: return blankGas(GasType::Invulnerability);
        case ObjectTypeCode::StunGas: return blankGas(GasType::Stun);
        case ObjectTypeCode::Structure: return std::make_unique<Structure>();
        case ObjectTypeCode::ItemIdentifiedList: return std::make_unique<ItemIdentifiedList>();
        case ObjectTypeCode::MapVisitTableData: return std::make_unique<MapVisitTableData>();
        case ObjectTypeCode::DropItemData: return std::make_unique<DropItemData>();
        case ObjectTypeCode::GasListData: return std::make_unique<GasListData>();
        case ObjectTypeCode::Bag: return std::make_unique<Bag>();
        case ObjectTypeCode::ActorListData: return std::make_unique<ActorListData>();
        // `None` is listed and there is no `default`, so a compiler that checks switches over
        // enums can point out a new code without a case.
        case ObjectTypeCode::None: break;
    }
    // Reached for `None` and for any number that matches no enumerator.
    return nullptr;
}

}  // namespace vorthane
