/*
 * Checks the audio manager by the loudness of the mix and by the parameters the music receives.
 * The fixture writes small sound and bank files, launches the book and drives time by hand in
 * steps of an eighth of a second. Since the music is silent and the effects have different levels,
 * the sum tells which effects are playing and how far they have faded. Parameter changes are read
 * back through take.
 */
#include "Core/QORAudioManager.h"
#include "Core/QORConstants.h"
#include "QOR/Core/SmallBook.h"
#include "files/Settings.h"
#include "support/Sounds.h"

#include <fstream>
#include <thread>

using namespace testing;

namespace {

/// The music has parameters and no sound, so that the mix holds the effects alone.
class AudioManager : public SmallBook {
protected:
    void SetUp() override {
        SmallBook::SetUp();
        std::ofstream(asset("BSO/MasterBank.bank")) << "bank 1\nscore s\nparameter track\nparameter Pgs\nend";
        std::ofstream(asset("BSO/MasterBank.strings.bank"))
            << "bank 1\nevent " << QORConstants::musicEvent << " s\nend";
        writeLevel(asset("FX/a/fx_a_forest.ogg"), ambient);
        writeLevel(asset("FX/a/fx_a_door.mp3"), general);
        writeLevel(asset("FX/interface/click.mp3"), click);
        writeLevel(asset("FX/interface/FX_turnPageBack.mp3"), turn);
        // The files must exist before the launch. What the launch itself records is then taken
        // away, so that the tests see their own parameters alone.
        launch();
        take("param");
    }

    static QORAudioManager& audio() { return *manager().audioManager; }

    /// Of an eighth of a second, which adds up without rounding.
    static void step(int frames = 1) {
        while (frames-- > 0)
            audio().update(0.125f);
    }

    static void playOneOfEach() {
        audio().loadAndPlayFX("fx_a_forest", true, FXKind::Ambient);
        audio().loadAndPlayFX("fx_a_door");
        audio().playInterfaceFX("click");
        audio().playTurnPageFX(TurnDirection::Back);
        step();
    }

    // Halving levels give each combination its own sum, exact in floating point: all four make
    // 0.9375, and click with turn 0.1875.
    static constexpr float ambient = 0.5f;
    static constexpr float general = 0.25f;
    static constexpr float click = 0.125f;
    static constexpr float turn = 0.0625f;
};

TEST_F(AudioManager, AnEffectsNameGivesItsFolderAndLoopsAreOgg) {
    const std::string root = "file:///android_asset/FX/";
    // The folder is the part between the first two underscores. A name without underscores, like
    // "click" below, is its own folder. A loop gets .ogg even if another extension is passed.
    EXPECT_EQ(audio().getFxPath("fx_wood_p38_beetle"), root + "wood/fx_wood_p38_beetle.mp3");
    EXPECT_EQ(audio().getFxPath("fx_door", true, ".wav"), root + "door/fx_door.ogg");
    EXPECT_EQ(audio().getFxPath("click", false, ".wav"), root + "click/click.wav");
}

TEST_F(AudioManager, PauseAndStopReachOnlyTheirKindsOfSound) {
    playOneOfEach();
    audio().pauseAllFX();
    // Pausing twice and resuming once shows that pauses do not add up.
    audio().pauseAllFX();
    EXPECT_EQ(levelAfter(), click + turn);
    audio().resumeAllFX();
    EXPECT_EQ(levelAfter(), ambient + general + click + turn);
    // Plain stopAllFX ends the general effects and spares the ambient one. With stopAll set,
    // below, it ends both, and playFX then refuses even a sound that is already loaded.
    audio().stopAllFX();
    EXPECT_EQ(levelAfter(), ambient + click + turn);

    const FMOD::OwnedSound door = audio().loadFX("fx_a_door");
    audio().playFX(door);
    manager().stopAll = true;
    audio().stopAllFX();
    EXPECT_FALSE(audio().playFX(door));
    step();
    EXPECT_EQ(levelAfter(), click + turn);
}

TEST_F(AudioManager, AFinishedAmbientChannelStaysHeldAndSoundsDoNotPileUp) {
    EXPECT_FALSE(audio().loadAndPlayFX("fx_a_gone", false, FXKind::Ambient));
    const FMOD::Channel held = audio().loadAndPlayFX("fx_a_door", false, FXKind::Ambient);
    // The ambient channel is still held by the door, so the looping forest does not start. Had it
    // started, the mix would not be silent after 1.1 seconds.
    playOneOfEach();
    EXPECT_EQ(levelAfter(1.1s), 0);
    EXPECT_EQ(audio().loadAndPlayFX("fx_a_forest", true, FXKind::Ambient), held);
    step();
    EXPECT_EQ(levelAfter(), 0);
    EXPECT_EQ(engine::audio::stats().sounds, 0);
}

TEST_F(AudioManager, FadedOutEffectsStopAndTheNextOnesPlayAtTheOldLevel) {
    playOneOfEach();
    audio().fadeOutAllFX(0.5s, 1s);
    step(2);
    // Two steps are 0.25 s: a quarter of the ambient fade of 1 s and half of the general fade of
    // 0.5 s. Seven more bring the total to 1.125 s, past the end of both.
    EXPECT_EQ(levelAfter(), 0.75f * ambient + 0.5f * general + click + turn);
    step(7);
    EXPECT_EQ(levelAfter(), click + turn);
    EXPECT_EQ(levelAfter(1s), 0);
    playOneOfEach();
    // The fade must not leave its lowered volume behind for effects started later.
    EXPECT_EQ(levelAfter(), ambient + general + click + turn);
}

TEST_F(AudioManager, TheAmbienceFadesUpFromItsLevelAndOneEffectFadesOutAlone) {
    const FMOD::Channel forest = audio().loadAndPlayFX("fx_a_forest", true, FXKind::Ambient);
    forest.setVolume(0);
    const FMOD::Channel door = audio().loadAndPlayFX("fx_a_door");
    audio().loadAndPlayFX("fx_a_door");
    audio().fadeInAmbientFX(1s);
    audio().fadeOutGeneralFX(door, 1s);
    step(4);
    // After 0.5 s both fades are halfway: 0.25 from the forest, 0.125 from the fading door and
    // 0.25 from the second door, which plays on unchanged.
    EXPECT_EQ(levelAfter(), 0.5f * ambient + 0.5f * general + general);
    step(5);
    EXPECT_EQ(levelAfter(), ambient + general) << "the faded door alone has stopped";
    EXPECT_EQ(forest.getVolume(), 1);
}

TEST_F(AudioManager, AMusicFadeEndsThenTellsItsListenerThenSetsTheWaitingParameter) {
    int ends = 0;
    audio().setOnFadeMusicEndEventListener([&] { ++ends; });
    audio().changeMusicVolume(0.5f);
    audio().fadeOutMusicWithDurationAndChangeMusicTo(1s, "track", 7);
    step(4);
    // From 0.5, a fade of 1 s is down to 0 after four steps. The listener hears of it one step
    // later, and the parameter waits until eight steps, the whole second, have passed.
    EXPECT_EQ(audio().getMusicVolume(), 0);
    EXPECT_EQ(ends, 0);
    step();
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(take("param"), IsEmpty());
    step(3);
    EXPECT_THAT(take("param"), ElementsAre("track 7"));
}

TEST_F(AudioManager, WhileTheMusicIsOffAFadeStandsStillAndResumingStaysSilent) {
    audio().muteMusic(1);
    audio().fadeInMusicWithDuration(1s);
    // These steps would bring the fade to 0.5 if it ran while the music is off.
    step(4);
    QORAudioManager::mixerResume();
    EXPECT_EQ(audio().getMusicVolume(), 0);
    audio().muteMusic(0.25f);
    step();
    // The second muteMusic call turns the music on at 0.25, and the waiting fade adds 0.125 in one
    // step.
    EXPECT_EQ(audio().getMusicVolume(), 0.375f);
}

TEST_F(AudioManager, ARampEndsExactlyOnItsTargetAndAFlatOneSetsNothing) {
    audio().musicParameterLerp(2, 2, "Pgs", 1s);
    step();
    audio().musicParameterLerp(1, 0, "Pgs", 0.5s);
    // Four steps of 0.25 reach the target. The other four show that nothing is set after that, and
    // the ramp from 2 to 2 leaves no entry either.
    step(8);
    EXPECT_THAT(take("param"), ElementsAre("Pgs 0.75", "Pgs 0.5", "Pgs 0.25", "Pgs 0"));
}

TEST_F(AudioManager, TheSteppedParameterStopsAtItsTargetAndTheNextTrackCountsOn) {
    const auto climb = [] { return audio().changeParameterTo(0.125f, 1, 0.375f, true, "Pgs"); };
    EXPECT_TRUE(climb() && climb() && climb());
    EXPECT_FALSE(climb());
    const auto fall = [] { return audio().changeParameterTo(0.5f, 2, 0, false, "Pgs"); };
    // Each call goes down by 0.25, which is 0.5 over 2. From 0.375 that gives 0.125, and then 0
    // instead of -0.125. The call that returns false sets nothing.
    EXPECT_TRUE(fall() && fall());
    EXPECT_FALSE(fall());
    EXPECT_THAT(take("param"), ElementsAre("Pgs 0.125", "Pgs 0.25", "Pgs 0.375", "Pgs 0.125", "Pgs 0"));

    const float track = audio().getParameterValue("track");
    audio().loadNextTrack();
    EXPECT_EQ(audio().getParameterValue("track"), track + 1);
    EXPECT_EQ(audio().getParameterValue("tap22"), 0) << "a parameter the music lacks";
}

TEST_F(AudioManager, AnEffectByItsPathPlaysAmongThePagesOwn) {
    audio().loadAndPlayFxWithPath("a/fx_a_door", false, FXKind::Ambient);
    step();
    EXPECT_EQ(levelAfter(), general);
    // stopAll is not set here, so an ambient effect would survive this. The silence shows that one
    // played by its path counts as general, whatever kind is passed.
    audio().stopAllFX();
    EXPECT_EQ(levelAfter(), 0);
}

// Uses the plain fixture, because the settings and the mounted files must be in place before the
// launch, which the other fixture does in its SetUp.
TEST_F(SmallBook, WithTheExpansionMountedTheMusicAndTheSoundsComeFromIt) {
    const std::string mount = asset("expansion").string();
    engine::settings().set("isObbCreated", true);
    engine::settings().set("MountedPath", mount);
    std::filesystem::create_directories(mount + "/BSO");
    std::ofstream(mount + "/BSO/MasterBank.bank") << "bank 1\nscore s\nparameter track\nend";
    std::ofstream(mount + "/BSO/MasterBank.strings.bank") << "bank 1\nevent " << QORConstants::musicEvent << " s\nend";
    writeLevel(mount + "/FX/a/fx_a_door.mp3", 0.25f);
    writeLevel(mount + "/FX/interface/FX_turnPageBack.mp3", 0.125f);
    launch();
    EXPECT_THAT(take("param"), Contains(StartsWith("track "))) << "the music's banks were found";

    QORAudioManager& audio = *manager().audioManager;
    EXPECT_EQ(audio.getFxPath("fx_a_door"), mount + "/FX/a/fx_a_door.mp3");
    EXPECT_EQ(audio.interfaceFxPath("FX_turnPageBack"), mount + "/FX/interface/FX_turnPageBack.mp3");
    audio.loadAndPlayFX("fx_a_door");
    audio.playTurnPageFX(TurnDirection::Back);
    audio.update(0.125f);
    // The two levels were written to the mounted folder, so the sum shows that both sounds were
    // read from there.
    EXPECT_EQ(levelAfter(), 0.25f + 0.125f);
}

TEST_F(AudioManager, SuspendAndResumeActFromAnotherThreadWithoutAFrame) {
    playOneOfEach();
    std::thread(QORAudioManager::mixerSuspend).join();
    EXPECT_EQ(audio().getMusicVolume(), 0);
    // No step comes between the calls and the checks, so the effect must be immediate. join makes
    // sure that the other thread is done before the mix is read.
    EXPECT_EQ(levelAfter(), click + turn);

    engine::settings().set("playingFX", false);
    std::thread(QORAudioManager::mixerResume).join();
    // With effects switched off, resuming brings back the music alone. The paused effects are
    // kept, and the next resume with the setting on continues them.
    EXPECT_EQ(audio().getMusicVolume(), 0.1f);
    EXPECT_EQ(levelAfter(), click + turn);

    engine::settings().set("playingFX", true);
    std::thread(QORAudioManager::mixerResume).join();
    EXPECT_EQ(levelAfter(), ambient + general + click + turn);
}

} // namespace
