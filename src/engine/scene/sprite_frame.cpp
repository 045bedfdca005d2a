/*
 * Turns sheet files and loose PNG files into named frames and keeps them in a map. A sheet is read
 * page by page, its frames sharing one texture per page. A lookup tries the map first and then a
 * loose file, whose frame is stored for the next time. Reading needs only the sizes, so no pixels
 * are decoded here.
 */
#include "engine/scene/sprite_frame.h"

#include <array>

#include "engine/render/texture.h"
#include "engine/scene/asset_json.h"
#include "engine/scene/assets.h"

namespace vorthane::engine {
namespace {

using nlohmann::json;
using Pair = std::array<float, 2>;
using Four = std::array<float, 4>;

std::shared_ptr<const Texture> readPage(const json& page, const Assets& assets) {
    const auto image = page.at("image").get<std::string>();
    const auto [width, height] = page.at("size").get<std::array<int, 2>>();
    // `readFrame` divides by these sizes. The exception ends in `readSheet`, which then gives up
    // the whole sheet, while an image that doesn't exist is only reported and its frames are still
    // made.
    if (width <= 0 || height <= 0) throw std::runtime_error("an empty page");
    if (!assets.exists(image)) reportMissing("file", image);
    return std::make_shared<Texture>(image, width, height);
}

SpriteFrame readFrame(const std::string& name, const json& entry, const std::shared_ptr<const Texture>& page) {
    const auto [x, y, width, height] = entry.at("rect").get<Four>();
    // Each default builds on the one before: without `size` the rect's own size counts, and
    // without `bounds` the picture fills that size. A rect of 128 by 64 at (64, 32) on a page of
    // 256 by 256 gives a `uv` of (0.25, 0.125, 0.5, 0.25).
    const Pair size = entry.value("size", Pair{width, height});
    const Four bounds = entry.value("bounds", Four{0, 0, size[0], size[1]});
    const Four insets = entry.value("insets", Four{});
    const auto pageWidth = static_cast<float>(page->width());
    const auto pageHeight = static_cast<float>(page->height());
    return {.name = name,
            .texture = page,
            .uv = {x / pageWidth, y / pageHeight, width / pageWidth, height / pageHeight},
            .size = {size[0], size[1]},
            .bounds = {bounds[0], bounds[1], bounds[2], bounds[3]},
            .insets = {insets[0], insets[1], insets[2], insets[3]}};
}

/// Learns the size of a loose PNG file from its header, leaving the pixels for when it is drawn.
std::optional<SpriteFrame> readLoosePicture(const Assets& assets, std::string_view name) {
    // A PNG file opens with an 8-byte signature, then the length and type of its first chunk, 4
    // bytes each, so the width starts at byte 16 and the height at byte 20.
    constexpr std::size_t widthOffset = 16;
    constexpr std::size_t heightOffset = 20;
    constexpr std::size_t headerSize = 24;
    const std::optional<std::string> header = assets.peek(name, headerSize);
    if (!header || header->size() < headerSize || !header->starts_with("\x89PNG")) return std::nullopt;

    const auto bigEndianAt = [&header](std::size_t offset) {
        unsigned value = 0;
        // The bytes 0, 0, 1, 44 give 1 * 256 + 44 = 300. The cast matters where `char` is signed:
        // a byte of 200 would otherwise be widened as a negative number and spoil the bits above
        // it.
        for (const char byte : header->substr(offset, 4)) value = value << 8 | static_cast<unsigned char>(byte);
        return static_cast<int>(value);
    };
    const int width = bigEndianAt(widthOffset);
    const int height = bigEndianAt(heightOffset);
    SpriteFrame frame = SpriteFrame::whole(std::make_shared<Texture>(std::string(name), width, height),
                                           {static_cast<float>(width), static_cast<float>(height)});
    frame.name = name;
    return frame;
}

}  // namespace

SpriteFrame SpriteFrame::whole(std::shared_ptr<const Texture> texture, Size size) {
    return {.name = {},
            .texture = std::move(texture),
            .uv = {0, 0, 1, 1},
            .size = size,
            .bounds = Rect::of(size),
            .insets = {}};
}

FrameMap readSheet(Assets& assets, std::string_view file) {
    const std::optional<std::string> text = assets.read(file);
    if (!text) return {};
    try {
        // Filled locally, so an error halfway through drops the frames read so far. A name that
        // occurs on two pages keeps the later one.
        FrameMap frames;
        const json sheet = parseAsset(*text);
        for (const json& page : sheet.at("pages")) {
            const std::shared_ptr<const Texture> texture = readPage(page, assets);
            for (const auto& [name, entry] : page.at("frames").items()) {
                frames[name] = std::make_shared<SpriteFrame>(readFrame(name, entry, texture));
            }
        }
        return frames;
    } catch (const std::exception& error) {
        reportMalformed(file, error.what());
        return {};
    }
}

void SpriteFrameCache::addSheet(std::string_view file) {
    // `merge` leaves names that are already known as they are, so the first sheet wins; `add`
    // replaces instead.
    frames_.merge(readSheet(assets_, file));
}

void SpriteFrameCache::add(SpriteFrame frame) {
    // Copied first because the right side of the assignment below is evaluated before the key,
    // when `frame` has already been moved from.
    const std::string name = frame.name;
    frames_[name] = std::make_shared<SpriteFrame>(std::move(frame));
}

FramePtr SpriteFrameCache::find(std::string_view name) {
    if (const auto known = frames_.find(name); known != frames_.end()) return known->second;
    std::optional<SpriteFrame> loose = readLoosePicture(assets_, name);
    if (!loose) return nullptr;
    // Stored under the same name, so the second `find` ends at the map. A name that isn't found is
    // not remembered and is looked for on disk again next time.
    add(std::move(*loose));
    return find(name);
}

FramePtr SpriteFrameCache::get(std::string_view name) {
    FramePtr frame = find(name);
    if (!frame) reportMissing("picture", name);
    return frame;
}

}  // namespace vorthane::engine
