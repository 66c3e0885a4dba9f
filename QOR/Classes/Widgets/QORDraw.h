#pragma once

#include "Core/QORReader.h"
#include "Widgets/QORTouchLoop.h"
#include "particles/ParticleSystem.h"
#include "scene/RenderTexture.h"

#include <unordered_map>

/// Finger painting over the visible area: every finger lays faint, turned and sized brush stamps into a texture, one
/// for each point of its way, so that strokes build up where they cross; in erase mode the stamps clear it. The
/// optional child "rect" bounds where fingers paint. Place it at the scene's origin.
class QORDraw : public engine::Node {
public:
    bool init() override;
    /// Also has the book menu clear the particles when it closes.
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    float getBrushOpacity() const;
    float getBrushRotation() const;
    float getBrushScaleDraw() const;
    float getBrushScaleErase() const;
    /// A new stamp, not yet placed.
    engine::Sprite* getSpriteWithProperties() const;

    /// Starts the painting sound muted; it then follows the strokes.
    void setPaintFX(std::string_view name) { sound.start(name); }

    /// Whether the touch paints. The name is kept as callers know it.
    bool chechTouch(const engine::Touch& touch) const;

    void createParticle(const engine::Touch& touch);
    void removeParticle(std::span<engine::Touch* const> touches);
    void removeParticleLogic(engine::ParticleSystem* system);
    /// Takes every finger's particles away at once.
    void removeAllParticles();

    virtual void onTouchesBegan(std::span<engine::Touch* const> touches);
    virtual void onTouchesMoved(std::span<engine::Touch* const> touches);
    virtual void onTouchesEnded(std::span<engine::Touch* const> touches);
    virtual void onTouchesCancelled(std::span<engine::Touch* const> touches);

private:
    struct Range {
        float smallest;
        float largest;
        bool random;

        float pick() const;
    };

    engine::ParticleSystem* particleOf(const engine::Touch& touch) const;
    engine::Vec2 pointOf(const engine::Touch& touch) const { return toLocal(touch.location()); }
    engine::Vec2 clampToRect(engine::Vec2 point) const;

    std::string brushImage = "Images/paint.png";
    Range opacity{1, 15, true};
    Range rotation{0, 360, true};
    Range drawScale{0.2f, 0.8f, true};
    Range eraseScale{1.5f, 3, false};
    float particleScale = 1;
    engine::Color brushColor{255, 0, 0};
    int stampsPerTouchStart = 3;
    bool colorBrush = true;
    bool drawMode = true;
    bool rectCheck = true;
    bool particlesOn = false;
    std::string particleFile;

    engine::RenderTexture* canvas = nullptr;
    std::vector<engine::Ref<engine::Sprite>> stamps;
    std::unordered_map<const engine::Touch*, engine::ParticleSystem*> particles;
    QORTouchLoop sound{*this};
    /// The widget whose listener the menu holds. A page's entry comes before the leaving page's exit, which must
    /// then leave the newcomer's listener in place.
    static inline QORDraw* hookedToMenu = nullptr;
};

using QORDrawReader = QORReader<QORDraw>;
