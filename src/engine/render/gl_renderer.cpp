#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <GLES2/gl2.h>
#include <malloc.h>

#include "engine/render/shader.h"
#include "engine/scene/assets.h"

namespace vorthane::engine {
namespace {

enum Attribute : GLuint { Position, TexCoord, Tint, OtherTexCoord, OtherShare };
constexpr Attribute attributes[] = {Position, TexCoord, Tint, OtherTexCoord, OtherShare};

/// As many as 16-bit indices can reach.
constexpr std::size_t quadsPerDraw = 65536 / 4;
constexpr int indicesPerQuad = 6;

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

constexpr const char* plainFragmentShader = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
})";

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
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, source.vertex.c_str());
    attach(GL_FRAGMENT_SHADER, source.fragment.c_str());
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

std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < quadsPerDraw; ++quad) {
        for (const unsigned corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    return indices;
}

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
        glDrawElements(GL_TRIANGLES, quads * indicesPerQuad, GL_UNSIGNED_SHORT, nullptr);
    }
}

void setBlendMode(BlendMode blend) {
    switch (blend) {
        case BlendMode::Normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Additive: return glBlendFunc(GL_ONE, GL_ONE);
        case BlendMode::Multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    }
}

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

int toPixels(float points, const DrawList& list) {
    return static_cast<int>(std::lround(points * list.pixelsPerPoint()));
}

}  // namespace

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

void GlRenderer::render(const DrawList& list, int left, int bottom) {
    deleteUnusedTextures();
    glViewport(left, bottom, toPixels(list.screen().width, list), toPixels(list.screen().height, list));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    prefetchNewPictures(list);
    uploadQuads(list.quads());

    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Batch& batch : list.batches()) {
        const int x = toPixels(batch.clip.x, list);
        const int y = toPixels(batch.clip.y, list);
        glScissor(left + x, bottom + y, toPixels(batch.clip.right(), list) - x, toPixels(batch.clip.top(), list) - y);
        useMaterial(batch.material, list.screen());
        drawQuads(batch.firstQuad, batch.quadCount);
    }
    glDisable(GL_SCISSOR_TEST);
    loader_->forgetUnclaimed();
}

Bitmap GlRenderer::capture(const DrawList& list) {
    Bitmap picture = Bitmap::filled(toPixels(list.screen().width, list), toPixels(list.screen().height, list), {});
    // Kept from one capture to the next, so that a stream of them does not make and free a screen's worth each time.
    if (captureTarget_.width != picture.width || captureTarget_.height != picture.height) {
        glDeleteFramebuffers(1, &captureTarget_.frameBuffer);
        glDeleteTextures(1, &captureTarget_.texture);
        captureTarget_ = {.texture = makeTexture(), .width = picture.width, .height = picture.height};
        setPixels(picture);
        glGenFramebuffers(1, &captureTarget_.frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, captureTarget_.frameBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, captureTarget_.texture, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, captureTarget_.frameBuffer);

    render(list);
    for (int row = 0; row < picture.height; ++row) {
        glReadPixels(0, picture.height - 1 - row, picture.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.at(0, row));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return picture;
}

void GlRenderer::prefetchNewPictures(const DrawList& list) {
    loader_->prefetchDrawn(list, [this](const Texture& texture) { return textures_.contains(&texture); });
}

void GlRenderer::uploadQuads(const std::vector<Quad>& quads) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(Quad)), quads.data(), GL_STREAM_DRAW);
}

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

GLuint GlRenderer::programFor(const Shader* shader) {
    const ShaderSource* source = shader ? shader->source() : nullptr;
    if (!source) return plainProgram_;
    const auto [entry, isNew] = programs_.try_emplace(source->name);
    if (isNew) entry->second = linkProgram(*source);
    return entry->second != 0 ? entry->second : plainProgram_;
}

void GlRenderer::bindTexture(const Texture& texture) {
    const auto [entry, isNew] = textures_.try_emplace(&texture);
    UploadedTexture& uploaded = entry->second;
    if (isNew) {
        uploaded = {.source = texture.weak_from_this(),
                    .name = makeTexture(),
                    .pixels = static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height())};
    }
    glBindTexture(GL_TEXTURE_2D, uploaded.name);
    if (isNew || uploaded.revision != texture.revision()) upload(texture);
    if (isNew) returnFreedMemory();
    uploaded.revision = texture.revision();
    uploaded.lastDrawn = frame_;
}

void GlRenderer::upload(const Texture& texture) {
    if (texture.file().empty()) return setPixels(texture.bitmap());
    const std::optional<Bitmap> bitmap = loader_->take(texture.file());
    if (!bitmap) return setPixels(Bitmap::filled(1, 1, {0, 0, 0, 0}));
    setPixels(*bitmap);
}

void GlRenderer::deleteUnusedTextures() {
    // Above the budget, pictures that have been off the screen for a while go too, those unseen for longest first,
    // until the rest fit: so the title's pages leave soon after a floor covers them. What goes is read again when next
    // drawn.
    constexpr std::size_t pixelBudget = 20'000'000;
    constexpr unsigned idleFrames = 60;
    ++frame_;
    std::erase_if(textures_, [](const auto& entry) {
        if (!entry.second.source.expired()) return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });

    std::size_t pixels = 0;
    std::vector<decltype(textures_)::iterator> idle;
    for (auto entry = textures_.begin(); entry != textures_.end(); ++entry) {
        pixels += entry->second.pixels;
        if (frame_ - entry->second.lastDrawn > idleFrames) idle.push_back(entry);
    }
    std::ranges::sort(idle, {}, [](const auto& entry) { return entry->second.lastDrawn; });
    for (const auto& entry : idle) {
        if (pixels <= pixelBudget) break;
        pixels -= entry->second.pixels;
        glDeleteTextures(1, &entry->second.name);
        textures_.erase(entry);
    }
}

}  // namespace vorthane::engine
