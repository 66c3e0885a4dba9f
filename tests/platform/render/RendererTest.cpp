/*
 * Draws small scenes through the renderer and checks the pixels that come back, for clipping,
 * render textures, custom programs, the frame's clear, freed memory and a lost context. A typical
 * test hangs nodes under the shared `scene`, takes a picture with `shot()` and compares sampled
 * points, with y counted upwards. Content reaches a render texture by `capture`, either straight
 * from a test or, through `CapturesFirst`, in the middle of a frame's traversal. The memory and
 * context tests depend on order: nodes are detached and a step is run before heap use is compared,
 * and the renderer is told of a loss before the context goes.
 */
#include "actions/Actions.h"
#include "files/FileSystem.h"
#include "loader/SceneLoader.h"
#include "platform/render/Canvas.h"
#include "render/TextureCache.h"
#include "render/TexturesAhead.h"
#include "scene/ClippingNode.h"
#include "scene/RenderTexture.h"
#include "support/FinishBackgroundWork.h"
#include "support/SceneFile.h"

#include <GLES2/gl2.h>

#include <functional>

using namespace engine;
using namespace testing;

namespace {

class Rendering : public Canvas {
protected:
    static ClippingNode* clipped(Node* content, Node* stencil) {
        auto* node = create<ClippingNode>();
        node->setStencil(stencil);
        node->addChild(content);
        return node;
    }

    // Node and texture share the size and centre of the whole area, so what is captured at a point
    // shows at that same point.
    RenderTexture* addRenderTexture(PixelFormat format = PixelFormat::Rgba8888) {
        auto* node = addTo<RenderTexture>(scene, wholeArea.size, format);
        node->setPosition(wholeArea.center());
        return node;
    }

    /// Shows u_weights[1] in red, the green of u_map, and blue in the right half of a 20-point node.
    static engine::Ref<Program> probe() {
        return Program::fromSource(R"(
            uniform float u_weights[4];
            uniform int u_divisor;
            uniform sampler2D u_map;
            varying vec2 v_texCoord;
            varying vec2 v_nodePoint;
            void main() {
                gl_FragColor = vec4(u_weights[1] / float(u_divisor), texture2D(u_map, v_texCoord).g,
                                    step(10.0, v_nodePoint.x), 1.0);
            })",
                                   "probe");
    }

    // The sprite's pixels are transparent and its opacity is zero, so whatever shows comes from
    // the shader alone. Red is weight / 2: a weight of 2 gives 255, a weight of 1 gives about 128.
    // Green is the 60 of the one-pixel map.
    Sprite* addProbe(float x, float weight) {
        Sprite* sprite = painted(20, 20, [](int, int) { return transparent; });
        sprite->setX(x);
        sprite->setOpacity(0);
        sprite->setProgram(probe());
        // Two values for an array of four: the shader reads index 1, so the weight goes second.
        sprite->program()->set("u_weights", std::array{0.0f, weight});
        sprite->program()->set("u_divisor", 2);
        sprite->program()->set("u_map", painted(1, 1, [](int, int) { return Rgba{0, 60, 0}; })->texture());
        // The shader declares no such uniform; setting it must leave the probe's colours as they
        // are.
        sprite->program()->set("u_unknown", 1.0f);
        scene->addChild(sprite);
        return sprite;
    }
};

/// Draws its layers into a render texture at every frame, before the rest of the frame.
class CapturesFirst : public Node {
public:
    // Held here and not added as a child, so the layers reach the screen neither directly nor
    // through the traversal, only the canvas.
    engine::Ref<Node> layers = create<Node>();

    void visit(Renderer& renderer, const Transform& parentToWorld) override {
        // Runs while the frame is being traversed, so the renderer has to switch to the canvas and
        // back before the children are visited.
        canvas.capture(*layers);
        Node::visit(renderer, parentToWorld);
    }

private:
    RenderTexture canvas{{100, 100}};
};

// Clips its children to its own bounding box, taken to world space with the parent's transform.
class Scissored : public Node {
    void visit(Renderer& renderer, const Transform& parentToWorld) override {
        // Kept in a named local so that it lives until the children have been visited; as an
        // unnamed temporary it would be gone before the next statement.
        const auto clip = renderer.clipTo(parentToWorld.bounds(boundingBox()));
        Node::visit(renderer, parentToWorld);
    }
};

/// A large picture and a render target drawn first in every frame, both gone after some frames.
class PictureMemory : public Rendering {
protected:
    static constexpr int pictureSide = 2048;
    // 2048 * 2048 * 4 = 16,777,216 bytes, large enough to stand out from the other changes in the
    // heap.
    static constexpr std::size_t pictureBytes = pictureSide * pictureSide * 4;

    /// `place` puts the picture on stage, beside or into the target, which many layers keep the driver busy with.
    void expectItsMemoryBack(const std::function<void(CapturesFirst&, Sprite*)>& place) {
        // Added before `place` runs, so a picture put straight into the scene is drawn after the
        // render target.
        auto* capturing = addTo<CapturesFirst>(scene);
        for (int layer = 0; layer < 400; ++layer)
            capturing->layers->addChild(solid({255, 0, 0, 128}));
        Sprite* big = painted(pictureSide, pictureSide, [](int x, int) { return x % 2 ? red : green; });
        // Shrinks the picture to `side` points; its texture keeps the full 2048 pixels a side.
        big->setScale(static_cast<float>(side) / pictureSide);
        place(*capturing, big);
        for (int frame = 0; frame < 12; ++frame)
            shot();
        const std::size_t drawn = heapInUse();

        // Detaches the picture from whichever parent `place` gave it, so the same steps serve both
        // tests.
        big->removeFromParent();
        capturing->removeFromParent();
        step();
        // Comes after the nodes are detached and a step has run, as the cache is asked to drop
        // only what is no longer used.
        TextureCache::instance().removeUnused();
        scene->addChild(solid(blue));
        // Drawing goes on for as many frames as before, now without the picture, and only then is
        // the heap read again.
        for (int frame = 0; frame < 12; ++frame)
            shot();
        // Asks for a drop of more than half the picture, about 8 MB, which leaves room for
        // unrelated allocations.
        EXPECT_LT(heapInUse() + pictureBytes / 2, drawn) << "the picture's storage is held after it has gone";
        EXPECT_THAT(quartersAt(shot()), Each(isAbout(blue)));
    }
};

} // namespace

TEST_F(Rendering, AStencilCutsByTextureAlphaWhateverItsOpacityAndRunsWithItsNode) {
    Sprite* stencil = painted(30, 10, [](int x, int) {
        return x < 10 ? red : x < 20 ? Rgba{0, 0, 0, 60} : transparent;
    });
    stencil->setOpacity(0);
    ClippingNode* node = clipped(solid(green), stencil);
    scene->addChild(node);
    // Samples one row at the stencil's opaque part, its faint part (alpha 60), its transparent
    // part, and just beyond its 30-point width.
    const auto rowAt = [&](float threshold) {
        node->setAlphaThreshold(threshold);
        const auto picture = shot();
        return std::vector{picture.at(5, 5), picture.at(15, 5), picture.at(25, 5), picture.at(35, 5)};
    };
    EXPECT_THAT(rowAt(0), ElementsAre(green, green, dark, dark));
    // The faint part's alpha is 60 / 255, about 0.24: above a threshold of 0 but below 0.3, so it
    // now cuts.
    EXPECT_THAT(rowAt(0.3f), ElementsAre(green, dark, dark, dark));
    // A threshold of 1 shows the stencil's whole rectangle, even its transparent part; only x =
    // 35, outside it, stays dark.
    EXPECT_THAT(rowAt(1), ElementsAre(green, green, green, dark));

    // The stencil is set on the clipping node, not added as a child, yet its action has to
    // advance. After one second its opaque part spans 10 to 20 and its faint part 20 to 30.
    stencil->run(moveBy(1s, {10, 0}));
    step(1);
    EXPECT_THAT(rowAt(0), ElementsAre(dark, green, green, dark));
}

TEST_F(Rendering, StencilsNestAndFollowOneAnotherOnScreenAndInARenderTexture) {
    auto* group = addTo(scene);
    // The inner stencil keeps the left half and the outer one the upper half, so red is left only
    // where both overlap, in the upper left quarter.
    group->addChild(clipped(clipped(solid(red), solid(dark, {{}, {10, 20}})), solid(dark, {{0, 10}, {20, 10}})));
    group->addChild(clipped(solid(green), solid(dark, {{10, 0}, {10, 10}})));
    // Drawn with no clip after two clipped siblings, so it shows only if their stencils have
    // ceased to apply.
    group->addChild(solid(blue, {{}, {10, 10}}));
    // Quarters are listed upper left, upper right, lower left, lower right.
    EXPECT_THAT(quartersAt(shot()), ElementsAre(red, dark, blue, green));

    addRenderTexture(PixelFormat::Rgb565)->capture(*group);
    // With the group gone, the second picture can come only from the render texture.
    group->removeFromParent();
    EXPECT_THAT(quartersAt(shot()), ElementsAre(red, dark, blue, green));
}

TEST_F(Rendering, ScissorsNestInAViewportWithBars) {
    // A 25 by 50 design fits the square view at scale 2, filling x from 25 to 75 and leaving a
    // 25-pixel bar on each side.
    Screen::instance().setDesignResolution({25, 50}, Screen::Policy::ShowAll);
    scene->addChild(solid(blue, {{-50, -50}, {200, 200}}));
    Node* outer = addTo<Scissored>(scene);
    outer->setSize({10, 10});
    Node* inner = addTo<Scissored>(outer);
    inner->setPosition({5, 0});
    inner->setSize({20, 20});
    inner->addChild(solid(red, {{-50, -50}, {200, 200}}));

    // In pixels the outer box is x 25 to 45, y 0 to 20. The inner one starts at 25 + 5 * 2 = 35
    // and would reach 75, but the outer cuts it at 45. So 34 and 45 are blue, 35 and 44 red, and
    // row 20 is already outside.
    const auto picture = shot();
    EXPECT_THAT((std::array{picture.at(24, 5), picture.at(34, 5), picture.at(35, 5), picture.at(44, 19),
                            picture.at(45, 5), picture.at(40, 20), picture.at(75, 5)}),
                ElementsAre(dark, blue, red, red, blue, blue, dark));
}

TEST_F(Rendering, AFramesClearIsSparedOnlyWhereItsFirstOpaquePictureCoversEveryPixel) {
    // Fills the target with red first, so a clear wrongly left out shows as red wherever the new
    // picture does not cover.
    const auto redThenOnly = [&](Node* first) {
        scene->addChild(solid(red, {{-50, -50}, {200, 200}}));
        shot();
        scene->removeAllChildren();
        scene->addChild(first);
        return shot();
    };
    const auto opaque = [](int, int) { return blue; };

    EXPECT_EQ(redThenOnly(painted(side, side, opaque)).at(50, 50), blue);
    EXPECT_EQ(redThenOnly(painted(side, side / 2, opaque)).at(50, 75), dark);
    Sprite* turned = painted(side, side, opaque);
    turned->setAnchor({0.5f, 0.5f});
    turned->setPosition(wholeArea.center());
    turned->setRotation(10);
    // Turned by 10 degrees about its centre, a picture as large as the view no longer reaches the
    // corners.
    EXPECT_EQ(redThenOnly(turned).at(1, 1), dark);
    Sprite* translucent = painted(side, side, opaque);
    translucent->setOpacity(128);
    // Half-opaque blue over a cleared background gives 128; without the clear, red would show
    // through.
    EXPECT_THAT(redThenOnly(translucent).at(50, 50), isAbout({0, 0, 128}));

    // The design area covered, but not the bars beside it.
    scene->addChild(solid(red));
    // Drawn before the resolution changes, so red also lies where the bars will be.
    shot();
    Screen::instance().setDesignResolution({25, 50}, Screen::Policy::ShowAll);
    scene->removeAllChildren();
    scene->addChild(painted(25, 50, opaque));
    const auto picture = shot();
    EXPECT_EQ(picture.at(5, 50), dark);
    EXPECT_EQ(picture.at(50, 50), blue);
}

TEST_F(Rendering, ARenderTextureCapturesAtTheCallWithTheNodesOwnTransform) {
    auto* parent = addTo(scene);
    parent->setPosition({50, 50});
    Sprite* sprite = painted(20, 20, quarters);
    sprite->setX(20);
    parent->addChild(sprite);
    RenderTexture* canvas = addRenderTexture();
    canvas->capture(*sprite);
    // Moved after the capture: the canvas must still show it at x = 20, without the parent's
    // offset, while the sprite itself now shows at (50, 50).
    sprite->setX(0);

    const auto picture = shot();
    EXPECT_THAT(quartersAt(picture, 20, 0), ElementsAre(red, green, blue, bright));
    EXPECT_THAT(quartersAt(picture, 50, 50), ElementsAre(red, green, blue, bright));

    Sprite* plain = Sprite::fromTexture(canvas->texture());
    plain->setAnchor({});
    scene->removeAllChildren();
    scene->addChild(plain);
    step();
    // Drawn by an ordinary sprite, the texture appears upside down: the rows swap and the picture
    // at y 0 to 20 lands at 80 to 100. The render texture's own node shows it upright.
    EXPECT_THAT(quartersAt(shot(), 20, 80), ElementsAre(blue, bright, red, green));
}

TEST_F(Rendering, ARenderTextureFirstShownWhileAnotherIsDrawnIntoIsTransparentAndTheDrawingGoesOn) {
    scene->addChild(solid(green));
    auto* group = create<Node>();
    Node* clip = addTo<Scissored>(group);
    clip->setSize({50, 50});
    // Nothing is ever captured into this one, and it is first visited inside the capture below,
    // between the start of the clip and the red strip.
    addTo<RenderTexture>(clip, wholeArea.size)->setPosition(wholeArea.center());
    clip->addChild(solid(red, {{}, {100, 25}}));
    addRenderTexture()->capture(*group);
    const auto picture = shot();
    EXPECT_EQ(picture.at(25, 40), green) << "the new texture is not transparent";
    EXPECT_EQ(picture.at(25, 10), red) << "what follows it is drawn elsewhere";
    EXPECT_EQ(picture.at(75, 10), green) << "what follows it is not clipped";
}

TEST_F(Rendering, ErasingARenderTextureShowsWhatLiesBeneathForGood) {
    scene->addChild(solid(blue));
    RenderTexture* cover = addRenderTexture();
    cover->clear(red);
    Sprite* brush = painted(10, 10, [](int, int) { return bright; });
    brush->setBlend(blending::erase);
    cover->capture(*brush);
    // A frame passes between the two erasures, so the first hole must outlast being shown and then
    // drawn into again.
    shot();
    brush->setPosition({10, 10});
    cover->capture(*brush);
    EXPECT_THAT(quartersAt(shot()), ElementsAre(red, blue, blue, red));
}

TEST_F(Rendering, EachProgramKeepsItsOwnUniformsAndDrawsAtOpacityZero) {
    addProbe(0, 2);
    addProbe(50, 1);
    shot();
    // The uniforms are set once, so the second frame shows whether each program's values last when
    // the two take turns.
    const auto picture = shot();
    EXPECT_THAT(picture.at(5, 5), isAbout({255, 60, 0}));
    EXPECT_THAT(picture.at(55, 5), isAbout({128, 60, 0}));
    // This point is 15 into the second probe, past the shader's step at 10, so blue is full; at 55
    // it is only 5 in.
    EXPECT_THAT(picture.at(65, 5), isAbout({128, 60, 255}));
}

TEST_F(Rendering, ABadShaderIsNullAndNamedOnce) {
    EXPECT_FALSE(Program::fromSource("void main() { nonsense }", "broken.frag"));
    EXPECT_FALSE(Program::fromSource("", "empty.frag"));
    EXPECT_FALSE(Program::fromFile("absent.frag"));
    // Matches the whole list in order, so a second report for any of the sources would fail the
    // test.
    EXPECT_THAT(reports, ElementsAre(HasSubstr("broken.frag"), HasSubstr("empty.frag"), "missing file absent.frag"));
}

TEST_F(Rendering, EverythingReturnsAfterALostContext) {
    // The captured node is not in the scene, so after the loss its pixels cannot be had by simply
    // drawing the scene again.
    addRenderTexture(PixelFormat::Rgb565)->capture(*solid(blue, {{0, 80}, {100, 20}}));
    addRenderTexture()->capture(*solid(green, {{0, 60}, {100, 10}}));
    scene->addChild(clipped(painted(20, 20, quarters), solid(dark, {{}, {15, 15}})));
    addProbe(50, 1);
    const auto before = shot();
    auto& renderer = Renderer::instance();
    // Held until the end of the test, so that the single notification expected below is received.
    const auto subscription = renderer.recreated.subscribe(note("recreated"));

    renderer.prepareForContextLoss();
    // Emptied first so that the old context is destroyed before the new one is made; assigning
    // directly would create the new one while the old still existed.
    context = nullptr;
    context = drive::OffscreenContext::create(side, side);
    renderer.contextRecreated();

    EXPECT_EQ(shot(), before);
    EXPECT_THAT(record, ElementsAre("recreated"));
}

TEST_F(PictureMemory, APictureDrawnAfterARenderTargetGivesItsMemoryBackOnceItHasGone) {
    expectItsMemoryBack([&](CapturesFirst&, Sprite* big) { scene->addChild(big); });
}

TEST_F(PictureMemory, APictureDrawnIntoARenderTargetAfterAClipBeganThereGivesItsMemoryBackOnceItHasGone) {
    // The clip's stencil is attached to the target once it has been drawn into.
    expectItsMemoryBack([](CapturesFirst& capturing, Sprite* big) {
        big->setPosition(wholeArea.center());
        capturing.layers->addChild(clipped(big, solid(dark, {{}, {50, 50}})));
    });
}

TEST_F(Rendering, TexturesMadeAheadOfASceneComeBackAfterALostContext) {
    // Larger than a frame's uploads, so that the context may go between two frames of one.
    const drive::Picture wide(2048, 1024, [](int x, int y) {
        return Rgba{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 200};
    });
    // Writes a picture and a scene file showing it under the same name. It returns nothing because
    // a fatal assertion can only be used in a function returning void.
    const auto sceneOf = [&](const std::string& name) {
        ASSERT_TRUE(wide.savePng(assets / (name + ".png")));
        writeAsset(name + ".csb", SceneFile().add(SceneFile().sprite(name + ".png").at(wholeArea.center())).bytes());
    };
    const auto show = [&](const std::string& name) {
        engine::Ref<Node> root = loadScene(name + ".csb");
        scene->addChild(root);
        const drive::Picture drawn = shot();
        root->removeFromParent();
        step();
        return drawn;
    };
    sceneOf("plain");
    // The reference picture, from a scene loaded with nothing made ahead.
    const drive::Picture expected = show("plain");

    // Lost in the middle of the upload, and once it is made.
    for (const int framesAtRest : {1, 4}) {
        // A fresh name in each round, so no texture from an earlier round can stand in for this
        // one.
        const std::string name = fmt::format("ahead{}", framesAtRest);
        sceneOf(name);
        decodeSceneAhead(name + ".csb");
        // Waits for the decoding, so that the steps counted below go to the upload alone.
        ASSERT_EQ(picturesAheadOnceDecoded().decoded, 1);
        for (int frame = 0; frame < framesAtRest; ++frame)
            step();
        // After one step the upload is still under way and nothing is held yet; after four the
        // texture is there.
        ASSERT_EQ(TexturesAhead::holds(files::fullPath(name + ".png")), framesAtRest > 1);

        auto& renderer = Renderer::instance();
        renderer.prepareForContextLoss();
        context = nullptr;
        context = drive::OffscreenContext::create(side, side);
        renderer.contextRecreated();
        step();
        EXPECT_EQ(show(name), expected) << framesAtRest << " frames at rest";
        // The rows left of an upload cut short must not go to whatever texture the new context binds.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << framesAtRest << " frames at rest";
    }
}
