/*
 * Turns a tree of JSON nodes into a binary scene file for one device and collects the pictures it
 * shows at rest as layers. `writeScene` has a SceneWriter build from the root down: each node
 * passes a Space to its children, and their layers come back up, moved into the parent's
 * coordinates at each step. Art, emitters and skeletons are written on the way through the
 * Workshop, whose caches outlast one scene, while the lists of pictures to load belong to one
 * writer. `renderThumbnail` paints such layers in their order.
 */
#include "writers/Scene.h"

#include "art/Art.h"
#include "source/Words.h"
#include "writers/Emitter.h"

#include <scene_generated.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace sample {
namespace {

namespace format = engine::format;

std::unique_ptr<format::Pair> pairOf(Vec value) {
    return std::make_unique<format::Pair>(float(value.x), float(value.y));
}

std::unique_ptr<format::Rgb> rgbOf(Color color) {
    return std::make_unique<format::Rgb>(std::lround(color.r * 255), std::lround(color.g * 255),
                                         std::lround(color.b * 255));
}

Vec operator*(Vec value, double factor) {
    return {value.x * factor, value.y * factor};
}

Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}

// `absent` stands in for a missing value. The range is checked before the cast, which would wrap
// 256 to 0.
uint8_t opacityOf(const Json& value, int absent) {
    const double opacity = value.number(absent);
    if (opacity < 0 || opacity > 255 || opacity != std::floor(opacity))
        fail("an opacity is a whole number from 0 to 255");
    return uint8_t(opacity);
}

// The factors are OpenGL's numbers, source first and destination second. Without a blend the
// record's field stays unset; anything but the three names is read as a pair of such numbers.
std::unique_ptr<format::Blend> blendOf(const Json& blend) {
    constexpr double one = 1, oneMinusSourceColor = 0x301, oneMinusSourceAlpha = 0x303, destinationColor = 0x306;
    static const std::map<std::string, Vec> named = {{"add", {one, one}},
                                                     {"screen", {one, oneMinusSourceColor}},
                                                     {"multiply", {destinationColor, oneMinusSourceAlpha}}};
    if (!blend)
        return nullptr;
    const Vec factors = blend.isString() && named.contains(blend.string()) ? named.at(blend.string()) : blend.pair();
    return std::make_unique<format::Blend>(uint16_t(factors.x), uint16_t(factors.y));
}

// An explicit `fit` decides alone. Without one, a node is a leaf if its class starts with View_ or
// it has one of the contents listed here; children or a `layout` do not make it one.
bool isLeaf(const Json& node) {
    if (node["fit"])
        return node["fit"].string() == "leaf";
    return node["class"].string().starts_with("View_") ||
           std::ranges::any_of(split("art image button label particles zone skeleton"),
                               [&](const std::string& key) { return bool(node[key]); });
}

/// How the numbers that a source gives a node become those of the scene file.
struct Space {
    /// Shrinks lengths; 1 once an ancestor's scale does that.
    double scale = 1;
    /// Where the source's origin lies in the parent.
    Vec origin;
    Vec parentSize;
    /// The scale that the ancestors' nodes apply, which a `screen` node undoes.
    double shrunk = 1;
};

// While `build` runs, the layers are in the node's own coordinates; once it returns, they are in
// the parent's.
struct Built {
    std::unique_ptr<format::NodeT> node = std::make_unique<format::NodeT>();
    std::vector<Layer> layers;
};

class SceneWriter {
public:
    SceneWriter(const Device& device, Workshop& workshop) : device(device), workshop(workshop) {}

    // Takes the root by value, since it fills in defaults. `build` multiplies a container's size
    // by the device's scale, so the default is divided by it first: at scale 0.5 a screen 1000
    // wide becomes 2000 and ends as 1000 again.
    Built buildRoot(Json root, const Style& style) {
        if (!root["fit"])
            root.set("fit", "container");
        const double shrink = root["fit"].string() == "container" ? device.scale() : 1;
        if (!root["size"] && !root["zone"])
            root.set("size", Json::array({device.size.x / shrink, device.size.y / shrink}));
        Built built = build(root, {device.scale(), {device.left(), 0}, device.size}, style);
        for (const Json& picture : root["pictures"].list())
            entered.push_back(picture.string());
        // Whatever the records name the loader queues already.
        std::vector<std::string> beyond;
        // This has to wait for the whole tree, as a later node may name a picture that an earlier
        // one took. The first mention keeps its place, and what the build takes precedes what the
        // entry takes.
        for (std::string& picture : taken)
            if (std::ranges::count(beyond, picture) == 0 && !named.contains(picture))
                beyond.push_back(std::move(picture));
        for (std::string& picture : entered)
            if (std::ranges::count(beyond, picture) == 0 && !named.contains(picture))
                beyond.push_back(std::move(picture));
        built.node->pictures = std::move(beyond);
        return built;
    }

private:
    // Content comes before children, because a picture settles the size and origin they count
    // from. The transform comes last, when all layers of the subtree are there.
    Built build(const Json& source, Space space, const Style& inherited) {
        const Style style = inherited.under(source);
        if (!hasWord("leaf container none screen", source["fit"].string("leaf")))
            fail("\"fit\" is leaf, container, none or screen");
        // Drops the scale and the origin, so the source's numbers hold as they stand. The parent's
        // size and the ancestors' scale are still true and stay.
        if (source["fit"].string() == "none")
            space = {.parentSize = space.parentSize, .shrunk = space.shrunk};
        const bool screen = source["fit"].string() == "screen";

        Built built;
        format::NodeT& node = *built.node;
        node.name = source["name"].string();
        node.class_name = source["class"].string();
        node.extension_data = source["data"].string();
        node.tag = source["tag"].integer();
        node.rotation = float(source["rotation"].number());
        node.z_order = source["z"].integer();
        node.visible = source["visible"].flag(true);
        node.opacity = opacityOf(source["opacity"], 255);
        if (source["color"])
            node.color = rgbOf(style.color(source["color"].string()));

        // The origin is spent once: a node that is moved adds it to its own position, while any
        // other stays at zero and hands it to its children. With origin 100 and scale 0.5, a
        // container `at` 10 lies at 105 and its children start from 0; without `at` it lies at 0
        // and they start from 100.
        const bool leaf = isLeaf(source), moved = leaf || source["at"] || source["place"];
        Vec position = moved ? space.origin + source["at"].pair() * space.scale : Vec{};
        // A leaf shrinks through its node's scale, a container through its numbers: at 0.5, a leaf
        // 200 wide keeps size 200 with scale 0.5, while a container gets size 100 with scale 1. A
        // `screen` node under ancestors that apply 0.5 gets scale 2, which cancels them.
        Vec size = source["zone"].pair(source["size"].pair()) * (leaf ? 1 : space.scale);
        const Vec scale = source["scale"].pair({1, 1}) * (leaf ? space.scale : screen ? 1 / space.shrunk : 1);
        if (source["place"])
            node.placement = place(source["place"], space, position, size);

        const bool centred = source["zone"] || source["image"] || source["button"] || source["label"];
        Vec anchor = centred ? Vec{0.5, 0.5} : Vec{};
        const bool sized = size.x > 0 || size.y > 0;
        if (sized)
            node.size = pairOf(size);
        const std::optional<Picture> picture = addContent(node, source, style);
        Vec artOrigin;
        if (picture) {
            const Box box = picture->box();
            size = sized ? size : Vec{box.width, box.height};
            // Puts the art's own zero at the node's position: a box from x -30 with width 120
            // gives anchor 0.25. Children then count from that zero, 30 in from the picture's
            // corner, unless an explicit `anchor` makes them count from the corner itself.
            anchor = {-box.x / box.width, -box.y / box.height};
            artOrigin = source["anchor"] ? Vec{} : Vec{-box.x, -box.y};
            built.layers.push_back({picture->placedAt({})});
        }
        anchor = source["anchor"].pair(anchor);
        // Children count from `origin`: their numbers grow by it, and the node gives way by as much.
        const Vec origin = source["origin"].pair();
        // In an unrotated node with `origin` 20 and scale 0.5, the node moves back by 10 and a
        // child at 0 stands at 20 inside it, so the child shows where it would without `origin`.
        position = position + Vec{-origin.x * scale.x, -origin.y * scale.y};
        node.position = pairOf(position);
        node.anchor = pairOf(anchor);
        node.scale = pairOf(scale);

        // Added before the children, so that its layer lies behind theirs.
        if (source["backdrop"])
            addBackdrop(built, source["backdrop"], style);
        const double shrunk = screen ? 1 : space.shrunk * scale.x;
        addChildren(built, source,
                    {screen || leaf ? 1 : space.scale, (moved ? artOrigin : space.origin) + origin, size, shrunk},
                    style);

        // A layer's own transform applies first, then the shift by the anchor, the scale, the
        // rotation and the position. As each level of the recursion adds its own, the layers
        // returned from the root are in screen points.
        cairo_matrix_t transform = transformOf(position, node.rotation, scale);
        cairo_matrix_translate(&transform, -anchor.x * size.x, -anchor.y * size.y);
        for (Layer& layer : built.layers) {
            cairo_matrix_multiply(&layer.transform, &layer.transform, &transform);
            // Opacities multiply down the tree, 51 of 255 giving 0.2. A hidden node sets its whole
            // subtree to 0 but keeps the layers in the list.
            layer.alpha *= node.visible ? node.opacity / 255.0 : 0;
        }
        return built;
    }

    /// Also stores the outcome for the design size, since not every scene gets a layout pass.
    static std::unique_ptr<format::PlacementT> place(const Json& source, const Space& space, Vec& position, Vec& size) {
        source.allow("x y offset width height");
        auto placement = std::make_unique<format::PlacementT>();
        const Vec offset = source["offset"].pair() * space.scale;
        placement->offset = pairOf(offset);
        // Keys that are not given leave the value from `at` or `size` as it is, and here `offset`
        // moves only an axis whose fraction is given. An x of 0.5 in a parent 1000 wide, with
        // offset 40 at scale 0.5, gives 520.
        const auto apply = [&](const char* key, flatbuffers::Optional<float>& field, double& value, double whole,
                               double extra) {
            if (source[key]) {
                field = float(source[key].number());
                value = *field * whole + extra;
            }
        };
        apply("x", placement->x, position.x, space.parentSize.x, offset.x);
        apply("y", placement->y, position.y, space.parentSize.y, offset.y);
        apply("width", placement->width, size.x, space.parentSize.x, 0);
        apply("height", placement->height, size.y, space.parentSize.y, 0);
        return placement;
    }

    // Nodes go into the record in source order, while the layers are sorted by z. The sort is
    // stable and skeletons are added after the children with z 0, so they lie over children of z 0
    // and under those of z 1.
    void addChildren(Built& built, const Json& source, const Space& space, const Style& style) {
        std::vector<std::pair<int, std::vector<Layer>>> shown;
        for (const Json& item : source["children"].list()) {
            const Json child = device.view(item.expanded("name"));
            within("node " + child["name"].string(child["class"].string("without a name")), [&] {
                child.allow(nodeKeys);
                // Checked before the comparison, so a misspelt value fails on either device
                // instead of dropping the node.
                if (!hasWord("phone tablet", child["only"].string(device.name)))
                    fail("\"only\" is phone or tablet");
                if (child["only"].string(device.name) != device.name)
                    return;
                Built result = build(child, space, style);
                shown.emplace_back(result.node->z_order, std::move(result.layers));
                built.node->children.push_back(std::move(result.node));
            });
        }
        for (const Json& skeleton : source["skeleton"].list()) {
            shown.emplace_back(0, poseOf(skeleton, style));
            entered.push_back(atlasOf(skeleton));
        }
        std::ranges::stable_sort(shown, {}, [](const auto& entry) { return entry.first; });
        for (const auto& [z, layers] : shown)
            built.layers.insert(built.layers.end(), layers.begin(), layers.end());
    }

    /// A name that this source does not define belongs to another page's skeleton, and is not shown.
    std::vector<Layer> poseOf(const Json& skeleton, const Style& style) {
        const std::string name = skeleton.expanded("name")["name"].string();
        // Only the first definition of a name is written; later ones reuse its pose. The right
        // side runs before the map makes the entry, so if writeSkeleton throws, no empty pose is
        // left behind.
        if (skeleton.isObject() && !workshop.skeletons.contains(name))
            workshop.skeletons[name] = writeSkeleton(name, skeleton, style, workshop.output);
        const auto found = workshop.skeletons.find(name);
        return found == workshop.skeletons.end() ? std::vector<Layer>() : found->second;
    }

    /// A view loads its skeletons as it enters, after its children.
    std::string atlasOf(const Json& skeleton) const {
        const std::string name = skeleton.expanded("name")["name"].string();
        const auto defined = workshop.definitions.find(name);
        return skeletonPicture(name, skeleton.isObject()                     ? skeleton
                                     : defined != workshop.definitions.end() ? defined->second
                                                                             : skeleton);
    }

    void addBackdrop(Built& built, const Json& art, const Style& style) {
        const Picture picture = within("backdrop", [&] { return renderBackdrop(art, style, device); });
        format::SpriteT sprite;
        // The device is part of the name because the backdrop is drawn for it; with the identity
        // alone, the second device would overwrite the first one's file.
        sprite.image = fmt::format("Art/{}_{}.jpg", style.identify(art), device.pathName);
        named.insert(sprite.image);
        workshop.output.writePicture(sprite.image, picture);
        auto node = std::make_unique<format::NodeT>();
        node->name = "backdrop";
        node->anchor = pairOf({});
        node->z_order = backdropOrder;
        node->content.Set(std::move(sprite));
        built.node->children.push_back(std::move(node));
        built.layers.push_back({picture.placedAt({})});
    }

    /// The path of a picture that is given as a path or as art; for art, also the picture.
    std::pair<std::string, std::optional<Picture>> pictureOf(const Json& art, const Json& node, const Style& style) {
        if (!art || (art.isString() && (art.string().ends_with(".png") || art.string().ends_with(".jpg"))))
            return {replaced(art.string(), "{device}", device.pathName), std::nullopt};
        // The canvas belongs to the identity, or the same art on two canvases would share one
        // file.
        const std::string identity = style.identify(Json::array({art, node["canvas"]}));
        if (!workshop.pictures.contains(identity)) {
            Picture picture = renderArt(art, style, Framing::of(node));
            // A texture holds every pixel, 4 bytes each, while its page lives: a flat fill costs as much as art.
            if (constexpr int small = 64 * 64; picture.width() * picture.height() > small && picture.ofOneColour())
                fmt::print(stderr,
                           "warning: {} is one colour in {} x {} pixels, {:.1f} MB as a texture: draw it 16 pixels "
                           "wide and scale its node up\n",
                           art.dump(), picture.width(), picture.height(),
                           4.0 * picture.width() * picture.height() / (1 << 20));
            // JPEG has no alpha channel, so a large picture that is not opaque stays a PNG. The
            // limit is exclusive: 1000 x 500 pixels is still PNG. The grain is added before both
            // the writing and the caching, so the file and the thumbnail agree.
            const bool photographic = picture.width() * picture.height() > 500'000 && picture.opaque();
            if (photographic)
                picture.addGrain();
            const std::string path = "Art/" + identity + (photographic ? ".jpg" : ".png");
            workshop.output.writePicture(path, picture);
            workshop.pictures.try_emplace(identity, path, picture);
        }
        return workshop.pictures.at(identity);
    }

    // A node has one content, and the first match here wins: with both `art` and `label`, no label
    // is written. Only art that is drawn here comes back as a picture; files given by path,
    // particles, labels and layouts add no layer.
    std::optional<Picture> addContent(format::NodeT& node, const Json& source, const Style& style) {
        if (source["art"] || source["image"]) {
            auto [path, picture] = pictureOf(source["art"] ? source["art"] : source["image"], source, style);
            named.insert(path);
            format::SpriteT sprite;
            sprite.image = path;
            sprite.blend = blendOf(source["blend"]);
            sprite.flip_x = source["flipX"].flag();
            sprite.flip_y = source["flipY"].flag();
            node.content.Set(std::move(sprite));
            return picture;
        }
        if (source["button"]) {
            auto [path, picture] = pictureOf(source["button"], source, style);
            format::ButtonT button;
            button.image = path;
            button.pressed_image = pictureOf(source["pressed"], source, style).first;
            named.insert(path);
            named.insert(button.pressed_image);
            node.content.Set(std::move(button));
            return picture;
        }
        if (source["particles"])
            node.content.Set(particlesOf(source["particles"], style));
        else if (source["label"])
            node.content.Set(labelOf(source));
        else if (source["layout"])
            node.content.Set(layoutOf(source["layout"], style));
        return std::nullopt;
    }

    format::ParticlesT particlesOf(const Json& source, const Style& style) {
        format::ParticlesT particles;
        const bool isFile = source.isString() && source.string().ends_with(".plist");
        particles.file = isFile ? source.string() : "Particles/" + style.identify(source) + ".plist";
        // The name comes from the identity, so equal emitters share a file that is written once
        // per Output. The texture is listed even if the file is there already, since each scene
        // has its own list.
        if (!isFile && !workshop.output.holds(particles.file))
            writeEmitter(particles.file, source, style, workshop.output);
        if (!isFile)
            taken.push_back(emitterTexture(particles.file, source, style));
        return particles;
    }

    static format::TextT labelOf(const Json& source) {
        static const std::map<std::string, format::Alignment> alignments = {{"left", format::Alignment::Left},
                                                                            {"center", format::Alignment::Center},
                                                                            {"right", format::Alignment::Right}};
        const auto alignment = alignments.find(source["align"].string("center"));
        if (alignment == alignments.end())
            fail("\"align\" is left, center or right");
        format::TextT text;
        text.text = source["label"].string();
        text.font = source["font"].string(labelFont);
        text.font_size = float(source["fontSize"].number(48));
        text.alignment = alignment->second;
        text.wraps = source["wraps"].flag();
        text.touch_enabled = source["touch"].flag();
        return text;
    }

    static format::LayoutT layoutOf(const Json& source, const Style& style) {
        source.allow("touch clips color opacity");
        format::LayoutT layout;
        layout.touch_enabled = source["touch"].flag();
        layout.clips = source["clips"].flag();
        layout.background = rgbOf(style.color(source["color"].string("black")));
        // A `color` alone gives an opaque background; with neither key it is invisible.
        layout.background_opacity = opacityOf(source["opacity"], source["color"] ? 255 : 0);
        return layout;
    }

    /// Behind whatever a page adds or reorders.
    static constexpr int backdropOrder = -1000;

    const Device& device;
    Workshop& workshop;
    /// The pictures that the records name, and those beyond them that the build and then the entry take.
    std::set<std::string> named;
    std::vector<std::string> taken;
    std::vector<std::string> entered;
};

} // namespace

std::vector<Layer> writeScene(const std::string& path, const Json& root, const Device& device, const Style& style,
                              Workshop& workshop) {
    Built built = SceneWriter(device, workshop).buildRoot(root, style);
    flatbuffers::FlatBufferBuilder builder;
    format::FinishNodeBuffer(builder, format::Node::Pack(builder, built.node.get()));
    workshop.output.write(path, {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()});
    return std::move(built.layers);
}

Picture renderThumbnail(const std::vector<Layer>& layers, const Device& device) {
    // Drawn at twice the size and halved, which keeps thin lines whole.
    constexpr double height = 384;
    // Screen points per thumbnail pixel. The width is cut to whole pixels: 1365 x 768 points give
    // 2 points a pixel, 682.5 pixels become 682, and the box is 1364 points wide.
    const double pixel = device.size.y / height;
    const Box screen = {0, 0, std::floor(device.size.x / pixel) * pixel, device.size.y};
    const Picture large(screen, 2 * height / screen.height);
    Picture small(screen, height / screen.height);
    for (const auto& [picture, transform, alpha] : layers) {
        const Pen pen = large.pen();
        cairo_transform(pen.get(), &transform);
        picture.paintOn(pen.get(), alpha);
    }
    large.paintOn(small.pen().get());
    return small;
}

} // namespace sample
