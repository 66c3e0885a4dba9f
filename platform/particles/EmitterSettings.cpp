#include "particles/EmitterSettings.h"

#include "base/Log.h"
#include "files/FileSystem.h"
#include "files/PropertyList.h"
#include "render/StoredBlend.h"

namespace engine {
namespace {

/// Reads the numbers of a particle file, and remembers whether one of them was none.
class Fields {
public:
    explicit Fields(const Value& file) : values(file) {}

    bool areSound() const { return sound; }

    float number(const std::string& key, float absent = 0) {
        const Value& value = values[key];
        if (value.isNull())
            return absent;
        if (value.is<Array>() || value.is<Dictionary>() || !(std::abs(value.asDouble()) <= limit)) {
            sound = false;
            return absent;
        }
        return value.asFloat();
    }

    int whole(const std::string& key, int absent = 0) {
        return static_cast<int>(number(key, static_cast<float>(absent)));
    }

    Vec2 pair(const std::string& key) { return {number(key + "x"), number(key + "y")}; }
    Varied varied(const std::string& key, const std::string& varianceKey) { return {number(key), number(varianceKey)}; }
    Varied varied(const std::string& key) { return varied(key, key + "Variance"); }

    VariedTint tint(const std::string& key) {
        const auto channel = [&](const char* name) { return varied(key + name, key + "Variance" + name); };
        return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    }

private:
    static constexpr double limit = 1e9;

    const Value& values;
    bool sound = true;
};

/// Particle files state their factors for straight alpha, which our colours have been multiplied by already.
Blend forPremultiplied(Blend blend) {
    if (blend.source == BlendFactor::SourceAlpha)
        blend.source = BlendFactor::One;
    return blend;
}

std::string beside(std::string_view file, const std::string& name) {
    return name.empty() ? name : files::folderOf(file) + name;
}

std::optional<EmitterSettings> settingsIn(const Value& file, std::string_view path) {
    Fields fields(file);
    const int total = fields.whole("maxParticles", -1);
    const int motion = fields.whole("emitterType");
    const int positionType = fields.whole("positionType");
    const auto blend =
        storedBlend(fields.whole("blendFuncSource", static_cast<int>(blending::normal.source)),
                    fields.whole("blendFuncDestination", static_cast<int>(blending::normal.destination)));
    if (total < 0 || motion < 0 || motion > 1 || positionType < 0 || positionType > 2 || !blend)
        return std::nullopt;

    // The stored source position is only where the emitter stood in its editor: the node places it here.
    const EmitterSettings settings{.totalParticles = std::min(total, EmitterSettings::maxParticles),
                                   .duration = fields.number("duration", -1),
                                   .life = fields.varied("particleLifespan"),
                                   .positionType = static_cast<PositionType>(positionType),
                                   .positionVariance = fields.pair("sourcePositionVariance"),
                                   .angle = fields.varied("angle"),
                                   .motion = static_cast<EmitterSettings::Motion>(motion),
                                   .gravity = fields.pair("gravity"),
                                   .speed = fields.varied("speed"),
                                   .radialAcceleration = fields.varied("radialAcceleration", "radialAccelVariance"),
                                   .tangentialAcceleration =
                                       fields.varied("tangentialAcceleration", "tangentialAccelVariance"),
                                   .startRadius = fields.varied("maxRadius"),
                                   .endRadius = fields.varied("minRadius"),
                                   .orbitSpeed = fields.varied("rotatePerSecond"),
                                   .textureFile = beside(path, file["textureFileName"].asString()),
                                   .blend = forPremultiplied(*blend),
                                   .startTint = fields.tint("startColor"),
                                   .endTint = fields.tint("finishColor"),
                                   .startSize = fields.varied("startParticleSize"),
                                   .endSize = fields.varied("finishParticleSize"),
                                   .startSpin = fields.varied("rotationStart"),
                                   .endSpin = fields.varied("rotationEnd")};
    return fields.areSound() ? std::optional(settings) : std::nullopt;
}

} // namespace

std::optional<EmitterSettings> EmitterSettings::fromFile(std::string_view path) {
    const auto xml = files::read(path);
    if (!xml)
        return std::nullopt;
    const auto list = parsePropertyList(*xml);
    auto settings = settingsIn(list ? *list : Value(), path);
    if (!settings)
        log("Damaged particle file: {}", path);
    return settings;
}

float EmitterSettings::emissionRate() const {
    constexpr float shortestLife = 0.001f;
    const float typicalLife = life.mean > 0 ? life.mean : std::abs(life.variance) / 2;
    return static_cast<float>(totalParticles) / std::max(typicalLife, shortestLife);
}

} // namespace engine
