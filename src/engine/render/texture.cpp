#include "engine/render/texture.h"

#include <SDL_image.h>
#include <zstd.h>

#include "engine/render/sdl_surface.h"
#include "engine/render/texture_form.h"

namespace vorthane::engine {
namespace {

std::uint32_t littleEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

/// Empty unless the header and the packed pixels agree on the size, and the pixels unpack whole.
std::optional<Bitmap> decodeTextureForm(std::string_view bytes) {
    // Beyond any page that a GL device takes, and small enough that the pixels' count cannot overflow.
    constexpr std::uint32_t largestSide = 1 << 14;
    if (bytes.size() < texture_form::headerSize) return std::nullopt;
    const std::uint32_t width = littleEndianAt(bytes, 4);
    const std::uint32_t height = littleEndianAt(bytes, 8);
    if (width == 0 || height == 0 || width > largestSide || height > largestSide) return std::nullopt;

    const std::string_view packed = bytes.substr(texture_form::headerSize);
    Bitmap bitmap = Bitmap::filled(static_cast<int>(width), static_cast<int>(height), {});
    const std::size_t size = bitmap.pixels.size() * sizeof(Rgba);
    if (ZSTD_getFrameContentSize(packed.data(), packed.size()) != size) return std::nullopt;
    const std::size_t unpacked = ZSTD_decompress(bitmap.pixels.data(), size, packed.data(), packed.size());
    if (ZSTD_isError(unpacked) || unpacked != size) return std::nullopt;
    return bitmap;
}

}  // namespace

Bitmap Bitmap::filled(int width, int height, Rgba color) {
    return {width, height, std::vector<Rgba>(static_cast<std::size_t>(width * height), color)};
}

std::optional<Bitmap> Bitmap::decode(std::string_view fileBytes) {
    if (fileBytes.starts_with(texture_form::magic)) return decodeTextureForm(fileBytes);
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
