/*
 * Paints with simulated fingers on a QORDraw and reads pixels back to see where the red lands, how
 * single stamps vary and how a child named rect limits the painting.
 */
#include "Widgets/QORDraw.h"
#include "support/Stage.h"

using namespace engine;

namespace {

class Painting : public Stage {
protected:
    // Member initialisers run before the constructor body, so draw already exists when this
    // picture is written; it is there before the first touch.
    Painting() { writePng("Images/paint.png", 20, 20, Rgba{255, 255, 255, 255}); }

    QORDraw* draw = add<QORDraw>();

    bool isPainted(Vec2 point) {
        const Rgba seen = pixel(point);
        // A single stamp may be as faint as 1 of 255, so more than 10 asks for visible red, and
        // the green test rules out white.
        return seen.r > 10 && seen.g == 0;
    }
    void stroke(Vec2 from, Vec2 to, int finger = 0) {
        down(from, finger);
        for (int frame = 1; frame <= 20; ++frame) {
            // The float division matters: frame 20 gives exactly 1, so the drag ends on `to`.
            move(from + (to - from) * (frame / 20.f), finger);
            step();
        }
        up(finger);
    }
};

TEST_F(Painting, StrokesBuildUpInRedAlongEachFingersWayOnly) {
    down({100, 100}, 0);
    down({100, 400}, 1);
    for (int frame = 1; frame <= 20; ++frame) {
        move({100 + 10.f * frame, 100}, 0);
        move({100 + 10.f * frame, 400}, 1);
        step();
    }
    up(0);
    up(1);

    for (const Vec2 point : {Vec2{150, 100}, Vec2{250, 100}, Vec2{200, 400}})
        EXPECT_TRUE(isPainted(point)) << point.x << "," << point.y;
    // One point lies 30 beside the first stroke, one between both strokes, one 40 past their end
    // at x = 300.
    for (const Vec2 point : {Vec2{200, 130}, Vec2{200, 250}, Vec2{340, 100}})
        EXPECT_THAT(pixel(point), IsColor(0, 0, 0)) << point.x << "," << point.y;
}

TEST_F(Painting, StampsAreFaintTurnedAndSizedAtRandom) {
    std::set<int> opacities;
    for (int stamp = 0; stamp < 200; ++stamp) {
        const Ref<Sprite> sprite = draw->getSpriteWithProperties();
        opacities.insert(sprite->opacity());
        EXPECT_GE(sprite->scale(), 0.2f);
        EXPECT_LE(sprite->scale(), 0.8f);
        EXPECT_GE(sprite->rotation(), 0);
        EXPECT_LE(sprite->rotation(), 360);
        EXPECT_EQ(sprite->color(), (Color{255, 0, 0}));
    }
    // The set is sorted, so its ends are the extremes; 200 stamps have to reach both.
    EXPECT_EQ(*opacities.begin(), 1);
    EXPECT_EQ(*opacities.rbegin(), 14);
}

TEST_F(Painting, ARectBoundsWhereFingersPaint) {
    Node* rect = create<Node>();
    rect->setName("rect");
    rect->setSize({200, 200});
    rect->setPosition({300, 300});
    draw->addChild(rect);

    stroke({100, 400}, {400, 400});
    EXPECT_TRUE(isPainted({305, 400})) << "the stamps from outside lie along the edge";
    EXPECT_TRUE(isPainted({380, 400}));
    EXPECT_FALSE(isPainted({200, 400}));

    stroke({450, 350}, {700, 350});
    EXPECT_FALSE(isPainted({600, 350})) << "a move that ends outside paints nothing";
    tap(Vec2{100, 100});
    EXPECT_FALSE(isPainted({100, 100}));
}

} // namespace
