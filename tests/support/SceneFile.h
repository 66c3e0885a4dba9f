#pragma once

#include "base/Geometry.h"

#include <scene_generated.h>

#include <filesystem>

/// A node of a small scene file that a test writes for itself:
///
///     SceneFile("page").ofClass("Door").add(SceneFile("knob").at({40, 80}).sprite("knob.png")).write(path);
class SceneFile {
public:
    explicit SceneFile(std::string name = {}) { stored.name = std::move(name); }

    SceneFile& ofClass(std::string className);
    SceneFile& extensionData(std::string text);
    SceneFile& at(engine::Vec2 position);
    SceneFile& sized(engine::Size size);

    SceneFile& sprite(std::string image);
    SceneFile& button(std::string image = {});
    SceneFile& label(std::string text);
    SceneFile& particles(std::string file);

    SceneFile& add(const SceneFile& child);

    std::string bytes() const;
    /// Creates the folders that lead to it.
    void write(const std::filesystem::path& file) const;

    /// For whatever has no shorthand above.
    engine::format::NodeT stored;
};
