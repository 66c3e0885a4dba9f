/*
 * Runs lights, picture effects, masks and bone movers on a stage and checks them by the colour of
 * drawn pixels and by the values that reach a node's shader program. Pictures are written on the
 * spot in plain colours, so that expected pixels can be worked out by hand, while skeletons come
 * from the sample book. A node has to be on the scene and set up before its pixel is read.
 */
#include "Utils/QORMask.h"
#include "Utils/QORShaders.h"
#include "Widgets/QORLight.h"
#include "Widgets/QORParallax2.h"
#include "Widgets/QORParallaxSpine.h"
#include "Widgets/QORSpineCrepitar.h"
#include "render/TextureCache.h"
#include "scene/Sprite.h"
#include "support/Stage.h"

using namespace engine;

namespace {

class Toolkit : public Stage {
protected:
    Toolkit() { useSampleBook(); }

    // The running number gives each picture its own file name, so that a later square cannot get
    // an earlier one's cached texture.
    Sprite* square(int side, Rgba color, Vec2 at) {
        const std::string file = fmt::format("square{}.png", ++squares);
        writePng(file, side, side, color);
        Sprite* sprite = Sprite::fromFile(file);
        sprite->setPosition(at);
        return sprite;
    }

    int squares = 0;
};

// Takes a Drawable whose program is already set, so an effect must have been put on the node
// first.
std::vector<float> uniform(Node* node, std::string_view name) {
    const auto values = dynamic_cast<Drawable*>(node)->program()->value(name);
    return {values.begin(), values.end()};
}

using testing::ElementsAre;
using testing::FloatEq;

} // namespace

TEST_F(Toolkit, ALightFallsOffWithDistanceFollowsItsPositionAndIgnoresOpacity) {
    Sprite* wall = square(600, {100, 100, 100}, {400, 400});
    scene->addChild(wall);
    wall->setOpacity(0);
    QORLight::init(wall);
    QORLight::setLightCutoffRadius(wall, 400);

    // Light positions are in the wall's own coordinates. The wall is 600 wide about (400, 400), so
    // its corner is at (100, 100) and {50, 300} is (150, 400) on stage. There grey 100 times the
    // default brightness 2 gives 200; 200 points away 89 is left, and (650, 400) lies 500 away,
    // past the cutoff of 400.
    QORLight::setLightPos(wall, {50, 300}, 400);
    EXPECT_THAT(pixel({150, 400}), IsColor(200, 200, 200));
    EXPECT_NEAR(pixel({350, 400}).r, 89, 3);
    EXPECT_THAT(pixel({650, 400}), IsColor(0, 0, 0));

    QORLight::setLightPos(wall, {550, 300}, 400);
    QORLight::setLightColor(wall, {255, 0, 0});
    EXPECT_THAT(pixel({650, 400}), IsColor(200, 0, 0));
}

TEST_F(Toolkit, ALightStartsFromItsDefaultsAndClampsItsRadii) {
    Skeleton* spine = Skeleton::load("Spines/miscelaneo/crepitar.json", "Spines/miscelaneo/crepitar.atlas");
    scene->addChild(spine);
    QORLight::init(spine);
    const Size bounds = spine->dataSize();
    EXPECT_THAT(uniform(spine, "u_cutoffRadius"), ElementsAre(15000));
    EXPECT_THAT(uniform(spine, "u_lightPos"), ElementsAre(FloatEq(bounds.width / 2), FloatEq(bounds.height / 2), 1000));
    EXPECT_THAT(uniform(spine, "u_contentSize"), ElementsAre(bounds.width, bounds.height));
    EXPECT_THAT(uniform(spine, "u_spritePosInSheet"), ElementsAre(0, 0));
    EXPECT_THAT(uniform(spine, "u_spriteSizeRelToSheet"), ElementsAre(1, 1));
    EXPECT_THAT(uniform(spine, "u_spriteOffset"), ElementsAre(0, 0));
    EXPECT_THAT(uniform(spine, "u_spriteRotated"), ElementsAre(0));

    // A picture packed into a sheet of 200 x 100: trimmed from 50 x 40 to 40 x 30 at (20, 10), maybe turned.
    writePng("sheet.png", 200, 100, Rgba{100, 100, 100, 255});
    // The expected offset is half of the trimmed margin, here (50 - 40) / 2 = 5 and (40 - 30) / 2
    // = 5, shifted by the frame's offset {1, 2}: upright 5 + 1 and 5 - 2, turned 5 + 2 and 5 + 1.
    for (const auto& [rotated, offset] : {std::pair{false, Vec2{6, 3}}, {true, Vec2{7, 6}}}) {
        Sprite* packed = Sprite::fromFrame({.texture = TextureCache::instance().load("sheet.png"),
                                            .rect = {{20, 10}, {40, 30}},
                                            .rotated = rotated,
                                            .offset = {1, 2},
                                            .untrimmedSize = {50, 40}});
        scene->addChild(packed);
        QORLight::init(packed);
        EXPECT_THAT(uniform(packed, "u_spritePosInSheet"), ElementsAre(FloatEq(0.1f), FloatEq(0.1f)));
        // The untrimmed size counts, 50 / 200 and 40 / 100, and it is not swapped for a turned
        // picture.
        EXPECT_THAT(uniform(packed, "u_spriteSizeRelToSheet"), ElementsAre(FloatEq(0.25f), FloatEq(0.4f)));
        EXPECT_THAT(uniform(packed, "u_spriteOffset"), ElementsAre(offset.x, offset.y)) << rotated;
        EXPECT_THAT(uniform(packed, "u_spriteRotated"), ElementsAre(rotated ? 1 : 0));
        EXPECT_THAT(uniform(packed, "u_cutoffRadius"), ElementsAre(700));
        EXPECT_THAT(uniform(packed, "u_lightPos"), ElementsAre(25, 20, 400));
    }

    Sprite* other = square(100, {100, 100, 100}, {100, 100});
    scene->addChild(other);
    QORLight::init(other);
    for (const auto& [given, kept] : {std::pair{0.5f, 1.f}, {-5.f, 1.f}, {1900.f, 1900.f}}) {
        QORLight::setLightCutoffRadius(other, given);
        EXPECT_THAT(uniform(other, "u_cutoffRadius"), ElementsAre(kept)) << given;
    }
    for (const auto& [given, kept] : {std::pair{0.f, 0.01f}, {1.f, 0.99f}, {0.6f, 0.6f}}) {
        QORLight::setLightHalfRadius(other, given);
        EXPECT_THAT(uniform(other, "u_halfRadius"), ElementsAre(kept)) << given;
    }
    QORLight::setBrightness(other, -3);
    EXPECT_THAT(uniform(other, "u_brightness"), ElementsAre(-3));
    QORLight::setLightColor(other, {255, 128, 0});
    EXPECT_THAT(uniform(other, "u_lightColor"), ElementsAre(1, FloatEq(128 / 255.f), 0));
    QORLight::setLightPos(other, {5, 5}, 10);
    EXPECT_THAT(uniform(spine, "u_lightPos"), ElementsAre(FloatEq(bounds.width / 2), FloatEq(bounds.height / 2), 1000))
        << "each node has a light of its own";

    QORLight::init(other);
    EXPECT_THAT(uniform(other, "u_cutoffRadius"), ElementsAre(700)) << "a second init starts afresh";
    EXPECT_THAT(uniform(other, "u_brightness"), ElementsAre(2));

    // The bare pointer holds no reference, so the test itself does not keep the texture alive.
    // With the nodes gone, the same address after the purge is the sign that the map was kept.
    const Texture* normals = TextureCache::instance().load("default_NRM.png").get();
    scene->removeAllChildren();
    step();
    TextureCache::instance().removeUnused();
    EXPECT_EQ(TextureCache::instance().load("default_NRM.png").get(), normals) << "the normal map outlives a purge";
}

TEST_F(Toolkit, EachEffectReplacesTheOneBefore) {
    Sprite* red = square(100, {255, 0, 0}, {100, 100});
    scene->addChild(red);
    QORBlackAndWhite::init(red);
    // Red weighs 0.2126 in the grey: 255 * 0.2126 = 54. The sepia below matches that grey times
    // 1.2, 1 and 0.8.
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

    // The finger travels 800 to the right, far more than the bound of 250, so the skeleton stops
    // 250 from its rest and the opening goes from x = 200 to 450. The green picture stays where it
    // is; just the part that shows changes.
    add<QORParallaxSpine>()->initWithRatios(stencil, "NULL", {.maxRight = 250, .sensitivity = 0.5f, .useFinger = true});
    swipe({100, 900}, {900, 900}, 0.1s);
    step();
    EXPECT_THAT(pixel({200, 300}), IsColor(0, 0, 0));
    EXPECT_THAT(pixel({450, 300}), IsColor(0, 255, 0));
}

TEST_F(Toolkit, AMaskOrdersItsContentByPlaceAndWithoutAStencilShowsNothing) {
    auto* mask = create<QORMask>();
    Sprite* front = square(100, {0, 255, 0}, {100, 100});
    Sprite* stencil = square(400, {255, 255, 255}, {200, 200});
    stencil->setName("mask");
    Sprite* back = square(100, {255, 0, 0}, {100, 100});
    // Both values are overwritten: a child's place among all added children, the stencil included,
    // becomes its z, so front gets 0 and back 2.
    front->setZ(5);
    back->setZ(-1);
    for (Node* child : {front, stencil, back})
        mask->addChild(child);
    scene->addChild(mask);
    EXPECT_EQ(front->z(), 0);
    EXPECT_EQ(back->z(), 2);
    EXPECT_EQ(back->parent(), mask->clippingNode.get());
    EXPECT_THAT(pixel({100, 100}), IsColor(255, 0, 0)) << "the later child is drawn over the earlier";

    auto* bare = create<QORMask>();
    bare->setName("bare");
    bare->addChild(square(100, {0, 0, 255}, {500, 500}));
    scene->addChild(bare);
    EXPECT_THAT(trace, Has("log Mask \"bare\" has no child named \"mask\" and shows nothing"));
    EXPECT_THAT(pixel({500, 500}), IsColor(0, 0, 0));
}

TEST_F(Toolkit, AMaskGivesBackTheFrameWorkOfParallaxWidgetsAloneAndTellsContentThatAsks) {
    struct Counted : QORParallax2 {
        void update(float dt) override {
            ++frames;
            QORParallax2::update(dt);
        }
        int frames = 0;
    };
    struct Plain : Node {
        void update(float) override { ++frames; }
        int frames = 0;
    };
    struct Told : Node, QORMaskChild {
        void addedToMask() override { ++times; }
        int times = 0;
    };
    auto* mask = create<QORMask>();
    auto* widget = create<Counted>();
    auto* plain = create<Plain>();
    auto* told = create<Told>();
    for (Node* child : std::initializer_list<Node*>{widget, plain, told}) {
        child->scheduleUpdate();
        mask->addChild(child);
    }
    scene->addChild(mask);
    step();
    EXPECT_EQ(widget->frames, 1);
    EXPECT_EQ(plain->frames, 0);
    EXPECT_EQ(told->times, 1);
}

TEST_F(Toolkit, ACrackleStartsBlurredAndIgnoresUnknownChoices) {
    auto* crackle = add<QORSpineCrepitar>();
    // The value 2 matches no animation and must leave no entry in the trace; the blur there comes
    // from the widget's own start.
    crackle->setAnimation(static_cast<QORSpineCrepitar::AnimationCrepitar>(2));
    crackle->setAnimation(QORSpineCrepitar::AnimationCrepitar::Shine);
    crackle->setSkin(QORSpineCrepitar::SkinCrepitar::Yellow);
    EXPECT_THAT(trace.of("animation"), testing::ElementsAre("crepitar 0 blur loop", "crepitar 0 shine loop"));
    EXPECT_THAT(trace, Lacks("missing"));
}

TEST_F(Toolkit, ABoneDriftsByTwiceTheFingerWithinBoundsLaidAroundItsRestingPlace) {
    Skeleton* skeleton = Skeleton::load("Spines/miscelaneo/crepitar.json", "Spines/miscelaneo/crepitar.atlas");
    scene->addChild(skeleton);
    const Bone bone = skeleton->bone("NULL");
    // The resting place has to be set before the mover starts, as the bounds are laid around it: x
    // from 100 - 470 = -370 to 100 + 530 = 630, y from 50 - 520 = -470 to 50 + 180 = 230.
    bone.setPosition({100, 50});
    auto* mover = add<QORParallaxSpine>();
    mover->initWithRatios(
        skeleton, "NULL",
        {.maxRight = 530, .maxLeft = -470, .maxTop = 180, .maxBottom = -520, .sensitivity = 0.3f, .useFinger = true});

    swipe({500, 500}, {500, 510}, 0.1s);
    // 10 points of finger times the sensitivity 0.3, doubled, are 6.
    EXPECT_NEAR(bone.position().y, 56, 1e-3);
    swipe({100, 900}, {1000, 900}, 0.1s);
    swipe({500, 1000}, {500, 0}, 0.1s);
    EXPECT_EQ(bone.position(), (Vec2{630, -470}));
    // One stroke of 900 moves the bone 540, from 630 to 90, so a second is needed to reach the
    // left bound at -370.
    for (int twice = 0; twice < 2; ++twice) {
        swipe({1000, 100}, {100, 100}, 0.1s);
        swipe({500, 0}, {500, 1000}, 0.1s);
    }
    EXPECT_EQ(bone.position(), (Vec2{-370, 230}));

    // A bound set later is where the bone may go, not an offset from where it rested.
    mover->setMaxRight(10);
    // From -370 the stroke would carry the bone to 170; an offset from the rest would stop it at
    // 110, the bound itself stops it at 10.
    swipe({100, 500}, {1000, 500}, 0.1s);
    EXPECT_EQ(bone.position(), (Vec2{10, 230}));
}
