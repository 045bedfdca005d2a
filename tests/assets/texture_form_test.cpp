/*
 * Compares the packed form of pictures with the PNG that shows the same thing, and checks that
 * damaged packed data is refused. Both kinds of file go through the same Bitmap::decode, so the
 * comparison covers what the engine itself would get. The first test runs over the whole asset
 * folder, the second over one tiny picture packed in memory.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "assets/art/texture_form.h"
#include "engine/render/texture.h"
#include "engine/render/texture_form.h"
#include "support/files.h"
#include "support/settings.h"

namespace vorthane::assets {
namespace {

namespace fs = std::filesystem;
namespace texture_form = engine::texture_form;

std::optional<engine::Bitmap> decodeFile(const fs::path& file) {
    const std::optional<Bytes> bytes = readFile(file.string());
    if (!bytes) return std::nullopt;
    return engine::Bitmap::decode({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
}

/// The game draws from the packed form, the PNG is what people and tools look at: the two have to be one picture, down
/// to the premultiplying of each half-clear pixel.
TEST(TextureFormTest, EveryPictureOfTheContentUnpacksToThePixelsOfItsPng) {
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(settings().assetFolder)) {
        const fs::path png = entry.path();
        if (png.extension() != ".png" || png.filename() == "window_icon.png") continue;
        SCOPED_TRACE(png.filename().string());
        const std::optional<engine::Bitmap> expected = decodeFile(png);
        const std::optional<engine::Bitmap> packed =
            decodeFile(png.parent_path() / texture_form::fileFor(png.filename().string()));
        // An ASSERT, because the lines below look into both pictures.
        ASSERT_TRUE(expected && packed);
        EXPECT_EQ(packed->width, expected->width);
        EXPECT_EQ(packed->height, expected->height);
        EXPECT_TRUE(packed->pixels == expected->pixels);
        ++compared;
    }
    // Without this, a wrong or empty folder would pass with nothing compared.
    EXPECT_GT(compared, 10);
}

TEST(TextureFormTest, ADamagedFormIsNoPicture) {
    Bitmap picture(3, 2);
    picture.at(1, 1) = {200, 100, 50, 128};
    const std::string whole = encodeTextureForm(picture);
    const std::optional<engine::Bitmap> unpacked = engine::Bitmap::decode(whole);
    ASSERT_TRUE(unpacked);
    // Colours come back multiplied by alpha: 200 * 128 / 255 is about 100, while alpha itself
    // stays 128.
    EXPECT_EQ(unpacked->at(1, 1), (engine::Rgba{100, 50, 25, 128}));

    // Bytes 4 and 8 belong to the width and the height. A size of 3 by 3 asks for nine pixels
    // where six were packed.
    const auto withSize = [&](char width, char height) {
        std::string bytes = whole;
        bytes[4] = width;
        bytes[8] = height;
        return bytes;
    };
    // The pixels unpack to the right size but are not those that were packed.
    std::string flipped = whole;
    for (std::size_t i = whole.size() - 12; i < whole.size() - 4; ++i) flipped[i] = static_cast<char>(~flipped[i]);
    for (const std::string& damaged : {whole.substr(0, 10), whole.substr(0, whole.size() - 3), withSize(3, 3),
                                       withSize(0, 2), withSize(3, 0), flipped, std::string(texture_form::magic)}) {
        EXPECT_FALSE(engine::Bitmap::decode(damaged)) << damaged.size() << " bytes";
    }
}

}  // namespace
}  // namespace vorthane::assets
