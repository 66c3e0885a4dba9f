/*
 * Compiles a fragment shader together with one shared vertex shader and keeps its uniform values
 * on the CPU side. Setters write into a map keyed by uniform name, and use() sends what has
 * changed to GL just before drawing. The map outlives the GL program, so build() can make the
 * program anew and have every stored value sent again. A setter that changes a value first flushes
 * the renderer, because triangles already batched must be drawn with the old one.
 */
#include "render/Program.h"

#include "base/Log.h"
#include "files/FileSystem.h"
#include "render/Renderer.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

// World coordinates run from 0 to the target's area and u_worldToClip is 2 / area, so with a width
// of 800, x = 200 becomes 200 * 2 / 800 - 1 = -0.5. u_worldToNode holds an affine transform as
// three columns: x axis, y axis, offset.
constexpr const char* vertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec2 u_worldToClip;
uniform vec2 u_worldToNode[3];
varying vec2 v_texCoord;
varying vec4 v_color;
varying vec2 v_worldPoint;
varying vec2 v_nodePoint;

void main() {
    gl_Position = vec4(a_position * u_worldToClip - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
    v_worldPoint = a_position;
    v_nodePoint = u_worldToNode[0] * a_position.x + u_worldToNode[1] * a_position.y + u_worldToNode[2];
})";

// GLSL ES gives floats in a fragment shader no default precision, so one is set before the
// program's own source. The #line directive restarts the numbering, so that errors in the log
// count from that source and not from this text.
constexpr const char* fragmentPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#line 1
)";

constexpr const char* builtInInputs = R"(
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
varying vec2 v_texCoord;
varying vec4 v_color;
)";

std::string_view bodyOf(Program::BuiltIn which) {
    switch (which) {
    case Program::BuiltIn::Untinted:
        return "gl_FragColor = texel;";
    case Program::BuiltIn::AlphaTest:
        return "if (texel.a <= u_alphaThreshold) discard; gl_FragColor = texel * v_color;";
    case Program::BuiltIn::Standard:
        break;
    }
    return "gl_FragColor = texel * v_color;";
}

/// The first line of a shader's or a program's log.
std::string complaint(decltype(glGetShaderInfoLog) getLog, GLuint object) {
    // Zeroed, so an empty log reads as an empty string; a longer log is cut to fit. Without a
    // newline, find() gives npos and substr() keeps the whole text.
    std::array<char, 512> text{};
    getLog(object, text.size(), nullptr, text.data());
    const std::string_view lines = text.data();
    return std::string(lines.substr(0, lines.find('\n')));
}

/// Returns what is wrong with the source, if anything.
std::optional<std::string> attachShader(GLuint program, GLenum stage, std::initializer_list<const char*> source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, static_cast<GLsizei>(source.size()), source.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lives on as long as the program.

    GLint compiled = GL_FALSE;
    // The shader can still be queried after glDeleteShader, since being attached keeps it alive.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    return compiled ? std::nullopt : std::optional(complaint(glGetShaderInfoLog, shader));
}

std::optional<std::string> link(GLuint program) {
    // Attribute locations take effect at the next link, so they must be bound before
    // glLinkProgram.
    glBindAttribLocation(program, static_cast<GLuint>(Program::Attribute::Position), "a_position");
    glBindAttribLocation(program, static_cast<GLuint>(Program::Attribute::TexCoord), "a_texCoord");
    glBindAttribLocation(program, static_cast<GLuint>(Program::Attribute::Color), "a_color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked ? std::nullopt : std::optional(complaint(glGetProgramInfoLog, program));
}

void send(GLint location, GLenum type, std::span<const float> numbers) {
    // GL counts array elements, not floats: six numbers for a vec2 uniform make 6 / 2 = 3
    // elements. The int and bool case reads front(), so the numbers must not be empty; use()
    // checks that.
    const auto count = static_cast<GLsizei>(numbers.size());
    switch (type) {
    case GL_FLOAT:
        glUniform1fv(location, count, numbers.data());
        break;
    case GL_FLOAT_VEC2:
        glUniform2fv(location, count / 2, numbers.data());
        break;
    case GL_FLOAT_VEC3:
        glUniform3fv(location, count / 3, numbers.data());
        break;
    case GL_FLOAT_VEC4:
        glUniform4fv(location, count / 4, numbers.data());
        break;
    case GL_INT:
    case GL_BOOL:
        glUniform1i(location, static_cast<GLint>(numbers.front()));
        break;
    default:
        break;
    }
}

} // namespace

Program::Program(std::string fragmentSource, std::string logLabel)
    : source(std::move(fragmentSource)), label(std::move(logLabel)) {}

// Not compiled here: the first use() builds it. fromSource() builds at once, so that it can return
// null on failure.
Ref<Program> Program::builtIn(BuiltIn which) {
    return new Program(fmt::format("{}void main() {{ vec4 texel = texture2D(u_texture, v_texCoord); {} }}",
                                   builtInInputs, bodyOf(which)),
                       "(built in)");
}

Ref<Program> Program::fromFile(std::string_view path) {
    auto text = files::read(path);
    return text ? fromSource(std::move(*text), files::withinAssets(path)) : nullptr;
}

Ref<Program> Program::fromSource(std::string fragmentSource, std::string label) {
    const Ref<Program> program = new Program(std::move(fragmentSource), std::move(label));
    return program->build() ? program : nullptr;
}

Program::Uniform& Program::change(std::string_view uniform) {
    // Triangles that are still waiting were meant for the old value.
    Renderer::instance().flush();
    // Looked up by view first, so that a string is made just for a new name. Map entries do not
    // move, so the returned reference survives later insertions.
    auto entry = uniforms.find(uniform);
    if (entry == uniforms.end())
        entry = uniforms.emplace(uniform, Uniform{}).first;
    entry->second.changed = true;
    return entry->second;
}

void Program::set(std::string_view uniform, std::span<const float> values) {
    // Setting an equal value returns without a flush, so repeating it for each draw does not break
    // up the batch.
    if (!std::ranges::equal(values, value(uniform)))
        change(uniform).numbers.assign(values.begin(), values.end());
}

void Program::set(std::string_view uniform, std::span<const Vec3> values) {
    auto& numbers = change(uniform).numbers;
    numbers.clear();
    for (const Vec3& each : values)
        numbers.insert(numbers.end(), {each.x, each.y, each.z});
}

void Program::set(std::string_view uniform, Color value) {
    set(uniform, Vec3{value.r / 255.0f, value.g / 255.0f, value.b / 255.0f});
}

void Program::set(std::string_view uniform, Ref<Texture> texture) {
    change(uniform).texture = std::move(texture);
}

std::span<const float> Program::value(std::string_view uniform) const {
    const auto entry = uniforms.find(uniform);
    return entry == uniforms.end() ? std::span<const float>{} : entry->second.numbers;
}

void Program::setNodeToWorld(const Transform& toWorld) {
    // The shader computes (a, b) * x + (c, d) * y + (tx, ty). For a node moved to (100, 50), the
    // inverse is 1, 0, 0, 1, -100, -50, and the world point (130, 70) becomes (30, 20).
    const auto [a, b, c, d, tx, ty] = toWorld.inverse();
    set("u_worldToNode", std::array{a, b, c, d, tx, ty});
}

bool Program::build() {
    name.generate();
    auto error = attachShader(name, GL_VERTEX_SHADER, {vertexSource});
    if (!error)
        error = attachShader(name, GL_FRAGMENT_SHADER, {fragmentPreamble, source.c_str()});
    if (!error)
        error = link(name);
    if (error) {
        log("Cannot compile the shader {}: {}", label, *error);
        // With the name given up, the next use() tries to build again.
        name.reset();
        return false;
    }
    locateUniforms();
    return true;
}

void Program::locateUniforms() {
    areaLocation = glGetUniformLocation(name, "u_worldToClip");
    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 256> text{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(name, index, text.size(), nullptr, &length, &type, text.data());
        const std::string_view declared = text.data(); // An array reads "weights[0]".
        // Setters use the bare name, so "weights[0]" is filed under "weights" and meets any
        // numbers set before the build.
        Uniform& uniform = uniforms[std::string(declared.substr(0, declared.find('[')))];
        uniform.location = glGetUniformLocation(name, text.data());
        uniform.type = type;
        // A newly linked program has its uniforms at zero, so stored values must be sent again
        // even if nobody has set them since.
        uniform.changed = true;
    }
}

bool Program::use(Size area) {
    if (!name && !build())
        return false;
    glUseProgram(name);
    // glUniform calls act on the current program, so this must follow glUseProgram.
    glUniform2f(areaLocation, 2 / area.width, 2 / area.height);

    GLint unit = 0; // The first belongs to the node's own texture.
    for (auto& [_, uniform] : uniforms) {
        if (uniform.type == GL_SAMPLER_2D && uniform.texture) {
            // Texture units are shared by all programs, so textures are bound at every use,
            // changed or not. Two samplers get units 1 and 2.
            glActiveTexture(GL_TEXTURE0 + ++unit);
            uniform.texture->bind();
            glUniform1i(uniform.location, unit);
        } else if (std::exchange(uniform.changed, false) && !uniform.numbers.empty()) {
            // GL keeps these values within the program object, so they are sent once per change. A
            // name the shader lacks still has type 0, for which send() does nothing.
            send(uniform.location, uniform.type, uniform.numbers);
        }
    }
    // Later binds then reach unit 0, where the node's own texture belongs.
    glActiveTexture(GL_TEXTURE0);
    return true;
}

} // namespace engine
