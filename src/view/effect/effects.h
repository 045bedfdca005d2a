#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/node.h"

namespace vorthane {

/// Most effects on a creature are drawn at double size, like its skeleton.
inline constexpr float creatureEffectScale = 0.5F;
/// How long an effect stays unless it is given a time of its own.
inline constexpr float effectSeconds = 2.0F;

/// The layouts that are shown from more than one place.
namespace EffectFile {
inline constexpr std::string_view explosion = "effect_FireballBoom_ground.csb";
inline constexpr std::string_view flame = "effect_fire01_ground.csb";
inline constexpr std::string_view heal = "effect_Heal_ground.csb";
inline constexpr std::string_view stunLiquid = "effect_Stunliquid_ground.csb";
inline constexpr std::string_view fireHit = "effect_DMGFire_body.csb";
inline constexpr std::string_view lightningHit = "effect_DMGLightning_body.csb";
inline constexpr std::string_view magicHit = "effect_DMGMagic_body.csb";
inline constexpr std::string_view darkCast = "effect_CastBDark_ground.csb";
}  // namespace EffectFile

/// A layout whose timeline has just started.
std::unique_ptr<engine::Node> makeEffect(std::string_view file, float scale, bool loop = false);

/// Shows an effect in front of a point of the map given in cells, and removes it after `lifetime`.
void showAreaEffect(engine::Node& map, std::string_view file, engine::Vec2 cell, float lifetime);

}  // namespace vorthane
