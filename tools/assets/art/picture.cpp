/*
 * Renders a picture with librsvg and cairo, and yields a PNG with the box that it fills on its
 * canvas. rasterise() builds a key from the SVG text and the options, and hands renderToRecord()
 * to the build's cache as the way to make the record. That function chooses an area, draws and
 * trims it, and joins box and PNG in one string, which rasterise() takes apart again. A fitted
 * canvas is shrunk after the cache, so that option is not part of the key.
 */
#include "assets/art/picture.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include <librsvg/rsvg.h>

namespace vorthane::assets {
namespace {

/// The SVG document that shows `area` of the canvas.
std::string document(const Picture& picture, const PixelBox& area) {
    std::ostringstream svg;
    // A stream's usual six digits would round the finer coordinates.
    svg.precision(10);
    // Pixels are divided by the scale to give drawing units: at scale 2 with left -10, a box 100
    // wide at x 50 shows 50 units from 15 on.
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" viewBox=")"
        << picture.left + area.x / picture.scale << ' ' << picture.top + area.y / picture.scale << ' '
        << area.width / picture.scale << ' ' << area.height / picture.scale << "\">" << picture.markup << "</svg>";
    return svg.str();
}

// Cairo keeps colours multiplied by their opacity, in 32-bit words of the machine's own byte
// order. Reading whole words makes the shifts below hold on any machine.
Bitmap unpremultiply(cairo_surface_t& surface) {
    cairo_surface_flush(&surface);
    Bitmap bitmap(cairo_image_surface_get_width(&surface), cairo_image_surface_get_height(&surface));
    const auto* words = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(&surface));
    // Rows may be padded, so the step is the stride and not the width.
    const int wordsPerRow = cairo_image_surface_get_stride(&surface) / 4;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const std::uint32_t argb = words[y * wordsPerRow + x];
            const std::uint32_t alpha = argb >> 24;
            // Nothing can be divided by an opacity of 0, so a clear pixel keeps the bitmap's
            // initial value.
            if (alpha == 0) continue;
            const auto channel = [&](int shift) {
                // Half the divisor is added to round to the nearest: 64 stored at opacity 128
                // gives (16320 + 64) / 128 = 128.
                return static_cast<std::uint8_t>(std::min(255U, ((argb >> shift & 0xff) * 255 + alpha / 2) / alpha));
            };
            bitmap.at(x, y) = {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
        }
    }
    return bitmap;
}

Bitmap render(const Picture& picture, const PixelBox& area, int width, int height) {
    const std::string svg = document(picture, area);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(surface.get()), cairo_destroy);

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), pen.get(), &viewport, &error)) {
        const std::string reason = error->message;
        g_error_free(error);
        throw SourceError(picture.where, picture.name + ": " + reason);
    }
    return unpremultiply(*surface);
}

// The far edges are measured from the clamped corner: a box at 1, 10 wide, with margin 4 starts at
// 0 and is 15 wide.
PixelBox grownWithin(const PixelBox& box, int margin, int width, int height) {
    const int left = std::max(box.x - margin, 0);
    const int top = std::max(box.y - margin, 0);
    return {left, top, std::min(box.x + box.width + margin, width) - left,
            std::min(box.y + box.height + margin, height) - top};
}

/// A small thing on a roomy canvas is found in a coarse rendering first, which spares most of the pixels.
PixelBox areaWorthRendering(const Picture& picture) {
    constexpr int coarseness = 4;
    constexpr int roomyCanvas = 512 * 512;
    const PixelBox canvas{0, 0, picture.width, picture.height};
    if (!picture.trimmed || picture.width * picture.height < roomyCanvas) return canvas;

    const PixelBox seen = render(picture, canvas, picture.width / coarseness, picture.height / coarseness).visibleBox();
    // An empty coarse rendering does not prove that the canvas is empty, as faint or tiny marks
    // can vanish in it.
    if (seen.width == 0) return canvas;
    const PixelBox area{seen.x * coarseness, seen.y * coarseness, seen.width * coarseness, seen.height * coarseness};
    // Sixteen full pixels on each side make up for thin edges that the coarse rendering missed and
    // for the remainder lost when the size was divided.
    return grownWithin(area, 4 * coarseness, picture.width, picture.height);
}

/// The cached form: a line with the box, then the PNG.
std::string renderToRecord(const Picture& picture) {
    const PixelBox area = areaWorthRendering(picture);
    Bitmap bitmap = render(picture, area, area.width, area.height);
    // Done before the visible box is taken, so that the box fits the hardened pixels.
    if (picture.hardEdged) bitmap.hardenEdges();

    // A clear pixel all round keeps the outline smooth when the sprite is turned.
    const PixelBox kept = picture.trimmed ? grownWithin(bitmap.visibleBox(), 1, area.width, area.height)
                                          : PixelBox{0, 0, area.width, area.height};
    bitmap = bitmap.cropped(kept);
    bitmap.bleed();

    std::ostringstream record;
    // The kept box is relative to the area, so the two are added to give a place on the canvas.
    record << area.x + kept.x << ' ' << area.y + kept.y << ' ' << kept.width << ' ' << kept.height << '\n';
    return record.str() + bitmap.toPng();
}

// Takes the smaller of the two free margins off both sides, which leaves the centre where it was:
// canvas 100, start 20, length 50 becomes canvas 60, start 0.
void shrinkAboutCentre(int& canvas, int& start, int length) {
    const int spare = std::min(start, canvas - start - length);
    canvas -= 2 * spare;
    start -= spare;
}

}  // namespace

Raster rasterise(const Picture& picture, const Build& build) {
    // The key does not cover the rendering code. If that changes its result, the text here must
    // change too, or older records would still match.
    Raster raster{Key("picture 1"), {}, {}, picture.width, picture.height};
    raster.key.add(document(picture, {0, 0, picture.width, picture.height}))
        .add(formatNumber(picture.scale))
        .add(picture.trimmed ? "trimmed" : "whole")
        .add(picture.hardEdged ? "hard" : "soft");

    const std::string record = build.cached(raster.key, [&] { return renderToRecord(picture); });
    // The PNG may contain line breaks as well, so only the first one separates the two.
    const std::size_t lineEnd = record.find('\n');
    PixelBox& box = raster.box;
    std::istringstream(record.substr(0, lineEnd)) >> box.x >> box.y >> box.width >> box.height;
    raster.png = record.substr(lineEnd + 1);

    if (picture.fitted) {
        shrinkAboutCentre(raster.canvasWidth, box.x, box.width);
        shrinkAboutCentre(raster.canvasHeight, box.y, box.height);
    }
    return raster;
}

}  // namespace vorthane::assets
