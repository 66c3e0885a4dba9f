/*
 * Feeds the loader sound and damaged skeleton and atlas texts and checks what it returns and
 * reports. Each damage replaces one piece of a text that is known to load, so a failure can be put
 * down to that piece. The fixture gathers log lines and missing files in reports, which the loops
 * empty after each load. The last test follows two instances of one file until their shared
 * texture is gone.
 */
#include "platform/skeleton/SkeletonFiles.h"

#include "render/Texture.h"

using namespace engine;
using namespace testing;

namespace {

using SkeletonLoading = SkeletonFiles;

// The mesh is weighted: each vertex gives its bone count, then bone index, x, y and weight per
// bone. Three vertices with one bone each make six deform values, and offset 4 with two values
// fills the last two.
constexpr std::string_view sound = R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1}],
    "slots": [{"name": "art", "bone": "arm", "color": "ffffffff", "blend": "normal", "attachment": "plank"}],
    "skins": {"default": {"art": {"plank": {"type": "mesh", "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2],
                                            "vertices": [1, 1, 0, 0, 1,  1, 0, 9, 0, 1,  1, 0, 0, 9, 1]}}}},
    "animations": {"all": {
        "bones": {"arm": {"rotate": [{"time": 1, "curve": [0, 0, 1, 1]}, {"time": 2}]}},
        "deform": {"default": {"art": {"plank": [{"offset": 4, "vertices": [3, 3]}]}}},
        "drawOrder": [{"offsets": [{"slot": "art", "offset": 0}]}]}}})";

// Changes the first match. If the part is not in the text, find() gives npos and replace() throws,
// so an outdated damage cannot pass unnoticed as an unchanged text.
std::string replaced(std::string_view text, std::string_view part, std::string_view by) {
    return std::string(text).replace(text.find(part), part.size(), by);
}

} // namespace

TEST_F(SkeletonLoading, AMalformedSkeletonGivesNullAndOneLogLine) {
    ASSERT_TRUE(load(sound));
    // Nesting this deep could exhaust the stack of a recursive parser; it has to end as an
    // ordinary failure.
    const std::string abyss(100'000, '[');
    // Some damages are valid JSON that breaks a reference or a range: triangle corner 3 of three
    // vertices, bone 2 of two, a bone or mesh that is its own parent, a key at 0.5 after one at 1,
    // or a deform from 5 that runs to 7 of six values.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {sound, ""},
        {sound, "[]"},
        {sound, "{}"},
        {sound, abyss},
        {"]}}}", ""},
        {R"("parent": "root")", R"("parent": "arm")"},
        {R"("x": 1)", R"("x": "1")"},
        {R"("x": 1)", R"("x": 1e300)"},
        {R"("bone": "arm")", R"("bone": "leg")"},
        {"ffffffff", "fffffffg"},
        {"normal", "odd"},
        {R"("type": "mesh")", R"("type": "blob")"},
        {R"("type": "mesh")", R"("type": "mesh", "path": "beam")"},
        {R"("type": "mesh")", R"("type": "linkedmesh", "parent": "plank")"},
        {"[0, 0, 1, 0, 0, 1]", "[0, 0, 1, 0, 0]"},
        {"[0, 1, 2]", "[0, 1, 3]"},
        {"[0, 1, 2]", "[0, 1]"},
        {"[1, 1, 0, 0, 1,", "[1, 2, 0, 0, 1,"},
        {"[1, 1, 0, 0, 1,", "[-1, 1, 0, 0, 1,"},
        {"0, 9, 1]", "0, 9]"},
        {R"({"arm": {"rotate")", R"({"leg": {"rotate")"},
        {"[0, 0, 1, 1]", "[0, 0]"},
        {R"("time": 2)", R"("time": 0.5)"},
        {R"("offset": 4)", R"("offset": 5)"},
        {R"("offset": 0)", R"("offset": -1)"},
        {R"("offset": 0)", R"("offset": 1)"}};
    for (const auto& [part, damage] : damages) {
        // Cut to 60 characters, or the deep nesting would fill the output.
        SCOPED_TRACE(damage.substr(0, 60));
        EXPECT_FALSE(load(replaced(sound, part, damage)));
        EXPECT_THAT(std::exchange(reports, {}), ElementsAre(StartsWith("log Malformed skeleton figure")));
    }
}

TEST_F(SkeletonLoading, AMalformedAtlasOrAMissingFileGivesNullAndOneLine) {
    // "20, 10" and "20,10" differ by a space and so pick different lines of the atlas.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {"xy: 0, 0", "xy: 0"}, {"xy: 0, 0", "rotate: 45"}, {"20, 10", "-20, 10"}, {"20, 10", "0, 0"},
        {"20,10", "wide,10"},  {"  size: 20, 10\n", ""},   {plankAtlas, ""},      {"page.png", "lost.png"}};
    for (const auto& [part, damage] : damages) {
        EXPECT_FALSE(load(sound, replaced(plankAtlas, part, damage))) << damage;
        EXPECT_THAT(std::exchange(reports, {}), SizeIs(1)) << damage;
    }

    // Both files are absent, but loading stops at the first and reports that one.
    EXPECT_FALSE(Skeleton::load("lost.json", "lost.atlas"));
    EXPECT_THAT(reports, ElementsAre("missing file lost.json"));
}

TEST_F(SkeletonLoading, ConstraintsAreLeftOutWithOneLogLine) {
    EXPECT_TRUE(load(R"({"bones": [{"name": "root"}], "ik": [{"name": "reach"}], "path": [{"name": "rail"}],
                         "animations": {"go": {"ik": {"reach": [{"mix": 1}]}}}})"));
    EXPECT_THAT(reports, ElementsAre(HasSubstr("without its constraints")));
}

TEST_F(SkeletonLoading, InstancesShareTheirFilesButNoStateAndTheLastTakesTheTextureAlong) {
    const int texturesBefore = Texture::usage().count;
    const Bone first = load(sound)->bone("arm");
    // Names the file that load() wrote for the first figure, so two instances add a single
    // texture.
    const Bone second = Skeleton::load("figure1.json", "figure1.atlas")->bone("arm");
    EXPECT_EQ(Texture::usage().count, texturesBefore + 1);

    first.setPosition({5, 5});
    EXPECT_THAT(second.position(), isAt(1, 0));

    // Neither skeleton was added to a scene, so the step releases both and the texture with them.
    // The handle then tests false, and moving it must do nothing.
    step();
    EXPECT_EQ(Texture::usage().count, texturesBefore);
    EXPECT_FALSE(first);
    first.setPosition({6, 6});
}
