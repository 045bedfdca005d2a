/*
 * Ties a node's uniform values to a pair of source texts obtained through the director's asset
 * cache under both file names joined.
 */
#include "engine/render/shader.h"

#include "engine/scene/director.h"

namespace vorthane::engine {

Shader::Shader(std::string_view vertexFile, std::string_view fragmentFile) {
    Assets& assets = director().assets();
    const std::string name = std::string(vertexFile) + " + " + std::string(fragmentFile);
    source_ = assets.cached<const ShaderSource>(name, [&]() -> std::shared_ptr<const ShaderSource> {
        const std::optional<std::string> vertex = assets.read(vertexFile);
        const std::optional<std::string> fragment = assets.read(fragmentFile);
        // Both files are read before this check, so a missing vertex file does not keep the
        // fragment file from being tried.
        if (!vertex || !fragment) return nullptr;
        return std::make_shared<ShaderSource>(ShaderSource{name, *vertex, *fragment});
    });
}

Shader& Shader::setUniform(std::string_view name, Value value) {
    const auto uniform = std::ranges::find(uniforms_, name, &Uniform::name);
    if (uniform == uniforms_.end()) {
        // A new name goes last and a known one keeps its place, which matters because the
        // defaulted comparison of shaders goes through the uniforms in order.
        uniforms_.push_back({std::string(name), std::move(value)});
    } else {
        uniform->value = std::move(value);
    }
    return *this;
}

float Shader::number(std::string_view name) const {
    const auto uniform = std::ranges::find(uniforms_, name, &Uniform::name);
    const float* value = uniform == uniforms_.end() ? nullptr : std::get_if<float>(&uniform->value);
    // A name that holds a vector or a texture also gives 0.
    return value ? *value : 0;
}

}  // namespace vorthane::engine
