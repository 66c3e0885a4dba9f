#include "loader/SceneLoader.h"

#include "base/Log.h"
#include "files/FileSystem.h"
#include "render/TextureCache.h"
#include "render/TexturesAhead.h"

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

std::string readerName(const NodeRecord& record) {
    return flatbuffers::GetString(record.class_name()) + "Reader";
}

/// Null for a class without a reader, and for the layer's own kinds.
NodeReader* readerOf(const NodeRecord& record) {
    if (flatbuffers::GetString(record.class_name()).empty())
        return nullptr;
    const auto reader = readers().find(readerName(record));
    return reader == readers().end() ? nullptr : reader->second();
}

Node* createNode(const NodeRecord& record) {
    if (flatbuffers::GetString(record.class_name()).empty())
        return NodeReader().createNode(record);
    if (NodeReader* reader = readerOf(record))
        return reader->createNode(record);

    reportMissing(Missing::Reader, readerName(record));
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

void gatherRecordPictures(const NodeRecord& record, std::vector<std::string>& pictures) {
    const auto add = [&](const flatbuffers::String* name) {
        if (name && name->size())
            pictures.push_back(name->str());
    };
    if (const auto* sprite = record.content_as_Sprite())
        add(sprite->image());
    else if (const auto* button = record.content_as_Button()) {
        add(button->image());
        add(button->pressed_image());
        add(button->disabled_image());
    }
    if (record.children())
        for (const NodeRecord* child : *record.children())
            gatherRecordPictures(*child, pictures);
}

/// The pictures of a scene in the order in which its build and entry take them, so that they decode ahead: those
/// that the records name, as their nodes are built, then those that the root's class names, then the root's list of
/// the others, which the build's particle systems and the entry's skeletons and code take later.
std::vector<std::string> gatherPictures(std::string_view path, const NodeRecord& root) {
    std::vector<std::string> pictures;
    gatherRecordPictures(root, pictures);
    if (const NodeReader* reader = readerOf(root))
        reader->namePictures(path, root, pictures);
    if (root.pictures())
        for (const flatbuffers::String* name : *root.pictures())
            if (name->size())
                pictures.push_back(name->str());
    return pictures;
}

/// Its pictures, while its load has not come.
struct SceneAhead {
    std::string path;
    std::vector<std::string> pictures;
    Ref<TexturesAhead> textures;
};

std::optional<SceneAhead>& sceneAhead() {
    static auto& ahead = *new std::optional<SceneAhead>;
    return ahead;
}

std::optional<std::string> readQuietly(std::string_view path) {
    return files::readQuietly<std::string>(files::fullPath(path));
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
    // Taken over for the build and the entry, which end with the frame; another scene's pictures go before this
    // one's are decoded.
    if (sceneAhead() && sceneAhead()->path == path) {
        sceneAhead()->textures->nowBuilding();
        holdUntilFrameEnd(sceneAhead()->textures);
    }
    dropSceneAhead();

    const auto bytes = files::read(path);
    if (!bytes)
        return nullptr;
    if (!isSceneFile(*bytes)) {
        log("Damaged scene file: {}", path);
        return nullptr;
    }
    const NodeRecord& root = *format::GetNode(bytes->data());
    // The entry that follows the build takes the rest.
    TextureCache::instance().decodeAheadThisFrame(gatherPictures(path, root));
    return buildTree(root);
}

void decodeSceneAhead(std::string_view path) {
    const auto bytes = readQuietly(path);
    if (!bytes || !isSceneFile(*bytes)) {
        dropSceneAhead();
        return;
    }
    // Named again each time: what the root's class names, such as a text in the reader's language, may have changed
    // since.
    std::vector<std::string> pictures = gatherPictures(path, *format::GetNode(bytes->data()));
    if (sceneAhead() && sceneAhead()->path == path && sceneAhead()->pictures == pictures)
        return;
    dropSceneAhead();
    auto textures =
        makeRef<TexturesAhead>(TextureCache::instance().decodeAhead(pictures, PictureDecoder::Batch::For::Later));
    sceneAhead().emplace(SceneAhead{std::string(path), std::move(pictures), std::move(textures)});
}

void dropSceneAhead() {
    sceneAhead().reset();
}

std::string sceneAheadPath() {
    return sceneAhead() ? sceneAhead()->path : std::string();
}

void registerReader(std::string_view name, NodeReader* (*instance)()) {
    readers().insert_or_assign(std::string(name), instance);
}

} // namespace engine
