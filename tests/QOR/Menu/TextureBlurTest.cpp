/*
 * Checks a Gaussian blur of a texture: its weights by themselves, then the blurred picture drawn
 * by a sprite and read back by pixels, and last the limits on radius and step. The source is half
 * red and half blue with one sharp edge, so softening shows as both colours near that edge and a
 * wrong orientation as swapped halves.
 */
#include "Menu/TextureBlur.h"
#include "scene/DrawNode.h"
#include "support/Stage.h"

#include <numeric>

using namespace engine;

namespace {

class Blur : public Stage {
protected:
    Blur() { useSampleBook(); }

    /// Red above, blue below, in a render texture as the menu's snapshot is.
    Ref<RenderTexture> halves() {
        auto picture = makeRef<RenderTexture>(Size{200, 200});
        auto* paint = create<DrawNode>();
        // y grows upwards, so the half from 100 to 200 is the upper one.
        paint->addSolidRect({{0, 100}, {200, 100}}, {255, 0, 0, 255});
        paint->addSolidRect({{0, 0}, {200, 100}}, {0, 0, 255, 255});
        picture->capture(*paint);
        return picture;
    }
};

} // namespace

TEST(BlurWeights, SumToOneCountingEachSideWeightTwice) {
    for (const int n : {1, 2, 16, 64}) {
        std::array<float, TextureBlur::maxRadius> weights{};
        TextureBlur::calculateGaussianWeights(n, weights.data());
        // The table holds the centre weight and one side; the other side uses the same weights, so
        // they count twice. With n 1 the sides are empty and the centre alone must be 1.
        const float sides = std::accumulate(weights.begin() + 1, weights.begin() + n, 0.0f);
        EXPECT_NEAR(weights[0] + 2 * sides, 1, 1e-5) << n;
        EXPECT_GT(weights[0], 0) << n;
        for (int i = 2; i < n; ++i)
            EXPECT_LT(weights[i], weights[i - 1]) << n;
    }
}

TEST_F(Blur, APlainSpriteOfTheResultShowsThePictureUprightAndSoftened) {
    const Ref<RenderTexture> source = halves();
    RenderTexture* blurred = TextureBlur::create(source->texture(), 32, 1);
    ASSERT_NE(blurred, nullptr);
    Sprite* shown = Sprite::fromTexture(blurred->texture());
    // Centred here, the picture of 200 points covers 200 to 400, with its colour edge at y 300.
    shown->setPosition({300, 300});
    scene->addChild(shown);

    EXPECT_THAT(pixel({300, 395}), IsColor(255, 0, 0));
    EXPECT_THAT(pixel({300, 205}), IsColor(0, 0, 255));
    const Rgba edge = pixel({300, 300});
    EXPECT_GT(edge.r, 60);
    EXPECT_GT(edge.b, 60);
    // The softening reaches a few points into each half, and fades with distance.
    EXPECT_GT(pixel({300, 305}).b, pixel({300, 312}).b);
    EXPECT_GT(pixel({300, 312}).b, 0);
}

TEST_F(Blur, ATableOfOneWeightPassesThePictureUnchanged) {
    const Ref<RenderTexture> source = halves();
    // With one weight there is nothing to mix in, so 2 points from the edge the colours are still
    // pure.
    RenderTexture* passed = TextureBlur::create(source->texture(), 2, 2);
    ASSERT_NE(passed, nullptr);
    Sprite* shown = Sprite::fromTexture(passed->texture());
    shown->setPosition({300, 300});
    scene->addChild(shown);
    EXPECT_THAT(pixel({300, 302}), IsColor(255, 0, 0));
    EXPECT_THAT(pixel({300, 298}), IsColor(0, 0, 255));
}

TEST_F(Blur, BrokenLimitsAreReportedAndGiveNothing) {
    const Ref<RenderTexture> source = halves();
    struct Case {
        Texture* texture;
        int radius;
        int step;
        const char* message;
    };
    for (const auto& [texture, radius, step, message] :
         {Case{nullptr, 8, 1, "Null pointer passed as a texture to blur"},
          Case{source->texture(), 65, 1, "Blur radius is too big"},
          Case{source->texture(), 0, 1, "Blur radius is too small"}, Case{source->texture(), 8, 6, "Step is too big"},
          Case{source->texture(), 8, 0, "Step is too small"}}) {
        trace.mark();
        EXPECT_EQ(TextureBlur::create(texture, radius, step), nullptr) << message;
        EXPECT_THAT(trace, Has(fmt::format("log {}", message)));
    }
    // The largest values that pass: a radius of 64, and for a radius of 8 a step of 5. The cases
    // above are one beyond each.
    EXPECT_NE(TextureBlur::create(source->texture(), 64, 1), nullptr);
    EXPECT_NE(TextureBlur::create(source->texture(), 8, 5), nullptr);
}
