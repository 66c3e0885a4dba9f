#pragma once

#include "Widgets/QORTouchLoop.h"
#include "scene/RenderTexture.h"

/// A cover picture that a finger erases, showing the picture under it. The optional child "particleRect" bounds where
/// that makes a sound. It claims every touch and swallows none.
class QORReveal : public engine::Node {
public:
    bool init() override;
    void onExit() override;

    void setFX(std::string_view name) { sound.start(name); }
    void muteFX() { sound.mute(); }

    virtual bool onTouchBegan(engine::Touch& touch);
    virtual void onTouchMoved(engine::Touch& touch);
    virtual void onTouchEnded(engine::Touch& touch);

protected:
    static constexpr std::string_view defaultBrush = "Images/paint.png";

    /// Moves the cover's pixels into a texture of the background's size. Without both children nothing can be erased.
    void prepareCover(std::string_view coverName, std::string_view backgroundName);
    bool isPrepared() const { return canvas != nullptr; }
    void restoreCover();

    /// Makes a child erase what it is drawn over. It is shown only to the cover: on screen, where it hangs over the
    /// background's edge, it would darken what lies beneath.
    static void makeEraser(engine::Sprite& sprite);
    void erase(const auto& erasers) {
        if (!canvas)
            return;
        for (engine::Node* eraser : erasers)
            eraser->setVisible(true);
        canvas->captureAll(erasers);
        for (engine::Node* eraser : erasers)
            eraser->setVisible(false);
    }

    /// The widget's own extension data; 1 when that is no number, or 0.
    float brushScale() const;
    engine::Vec2 pointOf(const engine::Touch& touch) const { return toLocal(touch.location()); }
    bool isInZone(engine::Vec2 point) const { return zone && zone->boundingBox().contains(point); }

private:
    engine::Ref<engine::Node> cover;
    engine::Ref<engine::Node> zone;
    engine::RenderTexture* canvas = nullptr;
    QORTouchLoop sound{*this};
};
