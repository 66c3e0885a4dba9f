/*
 * Checks sprites lit by several lights, through drawn pixels and through the values of their
 * shader program, and the tool that tunes a light by buttons. Lights are made on their own, added
 * to a lit sprite and take effect when the lamp is set up; that set-up fixes their number and
 * colours, while position and brightness go on being followed. A light's position is a place in
 * the world, not in the sprite.
 */
#include "Widgets/QOREffectSprite.h"
#include "Widgets/QORLight.h"
#include "Widgets/QORLightDebug.h"
#include "support/Stage.h"
#include "ui/Button.h"

using namespace engine;

namespace {

class MultiLight : public Stage {
protected:
    MultiLight() { useSampleBook(); }

    /// A grey wall of 600 points about (400, 400).
    QOREffectSprite* wall() {
        writePng("wall.png", 600, 600, Rgba{100, 100, 100, 255});
        QOREffectSprite* sprite = QOREffectSprite::create("wall.png");
        sprite->setPosition({400, 400});
        scene->addChild(sprite);
        return sprite;
    }
    // At its own place such a light turns the grey 100 into 200, and 300 points away it has faded
    // to nothing. It lights no sprite until it is added to one and the lamp is set up.
    QORMultiLightEffect* light(Node* owner, Vec2 at, Color color = white) {
        auto* made = create<QORMultiLightEffect>(owner);
        made->setLightPos(at);
        made->setLightColor(color);
        made->setDepth(400);
        made->setLightCutoffRadius(300);
        made->setBrightness(2);
        return made;
    }
    static std::vector<float> uniform(Node* node, std::string_view name) {
        const auto values = dynamic_cast<Drawable*>(node)->program()->value(name);
        return {values.begin(), values.end()};
    }
};

TEST_F(MultiLight, EachLightFallsOffAroundItsOwnWorldPosition) {
    QOREffectSprite* lit = wall();
    lit->addMultiLightEffect(light(scene, {100, 400}, {255, 0, 0}));
    lit->addMultiLightEffect(light(scene, {700, 400}, {0, 0, 255}));
    lit->initLampWithMultipleLights();
    // The wall's edges are at x = 100 and 700, so the pixels are read one point inside them. The
    // middle is 300 points from both lights, exactly the cutoff radius, and stays black.
    EXPECT_THAT(pixel({101, 400}), IsColor(200, 0, 0));
    EXPECT_THAT(pixel({699, 400}), IsColor(0, 0, 200));
    EXPECT_GT(pixel({250, 400}).r, pixel({330, 400}).r);
    EXPECT_THAT(pixel({400, 400}), IsColor(0, 0, 0));

    // The lights stay where they are in the world while the wall moves under them.
    lit->setPosition({500, 400});
    EXPECT_THAT(pixel({699, 400}), IsColor(0, 0, 200));
    EXPECT_THAT(pixel({400, 400}), IsColor(0, 0, 0));
}

TEST_F(MultiLight, ACarrierLightsTheSpriteItIsAttachedTo) {
    writePng("wall.png", 600, 600, Rgba{100, 100, 100, 255});
    Sprite* plain = Sprite::fromFile("wall.png");
    plain->setPosition({400, 400});
    scene->addChild(plain);
    QOREffectSprite* carrier = QOREffectSprite::createWithSpriteObject(plain);
    QORMultiLightEffect* lamp = light(scene, {100, 400}, {255, 0, 0});
    carrier->addMultiLightEffect(lamp);
    carrier->initLampWithMultipleLights();
    EXPECT_EQ(carrier->parent(), plain);
    // The lamp now hangs under the sprite, yet its position still counts in the world: (100, 400)
    // is the wall's left edge.
    EXPECT_EQ(lamp->parent(), plain);
    EXPECT_THAT(pixel({101, 400}), IsColor(200, 0, 0));
    EXPECT_THAT(pixel({400, 400}), IsColor(0, 0, 0));

    lamp->setLightPos({700, 400});
    EXPECT_THAT(pixel({699, 400}), IsColor(200, 0, 0)) << "in the frame of the move";
}

TEST_F(MultiLight, ALostContextRebuildsTheProgramWithoutItsFile) {
    // Read again, the file would give the sample book's program, which lights in red.
    writeAsset("multipointlight_1.frag", "void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }");
    QOREffectSprite* lit = wall();
    lit->addMultiLightEffect(light(scene, {100, 400}, {255, 0, 0}));
    lit->initLampWithMultipleLights();
    EXPECT_THAT(pixel({101, 400}), IsColor(0, 255, 0));

    // Has to go before the context does, so that green afterwards can come just from the source
    // kept since the first load.
    std::filesystem::remove(assets / "multipointlight_1.frag");
    ASSERT_TRUE(loseContext());
    EXPECT_THAT(pixel({101, 400}), IsColor(0, 255, 0));
}

TEST_F(MultiLight, TheLampKeepsTheLightsAndValuesOfItsSetUp) {
    QOREffectSprite* lit = wall();
    std::vector<QORMultiLightEffect*> lights;
    for (const float x : {100.f, 300.f, 500.f, 700.f}) {
        lights.push_back(light(scene, {x, 400}));
        lit->addMultiLightEffect(lights.back());
    }
    lit->initLampWithMultipleLights({255, 255, 255}, "default_NRM.png");
    // White as the ambient colour arrives as a quarter of full strength.
    EXPECT_THAT(uniform(lit, "u_ambientColor"), testing::ElementsAre(0.25f, 0.25f, 0.25f));
    EXPECT_EQ(uniform(lit, "u_cutoffRadius").size(), 4u);

    lit->initLampWithMultipleLights(black, "default_NRM.png");
    EXPECT_THAT(uniform(lit, "u_ambientColor"), testing::ElementsAre(0.25f, 0.25f, 0.25f)) << "only the first counts";

    lights[0]->setLightColor({0, 255, 0});
    lights[0]->setBrightness(3);
    // A fifth light after the set-up finds the arrays already sized for four.
    lit->addMultiLightEffect(light(scene, {400, 400}));
    step();
    // The colour read is thrown away; the call is there to have the frame drawn, so that the new
    // brightness reaches the program.
    pixel({0, 0});
    EXPECT_EQ(uniform(lit, "u_lightColor").at(1), 1) << "colours are read at the set-up only";
    EXPECT_EQ(uniform(lit, "u_brightness").size(), 4u);
    EXPECT_EQ(uniform(lit, "u_brightness").at(0), 3) << "brightness follows every frame";
}

TEST_F(MultiLight, ALightClampsItsRadiiAndItsBulbFollowsAFingerInDebugMode) {
    QORMultiLightEffect* lamp = light(scene, {100, 50});
    scene->addChild(lamp);
    EXPECT_EQ(lamp->getLightPos(), (Vec2{100, 50}));
    const auto* label = dynamic_cast<const Text*>(lamp->children().front()->children().front().get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "( x: 100, y: 50 )");
    lamp->setLightCutoffRadius(0.5f);
    EXPECT_EQ(lamp->getLightCutoffRadius(), 1);
    for (const auto& [given, kept] : {std::pair{1.f, 0.99f}, {0.f, 0.01f}, {0.3f, 0.3f}}) {
        lamp->setLightHalfRadius(given);
        EXPECT_EQ(lamp->getLightHalfRadius(), kept);
    }

    lamp->setDebugMode(true);
    // The stroke has to start on the bulb, at the light's own place. The second one starts where
    // the first ended, so a light that stays put shows that debug mode is off and not that the
    // finger missed.
    swipe({100, 50}, {300, 200}, 0.2s);
    EXPECT_NEAR(lamp->getLightPos().x, 300, 1);
    lamp->setDebugMode(false);
    swipe({300, 200}, {500, 200}, 0.2s);
    EXPECT_NEAR(lamp->getLightPos().x, 300, 1);

    // A crackle, once set up, takes the brightness over.
    lamp->scheduleUpdate();
    lamp->setBrightness(7);
    step();
    EXPECT_EQ(lamp->getBrightness(), 7);
    // Equal bounds leave the crackle a single value, 2, so one step is enough to see that it
    // overrides the 7.
    lamp->setupCrackling(0.5f, 0.5f, 2, 2);
    step();
    EXPECT_EQ(lamp->getBrightness(), 2);
}

TEST_F(MultiLight, WithoutAProgramForItsLightsTheSpriteStaysPlain) {
    QOREffectSprite* plain = wall();
    plain->initLampWithMultipleLights();
    for (int count = 0; count < 5; ++count)
        plain = wall(), plain->addMultiLightEffect(light(scene, {0, 0}));
    EXPECT_THAT(trace, Has("log A lit sprite takes 1 to 100 lights, not 0"));
    EXPECT_THAT(pixel({400, 400}), IsColor(100, 100, 100));
}

TEST_F(MultiLight, TheTunerStepsTheLightOfItsParentUpToItsLimits) {
    writePng("button.png", 80, 80, Rgba{255, 255, 255, 255});
    writePng("wall.png", 600, 600, Rgba{100, 100, 100, 255});
    Sprite* lit = Sprite::fromFile("wall.png");
    lit->setPosition({400, 400});
    QORLight::init(lit);
    scene->addChild(lit);

    auto* tuner = create<QORLightDebug>();
    std::map<std::string, Button*> buttons;
    float x = 40;
    for (const char* name :
         {"info", "halfplus", "halfminus", "cutplus", "cutminus", "depthplus", "depthminus", "intplus", "intminus"}) {
        auto* button = create<Button>("button.png");
        button->setName(name);
        button->setPosition({x, 40});
        // Buttons 80 wide every 90 points leave a gap, so a tap hits one button.
        x += 90;
        tuner->addChild(button);
        buttons[name] = button;
    }
    lit->addChild(tuner);
    EXPECT_EQ(tuner->opacity(), 127);
    // The opacity 300 does not fit in a byte: 300 - 256 = 44.
    tuner->initWithValues({300, 300}, 100, 0.9f, 5, 1, 300);
    EXPECT_EQ(tuner->opacity(), 44) << "the low byte";
    tuner->initWithValues({300, 300}, 100, 0.9f, 5, 1, 255);

    // Button positions are in the tuner's space; the wall's can serve for them since the tuner is
    // left at the wall's origin.
    const auto press = [&](const char* name) { tap(lit->toWorld(buttons[name]->position())); };
    press("halfplus");
    press("halfplus");
    press("depthminus");
    press("depthminus");
    press("cutplus");
    // The half radius went from 0.9 to 1 and stops there, while the program gets it clamped to
    // 0.99. A red title marks a value at its limit; a step back turns it black again.
    EXPECT_EQ(buttons["info"]->title(), "Intensity: 1 Depth: -5 CutOff Radius: 200 Half Radius: 1");
    EXPECT_EQ(buttons["halfplus"]->titleColor(), (Color{255, 0, 0}));
    EXPECT_EQ(buttons["depthminus"]->titleColor(), (Color{255, 0, 0}));
    EXPECT_THAT(uniform(lit, "u_halfRadius"), testing::ElementsAre(0.99f));
    EXPECT_THAT(uniform(lit, "u_lightPos"), testing::ElementsAre(300, 300, -5));

    press("halfminus");
    press("depthplus");
    EXPECT_EQ(buttons["halfplus"]->titleColor(), black);
    EXPECT_EQ(buttons["depthminus"]->titleColor(), black);
}

} // namespace
