/*
 * Reads all skins into maps from placeholder numbers to attachments, whose vertices are given as
 * influences of bones. readAttachment() picks the reader by type: regions become a quad, meshes
 * and bounding boxes share readShape(), and paint() lays an image over a mesh. Linked meshes are
 * set aside in `links` and built at the end of read() from the JSON of their parent, which
 * `meshSources` keeps. Paths, points and clipping only clear the flag that read() returns.
 */
#include "skeleton/Atlas.h"
#include "skeleton/Reading.h"

namespace engine::reading {
namespace {

using Attachment = SkeletonData::Attachment;

/// Triangles name their vertices in 16 bits.
constexpr std::size_t vertexLimit = 1 << 16;

class SkinReader {
public:
    SkinReader(const Atlas& images, SkeletonData& target) : atlas(images), data(target) {}

    bool read(JsonView skins) {
        if (skins.isList())
            for (const JsonView& skin : skins.items())
                readSkin(skin["name"].text(), skin["attachments"]);
        else
            for (const JsonView& skin : skins.members())
                readSkin(skin.key(), skin);

        // A linked mesh may come before its parent, so these wait until all skins are there.
        for (const Link& link : links)
            data.skins[link.skin].attachments[link.placeholder] = readLinkedMesh(link.json, link.slot);
        return isWhole;
    }

private:
    struct Link {
        JsonView json;
        std::size_t skin;
        std::size_t slot;
        std::size_t placeholder;
    };

    void readSkin(std::string_view name, JsonView slots) {
        // Added before its attachments are read, since readAttachment() puts them into the last
        // skin.
        data.skins.push_back({std::string(name)});
        for (const JsonView& slot : slots.members())
            for (const JsonView& attachment : slot.members())
                readAttachment(attachment, indexOfNamed(data.slots, slot.key()));
    }

    void readAttachment(JsonView json, std::size_t slot) {
        const std::size_t placeholder = placeholderNumber(data, slot, json.key());
        const std::size_t bone = data.slots[slot].bone;
        auto& attachments = data.skins.back().attachments;

        const std::string_view type = json["type"].text("region");
        if (type == "region") {
            attachments[placeholder] = readRegion(json, bone);
        } else if (type == "linkedmesh" || (type == "mesh" && json["parent"])) {
            links.push_back({json, data.skins.size() - 1, slot, placeholder});
        } else if (type == "mesh") {
            attachments[placeholder] = readMesh(json, bone);
            // JsonView has no default constructor, which rules out operator[] here. A repeated
            // placeholder replaces the former entry, just as it does in the attachments.
            meshSources.insert_or_assign({data.skins.size() - 1, placeholder}, json);
        } else if (type == "boundingbox") {
            attachments[placeholder] = readShape(json, json["vertexCount"].index(vertexLimit), bone);
            attachments[placeholder].isHitZone = true;
        } else if (type == "path" || type == "point" || type == "clipping") {
            isWhole = false;
        } else {
            json.reject("is of an unknown type");
        }
    }

    static std::string nameOf(JsonView json) { return std::string(json["name"].text(json.key())); }

    const Atlas::Region& imageOf(JsonView json) const {
        // The image is looked up by "path", else "name", else the key. The name is held in a
        // variable because text() may return a view of it.
        const std::string name = nameOf(json);
        const auto found = atlas.regions.find(json["path"].text(name));
        if (found == atlas.regions.end())
            json.reject(fmt::format("has no image in {}", atlas.source));
        return found->second;
    }

    Attachment readRegion(JsonView json, std::size_t bone) const {
        const Atlas::Region& image = imageOf(json);
        const float angle = radians(json["rotation"].number(0));
        const Transform toBone{std::cos(angle), std::sin(angle),     -std::sin(angle),
                               std::cos(angle), json["x"].number(0), json["y"].number(0)};
        // Skeleton units per unit of the image: a width of 50 on an image 100 wide, with a scale
        // of 2, gives 1.
        const Vec2 stretch{json["scaleX"].number(1) * json["width"].number() / image.original.width,
                           json["scaleY"].number(1) * json["height"].number() / image.original.height};

        Attachment region{.name = nameOf(json),
                          .vertexCount = 4,
                          .page = image.page,
                          .triangles = {0, 1, 2, 2, 3, 0},
                          .color = readColor(json["color"])};
        // Only the kept part is drawn, but it is placed from the centre of the untrimmed image. If
        // 10 to 70 of a width of 100 is kept, the corners lie at -40 and 20 before stretching. The
        // corners run round the quad, as the two triangles expect.
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            const Vec2 point = image.kept.origin + corner * image.kept.size.toVec2();
            region.influences.push_back(
                {region.influences.size(), bone, toBone * ((point - image.original.center()) * stretch)});
            region.textureCoordinates.push_back(atlas.textureCoordinates(image, point));
        }
        return region;
    }

    Attachment readMesh(JsonView json, std::size_t bone) {
        // Two coordinates make a vertex, so 8 numbers give 4 vertices.
        const std::size_t coordinates = json["uvs"].items().size();
        if (coordinates % 2 != 0 || coordinates / 2 >= vertexLimit)
            json["uvs"].reject("has a wrong length");

        Attachment mesh = readShape(json, coordinates / 2, bone);
        // index() keeps each corner below the vertex count, which is itself below vertexLimit, so
        // the cast loses nothing.
        for (const JsonView& corner : json["triangles"].items())
            mesh.triangles.push_back(static_cast<std::uint16_t>(corner.index(mesh.vertexCount)));
        if (mesh.triangles.size() % 3 != 0)
            json["triangles"].reject("has a wrong length");
        paint(mesh, json, json["uvs"]);
        return mesh;
    }

    Attachment readLinkedMesh(JsonView json, std::size_t slot) {
        // The parent is sought under the same slot, in the named skin or the default one. Only
        // meshes with vertices of their own are in meshSources, so a link to another linked mesh
        // is rejected.
        const std::size_t skin = indexOfNamed(data.skins, json["skin"].text("default"));
        const std::size_t placeholder = placeholderNumber(data, slot, json["parent"].text());
        const auto source = meshSources.find({skin, placeholder});
        if (source == meshSources.end())
            json.reject("has no parent mesh");

        // Read afresh from the parent's JSON, with this slot's bone and new deform channels. The
        // second paint() then replaces the parent's image, colour and texture coordinates.
        Attachment mesh = readMesh(source->second, data.slots[slot].bone);
        mesh.name = nameOf(json);
        paint(mesh, json, source->second["uvs"]);

        const Attachment& parent = data.skins[skin].attachments[placeholder];
        // Files before 3.8 spell the switch "inheritDeform".
        const bool followsDeform = json["deform"].flag(json["inheritDeform"].flag(true));
        // On the parent's channels, one deform key moves both meshes. Each influence has two
        // channels, so the counts must match; otherwise the mesh stays on the channels that
        // readShape() gave it.
        if (followsDeform && parent.influences.size() == mesh.influences.size())
            mesh.deformChannel = parent.deformChannel;
        return mesh;
    }

    /// Lays the attachment's image over a mesh. `uvs` are fractions of the untrimmed image, from its top left.
    void paint(Attachment& mesh, JsonView json, JsonView uvs) const {
        const Atlas::Region& image = imageOf(json);
        const std::vector<float> fractions = uvs.numbers();
        mesh.page = image.page;
        mesh.color = readColor(json["color"]);
        mesh.textureCoordinates.resize(mesh.vertexCount);
        // The file's v runs downwards and the image's y upwards, hence the 1 - v: on an image of
        // 100 by 50, (0.25, 0.2) becomes (25, 40).
        for (std::size_t i = 0; i < mesh.vertexCount; ++i)
            mesh.textureCoordinates[i] = atlas.textureCoordinates(
                image, Vec2{fractions[2 * i], 1 - fractions[2 * i + 1]} * image.original.toVec2());
    }

    /// "vertices" holds either x and y on the slot's bone for each vertex, or for each a count and then that many
    /// groups of bone, x, y and weight.
    Attachment readShape(JsonView json, std::size_t vertexCount, std::size_t slotBone) {
        const std::vector<JsonView> items = json["vertices"].items();
        // A plain shape has exactly two numbers for each vertex, while a weighted vertex takes one
        // and four more for each bone. Four vertices take 8 numbers plain, and 20 with one bone
        // each.
        const bool isWeighted = items.size() != 2 * vertexCount;
        std::size_t used = 0;
        const auto next = [&] {
            if (used == items.size())
                json["vertices"].reject("is too short");
            return items[used++];
        };

        Attachment shape{.name = nameOf(json), .vertexCount = vertexCount};
        // Braced initializers are evaluated from left to right, so the calls to next() take bone,
        // x, y and weight in the order of the file.
        for (std::size_t vertex = 0; vertex < vertexCount; ++vertex)
            for (std::size_t pulls = isWeighted ? next().index(items.size()) : 1; pulls > 0; --pulls)
                shape.influences.push_back({.vertex = vertex,
                                            .bone = isWeighted ? next().index(data.bones.size()) : slotBone,
                                            .offset = {next().number(), next().number()},
                                            .weight = isWeighted ? next().number() : 1});
        if (used != items.size())
            json["vertices"].reject("is too long");
        // An x and a y for each influence, zero in the setup pose, so the shape starts undeformed.
        shape.deformChannel = addChannels(data, std::vector<float>(2 * shape.influences.size()));
        return shape;
    }

    const Atlas& atlas;
    SkeletonData& data;
    std::vector<Link> links;
    /// By skin and placeholder.
    std::map<std::pair<std::size_t, std::size_t>, JsonView> meshSources;
    bool isWhole = true;
};

} // namespace

bool readSkins(JsonView skins, const Atlas& atlas, SkeletonData& data) {
    return SkinReader(atlas, data).read(skins);
}

} // namespace engine::reading
