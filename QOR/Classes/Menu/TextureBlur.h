#pragma once

#include "scene/RenderTexture.h"

#include <span>

/// A separable gaussian blur of a texture: one pass across, one pass down, each into a render texture.
class TextureBlur {
public:
    static constexpr int maxRadius = 64;

    /// The blurred picture, upside down as render textures keep it, so that a plain sprite of its texture shows it
    /// upright. It lives until the frame ends; a sprite of its texture keeps the picture. Null, with a log line for
    /// each broken limit, without a texture, with a radius outside 1 to 64 or a step outside 1 to radius / 2 + 1.
    static engine::RenderTexture* create(engine::Texture* texture, int radius, int step);

    /// Null when the shader file is missing.
    static engine::Ref<engine::Program> getBlurShader(engine::Vec2 pixelSize, engine::Vec2 direction,
                                                      std::span<const float> weights);

    /// Centre first; counting every other weight twice, once on each side, they sum to 1.
    static void calculateGaussianWeights(int n, float* weights);
};
