#pragma once

#include <cstdint>
#include <memory>

#include "state/text_id.h"
#include "support/cell.h"

namespace vorthane {

class Actor;
class ActorView;
class GasView;
class Item;
class ItemView;
class Structure;
class StructureView;
struct FloorEntry;
enum class GasType : std::int32_t;

/// How long the shading takes to follow a change of sight that no step caused.
inline constexpr float sightFadeSeconds = 0.1F;

/// What the rules ask of the map: sprites for the things on it, shading, the camera and floor changes.
class MapView {
public:
    virtual ~MapView() = default;

    // Sprites. None of the makers answers null.

    /// Makes a creature's sprite, not yet placed.
    virtual std::unique_ptr<ActorView> createActorSprite(Actor& actor) = 0;
    /// Puts a sprite on its creature's cell, playing the idle animation or else the creature's current action.
    virtual void resetActorPosition(ActorView& sprite, bool idle) = 0;
    /// Makes, places and turns a structure's sprite.
    virtual std::unique_ptr<StructureView> addStructureSprite(Structure& structure) = 0;
    /// Turns a structure's sprite to face away from the walls.
    virtual void setDirection(StructureView& sprite) = 0;
    /// Makes an item's sprite, lying on `cell`.
    virtual std::unique_ptr<ItemView> setItemSprite(Cell cell, Item& item) = 0;
    /// Slides an item's sprite from one cell to another.
    virtual void itemDropMove(ItemView& sprite, Cell from, Cell to, float seconds) = 0;
    /// Makes a gas's picture on `cell` and plays it once.
    virtual std::unique_ptr<GasView> addGasSprite(GasType type, Cell cell) = 0;

    // Shading

    /// Fades the map's shading over `seconds` to match the hero's sight, as the rules engine has just worked it out.
    virtual void showFieldOfView(float seconds) = 0;
    /// Re-tints what stands and lies on one cell.
    virtual void updateCellFOV(Cell cell, float seconds) = 0;
    /// Shows a marker on exactly the selectable cells.
    virtual void updateSelectable() = 0;

    // Camera

    /// Centres the view on a point given in cells: at once when `seconds` is 0, else by a move that long.
    virtual void centerOn(float x, float y, float seconds) = 0;
    /// Shakes the screen.
    virtual void wag() = 0;

    // Floors

    /// Restarts the wait for the autosave.
    virtual void resetIdleTimer() = 0;
    /// Leaves the floor for `destination`, which is loaded on later frames.
    virtual void leaveFloor(const FloorEntry& destination) = 0;
    /// Shows the ending of a run that went down from the last floor.
    virtual void showEnding() = 0;
    /// Names a sound to play once as soon as the floor is shown.
    virtual void setArrivalSound(TextId sound) = 0;
};

}  // namespace vorthane
