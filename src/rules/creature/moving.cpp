#include "rules/creature/moving.h"

#include "rules/creature/actor.h"
#include "support/random.h"

namespace vorthane {
namespace {

/// The share of the greatest hit points that a fall takes, at the least and above that.
constexpr float leastFallShare = 0.05F;
constexpr float fallShareSpread = 0.2F;

}  // namespace

void resolveStepOnto(Actor& walker, Cell cell) {
    walker.onEnterNewTile(cell);
}

int resolveFall(Actor& faller) {
    const float share = rng::uniform() * fallShareSpread + leastFallShare;
    const auto damage = static_cast<int>(static_cast<float>(faller.stats.hpMax) * share);
    faller.updateHP(faller.stats.hp - damage);
    return damage;
}

}  // namespace vorthane
