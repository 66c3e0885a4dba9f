#include "Utils/QORShaders.h"
#include "Widgets/QOREffectSprite.h"
#include "support/Damage.h"
#include "support/Stage.h"

using namespace engine;
using namespace testing;

namespace {

namespace fs = std::filesystem;

constexpr Rgba left{200, 40, 40, 255}, right{40, 40, 200, 255};

/// A shader file of the sample book and the effect that reads it, put on a sprite that is already on stage.
struct Shader {
    const char* kind;
    const char* file;
    std::function<void(Sprite*)> apply;
};

/// No page uses these; a page that did would make them so.
void lightWith(int count, Sprite* wall) {
    auto* lit = QOREffectSprite::createWithSpriteObject(wall);
    for (int i = 0; i < count; ++i) {
        auto* light = create<QORMultiLightEffect>(wall->parent());
        light->setLightPos(wall->position());
        light->setDepth(200);
        light->setLightCutoffRadius(400);
        light->setBrightness(2);
        lit->addMultiLightEffect(light);
    }
    lit->initLampWithMultipleLights();
}

const Shader shaders[] = {
    {"OneLight", "multipointlight_1.frag", [](Sprite* wall) { lightWith(1, wall); }},
    {"TwoLights", "multipointlight_2.frag", [](Sprite* wall) { lightWith(2, wall); }},
    {"ThreeLights", "multipointlight_3.frag", [](Sprite* wall) { lightWith(3, wall); }},
    {"FourLights", "multipointlight_4.frag", [](Sprite* wall) { lightWith(4, wall); }},
    {"Blur", "example_Blur.fsh", [](Sprite* wall) { QORBlur::init(wall); }},
    {"GreyScale", "example_GreyScale.fsh", [](Sprite* wall) { QORBlackAndWhite::init(wall); }},
    {"Sepia", "example_Sepia.fsh", [](Sprite* wall) { QORSepia::init(wall); }},
};

void PrintTo(const Shader& shader, std::ostream* out) {
    *out << shader.kind;
}

class DamagedShaders : public Stage, public WithParamInterface<std::tuple<Shader, Damage>> {
protected:
    DamagedShaders() {
        assets.mirror(BOOK_SAMPLE_DIR);
        // Two colours side by side, so that a blur shows too.
        writePng("wall.png", 200, 200, [](int x, int) { return x < 100 ? left : right; });
    }

    /// On stage, its two halves meeting at x.
    Sprite* wall(float x) {
        Sprite* sprite = Sprite::fromFile("wall.png");
        sprite->setPosition({x, 300});
        scene->addChild(sprite);
        return sprite;
    }

    /// Just left of where the halves meet.
    Rgba leftOf(float x) { return pixel({x - 3, 300}); }
};

} // namespace

TEST_P(DamagedShaders, AreNamedInTheLogAndTheSpriteDrawsPlain) {
    const auto& [shader, how] = GetParam();
    // Intact, the effect changes the picture: it is the damage that keeps the sprite plain.
    shader.apply(wall(300));
    EXPECT_THAT(leftOf(300), Not(IsColor(left.r, left.g, left.b)));

    damage(assets / shader.file, bytesOf(fs::path(BOOK_SAMPLE_DIR) / shader.file), how);
    trace.mark();
    shader.apply(wall(800));
    step();
    EXPECT_TRUE(namesFile(trace, shader.file));
    EXPECT_THAT(leftOf(800), IsColor(left.r, left.g, left.b));
    EXPECT_THAT(pixel({803, 300}), IsColor(right.r, right.g, right.b));

    // The stage goes on, the intact effect included.
    step();
    EXPECT_THAT(leftOf(300), Not(IsColor(left.r, left.g, left.b)));
}

INSTANTIATE_TEST_SUITE_P(Toolkit, DamagedShaders,
                         Combine(ValuesIn(shaders), Values(Damage::Missing, Damage::Truncated, Damage::Corrupted)),
                         caseName<Shader>);
