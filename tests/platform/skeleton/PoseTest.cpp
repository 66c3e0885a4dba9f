/*
 * Checks the pose that skeletons take from bones, keys, skins and meshes, using positions and
 * boxes worked out by hand. Each test loads a skeleton from JSON text, may play an animation and
 * step it to a chosen time, then reads a bone, the bounding box or a hit zone. Nothing is drawn.
 * Texts that go through fmt::format double their braces; the others are plain JSON.
 */
#include "platform/skeleton/SkeletonFiles.h"

using namespace engine;
using namespace testing;

using SkeletonPoses = SkeletonFiles;

TEST_F(SkeletonPoses, BonesInheritWhatTheirModeSays) {
    // The root maps (x, y) to (10 + 3 y, 20 + 2 x): turned, stretched and mirrored. The arm lands on (10, 30).
    const std::pair<const char*, Vec2> cases[] = {{"normal", {16, 32}},
                                                  {"onlyTranslation", {11, 32}},
                                                  {"noRotationOrReflection", {13, 34}},
                                                  {"noScale", {12, 31}},
                                                  {"noScaleOrReflection", {8, 31}}};
    // From (10, 30) the tip's (1, 2) adds (6, 2) through the root's full matrix and (1, 2) with
    // translation alone. Without turn and mirroring the stretch stays on the world axes, 3 across
    // and 2 up: (3, 4). Without scale the axes are still turned and mirrored: (2, 1). With the
    // turn alone they give (-2, 1).
    for (const auto& [mode, tip] : cases) {
        Skeleton* skeleton = load(fmt::format(R"({{"bones": [
            {{"name": "root", "x": 10, "y": 20, "rotation": 90, "scaleX": 2, "scaleY": -3}},
            {{"name": "arm", "parent": "root", "x": 5, "transform": "{}"}},
            {{"name": "tip", "parent": "arm", "x": 1, "y": 2}}]}})",
                                              mode));
        EXPECT_THAT(skeleton->bone("tip").worldPosition(), isAt(tip.x, tip.y)) << mode;
    }
}

TEST_F(SkeletonPoses, KeysBuildOnTheSetupPoseAndFollowTheirCurves) {
    // The curve through (0.5, 0) and (1, 0.5) passes (0.6875, 0.3125) halfway.
    const std::pair<const char*, Vec2> cases[] = {
        {R"("translate": [{"x": 0}, {"time": 1, "x": 16}])", {5 + 11, 20}},
        {R"("translate": [{"curve": "stepped"}, {"time": 1, "x": 16}])", {5, 20}},
        {R"("translate": [{"time": 0, "curve": [0.5, 0, 1, 0.5]}, {"time": 1, "x": 16}])", {5 + 5, 20}},
        {R"("translate": [{"curve": 0.5, "c4": 0.5}, {"time": 1, "x": 16}])", {5 + 5, 20}},
        {R"("translate": [{"time": 1, "x": 16}])", {5, 20}},
        {R"("rotate": [{"angle": 10}, {"time": 1.375, "angle": 170}])", {5 - 20, 0}},
        {R"("rotate": [{"angle": 10}, {"time": 1.375, "angle": 350}])", {5, 20}},
        {R"("scale": [{"y": 3}])", {5, 60}},
        {R"("shear": [{"y": -90}])", {5 + 20, 0}}};
    // At rest the tip is at (5, 20), ten up the arm at a scale of 2. The step of 0.6875 s is 11/16
    // of a one-second key, so 16 becomes 11, and half of 1.375. Angles take the shorter way: 10 to
    // 170 is at 90 halfway, but 10 to 350 passes through 0. Scale multiplies the setup value, 3 *
    // 2 * 10 = 60, and a lone key at 1 has no effect before its time.
    for (const auto& [keys, tip] : cases) {
        Skeleton* skeleton = load(fmt::format(R"({{
            "bones": [{{"name": "arm", "x": 5, "scaleY": 2}}, {{"name": "tip", "parent": "arm", "y": 10}}],
            "animations": {{"move": {{"bones": {{"arm": {{ {} }} }} }} }} }})",
                                              keys));
        skeleton->play(0, "move");
        skeleton->step(0.6875s);
        EXPECT_THAT(skeleton->bone("tip").worldPosition(), isAt(tip.x, tip.y)) << keys;
    }
}

TEST_F(SkeletonPoses, TheBoxCoversWhatTrimmingLeftOfTheImagesAndNoHitZone) {
    // The image is drawn at twice its original 40 by 20. From its centre the part that is left
    // spans x 0 to 40 and y -20 to 0; the quarter turn makes that x 0 to 20 and y 0 to 40, and the
    // attachment's x adds 100. The zone reaches 900 and would show at once if it counted.
    Skeleton* skeleton = load(R"({
        "skeleton": {"width": 300, "height": 200},
        "bones": [{"name": "root"}],
        "slots": [{"name": "art", "bone": "root", "attachment": "plank"},
                  {"name": "zone", "bone": "root", "attachment": "hit"}],
        "skins": {"default": {
            "art": {"plank": {"x": 100, "rotation": 90, "width": 80, "height": 40}},
            "zone": {"hit": {"type": "boundingbox", "vertexCount": 3, "vertices": [0, 0, 900, 0, 0, 900]}}}}})",
                              "page.png\nplank\n  xy: 0, 0\n  size: 20, 10\n  orig: 40, 20\n  offset: 20, 0\n");
    // The lower right quarter is left; a quarter turn makes it the upper right.
    EXPECT_THAT(skeleton->boundingBox(), isBox(100, 0, 20, 40));
    EXPECT_EQ(skeleton->dataSize(), (Size{300, 200}));

    skeleton->setPosition({1, 2});
    skeleton->setScale({-2, 1});
    // The node maps x to 1 - 2x, so 100..120 becomes -239..-199. The negative scale swaps the
    // ends, and the box must still have a positive width.
    EXPECT_THAT(skeleton->boundingBox(), isBox(-239, 2, 40, 40));
}

TEST_F(SkeletonPoses, MeshesFollowTheirWeightsAndDeformsAlsoWhenLinked) {
    // The default skin comes last, so the linked meshes name a parent that has not been read yet
    // when they appear.
    Skeleton* skeleton = load(R"({
        "bones": [{"name": "left"}, {"name": "right", "x": 100}],
        "slots": [{"name": "art", "bone": "left", "attachment": "plank"}],
        "skins": [
            {"name": "twin", "attachments": {"art": {"plank": {"type": "linkedmesh", "parent": "plank"}}}},
            {"name": "stiff", "attachments": {"art": {"plank": {"type": "linkedmesh", "parent": "plank",
                                                                "deform": false}}}},
            {"name": "old", "attachments": {"art": {"plank": {"type": "linkedmesh", "parent": "plank",
                                                              "inheritDeform": false}}}},
            {"name": "default", "attachments": {"art": {"plank": {
                "type": "mesh", "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2],
                "vertices": [1, 0, 0, 0, 1,   2, 0, 0, 0, 0.25, 1, 0, 0, 0.75,   1, 0, 0, 10, 1]}}}}],
        "animations": {"bulge": {"deform": {"default": {"art": {"plank": [
            {}, {"time": 1, "offset": 4, "vertices": [40, 0, 0, 20]}]}}}}}})");
    // The second vertex hangs a quarter on the left bone at 0 and three quarters on the right one
    // at 100, which puts it at 75.
    EXPECT_THAT(skeleton->boundingBox(), isBox(0, 0, 75, 10));

    skeleton->play(0, "bulge");
    skeleton->step(0.5s);
    // Deform values are counted per bone of each vertex, so offset 4 is the second vertex's share
    // on the right bone. Halfway it moves by 20, and its weight makes that 15: 75 + 15 = 90. The
    // third vertex rises by 10.
    EXPECT_THAT(skeleton->boundingBox(), isBox(0, 0, 90, 20));

    skeleton->setSkin("twin");
    skeleton->step(0.5s);
    EXPECT_THAT(skeleton->boundingBox(), isBox(0, 0, 105, 30));

    // Both spellings cut the link to the parent's deform, so the mesh returns to its setup shape
    // although the animation stands at its end. No step is needed after the change of skin.
    for (const char* unbent : {"stiff", "old"}) {
        skeleton->setSkin(unbent);
        EXPECT_THAT(skeleton->boundingBox(), isBox(0, 0, 75, 10)) << unbent;
    }
}

TEST_F(SkeletonPoses, SkinsShowAtOnceAndKeysSwitchAttachments) {
    Skeleton* skeleton = load(R"({
        "bones": [{"name": "root"}],
        "slots": [{"name": "art", "bone": "root", "attachment": "coat"}],
        "skins": {"default": {"art": {"plank": {"width": 2, "height": 2}}},
                  "thin": {"art": {"coat": {"name": "plank", "width": 4, "height": 2}}},
                  "wide": {"art": {"coat": {"path": "plank", "width": 8, "height": 2}}}},
        "animations": {"undress": {"slots": {"art": {"attachment": [
            {"time": 1, "name": "plank"}, {"time": 2, "name": null}]}}}}})");
    const auto width = [&] { return skeleton->boundingBox().size.width; };
    // The slot asks for "coat", which the default skin lacks, so nothing shows until a skin
    // supplies it.
    EXPECT_EQ(width(), 0);
    skeleton->setSkin("thin");
    EXPECT_EQ(width(), 4);
    skeleton->setSkin("wide");
    EXPECT_EQ(width(), 8);

    skeleton->play(0, "undress");
    skeleton->step(1s);
    // "plank" is in the default skin alone and is found there although "wide" is set. The null
    // name at 2 s then empties the slot.
    EXPECT_EQ(width(), 2);
    skeleton->step(1s);
    EXPECT_EQ(width(), 0);
}

TEST_F(SkeletonPoses, TheFirstHitZoneInSlotOrderWinsInTheCurrentPose) {
    Skeleton* skeleton = load(R"({
        "bones": [{"name": "a"}, {"name": "b"}],
        "slots": [{"name": "a", "bone": "a", "attachment": "hit_a"}, {"name": "b", "bone": "b", "attachment": "hit_b"}],
        "skins": {"default": {
            "b": {"hit_b": {"type": "boundingbox", "vertexCount": 4, "vertices": [0, 0, 10, 0, 10, 10, 0, 10]}},
            "a": {"hit_a": {"type": "boundingbox", "vertexCount": 3, "vertices": [0, 0, 10, 0, 0, 10]}}}}})");
    // (2, 2) lies in both zones. The first slot wins, although the skin lists the other zone
    // first. (8, 8) is outside the triangle, whose slanted side runs where x + y = 10.
    EXPECT_EQ(skeleton->hitZoneAt({2, 2}), "hit_a");
    EXPECT_EQ(skeleton->hitZoneAt({8, 8}), "hit_b");
    EXPECT_EQ(skeleton->hitZoneAt({52, 2}), "");

    skeleton->bone("a").setPosition({50, 0});
    // Moving the bone takes its zone along without a step: (52, 2) is now (2, 2) in the bone's
    // space.
    EXPECT_EQ(skeleton->hitZoneAt({52, 2}), "hit_a");
}
