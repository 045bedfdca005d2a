/*
 * Shows one gas on one cell for as long as the object lives. The constructor looks up the layout
 * by gas type, adds it to the map and starts it through `resetPosition`. The map owns the node, so
 * it can outlast this object while it fades, or be gone before it, which is why the handle is
 * checked.
 */
#include "view/gas/gas_sprite.h"

#include <array>

#include "engine/action/actions.h"
#include "engine/layout/layout.h"
#include "engine/particle/particle_system.h"
#include "support/enums.h"
#include "view/map/map_geometry.h"

namespace vorthane {
namespace {

constexpr float fadeSeconds = 2;

struct GasLook {
    GasType type;
    const char* layout;
    float scale;
    /// Above the cell's view point.
    float height = 71.2F;
};

constexpr std::array<GasLook, gasTypeCount> gasLooks{{
    {.type = GasType::Fire, .layout = "effect_Burn_ground.csb", .scale = 1, .height = tileHalfHeight},
    {.type = GasType::Poison, .layout = "effect_GasPoison_ground.csb", .scale = 0.5F},
    {.type = GasType::Sleep, .layout = "effect_GasSleep_ground.csb", .scale = 0.5F},
    {.type = GasType::Regeneration, .layout = "effect_BuffRegen_ground.csb", .scale = 0.8F},
    {.type = GasType::Invulnerability, .layout = "effect_BuffInvincible_body.csb", .scale = 0.8F},
    {.type = GasType::Stun, .layout = "effect_GasStun_ground.csb", .scale = 0.5F},
}};
// The constructor uses the type as an index into the table, so rows must stand in the order of the
// enum.
static_assert(isIndexedBy(gasLooks, &GasLook::type));

}  // namespace

GasSprite::GasSprite(engine::Node& map, GasType type, Cell cell) {
    const GasLook& look = gasLooks[toIndex(type)];
    const engine::Vec2 viewPoint = convertToViewPosition(cell);
    // Height moves the picture, not its depth: poison on a view point at y 300 is drawn at 371.2
    // but sorted by 300.
    position_ = viewPoint + engine::Vec2{0, look.height};
    node_ = map.addChild(engine::loadLayout(look.layout), uprightZOrder(viewPoint.y, tileHalfHeight));
    node_->setScale(look.scale);
    resetPosition();
}

GasSprite::~GasSprite() {
    if (!node_) return;
    // Emitters stop first, so that no new particles appear while the rest fades.
    for (engine::ParticleSystem* emitter : engine::findParticleSystems(*node_)) emitter->stop();
    node_->run(engine::act::fadeOut(fadeSeconds), engine::act::removeSelf());
}

void GasSprite::resetPosition() {
    if (!node_) return;
    node_->setPosition(position_);
    engine::timelineOf(*node_).playAll();
}

}  // namespace vorthane
