/*
 * Sends pictures over the map and reports how long they take. The launchers of moving things share
 * one path: `putAtStart` gives the node to the map at the start of the flight, then `fly` runs the
 * move, removes the node after it and returns the seconds. Lightning spans both ends at once and
 * merely waits.
 */
#include "view/effect/projectile.h"

#include <algorithm>
#include <cmath>

#include "engine/action/actions.h"
#include "engine/scene/lightning_bolt.h"
#include "rules/item/item.h"
#include "support/enums.h"
#include "view/effect/effects.h"
#include "view/item/item_sprite.h"
#include "view/map/map_geometry.h"
#include "view/timed_actions.h"

namespace vorthane {
namespace {

namespace act = engine::act;
using engine::Node;
using engine::Vec2;

constexpr std::string_view tumbleAnimation = "ani_throw_item";
constexpr float lobHeight = 200;
constexpr float foldedWebScale = 0.1F;

Node& putAtStart(Node& map, std::unique_ptr<Node> projectile, const Flight& flight) {
    // Depth comes from the lower end of the flight: between y 500 and y 300 it is taken at 300,
    // whichever way the projectile goes.
    const int z = uprightZOrder(std::min(flight.from.y, flight.to.y));
    return map.addChild(std::move(projectile), z).setPosition(flight.from);
}

Node& putAtStart(Node& map, std::unique_ptr<KTRSpineAnimation> skeleton, std::string_view animation,
                 const Flight& flight) {
    skeleton->setAnimation(0, animation, true);
    return putAtStart(map, std::move(skeleton), flight);
}

float fly(Node& projectile, engine::ActionPtr move) {
    // Read before the move is handed over, since that leaves the pointer empty.
    const auto seconds = static_cast<float>(move->duration());
    projectile.run(std::move(move), act::removeSelf());
    return seconds;
}

}  // namespace

float launchShot(Node& map, const Item& missile, const Flight& flight) {
    const bool spins = isOneOf(missile.type, ItemType::ThrowingStar, ItemType::Chakram);
    Node& shot =
        putAtStart(map, ItemSprite::createSkeleton(missile), spins ? "ani_throw_throwingwepaon" : "ani_shot", flight);

    // Points from the target to the start. A flight due right gives an angle of 180 degrees and so
    // a rotation of 0; one straight up gives -90 and so 270.
    const Vec2 back = flight.from - flight.to;
    shot.setRotation(180 - std::atan2(back.y, back.x) / engine::radiansPerDegree);
    if (missile.type == ItemType::WebShot) {
        // The full scale has to be read before the web shrinks to a tenth. Growing back takes as
        // long as the flight, so it is spread out on arrival.
        const Vec2 fullScale = shot.scale();
        shot.setScale(fullScale.x * foldedWebScale).run(act::scaleTo(flight.seconds(), fullScale));
    }
    return fly(shot, MoveWZTo::create(flight.seconds(), flight.to));
}

float launchLob(Node& map, const Item& item, const Flight& flight) {
    // Control points lie 200 above the mean height of the two ends. From (0, 0) to (100, 0) they
    // are (40, 200) and (60, 200), and the curve itself peaks at 150.
    const auto control = [&](float along) {
        return Vec2{std::lerp(flight.from.x, flight.to.x, along), (flight.from.y + flight.to.y) / 2 + lobHeight};
    };
    return fly(putAtStart(map, ItemSprite::createSkeleton(item), tumbleAnimation, flight),
               act::bezierTo(flight.seconds(), control(0.4F), control(0.6F), flight.to));
}

float launchFetch(Node& map, ItemType type, const Flight& flight) {
    auto skeleton = KTRSpineAnimation::createWithFile("item.json", "item.atlas", creatureEffectScale);
    skeleton->setAttachment("item", Item::getImageFilenameByItemType(type));
    return fly(putAtStart(map, std::move(skeleton), tumbleAnimation, flight), act::moveTo(flight.seconds(), flight.to));
}

float launchMissile(Node& map, std::string_view file, const Flight& flight) {
    return fly(putAtStart(map, makeEffect(file, 1), flight), MoveWZTo::create(flight.seconds(), flight.to));
}

float launchFalling(Node& map, std::string_view file, const Flight& flight) {
    return fly(putAtStart(map, makeEffect(file, 1), flight), act::moveTo(flight.seconds(), flight.to));
}

void showLightning(Node& map, Vec2 from, Vec2 to, float seconds) {
    auto& bolt = map.addChild(std::make_unique<engine::LightningBolt>(from, to), uprightZOrder(to.y));
    bolt.flash();
    bolt.run(act::delay(seconds), act::removeSelf());
}

}  // namespace vorthane
