#include "runtime/shutdown.h"

#include "rules/hero/player.h"
#include "runtime/game_runtime.h"
#include "state/game_data.h"
#include "state/persistant_object_manager.h"
#include "state/progress_info.h"

namespace vorthane {

void shutDownCore() {
    PersistantObjectManager::destroyInstance();
    GameRuntime::destroyInstance();
    Player::removePlayer();
    GameData::deleteGameDataObject();
    // Again, in case one of those opened the run file on its way out.
    PersistantObjectManager::destroyInstance();
    ProgressInfo::destroyInstance();
}

}  // namespace vorthane
