/*
 * Draws small skeletons into a canvas and compares single pixels with colours worked out by hand.
 * SetUp() writes the shared page and atlas first, figure() then writes a skeleton file and loads
 * it against them, and shot() returns the drawn scene once the skeleton hangs in it. Rows count
 * from the bottom, and quartersAt() gives upper left, upper right, lower left, lower right.
 * Regions are placed by their centre, so one at (10, 10) with a size of 20 covers 0 to 20.
 */
#include "actions/Actions.h"
#include "platform/render/Canvas.h"
#include "scene/ClippingNode.h"
#include "skeleton/Skeleton.h"

using namespace engine;
using namespace testing;

namespace {

/// Skeletons over one page of three 20-point squares: the quarters upright, the quarters packed a quarter turn
/// counter-clockwise, and a square whose lower half is clear.
class SkeletonDrawing : public Canvas {
protected:
    void SetUp() override {
        Canvas::SetUp();
        drive::Picture(60, 20, [](int x, int y) {
            if (x < 20)
                return quarters(x, y);
            // The upright quarters are red, green over blue, bright. Turned counter-clockwise, the
            // right column becomes the top row: green, bright over red, blue.
            if (x < 40)
                return y >= 10 ? (x < 30 ? green : bright) : (x < 30 ? red : blue);
            return y >= 10 ? bright : transparent;
        }).savePng(assets / "page.png");
        writeAsset("figure.atlas", "page.png\nsize: 60,20\n"
                                   "square\n  xy: 0, 0\n  size: 20, 20\n"
                                   "turned\n  rotate: true\n  xy: 20, 0\n  size: 20, 20\n"
                                   "holed\n  xy: 40, 0\n  size: 20, 20\n");
    }

    /// One slot on the root for each attachment, given as "slot": {"image": {...}}. Each call has a file of its own.
    Skeleton* figure(std::string_view slots, std::string_view attachments, std::string_view animations = "{}") {
        // Instances of one file share its data, so a repeated name could bring back an earlier
        // figure.
        const std::string file = fmt::format("figure{}.json", ++figures);
        // Doubled braces come out as single ones. The inserted arguments are not parsed again, so
        // callers write their JSON with plain braces.
        writeAsset(file, fmt::format(R"({{"bones": [{{"name": "root"}}], "slots": [{}],
                                        "skins": {{"default": {{ {} }} }}, "animations": {}}})",
                                     slots, attachments, animations));
        return Skeleton::load(file, "figure.atlas");
    }

private:
    int figures = 0;
};

} // namespace

TEST_F(SkeletonDrawing, RegionsShowUprightAndMeshesMapTheirCornersWhereverTheImageWasPacked) {
    // The mesh's uvs span its region, not the page, and v runs downwards: (0, 0), the image's
    // upper left, sits at (80, 20). The image's left edge is thus at the right, which swaps the
    // columns.
    Skeleton* skeleton = figure(
        R"({"name": "a", "bone": "root", "attachment": "square"}, {"name": "b", "bone": "root", "attachment": "turned"},
           {"name": "c", "bone": "root", "attachment": "square"})",
        R"("a": {"square": {"x": 10, "y": 10, "width": 20, "height": 20}},
           "b": {"turned": {"x": 40, "y": 10, "width": 20, "height": 20}},
           "c": {"square": {"type": "mesh", "uvs": [0, 0, 1, 0, 1, 1, 0, 1], "triangles": [0, 1, 2, 2, 3, 0],
                            "vertices": [80, 20, 60, 20, 60, 0, 80, 0]}})");
    ASSERT_TRUE(skeleton);
    scene->addChild(skeleton);

    const auto picture = shot();
    EXPECT_THAT(quartersAt(picture), ElementsAre(red, green, blue, bright));
    EXPECT_THAT(quartersAt(picture, 30), ElementsAre(red, green, blue, bright));
    // Its corners are listed mirrored.
    EXPECT_THAT(quartersAt(picture, 60), ElementsAre(green, red, bright, blue));
    // The gap between the first two squares stays bare, so neither spills over its edge.
    EXPECT_EQ(picture.at(25, 5), dark);
}

TEST_F(SkeletonDrawing, ASkeletonCutsAsAStencilByItsImagesAlphaAndMovesWithItsNode) {
    Skeleton* stencil = figure(R"({"name": "a", "bone": "root", "attachment": "holed"})",
                               R"("a": {"holed": {"x": 10, "y": 10, "width": 20, "height": 20}})",
                               R"({"slide": {"bones": {"root": {"translate": [{}, {"time": 1, "x": 50}]}}}})");
    ASSERT_TRUE(stencil);
    // The empty first key stands for time 0 and no shift, so after one second the stencil has
    // moved from 0..20 to 50..70. It is handed to setStencil() and not added as a child, yet it
    // has to advance with the scene.
    stencil->play(0, "slide");
    auto* node = create<ClippingNode>();
    node->setStencil(stencil);
    node->setAlphaThreshold(0.5f);
    node->addChild(solid(green));
    scene->addChild(node);

    auto picture = shot();
    // The image's upper half is opaque and passes the threshold of 0.5; its clear lower half cuts
    // the green away.
    EXPECT_THAT(quartersAt(picture), ElementsAre(green, green, dark, dark));
    EXPECT_EQ(picture.at(30, 15), dark);

    step(1);
    picture = shot();
    EXPECT_THAT(quartersAt(picture, 50), ElementsAre(green, green, dark, dark));
    EXPECT_EQ(picture.at(5, 15), dark);
}

TEST_F(SkeletonDrawing, UnderItsOwnProgramASkeletonHandsOverItsTextureAndItsNodesSpace) {
    Skeleton* skeleton = figure(R"({"name": "a", "bone": "root", "attachment": "square"})",
                                R"("a": {"square": {"x": 10, "y": 10, "width": 20, "height": 20}})");
    ASSERT_TRUE(skeleton);
    // Red from the image, and blue in the node's right half, wherever the node stands.
    skeleton->setProgram(Program::fromSource(R"(
        uniform sampler2D u_texture;
        varying vec2 v_texCoord;
        varying vec2 v_nodePoint;
        void main() { gl_FragColor = vec4(texture2D(u_texture, v_texCoord).r, 0.0, step(10.0, v_nodePoint.x), 1.0); })",
                                             "probe"));
    skeleton->setPosition({40, 40});
    scene->addChild(skeleton);

    // The red channel of the quarters is 255, 0 over 0, 255, and blue is added from x = 10 in the
    // node's own space. Measured on the canvas, where the node starts at 40, blue would fill all
    // four.
    EXPECT_THAT(quartersAt(shot(), 40, 40), ElementsAre(red, Rgba{0, 0, 255}, dark, Rgba{255, 0, 255}));
}

TEST_F(SkeletonDrawing, DebugDrawingShowsBonesJointsAndOutlinesAboveTheImages) {
    writeAsset("bones.json", R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "length": 40}],
                                "slots": [{"name": "a", "bone": "root", "attachment": "square"}],
                                "skins": {"default": {"a": {"square": {"x": 10, "y": 10, "width": 20, "height": 20}}}}})");
    Skeleton* skeleton = Skeleton::load("bones.json", "figure.atlas");
    ASSERT_TRUE(skeleton);
    skeleton->setPosition({20, 50});
    scene->addChild(skeleton);
    const auto before = shot();

    skeleton->setDebugBones(true);
    skeleton->setDebugSlots(true);
    // The arm starts at 20 + 10 = 30 and is 40 long, so its middle is at 50. At (30, 50) the joint
    // has to win over both the bone and the image's lower edge. The point (25, 65) lies on the
    // square's falling diagonal, where a line between two triangles would show.
    const auto picture = shot();
    // The joint, the bone's middle, the image's left edge, and an inner point that nothing covers.
    EXPECT_THAT((std::array{picture.at(30, 50), picture.at(50, 50), picture.at(20, 60), picture.at(25, 65)}),
                ElementsAre(Rgba{40, 220, 70}, Rgba{255, 40, 40}, Rgba{40, 120, 255}, before.at(25, 65)));
}

TEST_F(SkeletonDrawing, ASlotTintsItsImageAndBlendsAsItSays) {
    // The tint ff8000ff is (255, 128, 0), laid over (0, 128, 255). In green, adding gives 256,
    // held at 255; multiplying gives 128 * 128 / 255 = 64; screen gives 128 + 128 - 64, about 191.
    const std::pair<const char*, Rgba> cases[] = {{"normal", {255, 128, 0}},
                                                  {"additive", {255, 255, 255}},
                                                  {"multiply", {0, 64, 0}},
                                                  {"screen", {255, 191, 255}}};
    scene->addChild(solid({0, 128, 255}));
    for (const auto& [blend, seen] : cases) {
        Skeleton* skeleton = figure(
            fmt::format(R"({{"name": "a", "bone": "root", "color": "ff8000ff", "blend": "{}", "attachment": "holed"}})",
                        blend),
            R"("a": {"holed": {"x": 10, "y": 10, "width": 20, "height": 20}})");
        ASSERT_TRUE(skeleton);
        scene->addChild(skeleton);
        // Looks at the upper half, since the lower half of the image is clear and would show the
        // backdrop in each case.
        EXPECT_THAT(shot().at(10, 15), isAbout(seen)) << blend;
        // The next blend has to meet the plain backdrop, not this figure.
        skeleton->removeFromParent();
    }
}

// A large region is drawn as boxes round its ink, its opaque parts unblended: it must look as if drawn whole.
TEST_F(SkeletonDrawing, ALargeRegionDrawnInPartsLooksAsIfDrawnWhole) {
    // Three kinds of ink: an opaque block, a soft glow, and one lone pixel that boxes round the
    // ink could miss. Doubling stays within a byte, as x and y end at 89.
    drive::Picture(128, 128, [](int x, int y) -> Rgba {
        if (x >= 20 && x < 90 && y >= 20 && y < 90)
            return {static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 2), 40};
        const float fromGlow = std::hypot(static_cast<float>(x - 105), static_cast<float>(y - 105));
        // Alpha falls from 255 at the centre to just above 255 - 20 * 12 = 15 at the rim, so the
        // cast gets no negative value.
        if (fromGlow < 20)
            return {240, 220, 90, static_cast<std::uint8_t>(255 - fromGlow * 12)};
        return x == 100 && y == 10 ? Rgba{255, 255, 255, 200} : transparent;
    }).savePng(assets / "large.png");
    writeAsset("large.atlas", "large.png\nsize: 128,128\nlarge\n  xy: 0, 0\n  size: 128, 128\n");
    writeAsset("large.json",
               R"({"bones": [{"name": "root"}], "slots": [{"name": "a", "bone": "root", "attachment": "large"}],
        "skins": {"default": {"a": {"large": {"x": 50, "y": 50, "width": 150, "height": 150, "rotation": 15}}}},
        "animations": {}})");
    Skeleton* skeleton = Skeleton::load("large.json", "large.atlas");
    ASSERT_TRUE(skeleton);
    scene->addChild(solid(blue));
    scene->addChild(skeleton);

    // At 150 even the opaque block has to let the backdrop through, so drawing it unblended would
    // show.
    for (const int opacity : {255, 150}) {
        skeleton->setOpacity(opacity);
        skeleton->setProgram(nullptr);
        const auto inParts = shot();
        // Setting a program, even the standard one, has the region drawn whole, which gives the
        // picture to compare with.
        skeleton->setProgram(Program::builtIn(Program::BuiltIn::Standard));
        const auto whole = shot();
        // Two pictures that both lack the image would match, so first make sure that it covers the
        // backdrop.
        EXPECT_NE(whole.at(50, 50), blue);
        // ASSERT ends the test at the first wrong pixel instead of reporting thousands.
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                ASSERT_THAT(inParts.at(x, y), isAbout(whole.at(x, y))) << x << ", " << y << " at " << opacity;
    }
}
