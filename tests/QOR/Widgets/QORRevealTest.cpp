/*
 * Lays a red cover and a green background into a reveal widget, touches it and reads pixels to
 * tell which parts have turned green.
 */
#include "Widgets/QORBlob.h"
#include "Widgets/QORScratch.h"
#include "support/Stage.h"

using namespace engine;

namespace {

class RevealTest : public Stage {
protected:
    /// A red cover over a green picture, from (100, 100) to (300, 300), and a brush of 20 points.
    template <class Widget>
    Widget* build(const char* cover, const char* background) {
        writePng("Images/paint.png", 20, 20, Rgba{255, 255, 255, 255});
        writePng(std::string(cover) + ".png", 200, 200, Rgba{255, 0, 0, 255});
        writePng(std::string(background) + ".png", 200, 200, Rgba{0, 255, 0, 255});
        auto* widget = create<Widget>();
        widget->setPosition({100, 100});
        // Each name serves twice, as the picture's file name and as the name of the child, and the
        // cover is added before the background.
        for (const std::string name : {cover, background}) {
            Sprite* layer = Sprite::fromFile(name + ".png");
            layer->setName(name);
            layer->setPosition({100, 100});
            widget->addChild(layer);
        }
        return widget;
    }

    bool isUncovered(Vec2 point) { return pixel(point) == Rgba{0, 255, 0, 255}; }
};

TEST_F(RevealTest, AScratchUncoversWhereTheFingerWent) {
    auto* scratch = build<QORScratch>("first_layer", "second_layer");
    scene->addChild(scratch);
    down({150, 140});
    step(2);
    move({250, 140});
    step(2);
    up();

    // Both points are 8 off an end of the drag on each axis, about 11.3 away, so a round brush of
    // radius 10 would miss them; the covered points next to the path are 12 off on one axis.
    EXPECT_TRUE(isUncovered({142, 148}));
    EXPECT_TRUE(isUncovered({258, 132}));
    for (const Vec2 point : {Vec2{138, 140}, Vec2{150, 152}, Vec2{150, 260}, Vec2{102, 102}})
        EXPECT_FALSE(isUncovered(point));

    scratch->resetScratch();
    step(2);
    EXPECT_FALSE(isUncovered({250, 140}));
}

TEST_F(RevealTest, TheEraserDoesNotShowBeyondTheBackground) {
    writePng("paper.png", 600, 600, Rgba{255, 255, 255, 255});
    Sprite* paper = Sprite::fromFile("paper.png");
    paper->setPosition({300, 300});
    scene->addChild(paper);
    scene->addChild(build<QORScratch>("first_layer", "second_layer"));
    // The touch is 4 below the picture's upper edge at y = 100, so a brush reaching 10 up passes
    // the edge, where the paper has to stay white.
    down({200, 104});
    step(2);
    EXPECT_THAT(pixel({200, 96}), IsColor(255, 255, 255));
    up();
}

TEST_F(RevealTest, ABlobSpreadsFromTheFingerAndIdleBrushesEraseNothing) {
    auto* blob = build<QORBlob>("blobImage", "blobBackground");
    Node* setting = create<Node>();
    setting->setName("maxPool");
    setting->addComponent(makeRef<ExtensionData>("3"));
    blob->addChild(setting);
    scene->addChild(blob);

    tap(Vec2{240, 240});
    step(2);
    EXPECT_TRUE(isUncovered({240, 240}));
    // This point is 40 from the tap, out of reach until the blob has spread.
    EXPECT_FALSE(isUncovered({200, 240}));

    wait(6s);
    EXPECT_TRUE(isUncovered({200, 240}));
    EXPECT_FALSE(isUncovered({102, 102}));
}

TEST_F(RevealTest, ABlobGrowsAsFarAndAsFastAsItsSettingsSay) {
    auto* blob = build<QORBlob>("blobImage", "blobBackground");
    // Only the first entry spells out std::pair; the braces after it take its type.
    for (const auto& [name, numbers] : {std::pair{"maxPool", "1"}, {"scale", "2 2"}, {"timeScale", "1 1"}}) {
        Node* setting = create<Node>();
        setting->setName(name);
        setting->addComponent(makeRef<ExtensionData>(numbers));
        blob->addChild(setting);
    }
    scene->addChild(blob);

    // Grown for one second, then parked 0.3 s before its end, the brush never gets to twice its size.
    tap(Vec2{240, 240});
    wait(0.9s);
    // At 16 from the tap, this needs a half-width of 10 grown at least 1.6 times.
    EXPECT_TRUE(isUncovered({224, 240}));
    wait(6s);
    // Twice the size would reach 20, and this point is 35 away.
    EXPECT_FALSE(isUncovered({205, 240}));
}

} // namespace
