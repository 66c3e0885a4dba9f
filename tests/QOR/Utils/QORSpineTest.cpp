/*
 * Checks how a skeleton's name, or a path given in its place, leads to the files it is loaded
 * from. The first test provokes failed loads and reads the derived path from the report of the
 * missing file; the second writes real files and looks at the loaded skeleton.
 */
#include "Utils/QORSpine.h"

#include "support/SceneWithAssets.h"

using namespace testing;

using SpineLoader = SceneWithAssets;

TEST_F(SpineLoader, DerivesTheFolderFromTheName) {
    // The name is split at underscores. The second part names the folder, and "p" plus the third
    // part without its first character names the subfolder, so "x7" gives "p7". A missing part is
    // replaced by the last one there is: "a_bc" gives "bc/pc" and "abc" gives "abc/pbc". An empty
    // part stays empty.
    const std::pair<const char*, const char*> folders[] = {{"spine_grevel_p29_farm_april_front", "grevel/p29"},
                                                           {"spine_cover_p07", "cover/p07"},
                                                           {"spine_grevel_x7_tree", "grevel/p7"},
                                                           {"a_bc", "bc/pc"},
                                                           {"abc", "abc/pbc"},
                                                           {"a_", "/p"},
                                                           {"a_b_", "b/p"}};
    for (const auto& [name, folder] : folders) {
        EXPECT_FALSE(QORSpine::loadSpineNamed(name));
        // The exchange empties the reports, so each name is compared with its own single report.
        EXPECT_THAT(std::exchange(reports, {}),
                    ElementsAre(fmt::format("missing file Spines/{}/{}.json", folder, name)));
    }
}

TEST_F(SpineLoader, TakesAScaleAndAnAtlasNameUnlessAPathIsGiven) {
    for (const char* skeleton : {"Spines/grevel/p23/spine_grevel_p23_tree.json", "Spines/other/spark.json"})
        writeAsset(skeleton, R"({"bones": [{"name": "root", "x": 5}]})");
    writeAsset("Spines/grevel/p23/shared.atlas", "");
    writeAsset("Spines/other/spark.atlas", "");

    // No atlas bears the tree's own name, so the load can succeed only with the one given as
    // "shared".
    const auto* tree = QORSpine::loadSpineNamed("spine_grevel_p23_tree", 2, "shared");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->scale(), 2);
    EXPECT_EQ(tree->bone("root").worldPosition().x, 5);

    // With a path, the name, the atlas name and even the scale of 2 are passed over: the skeleton
    // is found under Spines/ and keeps scale 1.
    const auto* spark = QORSpine::loadSpineNamed("ignored", 2, "ignored", "other/spark");
    ASSERT_TRUE(spark);
    EXPECT_EQ(spark->scale(), 1);
}
