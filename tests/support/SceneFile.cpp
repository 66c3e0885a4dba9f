/*
 * Fills in a FlatBuffers object tree through chained calls, each returning the same node, and
 * serializes it on demand. Nothing is packed before bytes() or write(), so a node can be changed
 * and written again.
 */
#include "support/SceneFile.h"

#include <fstream>

using namespace engine;

SceneFile& SceneFile::ofClass(std::string className) {
    stored.class_name = std::move(className);
    return *this;
}

SceneFile& SceneFile::extensionData(std::string text) {
    stored.extension_data = std::move(text);
    return *this;
}

SceneFile& SceneFile::at(Vec2 position) {
    stored.position = std::make_unique<format::Pair>(position.x, position.y);
    return *this;
}

SceneFile& SceneFile::sized(Size size) {
    stored.size = std::make_unique<format::Pair>(size.width, size.height);
    return *this;
}

SceneFile& SceneFile::sprite(std::string image) {
    // The content is a union: setting it drops whatever sprite, button, label or particles the
    // node held before.
    stored.content.Set(format::SpriteT());
    stored.content.AsSprite()->image = std::move(image);
    return *this;
}

SceneFile& SceneFile::button(std::string image) {
    stored.content.Set(format::ButtonT());
    stored.content.AsButton()->image = std::move(image);
    return *this;
}

SceneFile& SceneFile::label(std::string text) {
    stored.content.Set(format::TextT{.text = std::move(text)});
    return *this;
}

SceneFile& SceneFile::particles(std::string file) {
    stored.content.Set(format::ParticlesT{.file = std::move(file)});
    return *this;
}

SceneFile& SceneFile::add(const SceneFile& child) {
    // Takes a deep copy, so changes made to the child afterwards do not reach this node; a child
    // needs its own children before it is added.
    stored.children.push_back(std::make_unique<format::NodeT>(child.stored));
    return *this;
}

std::string SceneFile::bytes() const {
    flatbuffers::FlatBufferBuilder builder;
    // Packing only builds the table; finishing adds the root offset that a reader starts from.
    format::FinishNodeBuffer(builder, format::Node::Pack(builder, &stored));
    return {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()};
}

void SceneFile::write(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes();
}
