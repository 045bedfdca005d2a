#pragma once

#include <cstdint>
#include <memory>

#include "state/text_id.h"
#include "support/cell.h"

namespace vorthane {

class Actor;
class GameRuntime;
class Item;
class Structure;
struct StructureKindInfo;
enum class ActorKind : std::int32_t;
enum class OperationId : std::int32_t;

/// One use of a structure by a creature: the workings of `Structure::activate`, a method for each activate type.
/// Those that need an answer from the player open a popup and are run again by it, in another state.
class StructureUse {
public:
    StructureUse(Structure& structure, Actor& actor);

    /// False when a popup now holds up the turn.
    bool run();

private:
    // Doors and things underfoot (structure_use.cpp)
    void unlockDoor();
    void raiseHiddenGates();
    void swingDoor();
    void rattleBarrier();
    void pullLever();
    void dropGate();
    void clearRubble();
    void trampleGrass();
    void crushPlant();
    void fireTrap();
    void fireRearmingTrap();

    // Things that hold something (structure_loot.cpp)
    void openContainer();
    void unlockChest();
    void digOreRubble();
    void takeFromPedestal();
    void disturbNest();
    void openMonsterChest();
    void wakeMimic();
    void readStone();
    void searchMemorial();
    bool useGiftChest();
    void grantConsolation();

    // Things that do something for the user (structure_services.cpp)
    bool useTransmuter();
    bool useSpring();
    void drinkClearWater();
    void drinkMurkyWater();
    void finishDrink();
    void offerToSpring(std::unique_ptr<Item> offering);
    bool useUpgradeStation();
    void pray(TextId answer);
    void prayAtBrightShrine();
    void prayAtDarkShrine();
    void consultStatue();
    void appraise();

    // Shared steps (structure_use.cpp)
    void playUseSound() const;
    /// Uses up the key or tool that the kind requires. Without one, plays the fail sound and answers false.
    bool spendRequiredItem();
    /// Logs a line about the structure, or about `subject` when that is given. Only the hero's lines are heard.
    void say(TextId line, int subject = -1);
    /// Halts a creature that would otherwise keep walking into the structure, and says why.
    void refuse(TextId reason);
    void openPassage();
    void reveal();
    /// Marks the structure spent, plays its activation and saves.
    void useUp();
    void save();
    // These two do nothing with a null item.
    void dropOnActor(std::unique_ptr<Item> item);
    void dropOnSpot(std::unique_ptr<Item> item, Cell spot);
    /// Nothing comes when every cell near by is taken.
    void placeCreatureNearby(ActorKind kind);
    void placeCreature(Cell cell, ActorKind kind);
    void runOperation(OperationId operation, Cell cell, Item* item);
    /// Has a potion work on the user as if drunk.
    void applyPotion(std::unique_ptr<Item> potion);
    void healModestly();

    Structure& structure_;
    const StructureKindInfo& row_;
    Actor& actor_;
    GameRuntime& runtime_;
};

}  // namespace vorthane
