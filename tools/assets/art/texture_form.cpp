#include "assets/art/texture_form.h"

#include <memory>
#include <stdexcept>

#include <zstd.h>

#include "engine/render/texture_form.h"

namespace vorthane::assets {
namespace {

/// Most of the gain of the slower levels, at a pace that keeps a clean build of all content quick.
constexpr int compressionLevel = 9;

void appendLittleEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(value >> shift & 0xff));
}

}  // namespace

std::string encodeTextureForm(const Bitmap& picture) {
    std::string pixels;
    pixels.reserve(static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()) * 4);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Pixel pixel = picture.at(x, y);
            for (const std::uint8_t channel : {pixel.r, pixel.g, pixel.b}) {
                pixels.push_back(static_cast<char>(channel * pixel.a / 255));
            }
            pixels.push_back(static_cast<char>(pixel.a));
        }
    }

    std::string bytes(engine::texture_form::magic);
    appendLittleEndian(bytes, static_cast<std::uint32_t>(picture.width()));
    appendLittleEndian(bytes, static_cast<std::uint32_t>(picture.height()));
    const std::size_t header = bytes.size();
    bytes.resize(header + ZSTD_compressBound(pixels.size()));
    // With a checksum, a damaged file is caught as it is unpacked rather than drawn as noise.
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, compressionLevel);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    const std::size_t packed =
        ZSTD_compress2(context.get(), bytes.data() + header, bytes.size() - header, pixels.data(), pixels.size());
    if (ZSTD_isError(packed)) {
        throw std::runtime_error(std::string("a picture could not be packed: ") + ZSTD_getErrorName(packed));
    }
    bytes.resize(header + packed);
    return bytes;
}

}  // namespace vorthane::assets
