#pragma once

#include <memory>
#include <optional>

#include "engine/render/texture.h"

struct SDL_Surface;

namespace vorthane::engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Copies and premultiplies. Empty for a null surface.
std::optional<Bitmap> toBitmap(SDL_Surface* surface);

}  // namespace vorthane::engine
