#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "rules/item/item_type.h"

// Things that fly over the map. Each is only a picture: it removes itself on arrival and calls nobody back. Whoever
// launches one is told how many seconds the flight takes, and keeps that appointment on its own clock.
namespace vorthane {

class Item;

/// Paces, in seconds for each point of distance.
inline constexpr float swiftFlight = 0.0005F;
inline constexpr float slowFlight = 0.0015F;

struct Flight {
    engine::Vec2 from;
    engine::Vec2 to;
    float secondsPerPoint = swiftFlight;

    float seconds() const { return (to - from).length() * secondsPerPoint; }
};

/// An arrow or a thrown weapon, point first.
float launchShot(engine::Node& map, const Item& missile, const Flight& flight);
/// Anything else that is thrown, tumbling in an arc.
float launchLob(engine::Node& map, const Item& item, const Flight& flight);
/// An item that is drawn through the air to its new owner.
float launchFetch(engine::Node& map, ItemType type, const Flight& flight);
/// A spell's layout, in a straight line.
float launchMissile(engine::Node& map, std::string_view file, const Flight& flight);
/// The same, dropping on its target and in front of it all the way.
float launchFalling(engine::Node& map, std::string_view file, const Flight& flight);

void showLightning(engine::Node& map, engine::Vec2 from, engine::Vec2 to, float seconds);

}  // namespace vorthane
