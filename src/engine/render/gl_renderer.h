#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/frame_changes.h"
#include "engine/render/texel_blocks.h"
#include "engine/render/texture.h"
#include "engine/render/texture_loader.h"

namespace vorthane::engine {

/// Draws with OpenGL ES 2.0. The context must be current for as long as the renderer lives, and everything that the
/// renderer made in it goes when the context does.
class GlRenderer {
public:
    /// Reads its pictures through the loader, which may already be unpacking some.
    explicit GlRenderer(std::unique_ptr<TextureLoader> loader);
    /// Reads its pictures through a loader of its own.
    explicit GlRenderer(const Assets& assets);

    /// Clears the bound frame buffer and draws the list with its bottom-left corner at that pixel.
    void render(const DrawList& list, int left = 0, int bottom = 0);
    Bitmap capture(const DrawList& list);

    /// Brings a picture kept away from the screen up to date with the list, drawing again only where the list draws
    /// otherwise than the one before. False when no pixel of it changed.
    bool drawOnCanvas(const DrawList& list);
    /// Copies the kept picture into the bound frame buffer of that size in pixels, pixel for pixel, with its
    /// bottom-left corner at that pixel and black around it.
    void showCanvas(Size frameBuffer, int left, int bottom);
    /// What the kept picture holds now.
    Bitmap readCanvas();

private:
    struct CaptureTarget {
        unsigned texture = 0;
        unsigned frameBuffer = 0;
        int width = 0;
        int height = 0;
    };
    struct UploadedTexture {
        std::weak_ptr<const Texture> source;
        unsigned name = 0;
        std::size_t pixels = 0;
        unsigned revision = 0;
        unsigned lastDrawn = 0;
        /// Of the pixels as last uploaded.
        TexelBlocks blocks;
        /// For pictures of it drawn large, by their texture coordinates: the part inside where it holds nothing.
        std::vector<std::pair<Rect, std::optional<Rect>>> emptyParts;
    };
    /// Pictures smaller than this, in square points, are drawn whole.
    static constexpr float smallestHole = 128 * 128;

    void prefetchNewPictures(const DrawList& list);
    static void prepareTarget(CaptureTarget& target, int width, int height);
    static Bitmap readTarget(const CaptureTarget& target);
    /// Draws the batches from the first given on, as far as they reach into the area.
    void drawBatches(const DrawList& list, int left, int bottom, const PixelArea& within, std::size_t firstBatch);
    /// Draws the batch's quads with the scissor given, but those drawn large around the parts where they hold nothing.
    void drawQuadsAroundEmptyParts(const DrawList& list, const DrawList::Batch& batch, int left, int bottom,
                                   const PixelArea& scissor);
    /// The pixels of a large quad where it draws only texels that hold nothing, if there are many.
    static std::optional<PixelArea> emptyPartOf(const Quad& quad, UploadedTexture& texture, const DrawList& list);
    /// The part of a picture of the texture where it holds nothing, worked out once for each picture.
    static std::optional<Rect> emptyInside(UploadedTexture& texture, const Rect& uv);
    /// The last batch with a quad that hides the whole area, if any: those before it change no pixel there.
    std::optional<std::size_t> lastBatchHiding(const DrawList& list, const PixelArea& area) const;
    /// Whether the quad sets every pixel of the area to colours of its own, whatever lay under them.
    bool hidesAll(const Quad& quad, const DrawList::Batch& batch, const PixelArea& area, const DrawList& list) const;
    void uploadQuads(const std::vector<Quad>& quads);
    void useMaterial(const Material& material, Size screen);
    void setUniforms(unsigned program, const Shader& shader);
    unsigned programFor(const Shader* shader);
    void bindTexture(const Texture& texture);
    TexelBlocks upload(const Texture& texture);
    void deleteUnusedTextures();
    /// Keeps pictures that the list shows from going as unused while only other parts of the screen are drawn.
    void markDrawn(const DrawList& list);

    std::unique_ptr<TextureLoader> loader_;
    std::shared_ptr<const Texture> whiteTexture_;
    std::map<const Texture*, UploadedTexture> textures_;
    std::map<std::string, unsigned> programs_;
    unsigned frame_ = 0;
    unsigned plainProgram_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    CaptureTarget captureTarget_;
    CaptureTarget canvas_;
    DrawnFrame onCanvas_;
};

}  // namespace vorthane::engine
