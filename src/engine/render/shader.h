#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/geometry.h"

namespace vorthane::engine {

class Texture;

struct ShaderSource {
    std::string name;
    std::string vertex;
    std::string fragment;
};

/// A program together with one node's values for its uniforms. The program is given the attributes `a_position`,
/// `a_texCoord` and `a_color` (premultiplied), and the uniforms `u_projection` (scale in xy, offset in zw) and
/// `u_texture`.
class Shader {
public:
    using Value = std::variant<float, Vec2, std::shared_ptr<const Texture>>;
    struct Uniform {
        std::string name;
        Value value;

        bool operator==(const Uniform&) const = default;
    };

    /// Files that are missing are reported, and the node is drawn plainly.
    Shader(std::string_view vertexFile, std::string_view fragmentFile);

    Shader& setUniform(std::string_view name, Value value);
    /// Zero when no number has been set under that name.
    float number(std::string_view name) const;

    const ShaderSource* source() const { return source_.get(); }
    const std::vector<Uniform>& uniforms() const { return uniforms_; }
    bool operator==(const Shader&) const = default;

private:
    std::shared_ptr<const ShaderSource> source_;
    std::vector<Uniform> uniforms_;
};

}  // namespace vorthane::engine
