#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/render/texture_loader.h"

namespace vorthane::engine {

/// Draws with OpenGL ES 2.0. The context must be current for as long as the renderer lives, and everything that the
/// renderer made in it goes when the context does.
class GlRenderer {
public:
    /// Reads its pictures through the loader, which may already be unpacking some.
    explicit GlRenderer(std::unique_ptr<TextureLoader> loader);

    /// Clears the bound frame buffer and draws the list with its bottom-left corner at that pixel.
    void render(const DrawList& list, int left = 0, int bottom = 0);
    Bitmap capture(const DrawList& list);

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
    };

    void prefetchNewPictures(const DrawList& list);
    void uploadQuads(const std::vector<Quad>& quads);
    void useMaterial(const Material& material, Size screen);
    void setUniforms(unsigned program, const Shader& shader);
    unsigned programFor(const Shader* shader);
    void bindTexture(const Texture& texture);
    void upload(const Texture& texture);
    void deleteUnusedTextures();

    std::unique_ptr<TextureLoader> loader_;
    std::shared_ptr<const Texture> whiteTexture_;
    std::map<const Texture*, UploadedTexture> textures_;
    std::map<std::string, unsigned> programs_;
    unsigned frame_ = 0;
    unsigned plainProgram_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    CaptureTarget captureTarget_;
};

}  // namespace vorthane::engine
