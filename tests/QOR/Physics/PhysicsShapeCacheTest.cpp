/*
 * Checks the cache that reads body definitions from property lists and makes physics bodies from
 * them by name. The tests write small files with the stage's helpers, load them, and look at both
 * the stored definitions and the bodies built from them. The cache is one shared object, so the
 * fixture empties it after each test. The other tests cover replacing and removing definitions,
 * and what remains of a file that fails halfway.
 */
#include "Physics/PhysicsShapeCache.h"
#include "QOR/Physics/PhysicsStage.h"

using namespace engine;

namespace {

class ShapeCache : public PhysicsStage {
protected:
    ~ShapeCache() override { cache.removeAllShapes(); }

    PhysicsShapeCache& cache = *PhysicsShapeCache::getInstance();
};

TEST_F(ShapeCache, BuildsBodiesFromTheFileDividedByTheScale) {
    engine::Value crate = body({square(100), circle(40, {20, 0})}, true);
    writeBodies("bodies.plist", {{"crate", crate}});
    ASSERT_TRUE(cache.addShapesWithFile("bodies.plist", 2));

    const BodyDef* definition = cache.getBodyDef("crate");
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->anchorPoint, (Vec2{0.5f, 0.5f}));
    ASSERT_EQ(definition->fixtures.size(), 2u);
    // Lengths are divided by the scale of 2. The square's third corner (100, 100) becomes (50,
    // 50), and the circle's centre (20, 0) and radius 40 become (10, 0) and 20.
    EXPECT_EQ(definition->fixtures[0].polygons.at(0).vertices.at(2), (Vec2{50, 50}));
    EXPECT_EQ(definition->fixtures[1].center, (Vec2{10, 0}));
    EXPECT_EQ(definition->fixtures[1].radius, 20);

    const Ref<PhysicsBody> made = cache.createBodyWithName("crate");
    ASSERT_EQ(made->shapes().size(), 2u);
    EXPECT_TRUE(made->isDynamic());
    EXPECT_TRUE(made->motion.feelsGravity);
    EXPECT_EQ(made->shapes()[0].tag, 3);
    // For a circle the first point of the built shape is its centre, already scaled.
    EXPECT_EQ(made->shapes()[1].points.at(0), (Vec2{10, 0}));

    // One extension is dropped for the lookup, so "crate.png" finds "crate". A name with two does
    // not.
    for (const char* name : {"crate.png", "crate.big.png"})
        EXPECT_EQ(cache.getBodyDef(name) != nullptr, std::string_view(name) == "crate.png") << name;
    EXPECT_EQ(cache.createBodyWithName("barrel"), nullptr);

    Node* sprite = add<Node>();
    // An unknown name gives false; a known one also sets the sprite's anchor from the definition.
    EXPECT_FALSE(cache.setBodyOnSprite("barrel", sprite));
    EXPECT_TRUE(cache.setBodyOnSprite("crate", sprite));
    EXPECT_EQ(sprite->anchor(), (Vec2{0.5f, 0.5f}));
}

TEST_F(ShapeCache, AReloadReplacesAndARemovalForgets) {
    writeBodies("one.plist", {{"crate", body({square(10)})}});
    writeBodies("two.plist", {{"crate", body({square(30), square(30)})}, {"ball", body({circle(5)})}});
    ASSERT_TRUE(cache.addShapesWithFile("one.plist"));
    ASSERT_TRUE(cache.addShapesWithFile("two.plist"));
    // The second file's crate replaces the first as a whole; merged, it would have three fixtures.
    EXPECT_EQ(cache.getBodyDef("crate")->fixtures.size(), 2u);

    // Removal goes by the names listed in the file and not by where a definition came from. The
    // crate goes although two.plist supplied it last, while the ball, which one.plist does not
    // list, stays.
    EXPECT_TRUE(cache.removeShapesWithFile("one.plist"));
    EXPECT_EQ(cache.getBodyDef("crate"), nullptr);
    EXPECT_NE(cache.getBodyDef("ball"), nullptr);
    EXPECT_TRUE(cache.removeAllShapes());
    EXPECT_EQ(cache.getBodyDef("ball"), nullptr);
}

TEST_F(ShapeCache, BadFilesAreRefusedAndKeepWhatCameBefore) {
    // This file is well formed, but its format is 2, which the cache refuses.
    writeBodies("old.plist", {{"crate", body({square(10)})}}, 2);
    writeAsset("broken.plist", "not a property list");
    Dictionary odd = fixture("TRIANGLE");
    Dictionary partial = fixture("CIRCLE");
    partial.erase("density");
    // The names fix the reading order. The unknown fixture type is in the second body, after a
    // good square, so there is one body before the failure and one behind it.
    writeBodies("odd.plist",
                {{"a_fine", body({square(10)})}, {"b_odd", body({square(10), odd})}, {"c_late", body({})}});
    writeBodies("partial.plist", {{"part", body({partial})}});

    EXPECT_FALSE(cache.addShapesWithFile("old.plist"));
    EXPECT_THAT(trace, Has("log addShapesWithFile: format not supported!"));
    EXPECT_FALSE(cache.addShapesWithFile("absent.plist"));
    EXPECT_FALSE(cache.addShapesWithFile("broken.plist"));
    EXPECT_FALSE(cache.removeShapesWithFile("old.plist"));

    // A failed load is not undone: the bodies read so far remain, even the one that failed, and
    // those after it are never read. A false result therefore does not mean that the cache is
    // unchanged.
    EXPECT_FALSE(cache.addShapesWithFile("odd.plist"));
    EXPECT_NE(cache.getBodyDef("a_fine"), nullptr);
    EXPECT_NE(cache.getBodyDef("b_odd"), nullptr) << "the body being read stays";
    EXPECT_EQ(cache.getBodyDef("c_late"), nullptr);
    EXPECT_FALSE(cache.addShapesWithFile("partial.plist"));
    EXPECT_THAT(trace, Has("log Malformed physics body \"part\""));
}

} // namespace
