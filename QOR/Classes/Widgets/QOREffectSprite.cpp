/*
 * Lights a sprite through a lighting program whose uniforms are refreshed in draw. Lights are
 * collected first, then the lamp setup builds the holder from them and gives its program to
 * target(), which is the attached sprite if there is one and this sprite otherwise.
 */
#include "Widgets/QOREffectSprite.h"

#include "render/Renderer.h"
#include "render/TextureCache.h"

#include <limits>

using namespace engine;

QOREffectSprite* QOREffectSprite::create(std::string_view file) {
    auto* sprite = engine::create<QOREffectSprite>();
    return sprite->setFile(file) ? sprite : nullptr;
}

QOREffectSprite* QOREffectSprite::createWithSpriteFrame(SpriteFrame frame) {
    if (!frame.texture)
        return nullptr;
    auto* sprite = engine::create<QOREffectSprite>();
    sprite->setFrame(std::move(frame));
    return sprite;
}

QOREffectSprite* QOREffectSprite::createWithSpriteObject(Sprite* sprite) {
    auto* carrier = engine::create<QOREffectSprite>();
    carrier->initWithSpriteObject(sprite);
    return carrier;
}

bool QOREffectSprite::initWithSpriteObject(Sprite* sprite) {
    spriteObject = sprite;
    // Behind the sprite, so that its lights are current before it draws: a uniform changed after its triangles are
    // queued would flush them with the old values, a frame late.
    if (sprite)
        sprite->addChild(this, std::numeric_limits<int>::min());
    return true;
}

void QOREffectSprite::addMultiLightEffect(QORMultiLightEffect* light) {
    lights.push_back(light);
    // Attach to a sprite before adding lights, since target() decides whose child the light
    // becomes.
    target()->addChild(light);
}

void QOREffectSprite::initLampWithMultipleLights(Color ambientColor, std::string_view normalMapFile) {
    // The flag is set before the attempt, so a failed setup is not tried again.
    if (std::exchange(lampTried, true))
        return;
    holder = QORLightsHolder::create(lights, this);
    if (!holder)
        return;
    holder->setAmbientLightColor(ambientColor);
    normalMap = TextureCache::instance().load(normalMapFile);
    target()->setProgram(holder->getGLProgramState());
}

void QOREffectSprite::setAmbientColor(Color color) {
    if (holder)
        holder->setAmbientLightColor(color);
}

void QOREffectSprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (holder && !lights.empty())
        holder->prepareForRender(target(), normalMap);
    // The attached sprite draws itself; only its uniforms were due here.
    if (spriteObject)
        return;
    Sprite::draw(renderer, toWorld);
    // Leaves none of this sprite's triangles queued when the uniforms next change.
    renderer.flush();
}
