/*
 * Writes small text banks, loads them, and steers an event by its parameters, reading the result
 * from the rendered level. A score lists tracks, of which one is heard at a time, and layers that
 * sound on top.
 */
#include "audio/Studio.h"

#include "support/HostFolders.h"
#include "support/Sounds.h"

using namespace testing;
using FMOD::Studio::LoadResult;

namespace {

class Studio : public HostFolders {
protected:
    Studio() { system.initialize(16); }

    LoadResult load(std::string_view text) {
        // Each load overwrites the same file, so a test can bring in several banks one after
        // another.
        assets.put("music/a.bank", text);
        return system.loadBankFile("file:///android_asset/music/a.bank");
    }

    float settledLevel() {
        system.update();
        // A change of track fades over one second, so after 1.1 s only the new state is heard.
        return levelAfter(1.1s);
    }

    const FMOD::Studio::System system = FMOD::Studio::System::create();
};

TEST_F(Studio, ParametersChooseTheTrackAndTheGainOfLayers) {
    writeLevel(assets / "music/calm.wav", 0.25f);
    writeLevel(assets / "music/storm.wav", 0.5f);
    writeLevel(assets / "music/wind.wav", 0.125f);
    ASSERT_EQ(load("bank 1\nscore s\ntrack calm.wav\ntrack storm.wav\nlayer Wind 2 wind.wav\nparameter Pgs\nend"),
              LoadResult::Loaded);
    EXPECT_FALSE(system.getEvent("event:/e"));
    // The score came with the first bank, and this one only gives it an event name, so what is
    // loaded must outlast a single bank.
    ASSERT_EQ(load("bank 1\n# names\nevent event:/e s\nend"), LoadResult::Loaded);
    const auto event = system.getEvent("event:/e").createInstance();
    event.start();
    EXPECT_EQ(settledLevel(), 0.25f);

    // The value exceeds the two tracks and still chooses the second. Half a second later the mix
    // is midway: (0.25 + 0.5) / 2 = 0.375.
    event.getParameter("track").setValue(3);
    system.update();
    EXPECT_NEAR(levelAfter(0.5s), 0.375f, 1e-3);
    EXPECT_EQ(settledLevel(), 0.5f);
    EXPECT_EQ(engine::audio::stats().channels, 1);

    // Case does not matter in names. The layer's range is 2, so 1 gives half of 0.125 on top of
    // 0.5.
    event.getParameter("WIND").setValue(1);
    EXPECT_EQ(settledLevel(), 0.5625f);
    event.getParameter("wind").setValue(0);
    event.setVolume(0.1f);
    EXPECT_FLOAT_EQ(settledLevel(), 0.05f);
    EXPECT_EQ(engine::audio::stats().channels, 1);
    EXPECT_EQ(engine::audio::stats().musicVolume, 0.1f);

    event.getParameter("Pgs").setValue(55.1f);
    // The score declares no such parameter, so the value is dropped and no line is logged.
    event.getParameter("other").setValue(1);
    EXPECT_EQ(event.getParameter("pgs").getValue(), 55.1f);
    EXPECT_EQ(event.getParameter("other").getValue(), 0);
    EXPECT_THAT(lines.take(), ElementsAre("param track 3", "param WIND 1", "param wind 0", "param Pgs 55.1"));
}

TEST_F(Studio, ABadBankIsRefusedWholeAndLeavesAHarmlessNullEvent) {
    for (const char* text : {"", "RIFF\x01\x02", "bank 2\nend", "bank 1\ntrack a.ogg\nend",
                             "bank 1\nscore s\nlayer a 0 a.ogg\nend", "bank 1\nscore s\nevent e s\ntrack cut-o"}) {
        EXPECT_EQ(load(text), LoadResult::Malformed) << text;
        EXPECT_THAT(lines.take(), ElementsAre("log Malformed bank music/a.bank"));
    }
    EXPECT_EQ(system.loadBankFile("gone.bank"), LoadResult::Unreadable);

    // The last bank named this event before it broke off, so a null event here shows that nothing
    // of it was kept.
    const auto event = system.getEvent("e").createInstance();
    event.start();
    event.setVolume(1);
    event.getParameter("track").setValue(1);
    EXPECT_EQ(event.getVolume(), 0);
    EXPECT_EQ(settledLevel(), 0);
}

} // namespace
