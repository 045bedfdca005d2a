#include "engine/render/texture.h"

#include <SDL_image.h>

#include "engine/render/sdl_surface.h"

namespace vorthane::engine {

Bitmap Bitmap::filled(int width, int height, Rgba color) {
    return {width, height, std::vector<Rgba>(static_cast<std::size_t>(width * height), color)};
}

std::optional<Bitmap> Bitmap::decode(std::string_view fileBytes) {
    const SurfacePtr surface(IMG_Load_RW(SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size())), 1));
    return toBitmap(surface.get());
}

bool Bitmap::savePng(const std::string& path) const {
    // SDL asks for writable pixels, but saving only reads them.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.data()), width, height, 32,
                                                                width * int{sizeof(Rgba)}, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

std::optional<Bitmap> toBitmap(SDL_Surface* surface) {
    const SurfacePtr rgba(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) return std::nullopt;

    Bitmap bitmap = Bitmap::filled(rgba->w, rgba->h, {});
    // SDL premultiplies ARGB words only. On a little-endian machine our RGBA bytes keep alpha in the same place.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), rgba->w * int{sizeof(Rgba)});
    return bitmap;
}

}  // namespace vorthane::engine
