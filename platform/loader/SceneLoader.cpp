#include "loader/SceneLoader.h"

#include "base/Log.h"
#include "files/FileSystem.h"

#include <scene_generated.h>

namespace engine {
namespace {

// Entries can be shared, so a small file could otherwise unfold into a tree of any depth and size.
constexpr unsigned maxDepth = 64;
constexpr unsigned maxTables = 100'000;

auto& readers() {
    static auto& byName = *new std::map<std::string, NodeReader* (*)(), std::less<>>;
    return byName;
}

Node* createNode(const NodeRecord& record) {
    const std::string className = flatbuffers::GetString(record.class_name());
    if (className.empty())
        return NodeReader().createNode(record);

    const std::string readerName = className + "Reader";
    if (const auto reader = readers().find(readerName); reader != readers().end())
        return reader->second()->createNode(record);

    reportMissing(Missing::Reader, readerName);
    Node* plain = create<Node>();
    NodeReader::applyProperties(*plain, record);
    return plain;
}

Node* buildTree(const NodeRecord& record) {
    Node* node = createNode(record);
    if (node && record.children())
        for (const NodeRecord* child : *record.children())
            node->addChild(buildTree(*child));
    return node;
}

bool isSceneFile(std::string_view bytes) {
    if (bytes.size() >= FLATBUFFERS_MAX_BUFFER_SIZE)
        return false;
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), maxDepth,
                                   maxTables);
    return format::VerifyNodeBuffer(verifier);
}

} // namespace

Node* loadScene(std::string_view path) {
    const auto bytes = files::read(path);
    if (!bytes)
        return nullptr;
    if (!isSceneFile(*bytes)) {
        log("Damaged scene file: {}", path);
        return nullptr;
    }
    return buildTree(*format::GetNode(bytes->data()));
}

void registerReader(std::string_view name, NodeReader* (*instance)()) {
    readers().insert_or_assign(std::string(name), instance);
}

} // namespace engine
