/*
 * A record becomes a node in two stages: buildContent picks the kind by the content stored and
 * sets what belongs to that kind, then applyProperties sets what all nodes share. The second stage
 * needs the finished node, because the anchor and size that the first stage left stay when the
 * record stores none. Optional fields come as null pointers, for which the `read` overloads return
 * the fallback that the caller names.
 */
#include "loader/NodeReader.h"

#include "particles/ParticleSystem.h"
#include "render/StoredBlend.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/Placement.h"
#include "ui/Text.h"

#include <scene_generated.h>

namespace engine {
namespace {

using flatbuffers::GetString;

Vec2 read(const format::Pair* pair, Vec2 absent) {
    return pair ? Vec2{pair->x(), pair->y()} : absent;
}

Color read(const format::Rgb* color, Color absent) {
    return color ? Color{color->r(), color->g(), color->b()} : absent;
}

// Center also takes any number outside the enum, so such a file still builds.
Alignment read(format::Alignment alignment) {
    switch (alignment) {
    case format::Alignment::Left:
        return Alignment::Left;
    case format::Alignment::Right:
        return Alignment::Right;
    default:
        return Alignment::Center;
    }
}

Node* build(const format::Sprite& stored) {
    auto* sprite = create<Sprite>();
    // GetString gives an empty string for an absent field, and the sprite then stays without a
    // picture.
    if (const std::string image = GetString(stored.image()); !image.empty())
        sprite->setFile(image);
    // Without a stored blend the sprite keeps its own; a stored pair that storedBlend has no
    // answer for becomes normal.
    if (const auto* blend = stored.blend())
        sprite->setBlend(storedBlend(blend->source(), blend->destination()).value_or(blending::normal));
    sprite->setFlippedX(stored.flip_x());
    sprite->setFlippedY(stored.flip_y());
    return sprite;
}

Node* build(const format::Particles& stored) {
    ParticleSystem* system = ParticleSystem::fromFile(GetString(stored.file()));
    // An empty system stands in for a failed one, as null would make the loader leave out the
    // children too.
    return system ? system : create<ParticleSystem>();
}

Node* build(const format::Button& stored) {
    auto* button = create<Button>(GetString(stored.image()));
    button->setPressedImage(GetString(stored.pressed_image()));
    button->setDisabledImage(GetString(stored.disabled_image()));
    button->setTitleStyle(stored.title_size(), read(stored.title_color(), black));
    return button;
}

// The size comes from the node's record, not from the text's own table. Text marked as wrapping
// but stored without a size is not wrapped.
Node* build(const format::Text& stored, const format::Pair* size) {
    auto* text = create<Text>(
        GetString(stored.text()),
        TextStyle{.font = GetString(stored.font()), .size = stored.font_size(), .alignment = read(stored.alignment())});
    if (stored.wraps() && size)
        text->wrapIn({size->x(), size->y()});
    text->setTouchEnabled(stored.touch_enabled());
    return text;
}

Node* build(const format::Layout& stored) {
    auto* layout = create<Layout>();
    layout->setTouchEnabled(stored.touch_enabled());
    layout->setClips(stored.clips());
    layout->setBackground(read(stored.background(), white), stored.background_opacity());
    return layout;
}

// Each content_as call returns null unless the record holds that kind, so at most one branch is
// taken. A record without content, or with a kind not listed here, becomes a plain node.
Node* buildContent(const NodeRecord& record) {
    if (const auto* sprite = record.content_as_Sprite())
        return build(*sprite);
    if (const auto* particles = record.content_as_Particles())
        return build(*particles);
    if (const auto* button = record.content_as_Button())
        return build(*button);
    if (const auto* text = record.content_as_Text())
        return build(*text, record.size());
    if (const auto* layout = record.content_as_Layout())
        return build(*layout);
    return create<Node>();
}

Ref<Placement> read(const format::Placement& stored) {
    auto placement = makeRef<Placement>();
    placement->x = stored.x();
    placement->y = stored.y();
    placement->offset = read(stored.offset(), {});
    placement->width = stored.width();
    placement->height = stored.height();
    return placement;
}

} // namespace

Node* NodeReader::createNode(const NodeRecord& record) {
    Node* node = buildContent(record);
    applyProperties(*node, record);
    return node;
}

void NodeReader::applyProperties(Node& node, const NodeRecord& record) {
    node.setName(GetString(record.name()));
    node.setTag(record.tag());
    node.setPosition(read(record.position(), {}));
    node.setAnchor(read(record.anchor(), node.anchor()));
    if (const auto* size = record.size())
        node.setSize({size->x(), size->y()});
    // An absent scale must read as 1, since 0 would shrink the node to nothing.
    node.setScale(read(record.scale(), {1, 1}));
    node.setRotation(record.rotation());
    node.setZ(record.z_order());
    node.setVisible(record.visible());
    node.setOpacity(record.opacity());
    node.setColor(read(record.color(), white));
    node.setCascades(true);

    // Attached even when the stored text is absent, then holding an empty string, whereas a
    // placement is added only when stored.
    node.addComponent(makeRef<ExtensionData>(GetString(record.extension_data())));
    if (const auto* placement = record.placement())
        node.addComponent(read(*placement));
}

// The view points into the scene file's bytes, so a caller that keeps the text longer than the
// record must copy it.
std::string_view NodeReader::extensionData(const NodeRecord& record) {
    return record.extension_data() ? record.extension_data()->string_view() : std::string_view();
}

void NodeReader::namePictures(std::string_view, const NodeRecord&, std::vector<std::string>&) const {}

} // namespace engine
