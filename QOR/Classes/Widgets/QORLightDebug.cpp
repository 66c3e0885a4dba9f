/*
 * Steps the light values kept here when a button is pressed, then sends all of them to the
 * parent's light and rewrites the info title. onEnter has to run before initWithValues, because it
 * finds the parent that initWithValues already writes through. The light is never read back, so a
 * value set on it elsewhere is overwritten at the next press.
 */
#include "Widgets/QORLightDebug.h"

#include "Widgets/QORLight.h"
#include "ui/Button.h"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr Color atLimit{255, 0, 0};

} // namespace

void QORLightDebug::initWithValues(Vec2 position, float cutoff, float half, float lightDepth, float brightness,
                                   float opacityLevel) {
    lightPosition = position;
    cutoffRadius = cutoff;
    halfRadius = half;
    depth = lightDepth;
    intensity = brightness;
    // Through a wide integer, so that a negative level wraps instead of being undefined.
    setOpacity(static_cast<int>(static_cast<unsigned long long>(static_cast<long long>(opacityLevel)) & 0xff));
    updateInfo();
}

void QORLightDebug::onEnter() {
    Node::onEnter();
    target = parent();
    info = find("info");

    // Lower limits are tested before the step, so a value just above one steps below it once.
    onPress("halfplus", [this] {
        // From 0.5, five presses reach about 1 and the sixth only turns the button red. The light
        // itself gets at most 0.99, because the setter clamps what is sent.
        if (halfRadius < 0.99f) {
            halfRadius = static_cast<float>(static_cast<double>(halfRadius) + 0.1);
            setTitleColor("halfminus", black);
        } else {
            setTitleColor("halfplus", atLimit);
        }
    });
    onPress("halfminus", [this] {
        if (halfRadius > 0) {
            halfRadius = static_cast<float>(static_cast<double>(halfRadius) - 0.1);
            setTitleColor("halfplus", black);
        } else {
            setTitleColor("halfminus", atLimit);
        }
    });
    // The callbacks outlive this call. They may hold value by reference because it is a field of
    // this object, and the names as views because the callers pass literals.
    const auto pair = [this](std::string_view plus, std::string_view minus, float& value, float amount) {
        onPress(plus, [this, minus, &value, amount] {
            setTitleColor(minus, black);
            value += amount;
        });
        onPress(minus, [this, minus, &value, amount] {
            if (value > 0)
                value -= amount;
            else
                setTitleColor(minus, atLimit);
        });
    };
    // These plus buttons have no upper limit. A cutoff of 50 goes to -50 at one press of minus, of
    // which the light receives 1; the next press only turns the button red.
    pair("cutplus", "cutminus", cutoffRadius, 100);
    pair("depthplus", "depthminus", depth, 10);
    pair("intplus", "intminus", intensity, 1);
    // Runs at each entry, so an opacity given to initWithValues lasts only until the widget enters
    // again.
    setOpacity(127);
}

void QORLightDebug::onPress(std::string_view name, std::function<void()> step) {
    // A scene may leave out a button; its value then just cannot be stepped.
    if (auto* button = find<Button>(name))
        button->setTouchCallback([this, step = std::move(step)](Widget&, TouchPhase phase) {
            // The other phases of the same touch are ignored, so that one press makes one step.
            if (phase != TouchPhase::Began)
                return;
            step();
            updateInfo();
        });
}

void QORLightDebug::setTitleColor(std::string_view name, Color color) {
    if (auto* button = find<Button>(name))
        button->setTitleStyle(std::nullopt, color);
}

void QORLightDebug::setParameters() {
    QORLight::setLightCutoffRadius(target, cutoffRadius);
    QORLight::setLightHalfRadius(target, halfRadius);
    QORLight::setLightPos(target, lightPosition, depth);
    QORLight::setBrightness(target, intensity);
}

void QORLightDebug::updateInfo() {
    setParameters();
    // The cast gives null for a missing child as well as for one that is no button, and the values
    // then go unshown.
    if (auto* button = dynamic_cast<Button*>(info))
        button->setTitle(fmt::format("Intensity: {:g} Depth: {:g} CutOff Radius: {:g} Half Radius: {:g}", intensity,
                                     depth, cutoffRadius, halfRadius));
}
