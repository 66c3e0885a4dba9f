#pragma once

#include "Widgets/QOREffect.h"
#include "Widgets/QORMultiLightEffect.h"

#include <array>

/// The program of a sprite lit by several lights: multipointlight_<N>.frag for N lights, with their values as uniform
/// arrays. Positions and brightnesses are sent every frame; colours and radii at set-up and when asked.
class QORLightsHolder : public QOREffect {
public:
    static constexpr std::size_t maxLights = 100;
    using Lights = std::vector<QORMultiLightEffect*>;

    /// Null, with a log line, without lights, with more than it holds, or without the program for their number.
    static engine::Ref<QORLightsHolder> create(Lights lights, engine::Sprite* sprite);

    void prepareForRender(engine::Sprite* sprite, engine::Texture* normalMap);

    /// The colours read at set-up.
    void setLightColor();
    /// Divided among the lights.
    void setAmbientLightColor(const engine::Color& color);
    // These read the lights anew.
    void setBrightness();
    void setLightCutoffRadius();
    void setLightHalfRadius();

private:
    bool init(Lights lights, engine::Sprite* sprite);
    template <class Value>
    void send(std::string_view uniform, const std::array<Value, maxLights>& values);
    /// Skips the empty places of the list, whose values stay as they were.
    template <class Read>
    void readLights(Read read);

    engine::Sprite* sprite = nullptr;
    engine::Color ambientColor = engine::black;
    Lights lights;
    std::array<float, maxLights> brightness{};
    std::array<engine::Vec3, maxLights> colors{};
    std::array<engine::Vec3, maxLights> positions{};
    std::array<float, maxLights> cutoffRadii{};
    std::array<float, maxLights> halfRadii{};
};
