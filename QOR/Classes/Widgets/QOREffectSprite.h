#pragma once

#include "Widgets/QORLightsHolder.h"

/// A sprite lit by several lights at once: itself, or the sprite it is attached to. Add the lights, then set up the
/// lamp once; from then on their positions and brightnesses follow them every frame.
class QOREffectSprite : public engine::Sprite {
public:
    static QOREffectSprite* create(std::string_view file);
    static QOREffectSprite* createWithSpriteFrame(engine::SpriteFrame frame);
    /// Draws nothing itself: it lights the sprite, whose child it becomes.
    static QOREffectSprite* createWithSpriteObject(engine::Sprite* sprite);
    bool initWithSpriteObject(engine::Sprite* sprite);

    /// A light added after the lamp is set up is shown but lights nothing.
    void addMultiLightEffect(QORMultiLightEffect* light);

    void initLampWithMultipleLights() { initLampWithMultipleLights(engine::black, "default_NRM.png"); }
    void initLampWithMultipleLights(std::string_view normalMapFile) {
        initLampWithMultipleLights(engine::black, normalMapFile);
    }
    /// Only the first call counts. Without a program for that number of lights the sprite stays unlit.
    void initLampWithMultipleLights(engine::Color ambientColor, std::string_view normalMapFile);
    /// Harmless before the lamp is set up.
    void setAmbientColor(engine::Color color);

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    engine::Sprite* target() { return spriteObject ? spriteObject : this; }

    std::vector<QORMultiLightEffect*> lights;
    engine::Ref<QORLightsHolder> holder;
    engine::Ref<engine::Texture> normalMap;
    engine::Sprite* spriteObject = nullptr;
    bool lampTried = false;
};
