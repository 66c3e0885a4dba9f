#pragma once

#include "render/Texture.h"

#include <array>
#include <map>

namespace engine {

/// A fragment shader with the values of its uniforms. Give each node its own, and their values stay apart. It is
/// rebuilt from its source, values included, after a lost context.
///
/// The source is GLSL ES 1.00 without a version line; floats default to high precision. It may declare:
///
///     uniform sampler2D u_texture;  // the node's picture, premultiplied
///     varying vec2 v_texCoord;      // (0, 0) at the texture's top left
///     varying vec4 v_color;         // the node's colour and opacity, premultiplied
///     varying vec2 v_worldPoint;    // the fragment in world space
///     varying vec2 v_nodePoint;     // the fragment in the node's own space
class Program : public Object {
public:
    enum class BuiltIn {
        Standard, ///< The texture times the colour: what a node without a program gets.
        Untinted, ///< The texture alone.
        AlphaTest ///< Like Standard, without the pixels whose texture alpha is at most "u_alphaThreshold".
    };

    /// Where the vertex shader takes its inputs.
    enum class Attribute { Position, TexCoord, Color };

    static Ref<Program> builtIn(BuiltIn which);
    /// Null when the file is missing (reported) or does not compile (logged).
    static Ref<Program> fromFile(std::string_view path);
    /// `label` names it in the log.
    static Ref<Program> fromSource(std::string fragmentSource, std::string label);

    // Values persist. They are converted to the type that the shader declares; a name it lacks has no effect.

    void set(std::string_view uniform, float value) { set(uniform, std::array{value}); }
    void set(std::string_view uniform, int value) { set(uniform, static_cast<float>(value)); }
    void set(std::string_view uniform, Vec2 value) { set(uniform, std::array{value.x, value.y}); }
    void set(std::string_view uniform, Vec3 value) { set(uniform, std::array{value.x, value.y, value.z}); }
    /// As a vec3 from 0 to 1.
    void set(std::string_view uniform, Color value);
    void set(std::string_view uniform, std::span<const float> values);
    void set(std::string_view uniform, std::span<const Vec3> values);
    /// A sampler; the program holds the texture.
    void set(std::string_view uniform, Ref<Texture> texture);

    /// The numbers last set under this name.
    std::span<const float> value(std::string_view uniform) const;

    /// Says where the node stands, for v_nodePoint.
    void setNodeToWorld(const Transform& toWorld);

    /// Makes it GL's current program, for a target that shows `area` of the world. False when it cannot be built.
    bool use(Size area);

private:
    struct Uniform {
        std::vector<float> numbers;
        Ref<Texture> texture;
        int location = -1;
        unsigned type = 0;
        bool changed = false;
    };

    Program(std::string fragmentSource, std::string logLabel);

    Uniform& change(std::string_view uniform);
    bool build();
    void locateUniforms();

    std::string source;
    std::string label;
    GlName name{GlName::Kind::Program};
    int areaLocation = -1;
    std::map<std::string, Uniform, std::less<>> uniforms;
};

} // namespace engine
