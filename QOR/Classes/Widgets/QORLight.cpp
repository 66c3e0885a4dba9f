/*
 * Puts the point light shader on a node and feeds it uniforms. initWithNormalMap has to come
 * first, since it applies the program that the setters write to. It sends the defaults through
 * those same setters, so the clamps on the radii hold for them too. No light values are stored
 * here, so a setter simply replaces what the program held.
 */
#include "Widgets/QORLight.h"

#include "Utils/QORShaders.h"
#include "render/TextureCache.h"
#include "scene/Sprite.h"

using namespace engine;

namespace {

/// Lit pages come one after another: their normal maps outlive the purges between pages.
Ref<Texture> keptForGood(Ref<Texture> texture) {
    // Allocated once and never freed, so the references in it last until the process ends. The
    // search keeps a texture that is loaded again from being listed twice.
    static auto& kept = *new std::vector<Ref<Texture>>;
    if (texture && std::ranges::find(kept, texture) == kept.end())
        kept.push_back(texture);
    return texture;
}

} // namespace

bool QORLight::initWithNormalMap(Node* node, std::string_view normalMapFile) {
    const bool isSpine = QORShaders::isSpine(node);
    const Size size = QORShaders::sizeOf(node);

    QORShaders::apply(node, "pointlight.frag");
    QORShaders::setUniform(node, "u_contentSize", size.toVec2());
    QORShaders::setUniform(node, "u_normals", keptForGood(TextureCache::instance().load(normalMapFile)));
    setLightColor(node, white);
    setBrightness(node, 2);
    setAmbientLightColor(node, black);
    setLightCutoffRadius(node, isSpine ? 15000 : 700);
    setLightHalfRadius(node, 0.5f);
    setLightPos(node, size.center(), isSpine ? 1000 : 400);
    setSheetUniforms(node);
    return true;
}

void QORLight::setSheetUniforms(Node* node) {
    // A node that is no drawable, or has no program yet, is left alone.
    if (auto* drawable = dynamic_cast<Drawable*>(node); drawable && drawable->program())
        setSheetUniforms(*drawable->program(), node);
}

void QORLight::setSheetUniforms(Program& program, const Node* node) {
    // Anything but a sprite counts as one picture that fills its sheet.
    SpriteFrame frame{.rect = {{}, {1, 1}}, .untrimmedSize = {1, 1}};
    if (const auto* sprite = dynamic_cast<const Sprite*>(node); sprite && sprite->texture())
        frame = sprite->frame();
    // Without a texture the picture's own size stands in for the sheet, so the placeholder gives
    // position (0, 0) and relative size (1, 1).
    const Size sheet = frame.texture ? frame.texture->size() : frame.untrimmedSize;

    const Vec2 perTexel{1 / sheet.width, 1 / sheet.height};
    const Vec2 margins = frame.untrimmedSize.toVec2() - frame.rect.size.toVec2();
    // For a 90 by 60 rect in a 100 by 80 picture with offset (2, 4), the margins are (10, 20) and
    // trim is (2 + 5, 4 + 10) = (7, 14). Unrotated, the program gets (7, 20 - 14) = (7, 6);
    // rotated, it gets the swapped pair (14, 7).
    const Vec2 trim = frame.offset + margins / 2;
    program.set("u_spritePosInSheet", frame.rect.origin * perTexel);
    program.set("u_spriteSizeRelToSheet", frame.untrimmedSize.toVec2() * perTexel);
    program.set("u_spriteRotated", frame.rotated ? 1 : 0);
    program.set("u_spriteOffset", frame.rotated ? Vec2{trim.y, trim.x} : Vec2{trim.x, margins.y - trim.y});
}

void QORLight::setLightPos(Node* node, Vec2 position, float depth) {
    QORShaders::setUniform(node, "u_lightPos", Vec3{position.x, position.y, depth});
}

void QORLight::setLightColor(Node* node, Color color) {
    QORShaders::setUniform(node, "u_lightColor", color);
}

void QORLight::setAmbientLightColor(Node* node, Color color) {
    QORShaders::setUniform(node, "u_ambientColor", color);
}

void QORLight::setBrightness(Node* node, float brightness) {
    QORShaders::setUniform(node, "u_brightness", brightness);
}

void QORLight::setLightCutoffRadius(Node* node, float radius) {
    QORShaders::setUniform(node, "u_cutoffRadius", clampCutoffRadius(radius));
}

void QORLight::setLightHalfRadius(Node* node, float fraction) {
    QORShaders::setUniform(node, "u_halfRadius", clampHalfRadius(fraction));
}
