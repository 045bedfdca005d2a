/*
 * Draws a list of quads with OpenGL ES 2: straight to the bound frame buffer, into a texture that
 * is read back, or onto a kept canvas where only the changed areas are drawn again. A frame to be
 * drawn first drops stale textures, then puts its quads in one vertex buffer, then goes through
 * the batches from the last one that hides the area, with a scissor and a material for each.
 * Textures are uploaded when they are bound, and what is learnt then of their opaque and empty
 * texels spares later drawing. The methods share the context's state, so their order matters.
 */
#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <GLES2/gl2.h>
#include <malloc.h>

#include "engine/render/shader.h"
#include "engine/scene/assets.h"

namespace vorthane::engine {
namespace {

// These are the attribute slots that linkProgram gives to every program, so the pointers that
// drawQuads sets serve whichever program is in use.
enum Attribute : GLuint { Position, TexCoord, Tint, OtherTexCoord, OtherShare };
constexpr Attribute attributes[] = {Position, TexCoord, Tint, OtherTexCoord, OtherShare};

/// As many as 16-bit indices can reach.
constexpr std::size_t quadsPerDraw = 65536 / 4;
// Must equal the number of corners that quadIndices lists for a quad.
constexpr int indicesPerQuad = 6;

// The projection holds a scale in xy and a shift in zw. With 2 / width and -1, an x of 0 lands on
// -1 and an x of width on 1, the two edges of the viewport.
constexpr const char* plainVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// The tint multiplies the texel, so a texel of all zeros stays zero under any tint. Leaving out
// the empty parts of pictures rests on this.
constexpr const char* plainFragmentShader = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})";

// Works for shaders and programs alike, as the two GL readers have the same signature. A text
// longer than the buffer is cut short; the length that GL answers leaves out the closing null.
std::string infoLog(GLuint object, decltype(glGetShaderInfoLog) read) {
    std::string log(1024, '\0');
    GLsizei length = 0;
    read(object, static_cast<GLsizei>(log.size()), &length, log.data());
    log.resize(static_cast<std::size_t>(length));
    return log;
}

/// Zero, after a report, when the sources are faulty.
GLuint linkProgram(const ShaderSource& source) {
    const GLuint program = glCreateProgram();
    std::string log;
    const auto attach = [&](GLenum stage, const char* text) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        log += infoLog(shader, glGetShaderInfoLog);
        glAttachShader(program, shader);
        // GL only marks an attached shader for deletion here; it lives until the program that
        // holds it is deleted.
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, source.vertex.c_str());
    attach(GL_FRAGMENT_SHADER, source.fragment.c_str());
    // Locations take effect at the next link, so they are bound before it. A name that the shader
    // does not have is no error, which lets the plain program go without the last two.
    glBindAttribLocation(program, Position, "a_position");
    glBindAttribLocation(program, TexCoord, "a_texCoord");
    glBindAttribLocation(program, Tint, "a_color");
    glBindAttribLocation(program, OtherTexCoord, "a_otherTexCoord");
    glBindAttribLocation(program, OtherShare, "a_otherShare");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    reportMalformed(source.name, log + infoLog(program, glGetProgramInfoLog));
    glDeleteProgram(program);
    return 0;
}

// Two triangles for each quad, sharing the diagonal from corner 0 to corner 2: quad 1 gives 4, 5,
// 6, 4, 6, 7. The last index is 16383 * 4 + 3 = 65535, the largest that fits in 16 bits.
std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < quadsPerDraw; ++quad) {
        for (const unsigned corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    return indices;
}

// Draws quads of the bound vertex buffer with the program, textures and scissor now set. The
// indices start at zero each time, so the attribute pointers move instead: 20000 quads from quad
// 10 become a draw of 16384 from quad 10 and one of 3616 from quad 16394. A count of zero draws
// nothing.
void drawQuads(std::size_t first, std::size_t count) {
    for (std::size_t done = 0; done < count; done += quadsPerDraw) {
        const auto offset = [start = (first + done) * sizeof(Quad)](std::size_t field) {
            // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer.
            return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(start + field));
        };
        glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, position)));
        glVertexAttribPointer(TexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, uv)));
        glVertexAttribPointer(Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, color)));
        glVertexAttribPointer(OtherTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, otherUv)));
        glVertexAttribPointer(OtherShare, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, otherShare)));
        const auto quads = static_cast<GLsizei>(std::min(quadsPerDraw, count - done));
        // The null pointer is an offset of zero into the index buffer that the constructor bound.
        glDrawElements(GL_TRIANGLES, quads * indicesPerQuad, GL_UNSIGNED_SHORT, nullptr);
    }
}

// Colours are taken as already multiplied by their alpha. In each mode a source of all zeros
// leaves the pixel as it was: Multiply, for one, gives 0 * old + old * (1 - 0).
void setBlendMode(BlendMode blend) {
    switch (blend) {
        case BlendMode::Normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Additive: return glBlendFunc(GL_ONE, GL_ONE);
        case BlendMode::Multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// Leaves the new texture bound, so that a call of setPixels can follow at once. Clamping and the
// lack of mipmaps let ES 2 sample textures whose sides are not powers of two.
GLuint makeTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

// Replaces the storage of whichever texture is bound to the active unit, so the size may differ
// from before. Rows of four-byte pixels always meet GL's default alignment of four.
void setPixels(const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
}

/// Pictures are large blocks that come and go. Left to itself, the allocator learns from the first ones freed to keep
/// such blocks in its heaps, where one freed is not given back until they are trimmed; past a fixed size, a
/// megapixel's, each block has a mapping of its own, which goes back to the system as soon as the block is freed. The
/// smaller blocks that every frame makes and frees stay in the heaps, where taking them again costs nothing.
void mapLargeBlocksApart() {
#ifdef __GLIBC__
    constexpr int largeBlock = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

/// Decoding a sheet takes several times its size for a moment, which the allocator would otherwise hold on to.
void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Rounds to the nearest pixel, halves away from zero: 10.25 points at a scale of 2 are 20.5 and
// become 21.
int toPixels(float points, const DrawList& list) {
    return static_cast<int>(std::lround(points * list.pixelsPerPoint()));
}

/// An upright rectangle with its picture upright in it, so that each texture coordinate follows one axis of the screen.
bool isUpright(const Quad& quad) {
    const auto& [corner, across, opposite, up] = quad;
    return corner.position.y == across.position.y && corner.position.x == up.position.x &&
           opposite.position.x == across.position.x && opposite.position.y == up.position.y &&
           corner.uv.y == across.uv.y && corner.uv.x == up.uv.x && opposite.uv.x == across.uv.x &&
           opposite.uv.y == up.uv.y;
}

/// Along one axis of an upright quad, from a place on the screen to the texture coordinate there, or back.
float along(float from, float to, float at, float fromOther, float toOther) {
    return fromOther + (toOther - fromOther) * (at - from) / (to - from);
}

/// What of the area lies outside the hole: the bands below and above it, and those to its sides.
std::vector<PixelArea> bandsAround(const PixelArea& area, const PixelArea& hole) {
    std::vector<PixelArea> bands{{area.left, area.bottom, area.right, hole.bottom},
                                 {area.left, hole.top, area.right, area.top},
                                 {area.left, hole.bottom, hole.left, hole.top},
                                 {hole.right, hole.bottom, area.right, hole.top}};
    std::erase_if(bands, [](const PixelArea& band) { return band.isEmpty(); });
    return bands;
}

}  // namespace

GlRenderer::GlRenderer(const Assets& assets) : GlRenderer(std::make_unique<TextureLoader>(assets)) {}

// A GL context must be current already, as the program is linked among the initialisers. The index
// buffer, the enabled attributes and blending are set once here and relied on by every later draw.
GlRenderer::GlRenderer(std::unique_ptr<TextureLoader> loader)
    : loader_(std::move(loader)),
      whiteTexture_(std::make_shared<Texture>(Bitmap::filled(1, 1, {}))),
      plainProgram_(linkProgram({"plain program", plainVertexShader, plainFragmentShader})) {
    mapLargeBlocksApart();
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    const std::vector<GLushort> indices = quadIndices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    for (const Attribute attribute : attributes) glEnableVertexAttribArray(attribute);
    glEnable(GL_BLEND);
}

// The offsets move the picture within the frame buffer, but the clear covers all of it: a viewport
// does not limit clearing, and drawBatches leaves the scissor test off.
void GlRenderer::render(const DrawList& list, int left, int bottom) {
    deleteUnusedTextures();
    glViewport(left, bottom, toPixels(list.screen().width, list), toPixels(list.screen().height, list));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    prefetchNewPictures(list);
    uploadQuads(list.quads());
    const PixelArea screen = wholeScreenOf(list);
    drawBatches(list, left, bottom, screen, lastBatchHiding(list, screen).value_or(0));
    // Comes after the batches, because drawing them is what takes pictures from the loader.
    loader_->forgetUnclaimed();
}

Bitmap GlRenderer::capture(const DrawList& list) {
    // Kept from one capture to the next, so that a stream of them does not make and free a screen's worth each time.
    prepareTarget(captureTarget_, toPixels(list.screen().width, list), toPixels(list.screen().height, list));
    // Bound only now, since prepareTarget leaves frame buffer zero bound when it makes a new
    // target.
    glBindFramebuffer(GL_FRAMEBUFFER, captureTarget_.frameBuffer);

    render(list);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return readTarget(captureTarget_);
}

Bitmap GlRenderer::readCanvas() {
    return readTarget(canvas_);
}

// GL counts rows from the bottom and the bitmap from the top, so rows are read one by one in
// reverse: of four, row 0 comes from y = 3.
Bitmap GlRenderer::readTarget(const CaptureTarget& target) {
    Bitmap picture = Bitmap::filled(target.width, target.height, {});
    glBindFramebuffer(GL_FRAMEBUFFER, target.frameBuffer);
    for (int row = 0; row < picture.height; ++row) {
        glReadPixels(0, picture.height - 1 - row, picture.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.at(0, row));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return picture;
}

// Answers whether the canvas was drawn on. The kept frame is replaced before anything is drawn, so
// every area answered must be drawn in this same call, or the canvas would no longer match what
// the next comparison assumes.
bool GlRenderer::drawOnCanvas(const DrawList& list) {
    deleteUnusedTextures();
    const PixelArea screen = wholeScreenOf(list);
    if (canvas_.width != screen.width() || canvas_.height != screen.height()) {
        prepareTarget(canvas_, screen.width(), screen.height());
        // Copied pixel for pixel, never blended between two.
        glBindTexture(GL_TEXTURE_2D, canvas_.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        // The new canvas holds nothing of the kept frame, so the whole of it has to count as
        // changed.
        onCanvas_.forget();
    }
    const std::vector<PixelArea> changes = onCanvas_.replaceWith(list);
    // Done before the early return, so that pictures in a scene that stands still do not grow idle
    // and get deleted.
    markDrawn(list);
    if (changes.empty()) return false;

    glBindFramebuffer(GL_FRAMEBUFFER, canvas_.frameBuffer);
    // The viewport spans the whole canvas even for a small area, so quads land where they did
    // before; the scissor alone confines the drawing.
    glViewport(0, 0, screen.width(), screen.height());
    glClearColor(0, 0, 0, 1);
    prefetchNewPictures(list);
    uploadQuads(list.quads());
    for (const PixelArea& area : changes) {
        const std::optional<std::size_t> hiding = lastBatchHiding(list, area);
        // What hides the area sets every pixel of it anyway.
        if (!hiding) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(area.left, area.bottom, area.width(), area.height());
            glClear(GL_COLOR_BUFFER_BIT);
        }
        drawBatches(list, 0, 0, area, hiding.value_or(0));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    loader_->forgetUnclaimed();
    return true;
}

// Draws into whichever frame buffer is bound. The single quad replaces the frame's quads in the
// vertex buffer, so a later draw has to upload its own again.
void GlRenderer::showCanvas(Size frameBuffer, int left, int bottom) {
    // Where the picture fills the frame buffer it sets every pixel, and clearing first would cost as much again.
    const bool fills = left == 0 && bottom == 0 &&
                       frameBuffer == Size{static_cast<float>(canvas_.width), static_cast<float>(canvas_.height)};
    if (!fills) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(left, bottom, canvas_.width, canvas_.height);
    const auto width = static_cast<float>(canvas_.width);
    const auto height = static_cast<float>(canvas_.height);
    constexpr Rgba white{};
    uploadQuads({Quad{Vertex{{0, 0}, {0, 0}, white}, Vertex{{width, 0}, {1, 0}, white},
                      Vertex{{width, height}, {1, 1}, white}, Vertex{{0, height}, {0, 1}, white}}});
    glUseProgram(plainProgram_);
    glUniform4f(glGetUniformLocation(plainProgram_, "u_projection"), 2 / width, 2 / height, -1, -1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, canvas_.texture);
    // The canvas is copied as it is, alpha included. Blending goes back on afterwards because the
    // other draws expect it.
    glDisable(GL_BLEND);
    drawQuads(0, 1);
    glEnable(GL_BLEND);
}

// Does nothing when the size is the same, so the old contents stay; otherwise the target starts
// afresh. GL ignores the name zero when deleting. The texture needs storage before it is attached,
// as a frame buffer without it is not complete.
void GlRenderer::prepareTarget(CaptureTarget& target, int width, int height) {
    if (target.width == width && target.height == height) return;
    glDeleteFramebuffers(1, &target.frameBuffer);
    glDeleteTextures(1, &target.texture);
    target = {.texture = makeTexture(), .width = width, .height = height};
    setPixels(Bitmap::filled(width, height, {}));
    glGenFramebuffers(1, &target.frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws what the batches from firstBatch on put within the area, which is in pixels of the list's
// own screen; left and bottom are added only for the scissor.
void GlRenderer::drawBatches(const DrawList& list, int left, int bottom, const PixelArea& within,
                             std::size_t firstBatch) {
    glEnable(GL_SCISSOR_TEST);
    const std::vector<DrawList::Batch>& batches = list.batches();
    for (std::size_t index = firstBatch; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        const PixelArea clip{toPixels(batch.clip.x, list), toPixels(batch.clip.y, list),
                             toPixels(batch.clip.right(), list), toPixels(batch.clip.top(), list)};
        // Bounds are widened to whole pixels and by one more: a left edge of 10.3 points at a
        // scale of 2 is 20.6, so the reach starts at 19. Rounding thus cannot drop a batch that
        // touches the area.
        const float scale = list.pixelsPerPoint();
        const PixelArea reach{static_cast<int>(std::floor(batch.bounds.x * scale)) - 1,
                              static_cast<int>(std::floor(batch.bounds.y * scale)) - 1,
                              static_cast<int>(std::ceil(batch.bounds.right() * scale)) + 1,
                              static_cast<int>(std::ceil(batch.bounds.top() * scale)) + 1};
        const PixelArea scissor = clip.intersection(within);
        // Skipping before useMaterial also spares uploading textures that this area does not need.
        // An empty scissor must not get further, as GL refuses negative sizes.
        if (scissor.isEmpty() || reach.intersection(within).isEmpty()) continue;
        glScissor(left + scissor.left, bottom + scissor.bottom, scissor.width(), scissor.height());
        useMaterial(batch.material, list.screen());
        drawQuadsAroundEmptyParts(list, batch, left, bottom, scissor);
    }
    glDisable(GL_SCISSOR_TEST);
}

// Needs useMaterial to have run for this batch, so that the texture's entry is up to date. The
// order of quads is kept: with quads 10 to 14 and a hole in 12, it draws 10 and 11 together, 12
// once per band, then 13 and 14 together. If the hole fills the scissor there are no bands, and
// that quad is left out.
void GlRenderer::drawQuadsAroundEmptyParts(const DrawList& list, const DrawList::Batch& batch, int left, int bottom,
                                           const PixelArea& scissor) {
    // Only the plain program leaves a pixel as it was wherever the texels that it reads hold nothing.
    const Material& material = batch.material;
    const auto texture = textures_.find(material.texture);
    const bool plain = !material.shader || !material.shader->source();
    if (!plain || texture == textures_.end() || batch.bounds.width * batch.bounds.height < smallestHole) {
        return drawQuads(batch.firstQuad, batch.quadCount);
    }
    const std::vector<Quad>& quads = list.quads();
    const std::size_t end = batch.firstQuad + batch.quadCount;
    std::size_t notYetDrawn = batch.firstQuad;
    for (std::size_t quad = batch.firstQuad; quad < end; ++quad) {
        const std::optional<PixelArea> hole = emptyPartOf(quads[quad], texture->second, list);
        if (!hole || hole->intersection(scissor).pixels() < static_cast<long long>(smallestHole)) continue;
        drawQuads(notYetDrawn, quad - notYetDrawn);
        for (const PixelArea& band : bandsAround(scissor, hole->intersection(scissor))) {
            glScissor(left + band.left, bottom + band.bottom, band.width(), band.height());
            drawQuads(quad, 1);
        }
        // The quads that follow need the whole scissor again, not the last band's.
        glScissor(left + scissor.left, bottom + scissor.bottom, scissor.width(), scissor.height());
        notYetDrawn = quad + 1;
    }
    drawQuads(notYetDrawn, end - notYetDrawn);
}

// Remembers the answer for each exact rectangle of a picture, also when nothing in it is empty, so
// that the blocks are searched once. bindTexture clears these answers when the pixels change.
std::optional<Rect> GlRenderer::emptyInside(UploadedTexture& texture, const Rect& uv) {
    for (const auto& [picture, empty] : texture.emptyParts) {
        if (picture == uv) return empty;
    }
    return texture.emptyParts.emplace_back(uv, texture.blocks.emptyInside(uv)).second;
}

// Finds the empty texels of the quad's picture and maps them back to the screen, in pixels,
// shrinking the result on the way.
std::optional<PixelArea> GlRenderer::emptyPartOf(const Quad& quad, UploadedTexture& texture, const DrawList& list) {
    const Vertex& corner = quad[0];
    const Vertex& across = quad[1];
    const Vertex& opposite = quad[2];
    const Vertex& up = quad[3];
    const auto [left, right] = std::minmax(corner.position.x, across.position.x);
    const auto [bottom, top] = std::minmax(corner.position.y, up.position.y);
    if ((right - left) * (top - bottom) < smallestHole || !isUpright(quad)) return std::nullopt;

    const auto [uFrom, uTo] = std::minmax(corner.uv.x, opposite.uv.x);
    const auto [vFrom, vTo] = std::minmax(corner.uv.y, opposite.uv.y);
    const Rect uv{uFrom, vFrom, uTo - uFrom, vTo - vFrom};
    const std::optional<Rect> empty = emptyInside(texture, uv);
    if (!empty) return std::nullopt;

    // A pixel in from every side, so that no pixel whose middle falls short of the empty texels is left out.
    const float xFrom = along(corner.uv.x, across.uv.x, empty->x, corner.position.x, across.position.x);
    const float xTo = along(corner.uv.x, across.uv.x, empty->right(), corner.position.x, across.position.x);
    const float yFrom = along(corner.uv.y, up.uv.y, empty->y, corner.position.y, up.position.y);
    const float yTo = along(corner.uv.y, up.uv.y, empty->top(), corner.position.y, up.position.y);
    // Of named values: the pair that minmax answers refers to its arguments.
    const auto [x0, x1] = std::minmax(xFrom, xTo);
    const auto [y0, y1] = std::minmax(yFrom, yTo);
    const float scale = list.pixelsPerPoint();
    // At a scale of 2, an empty stretch from 10.2 to 50.7 points is 20.4 to 101.4 pixels, and the
    // hole runs from 22 to 100. A stretch too narrow for this comes out empty and counts as no
    // hole.
    const PixelArea hole{static_cast<int>(std::ceil(x0 * scale)) + 1, static_cast<int>(std::ceil(y0 * scale)) + 1,
                         static_cast<int>(std::floor(x1 * scale)) - 1, static_cast<int>(std::floor(y1 * scale)) - 1};
    if (hole.isEmpty()) return std::nullopt;
    return hole;
}

void GlRenderer::prefetchNewPictures(const DrawList& list) {
    loader_->prefetchDrawn(list, [this](const Texture& texture) { return textures_.contains(&texture); });
}

void GlRenderer::uploadQuads(const std::vector<Quad>& quads) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(Quad)), quads.data(), GL_STREAM_DRAW);
}

// The uniforms come first because their textures change the active unit; the material's own
// picture is then bound to unit 0, which samplers read unless set otherwise.
void GlRenderer::useMaterial(const Material& material, Size screen) {
    const GLuint program = programFor(material.shader);
    glUseProgram(program);
    glUniform4f(glGetUniformLocation(program, "u_projection"), 2 / screen.width, 2 / screen.height, -1, -1);
    if (material.shader) setUniforms(program, *material.shader);
    glActiveTexture(GL_TEXTURE0);
    bindTexture(material.texture ? *material.texture : *whiteTexture_);
    setBlendMode(material.blend);
}

void GlRenderer::setUniforms(GLuint program, const Shader& shader) {
    // Raised before each use, so that the uniforms' textures take units 1, 2 and so on and leave
    // unit 0 to the material. A null texture takes no unit.
    GLint textureUnit = 0;
    for (const auto& [name, value] : shader.uniforms()) {
        const GLint location = glGetUniformLocation(program, name.c_str());
        if (const auto* number = std::get_if<float>(&value)) {
            glUniform1f(location, *number);
        } else if (const auto* pair = std::get_if<Vec2>(&value)) {
            glUniform2f(location, pair->x, pair->y);
        } else if (const auto& texture = std::get<std::shared_ptr<const Texture>>(value)) {
            glUniform1i(location, ++textureUnit);
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(textureUnit));
            bindTexture(*texture);
        }
    }
}

// Programs are kept by the source's name, so two sources must not share one. A failed link is kept
// as zero: it is reported once, not tried again each frame, and the plain program stands in.
GLuint GlRenderer::programFor(const Shader* shader) {
    const ShaderSource* source = shader ? shader->source() : nullptr;
    if (!source) return plainProgram_;
    const auto [entry, isNew] = programs_.try_emplace(source->name);
    if (isNew) entry->second = linkProgram(*source);
    return entry->second != 0 ? entry->second : plainProgram_;
}

// Binds the texture to the active unit, uploading it first if it is new or its revision has moved
// on. The entry is found by address, which is sound because deleteUnusedTextures drops the entries
// of dead textures as a frame starts.
void GlRenderer::bindTexture(const Texture& texture) {
    const auto [entry, isNew] = textures_.try_emplace(&texture);
    UploadedTexture& uploaded = entry->second;
    if (isNew) {
        uploaded = {.source = texture.weak_from_this(),
                    .name = makeTexture(),
                    .pixels = static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height())};
    }
    // Comes before the upload, which writes to whichever texture is bound.
    glBindTexture(GL_TEXTURE_2D, uploaded.name);
    if (isNew || uploaded.revision != texture.revision()) {
        uploaded.blocks = upload(texture);
        uploaded.emptyParts.clear();
    }
    if (isNew) returnFreedMemory();
    uploaded.revision = texture.revision();
    uploaded.lastDrawn = frame_;
}

TexelBlocks GlRenderer::upload(const Texture& texture) {
    if (texture.file().empty()) {
        setPixels(texture.bitmap());
        return TexelBlocks(texture.bitmap());
    }
    const std::optional<Bitmap> bitmap = loader_->take(texture.file());
    if (!bitmap) {
        // A picture that cannot be had becomes one transparent texel, so its quads draw nothing
        // with the plain program.
        setPixels(Bitmap::filled(1, 1, {0, 0, 0, 0}));
        return {};
    }
    setPixels(*bitmap);
    return TexelBlocks(*bitmap);
}

// Searches from the end, as the later the hiding batch, the more can be skipped. The bounds rule
// out most of the work cheaply: no quad covers an area that its batch does not. Without an answer,
// callers start at batch 0.
std::optional<std::size_t> GlRenderer::lastBatchHiding(const DrawList& list, const PixelArea& area) const {
    // A quad that hides the area comes after everything drawn before it there, since each pixel keeps the order of
    // what covers it, and whatever comes later lies in its batch or a later one: so earlier batches change nothing.
    const std::vector<DrawList::Batch>& batches = list.batches();
    const std::vector<Quad>& quads = list.quads();
    for (std::size_t index = batches.size(); index-- > 0;) {
        const DrawList::Batch& batch = batches[index];
        const Rect& bounds = batch.bounds;
        const float scale = list.pixelsPerPoint();
        if (bounds.x * scale > static_cast<float>(area.left) ||
            bounds.right() * scale < static_cast<float>(area.right) ||
            bounds.y * scale > static_cast<float>(area.bottom) || bounds.top() * scale < static_cast<float>(area.top))
            continue;
        for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            if (hidesAll(quads[quad], batch, area, list)) return index;
        }
    }
    return std::nullopt;
}

// Answers true only when every pixel of the area is sure to be replaced; any doubt gives false,
// which costs time but not correctness. Other blend modes and custom shaders are refused, since
// their result may depend on what lies below.
bool GlRenderer::hidesAll(const Quad& quad, const DrawList::Batch& batch, const PixelArea& area,
                          const DrawList& list) const {
    const Material& material = batch.material;
    if (material.blend != BlendMode::Normal || (material.shader && material.shader->source())) return false;
    if (!std::ranges::all_of(quad, [](const Vertex& vertex) { return vertex.color.a == opaque; })) return false;
    const PixelArea clip{toPixels(batch.clip.x, list), toPixels(batch.clip.y, list), toPixels(batch.clip.right(), list),
                         toPixels(batch.clip.top(), list)};
    if (clip.intersection(area) != area) return false;

    // Upright, and reaching a pixel past the area all round.
    if (!isUpright(quad)) return false;
    const Vertex& corner = quad[0];
    const Vertex& across = quad[1];
    const Vertex& up = quad[3];
    const float scale = list.pixelsPerPoint();
    // For an area from 0 to 100 at a scale of 2, the reach is -0.5 to 50.5 points. A quad from 0
    // to 50 is therefore refused, and one from -1 to 51 passes.
    const Rect reach{static_cast<float>(area.left - 1) / scale, static_cast<float>(area.bottom - 1) / scale,
                     static_cast<float>(area.width() + 2) / scale, static_cast<float>(area.height() + 2) / scale};
    const auto [left, right] = std::minmax(corner.position.x, across.position.x);
    const auto [bottom, top] = std::minmax(corner.position.y, up.position.y);
    if (left > reach.x || right < reach.right() || bottom > reach.y || top < reach.top()) return false;

    const auto texture = textures_.find(material.texture ? material.texture : whiteTexture_.get());
    // What is known of the texels holds only for the revision uploaded. A picture not yet uploaded
    // hides nothing, so its first frame is drawn in full.
    if (texture == textures_.end() || texture->second.revision != texture->first->revision()) return false;
    // The texture coordinates that the reach samples.
    const float u0 = along(corner.position.x, across.position.x, reach.x, corner.uv.x, across.uv.x);
    const float u1 = along(corner.position.x, across.position.x, reach.right(), corner.uv.x, across.uv.x);
    const float v0 = along(corner.position.y, up.position.y, reach.y, corner.uv.y, up.uv.y);
    const float v1 = along(corner.position.y, up.position.y, reach.top(), corner.uv.y, up.uv.y);
    const auto [uFrom, uTo] = std::minmax(u0, u1);
    const auto [vFrom, vTo] = std::minmax(v0, v1);
    return texture->second.blocks.isOpaque({uFrom, vFrom, uTo - uFrom, vTo - vFrom});
}

void GlRenderer::markDrawn(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches()) {
        const auto uploaded = textures_.find(batch.material.texture);
        if (uploaded != textures_.end()) uploaded->second.lastDrawn = frame_;
    }
}

void GlRenderer::deleteUnusedTextures() {
    // Above the budget, pictures that have been off the screen for a while go too, those unseen for longest first,
    // until the rest fit: so the title's pages leave soon after a floor covers them. What goes is read again when next
    // drawn.
    constexpr std::size_t pixelBudget = 20'000'000;
    constexpr unsigned idleFrames = 60;
    // Every render, capture and canvas call counts as a frame, even one that finds nothing to
    // draw.
    ++frame_;
    // Dead textures go whatever the budget, before a new texture at the same address could be
    // taken for the old one.
    std::erase_if(textures_, [](const auto& entry) {
        if (!entry.second.source.expired()) return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });

    std::size_t pixels = 0;
    std::vector<decltype(textures_)::iterator> idle;
    for (auto entry = textures_.begin(); entry != textures_.end(); ++entry) {
        pixels += entry->second.pixels;
        // A picture last drawn in frame 100 may go from frame 161 on. Being idle is not enough:
        // the budget must be exceeded too.
        if (frame_ - entry->second.lastDrawn > idleFrames) idle.push_back(entry);
    }
    std::ranges::sort(idle, {}, [](const auto& entry) { return entry->second.lastDrawn; });
    // With 26 million pixels and idle pictures of 4 million each, two go, leaving 18 million, and
    // the rest stay. If the pictures in use exceed the budget by themselves, they are kept all the
    // same.
    for (const auto& entry : idle) {
        if (pixels <= pixelBudget) break;
        pixels -= entry->second.pixels;
        glDeleteTextures(1, &entry->second.name);
        textures_.erase(entry);
    }
}

}  // namespace vorthane::engine
