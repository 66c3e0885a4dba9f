// The generator and the loaders are written apart; each file that one writes, the other must read without a word.

#include "audio/Studio.h"
#include "particles/ParticleSystem.h"
#include "skeleton/Skeleton.h"
#include "support/SceneWithAssets.h"

using namespace engine;
using namespace testing;

namespace {

class SampleAssets : public SceneWithAssets {
protected:
    // Set before the test body runs, and to the same folder that filesIn strips from its results,
    // so the loaders resolve those paths.
    SampleAssets() { host().assetRoot = BOOK_SAMPLE_DIR; }

    /// Relative to the asset root.
    static std::vector<std::string> filesIn(const std::string& folder, std::string_view ending) {
        std::vector<std::string> found;
        // A missing folder makes the iterator throw, which fails the test instead of giving an
        // empty list.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(BOOK_SAMPLE_DIR + ("/" + folder)))
            if (entry.path().extension() == ending)
                found.push_back(std::filesystem::relative(entry.path(), BOOK_SAMPLE_DIR).string());
        return found;
    }
};

} // namespace

TEST_F(SampleAssets, EverySkeletonParticleFileAndBankLoadsWithoutAReport) {
    const auto skeletons = filesIn("Spines", ".json");
    // Without this check an empty folder would pass, because the loop below would have nothing to
    // try.
    EXPECT_THAT(skeletons, Not(IsEmpty()));
    for (const std::string& json : skeletons) {
        // Cuts the four letters of "json" but keeps the dot, so "a.json" becomes "a.atlas".
        const std::string atlas = json.substr(0, json.size() - 4) + "atlas";
        EXPECT_TRUE(Skeleton::load(json, atlas)) << json;
    }

    const auto particles = filesIn("Particles", ".plist");
    EXPECT_THAT(particles, Not(IsEmpty()));
    for (const std::string& file : particles)
        EXPECT_TRUE(ParticleSystem::fromFile(file)) << file;

    const auto studio = FMOD::Studio::System::create();
    studio.initialize(16);
    for (const std::string& bank : filesIn("BSO", ".bank"))
        EXPECT_EQ(studio.loadBankFile(bank), FMOD::Studio::LoadResult::Loaded) << bank;
    // Checked last, so that a load which succeeds but still reports something fails too.
    EXPECT_THAT(reports, IsEmpty());
}
