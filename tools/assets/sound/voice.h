#pragma once

#include "assets/sound/recipe.h"
#include "support/random.h"

namespace vorthane::assets {

using Samples = std::vector<float>;

/// Adds one layer to a track, which grows to hold it.
void addLayer(Samples& track, const Layer& layer, int sampleRate, RandomSource& random);

}  // namespace vorthane::assets
