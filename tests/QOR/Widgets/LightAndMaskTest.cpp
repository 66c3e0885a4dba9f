#include "Utils/QORMask.h"
#include "Utils/QORShaders.h"
#include "Widgets/QORLight.h"
#include "Widgets/QORParallaxSpine.h"
#include "Widgets/QORSpineCrepitar.h"
#include "scene/Sprite.h"
#include "support/Stage.h"

using namespace engine;

namespace {

class Toolkit : public Stage {
protected:
    Toolkit() { useSampleBook(); }

    Sprite* square(int side, Rgba color, Vec2 at) {
        const std::string file = fmt::format("square{}.png", ++squares);
        writePng(file, side, side, color);
        Sprite* sprite = Sprite::fromFile(file);
        sprite->setPosition(at);
        return sprite;
    }

    int squares = 0;
};

} // namespace

TEST_F(Toolkit, ALightFallsOffWithDistanceFollowsItsPositionAndIgnoresOpacity) {
    Sprite* wall = square(600, {100, 100, 100}, {400, 400});
    scene->addChild(wall);
    wall->setOpacity(0);
    QORLight::init(wall);
    QORLight::setLightCutoffRadius(wall, 400);

    QORLight::setLightPos(wall, {50, 300}, 400);
    EXPECT_THAT(pixel({150, 400}), IsColor(200, 200, 200));
    EXPECT_NEAR(pixel({350, 400}).r, 89, 3);
    EXPECT_THAT(pixel({650, 400}), IsColor(0, 0, 0));

    QORLight::setLightPos(wall, {550, 300}, 400);
    QORLight::setLightColor(wall, {255, 0, 0});
    EXPECT_THAT(pixel({650, 400}), IsColor(200, 0, 0));
}

TEST_F(Toolkit, EachEffectReplacesTheOneBefore) {
    Sprite* red = square(100, {255, 0, 0}, {100, 100});
    scene->addChild(red);
    QORBlackAndWhite::init(red);
    EXPECT_THAT(pixel({100, 100}), IsColor(54, 54, 54));
    QORSepia::init(red);
    EXPECT_THAT(pixel({100, 100}), IsColor(65, 54, 43));
    QORBlur::init(red);
    EXPECT_NE(red->program(), nullptr);
    QORShaders::removeShader(red);
    EXPECT_THAT(pixel({100, 100}), IsColor(255, 0, 0));
}

TEST_F(Toolkit, AMaskClipsToASkeletonThatAFingerMoves) {
    Skeleton* stencil = Skeleton::load("Spines/miscelaneo/crepitar.json", "Spines/miscelaneo/crepitar.atlas");
    stencil->setName("mask");
    stencil->setPosition({200, 300});
    auto* mask = create<QORMask>();
    mask->addChild(stencil);
    mask->addChild(square(600, {0, 255, 0}, {300, 300}));
    scene->addChild(mask);
    EXPECT_THAT(pixel({200, 300}), IsColor(0, 255, 0));
    EXPECT_THAT(pixel({450, 300}), IsColor(0, 0, 0));

    add<QORParallaxSpine>()->initWithRatios(stencil, "NULL", {.maxRight = 250, .sensitivity = 0.5f, .useFinger = true});
    swipe({100, 900}, {900, 900}, 0.1s);
    step();
    EXPECT_THAT(pixel({200, 300}), IsColor(0, 0, 0));
    EXPECT_THAT(pixel({450, 300}), IsColor(0, 255, 0));
}

TEST_F(Toolkit, ACrackleStartsBlurredAndIgnoresUnknownChoices) {
    auto* crackle = add<QORSpineCrepitar>();
    crackle->setAnimation(static_cast<QORSpineCrepitar::AnimationCrepitar>(2));
    crackle->setAnimation(QORSpineCrepitar::AnimationCrepitar::Shine);
    crackle->setSkin(QORSpineCrepitar::SkinCrepitar::Yellow);
    EXPECT_THAT(trace.of("animation"), testing::ElementsAre("crepitar 0 blur loop", "crepitar 0 shine loop"));
    EXPECT_THAT(trace, Lacks("missing"));
}
