/*
 * Blurs a picture in two passes: the limits are checked, one table of weights is computed on the
 * CPU, and the picture is drawn through the same fragment shader twice, first across and then
 * down. The second pass reads the texture the first one filled, so their order is the path of the
 * data.
 */
#include "Menu/TextureBlur.h"

#include "base/Log.h"

#include <array>
#include <cmath>

using namespace engine;

namespace {

bool withinLimits(const Texture* texture, int radius, int step) {
    bool valid = true;
    const auto check = [&](bool broken, std::string_view message) {
        if (broken)
            log("{}", message);
        valid = valid && !broken;
    };
    check(!texture, "Null pointer passed as a texture to blur");
    check(radius > TextureBlur::maxRadius, "Blur radius is too big");
    check(radius < 1, "Blur radius is too small");
    // For a radius from 1 up, radius / 2 + 1 never exceeds the radius, so a step that passes
    // leaves radius / step at 1 or more. With radius 10 the step may be 6 at most, which gives one
    // weight.
    check(step > radius / 2 + 1, "Step is too big");
    check(step < 1, "Step is too small");
    return valid;
}

/// Draws one pass of the picture into a new render texture of the same size.
RenderTexture* blurPass(Ref<Texture> texture, bool flipped, Ref<Program> program) {
    const Size size = texture->size();
    Sprite* sprite = Sprite::fromTexture(std::move(texture));
    sprite->setPosition(size.center());
    sprite->setFlippedY(flipped);
    sprite->setProgram(std::move(program));
    auto* target = create<RenderTexture>(size);
    target->capture(*sprite);
    return target;
}

} // namespace

void TextureBlur::calculateGaussianWeights(int n, float* weights) {
    constexpr float sigma = 1.0f / 3;
    const float norm = 1.0f / (0.8355428f * static_cast<float>(n));
    const float k = 0.5f / (sigma * sigma);
    weights[0] = 1;
    // A single weight keeps the full 1, and the division by n - 1 below never meets a zero.
    if (n < 2)
        return;
    const float spacing = 1.0f / static_cast<float>(n - 1);
    for (int i = 1; i < n; ++i) {
        const float x = static_cast<float>(i) * spacing;
        weights[i] = std::exp(-x * x * k) * norm;
        // The centre gives up what both sides take, whatever the norm. For n = 2 the outer weight
        // is exp(-4.5) / 1.671, about 0.0066, which leaves about 0.9867.
        weights[0] -= 2 * weights[i];
    }
}

Ref<Program> TextureBlur::getBlurShader(Vec2 pixelSize, Vec2 direction, std::span<const float> weights) {
    Ref<Program> program = Program::fromFile("TextureBlur.fsh");
    if (!program)
        return nullptr;
    program->set("pixelSize", pixelSize);
    program->set("direction", direction);
    program->set("radius", static_cast<int>(weights.size()));
    program->set("weights", weights);
    return program;
}

RenderTexture* TextureBlur::create(Texture* texture, int radius, int step) {
    if (!withinLimits(texture, radius, step))
        return nullptr;
    const Size size = texture->size();
    const Vec2 pixelSize{static_cast<float>(step) / size.width, static_cast<float>(step) / size.height};
    std::array<float, maxRadius> table{};
    const int n = radius / step;
    calculateGaussianWeights(n, table.data());
    const std::span weights = std::span(table).first(static_cast<size_t>(n));

    RenderTexture* across = blurPass(texture, true, getBlurShader(pixelSize, {1, 0}, weights));
    return blurPass(across->texture(), false, getBlurShader(pixelSize, {0, 1}, weights));
}
