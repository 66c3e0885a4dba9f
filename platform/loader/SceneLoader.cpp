#include "loader/SceneLoader.h"

#include "base/Log.h"
#include "files/FileSystem.h"
#include "render/TextureCache.h"
#include "render/TexturesAhead.h"

#include <scene_generated.h>

#include <algorithm>
#include <functional>
#include <set>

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

/// The first is the likeliest to be built: its pictures decode and are made first.
std::vector<SceneAhead>& scenesAhead() {
    static auto& ahead = *new std::vector<SceneAhead>;
    return ahead;
}

std::vector<SceneAhead>::iterator sceneAheadOf(std::string_view path) {
    return std::ranges::find(scenesAhead(), path, &SceneAhead::path);
}

/// Drops those that go, each handing what it holds of a kept scene's pictures over to that scene: a picture that two
/// scenes name is queued for the first alone.
void dropScenesAhead(const std::function<bool(const SceneAhead&)>& goes) {
    std::vector<SceneAhead>& held = scenesAhead();
    for (SceneAhead& kept : held) {
        if (goes(kept))
            continue;
        std::set<std::string, std::less<>> named;
        for (const std::string& picture : kept.pictures)
            named.insert(files::fullPath(picture));
        for (SceneAhead& going : held)
            if (goes(going))
                going.textures->handOver(*kept.textures, [&](std::string_view path) { return named.contains(path); });
    }
    std::erase_if(held, goes);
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
    if (sceneAheadOf(path) != scenesAhead().end()) {
        dropScenesAhead([&](const SceneAhead& scene) { return scene.path != path; });
        scenesAhead().front().textures->nowBuilding();
        holdUntilFrameEnd(scenesAhead().front().textures);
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
    const std::string only(path);
    decodeScenesAhead({&only, 1});
}

void decodeScenesAhead(std::span<const std::string> paths) {
    // Named again each time: what the root's class names, such as a text in the reader's language, may have changed
    // since.
    std::vector<SceneAhead> wanted;
    for (const std::string& path : paths)
        if (const auto bytes = readQuietly(path); bytes && isSceneFile(*bytes))
            wanted.push_back({path, gatherPictures(path, *format::GetNode(bytes->data())), nullptr});
    // Those kept name the same pictures as before, and come in the order asked, before any new one.
    std::vector<std::string> kept;
    for (const SceneAhead& scene : scenesAhead())
        if (std::ranges::any_of(wanted, [&](const SceneAhead& asked) {
                return asked.path == scene.path && asked.pictures == scene.pictures;
            }))
            kept.push_back(scene.path);
    std::size_t same = 0;
    while (same < kept.size() && same < wanted.size() && kept[same] == wanted[same].path)
        ++same;
    kept.resize(same);
    // What goes lets go of its pixels before any other picture is queued.
    dropScenesAhead([&](const SceneAhead& scene) { return std::ranges::find(kept, scene.path) == kept.end(); });
    for (SceneAhead& scene : std::span(wanted).subspan(same)) {
        scene.textures = makeRef<TexturesAhead>(
            TextureCache::instance().decodeAhead(scene.pictures, PictureDecoder::Batch::For::Later));
        scenesAhead().push_back(std::move(scene));
    }
}

void keepOnlySceneAhead(std::string_view path) {
    dropScenesAhead([&](const SceneAhead& scene) { return scene.path != path; });
}

void dropSceneAhead() {
    scenesAhead().clear();
}

std::string sceneAheadPath() {
    return scenesAhead().empty() ? std::string() : scenesAhead().front().path;
}

bool holdsSceneAhead(std::string_view path) {
    return sceneAheadOf(path) != scenesAhead().end();
}

void registerReader(std::string_view name, NodeReader* (*instance)()) {
    readers().insert_or_assign(std::string(name), instance);
}

} // namespace engine
