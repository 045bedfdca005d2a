#pragma once

#include <filesystem>

#include "assets/sound/recipe.h"

namespace vorthane::assets {

/// The sounds and the music of every `.sound` file under a folder. Throws SourceError.
std::vector<Recipe> readRecipes(const std::filesystem::path& folder);

}  // namespace vorthane::assets
