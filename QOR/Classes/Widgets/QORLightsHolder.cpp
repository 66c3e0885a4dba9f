/*
 * Gathers the values of several lights into arrays, index for index, and sends them to a program
 * made for that number of lights. create checks the number, and init picks the program and sends
 * the colours and radii. prepareForRender then has to run before drawing: it turns the world
 * positions into the drawn sprite's space and sends them with the brightnesses and the normal map.
 * The lights are held as plain pointers, so they must outlive their use here.
 */
#include "Widgets/QORLightsHolder.h"

#include "Core/mstd.h"
#include "Widgets/QORLight.h"
#include "base/Log.h"

using namespace engine;

namespace {

// Turns channels from 0 to 255 into fractions: 51 becomes 0.2.
Vec3 asVec3(Color color) {
    return {color.r / 255.f, color.g / 255.f, color.b / 255.f};
}

} // namespace

Ref<QORLightsHolder> QORLightsHolder::create(Lights lights, Sprite* sprite) {
    // The upper limit is the size of the arrays, which readLights and send index by the number of
    // lights. With no lights, setAmbientLightColor would divide by zero.
    if (lights.empty() || lights.size() > maxLights || !sprite) {
        log("A lit sprite takes 1 to {} lights, not {}", maxLights, lights.size());
        return nullptr;
    }
    auto holder = makeRef<QORLightsHolder>();
    return holder->init(std::move(lights), sprite) ? holder : nullptr;
}

bool QORLightsHolder::init(Lights given, Sprite* drawn) {
    if (!initGLProgramState("multipointlight_" + mstd::to_string(given.size()) + ".frag"))
        return false;
    // Must come before the reads and sends below, which take their count from this list.
    lights = std::move(given);
    sprite = drawn;
    // Positions and brightnesses are only stored at this point; prepareForRender reads them again
    // before it sends them.
    readLights([&](std::size_t i, const QORMultiLightEffect& light) {
        colors[i] = asVec3(light.getLightColor());
        const Vec2 inSprite = sprite->toLocal(light.getLightPos());
        positions[i] = {inSprite.x, inSprite.y, light.getLightPosVec3().z};
        brightness[i] = light.getBrightness();
    });
    setLightColor();
    setAmbientLightColor(black);
    setLightCutoffRadius();
    setLightHalfRadius();
    return true;
}

template <class Read>
void QORLightsHolder::readLights(Read read) {
    // The places are not closed up: light i keeps index i in each array, even after an empty
    // place.
    for (std::size_t i = 0; i < lights.size(); ++i)
        if (const QORMultiLightEffect* light = lights[i])
            read(i, *light);
}

template <class Value>
void QORLightsHolder::send(std::string_view uniform, const std::array<Value, maxLights>& values) {
    // Covers one element for each place in the list, empty ones included; the unused rest of the
    // array is not sent.
    getGLProgramState()->set(uniform, std::span<const Value>(values.data(), lights.size()));
}

void QORLightsHolder::setLightColor() {
    send("u_lightColor", colors);
}

void QORLightsHolder::setAmbientLightColor(const Color& color) {
    ambientColor = color;
    // With 4 lights, white goes out as 0.25 in each channel, which adds up to 1 over all of them.
    const float share = 1.f / static_cast<float>(lights.size());
    const Vec3 ambient = asVec3(color);
    getGLProgramState()->set("u_ambientColor", Vec3{ambient.x * share, ambient.y * share, ambient.z * share});
}

void QORLightsHolder::setBrightness() {
    readLights([&](std::size_t i, const QORMultiLightEffect& light) { brightness[i] = light.getBrightness(); });
    send("u_brightness", brightness);
}

void QORLightsHolder::setLightCutoffRadius() {
    readLights([&](std::size_t i, const QORMultiLightEffect& light) { cutoffRadii[i] = light.getLightCutoffRadius(); });
    send("u_cutoffRadius", cutoffRadii);
}

void QORLightsHolder::setLightHalfRadius() {
    readLights([&](std::size_t i, const QORMultiLightEffect& light) { halfRadii[i] = light.getLightHalfRadius(); });
    send("u_halfRadius", halfRadii);
}

void QORLightsHolder::prepareForRender(Sprite* drawn, Texture* normalMap) {
    readLights([&](std::size_t i, const QORMultiLightEffect& light) {
        // Uses the sprite passed in, which need not be the one from set-up. Only x and y are
        // converted; the depth goes out as the light holds it.
        const Vec2 inSprite = drawn->toLocal(light.getLightPos());
        positions[i] = {inSprite.x, inSprite.y, light.getLightPosVec3().z};
        brightness[i] = light.getBrightness();
    });
    Program& program = *getGLProgramState();
    program.set("u_contentSize", drawn->size().toVec2());
    send("u_lightPos", positions);
    program.set("u_normals", Ref(normalMap));
    send("u_brightness", brightness);
    QORLight::setSheetUniforms(program, drawn);
}
