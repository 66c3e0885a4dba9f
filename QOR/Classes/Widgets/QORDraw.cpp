/*
 * Turns touches into brush stamps that are captured into one canvas texture, with optional
 * particles following the fingers. A touch's start lays a few stamps and creates its particle
 * system; moves fill the way since the previous event, and end or cancel retires the system. The
 * map from touch to system links these steps, while stamps is a scratch list that is refilled for
 * each touch. onEnter creates the canvas and hooks the menu, and onExit unhooks it.
 */
#include "Widgets/QORDraw.h"

#include "Menu/QORMenu.h"

#include "actions/Actions.h"
#include "base/Random.h"
#include "scene/Screen.h"

#include <cmath>

using namespace engine;

// A fixed range gives its smallest value, so largest counts only when random is set.
float QORDraw::Range::pick() const {
    return random ? smallest + randomFraction() * (largest - smallest) : smallest;
}

bool QORDraw::init() {
    listen({.allAtOnce = [this](TouchPhase phase, std::span<Touch* const> touches) {
        switch (phase) {
        case TouchPhase::Began:
            return onTouchesBegan(touches);
        case TouchPhase::Moved:
            return onTouchesMoved(touches);
        case TouchPhase::Ended:
            return onTouchesEnded(touches);
        case TouchPhase::Cancelled:
            return onTouchesCancelled(touches);
        }
    }});
    return true;
}

namespace {

/// The book manager puts the one menu into every page scene; null outside the book.
QORMenu* bookMenu(const Node& node) {
    const Node* top = &node;
    while (top->parent())
        top = top->parent();
    return top->find<QORMenu>("menuScene");
}

} // namespace

void QORDraw::onEnter() {
    Node::onEnter();
    if (QORMenu* menu = bookMenu(*this)) {
        // The listener holds a bare this, so onExit has to remove it before the widget goes away.
        menu->setOnHideMenuAnimationEndedEventListener([this] { removeAllParticles(); });
        hookedToMenu = this;
    }
    // On re-entry the canvas is kept, and the painting with it.
    if (canvas)
        return;
    const Size visible = visibleSize();
    canvas = create<RenderTexture>(Size{std::trunc(visible.width), std::trunc(visible.height)});
    canvas->setPosition(visible.center());
    addChild(canvas);
}

void QORDraw::onExit() {
    // By now the menu may have moved on to the next page's scene.
    if (hookedToMenu == this) {
        QORMenuScene::sharedQORMenuScene()->removeOnHideMenuAnimationEndedEventListener();
        hookedToMenu = nullptr;
    }
    Node::onExit();
}

float QORDraw::getBrushOpacity() const {
    return opacity.pick();
}

float QORDraw::getBrushRotation() const {
    return rotation.pick();
}

float QORDraw::getBrushScaleDraw() const {
    return drawScale.pick();
}

float QORDraw::getBrushScaleErase() const {
    return eraseScale.pick();
}

Sprite* QORDraw::getSpriteWithProperties() const {
    Sprite* stamp = Sprite::fromFile(brushImage);
    if (!stamp)
        return nullptr;
    // The fraction is dropped, so 7.8 becomes 7, and the mask keeps the value within a byte.
    stamp->setOpacity(static_cast<unsigned>(getBrushOpacity()) & 0xff);
    stamp->setRotation(getBrushRotation());
    if (colorBrush)
        stamp->setColor(brushColor);
    stamp->setScale(drawMode ? getBrushScaleDraw() : getBrushScaleErase());
    if (!drawMode)
        stamp->setBlend(blending::erase);
    return stamp;
}

bool QORDraw::chechTouch(const Touch& touch) const {
    if (!rectCheck)
        return false;
    // Without a "rect" no position is refused. Its box and the point are both in the widget's
    // space.
    const Node* rect = find("rect");
    return !rect || rect->boundingBox().contains(pointOf(touch));
}

Vec2 QORDraw::clampToRect(Vec2 point) const {
    const Node* rect = find("rect");
    if (!rect)
        return point;
    const Rect box = rect->boundingBox();
    return {std::clamp(point.x, box.minX(), box.maxX()), std::clamp(point.y, box.minY(), box.maxY())};
}

ParticleSystem* QORDraw::particleOf(const Touch& touch) const {
    const auto found = particles.find(&touch);
    return found == particles.end() ? nullptr : found->second;
}

void QORDraw::onTouchesBegan(std::span<Touch* const> touches) {
    for (Touch* touch : touches) {
        if (!chechTouch(*touch))
            continue;
        stamps.clear();
        // The stamps lie on one spot but differ in their random picks, so the start of a stroke
        // gets denser.
        for (int stamp = 0; stamp < stampsPerTouchStart; ++stamp)
            if (Sprite* sprite = getSpriteWithProperties()) {
                sprite->setPosition(pointOf(*touch));
                stamps.emplace_back(sprite);
            }
        if (canvas)
            canvas->captureAll(stamps);
        createParticle(*touch);
    }
}

void QORDraw::onTouchesMoved(std::span<Touch* const> touches) {
    for (Touch* touch : touches) {
        ParticleSystem* system = particleOf(*touch);
        if (!chechTouch(*touch)) {
            // Outside the rect the finger lays no stamps and its particles stop; they restart
            // below once it is back.
            if (particlesOn && system && system->isRunning())
                system->stop();
            continue;
        }
        if (particlesOn && system && !system->isRunning())
            system->restart();

        const Vec2 current = pointOf(*touch);
        const Vec2 previous = toLocal(touch->previousLocation());
        const float distance = (previous - current).length();
        // Also keeps the division by distance below away from zero.
        if (distance <= 1)
            continue;
        // One stamp for each point of the way back from the finger, the previous point being stamped already.
        const int count = static_cast<int>(distance);
        stamps.clear();
        for (int i = 0; i < count; ++i) {
            Sprite* sprite = getSpriteWithProperties();
            if (!sprite)
                break;
            // With the finger at x = 4 and the previous point at 0, count is 4 and the stamps land
            // at 4, 3, 2 and 1. Clamping matters when the previous point lies outside the rect.
            const Vec2 at = clampToRect(current + (previous - current) * (static_cast<float>(i) / distance));
            sprite->setPosition(at);
            stamps.emplace_back(sprite);
            if (drawMode && particlesOn && system)
                system->setPosition(at);
        }
        if (canvas)
            canvas->captureAll(stamps);
        sound.noteMove();
    }
}

void QORDraw::onTouchesEnded(std::span<Touch* const> touches) {
    // Not filtered by chechTouch: a finger lifted outside the rect must still lose its particles.
    removeParticle(touches);
}

void QORDraw::onTouchesCancelled(std::span<Touch* const> touches) {
    removeParticle(touches);
}

void QORDraw::createParticle(const Touch& touch) {
    if (particleFile.empty())
        return;
    ParticleSystem* system = ParticleSystem::fromFile(particleFile);
    if (!system)
        return;
    particlesOn = true;
    system->setPositionType(PositionType::Free);
    // Out of sight until a move in draw mode brings it to the stroke.
    system->setPosition({-10000, -10000});
    system->setScale(particleScale);
    addChild(system);
    particles[&touch] = system;
}

void QORDraw::removeParticle(std::span<Touch* const> touches) {
    for (const Touch* touch : touches)
        if (const auto found = particles.find(touch); found != particles.end()) {
            removeParticleLogic(found->second);
            particles.erase(found);
        }
}

void QORDraw::removeParticleLogic(ParticleSystem* system) {
    system->stop();
    // Particles already emitted get 2 s to live out; the Ref keeps the system alive until then, as
    // the map lets go of it at once.
    run(after(2s, [held = Ref(system)] { held->removeFromParent(); }));
}

void QORDraw::removeAllParticles() {
    for (const auto& entry : particles)
        entry.second->removeFromParent();
    particles.clear();
}

void QORDraw::update(float dt) {
    sound.ramp(dt);
}
