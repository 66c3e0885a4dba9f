/*
 * Renders the mixer's output by hand and compares it with what the playing sounds should add up
 * to. Most sounds are files of one constant level, so a single sample tells which of them are
 * heard and at what gain. Control calls go through the FMOD handles, while time passes only as
 * frames are rendered. The log lines and the mixer's statistics show what the output alone cannot.
 */
#include "audio/EffectPlayer.h"
#include "audio/FMOD.h"
#include "files/FileSystem.h"
#include "support/Descriptors.h"
#include "support/HostFolders.h"
#include "support/Sounds.h"

#include <numbers>
#include <thread>

using namespace engine;
using namespace testing;

namespace {

class Mixer : public HostFolders {
protected:
    // Three channels are few enough for a test to fill. The system and the group are members, so
    // both exist before this body runs.
    Mixer() { system.init(3); }

    // The level names the file, so each value gets a file of its own. Values such as 0.5, 0.25 and
    // 0.125 add up exactly in a float, which lets the tests compare sums with plain equality.
    FMOD::Sound level(float value, FMOD_MODE mode = FMOD_LOOP_OFF) {
        const std::string name = fmt::format("{}.wav", value);
        writeLevel(assets / name, value);
        const FMOD::Sound sound = system.createSound("file:///android_asset/" + name);
        sound.setMode(mode);
        return sound;
    }

    FMOD::Channel play(FMOD::Sound sound, FMOD::ChannelGroup into = {}) {
        const FMOD::Channel channel = system.playSound(sound, into);
        // A new channel stays silent until the system has been updated, so without this the next
        // render could miss it.
        system.update();
        return channel;
    }

    const FMOD::System system = FMOD::System_Create();
    const FMOD::ChannelGroup group = system.createChannelGroup();
};

TEST_F(Mixer, ASoundOverlapsItselfAndHoldsAFileOnlyWhileItPlays) {
    // Each play lasts one second. The first runs from 0 to 1 s and the second from 0.5 to 1.5 s,
    // so the readings at 0.5, 0.75, 1.25 and 1.75 s are one level, two, one and none.
    const FMOD::Sound sound = level(0.25f);
    EXPECT_EQ(audio::stats().openFiles, 0);
    const FMOD::Channel first = play(sound);
    EXPECT_EQ(levelAfter(0.5s), 0.25f);
    play(sound);
    EXPECT_EQ(levelAfter(0.25s), 0.5f);
    EXPECT_EQ(audio::stats().openFiles, 2);
    EXPECT_EQ(levelAfter(0.5s), 0.25f);
    EXPECT_FALSE(first.isPlaying());
    EXPECT_EQ(levelAfter(0.5s), 0);
    EXPECT_EQ(audio::stats().openFiles, 0);
    EXPECT_THAT(lines.take(), ElementsAre("sound 0.25.wav once", "sound 0.25.wav once"));
}

// A program that the book starts, such as a browser for a link, may run for long after.
TEST_F(Mixer, APlayingSoundHoldsItsFileClosedOnExec) {
    play(level(0.25f, FMOD_LOOP_NORMAL));
    EXPECT_THAT(openDescriptors(), Contains(EndsWith("/0.25.wav")));
    EXPECT_THAT(inheritedDescriptors(), Each(Not(EndsWith("/0.25.wav"))));
}

TEST_F(Mixer, AnOggLoopIsResampledWithoutAGap) {
    // 100 whole periods, at half the mixer's rate.
    const auto wave = [](double frame) { return static_cast<float>(0.5 * std::sin(frame * std::numbers::pi / 50)); };
    std::vector<float> samples;
    // At half the mixer's rate, 5000 samples fill 10,000 output frames, so the 55,000 rendered
    // below cross the loop's seam five times. As the wave fits a whole number of times, the same
    // formula holds across each seam, and a gap or a repeated frame would shift everything after
    // it.
    samples.reserve(5000);
    for (int i = 0; i < 5000; ++i)
        samples.push_back(wave(2 * i));
    writeSound(assets / "loop.ogg", samples, audio::sampleRate / 2, 1, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    const FMOD::Sound sound = system.createSound("loop.ogg");
    sound.setMode(FMOD_LOOP_NORMAL);
    play(sound);

    const std::vector<float> mix = renderFrames(55'000);
    // The mix interleaves left and right, so a frame's left sample is at twice its index. The
    // tolerance leaves room for the loss in Vorbis.
    for (int frame = 0; frame < 55'000; ++frame)
        ASSERT_NEAR(mix[2 * frame], wave(frame), 0.06) << frame;
}

TEST_F(Mixer, AStereoMp3KeepsItsSides) {
    std::vector<float> samples(40'000);
    // Only the even places, the left side, are filled, and the right stays at zero.
    for (int frame = 0; frame < 20'000; ++frame)
        samples[2 * frame] = 0.5f * std::sin(0.1f * static_cast<float>(frame));
    writeSound(assets / "left.mp3", samples, 48'000, 2, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
    play(system.createSound("left.mp3"));

    std::array<float, 2> peaks{};
    const std::vector<float> mix = renderFrames(10'000);
    // The parity of the index picks the side, so a leak or a swap would raise the second peak.
    for (std::size_t i = 0; i < mix.size(); ++i)
        peaks[i % 2] = std::max(peaks[i % 2], mix[i]);
    EXPECT_THAT(peaks, ElementsAre(FloatNear(0.5f, 0.06f), FloatNear(0, 0.02f)));
}

TEST_F(Mixer, AVolumeSetRightAfterPlayingAppliesEvenWhenTheOutputComesBetween) {
    const FMOD::Channel channel = system.playSound(level(0.5f));
    // The channel has been started but not updated, so even 4096 frames of output must not let its
    // first samples out at full volume.
    EXPECT_THAT(renderFrames(4096), Each(0));
    channel.setVolume(0);
    EXPECT_THAT(renderFrames(512), Each(0));

    // No update has come, and it plays all the same.
    channel.setVolume(0.5f);
    EXPECT_EQ(levelAfter(), 0.25f);
}

TEST_F(Mixer, AFullSystemStealsItsOldestOneShotAndTheStaleHandleReachesNothing) {
    // The loop is the oldest of all, but it is spared as it never ends by itself. The 0.25 is then
    // the oldest one-shot, and the fourth sound takes its channel.
    play(level(0.5f, FMOD_LOOP_NORMAL));
    const FMOD::Channel stolen = play(level(0.25f));
    play(level(0.125f));
    play(level(0.0625f));

    // None of these calls may touch the sound that came in its place, or the sum of 0.6875 below
    // would change.
    stolen.setVolume(0.1f);
    stolen.setPaused(true);
    stolen.setChannelGroup(group);
    stolen.stop();
    EXPECT_EQ(stolen.getVolume(), 0);
    EXPECT_FALSE(stolen.getCurrentSound());
    EXPECT_EQ(levelAfter(), 0.5f + 0.125f + 0.0625f);
}

TEST_F(Mixer, ReleasingStopsOnlyThatSoundsChannelsAndMayBeRepeated) {
    play(level(0.125f));
    FMOD::OwnedSound owner(level(0.25f));
    const FMOD::Sound sound = owner;
    play(sound);
    play(sound);
    {
        const FMOD::OwnedSound heir = std::move(owner);
        // The owner has been moved from, so emptying it releases nothing, and all three channels
        // still sound: 0.125 + 2 * 0.25. The end of this block destroys the heir and with it the
        // sound.
        owner = {};
        EXPECT_EQ(levelAfter(), 0.625f);
    }
    // The sound is already gone, so this second release must do nothing, and playing it gives a
    // null channel.
    sound.release();
    EXPECT_FALSE(play(sound));
    EXPECT_EQ(levelAfter(), 0.125f);
    EXPECT_EQ(audio::stats().sounds, 1);
}

TEST_F(Mixer, AGroupPausesAndStopsItsOwnChannels) {
    play(level(0.125f, FMOD_LOOP_NORMAL));
    play(level(0.25f), group);
    group.setPaused(true);
    // This sound joins a group that is already paused and must fall silent with it.
    play(level(0.5f)).setChannelGroup(group);
    // Two seconds are longer than either one-shot, so hearing both after the pause proves that
    // their positions stood still.
    EXPECT_EQ(levelAfter(2s), 0.125f);
    group.setPaused(false);
    EXPECT_EQ(levelAfter(), 0.875f);
    // A null group must not be taken to mean every channel.
    FMOD::ChannelGroup().stop();
    EXPECT_EQ(group.getNumChannels(), 2);
    group.stop();
    EXPECT_EQ(levelAfter(), 0.125f);
}

TEST_F(Mixer, AFadeAndADelayedStopAreExactToTheFrameAndLeaveTheGroupUsable) {
    const FMOD::Sound sound = level(0.5f, FMOD_LOOP_NORMAL);
    play(sound, group);
    // An odd number of frames moves the clock off zero, so the points below have to be counted
    // from the clock and not from the start of a render.
    renderFrames(77);
    const FMOD::Clock now = group.getDSPClock();
    group.addFadePoint(now, 1);
    group.addFadePoint(now + 1000, 0);
    // The stop cuts the fade before its end: frame 899 is still at about 0.05, and frame 900 is
    // silent.
    group.setDelay(0, now + 900, true);

    const std::vector<float> mix = renderFrames(1100);
    for (int frame = 0; frame < 1100; ++frame)
        ASSERT_NEAR(mix[2 * frame], frame < 900 ? 0.5 * (1 - frame / 1000.0) : 0, 1e-4) << frame;
    EXPECT_EQ(group.getNumChannels(), 0);
    // The used fade and stop must not cling to the group, or this new sound would start faded or
    // be stopped.
    play(sound, group);
    EXPECT_EQ(levelAfter(), 0.5f);
}

TEST_F(Mixer, MissingAndDamagedFilesGiveNullAndOneLine) {
    assets.put("noise.ogg", "OggS and nothing more");
    EXPECT_FALSE(play(system.createSound("file:///android_asset/FX/gone.mp3")));
    EXPECT_FALSE(system.createSound("noise.ogg"));
    EXPECT_THAT(lines.take(), ElementsAre("missing file FX/gone.mp3", "log Cannot decode noise.ogg"));

    // A header that claims a rate of a gigahertz, which the mixer would spend seconds on for each block.
    writeSound(assets / "shrill.wav", std::vector(100, 0.5f), 8000, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    std::string shrill = files::read(assets / "shrill.wav").value();
    constexpr std::size_t rateAt = 24;
    // A WAV header keeps its sample rate in the four bytes from 24. The length is given because
    // the value contains a zero byte, which would end a plain string.
    shrill.replace(rateAt, 4, std::string_view("\x40\x1f\x00\x40", 4));
    assets.put("shrill.wav", shrill);
    EXPECT_FALSE(system.createSound("shrill.wav"));
    EXPECT_THAT(lines.take(), ElementsAre("log Cannot decode shrill.wav"));

    writeSound(assets / "empty.wav", {});
    const FMOD::Sound empty = system.createSound("empty.wav");
    // A loop without any frames can never fill a block, so the channel has to end instead of
    // starting over forever.
    empty.setMode(FMOD_LOOP_NORMAL);
    const FMOD::Channel channel = play(empty);
    EXPECT_EQ(levelAfter(), 0);
    EXPECT_FALSE(channel.isPlaying());

    // Samples that are not numbers play as silence, and the sounds beside them are still heard.
    writeSound(assets / "nan.wav",
               {1, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()});
    play(system.createSound("nan.wav"));
    play(level(0.25f));
    const std::vector<float> mix = renderFrames(200);
    // A value that is not a number fails both comparisons, so one such sample anywhere in the mix
    // is caught.
    EXPECT_THAT(mix, Each(AllOf(Ge(0), Le(1))));
    EXPECT_EQ(mix.back(), 0.25f);
}

TEST_F(Mixer, ADamagedSoundPlaysWhatItHasAndIsNamedOnceHoweverOftenItPlays) {
    // Long enough that half of it still holds the headers.
    std::vector<float> samples(4 * 48'000);
    for (std::size_t frame = 0; frame < samples.size(); ++frame)
        samples[frame] = 0.5f * std::sin(0.05f * static_cast<float>(frame));
    const auto damaged = [&](const std::string& name, int format, bool scrambles) {
        writeSound(assets / name, samples, 48'000, 1, format);
        std::string bytes = files::read(assets / name).value();
        // Flipping the middle half of the bytes leaves the headers and the end readable, whereas
        // cutting leaves a good beginning with no end.
        if (scrambles)
            for (std::size_t at = bytes.size() / 4; at < bytes.size() * 3 / 4; ++at)
                bytes[at] = static_cast<char>(~bytes[at]);
        else
            bytes.resize(bytes.size() / 2);
        assets.put(name, bytes);
        return system.createSound(name);
    };
    constexpr int mp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, vorbis = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    writeSound(assets / "whole.ogg", samples, 48'000, 1, vorbis);
    for (const FMOD::Sound& sound : {damaged("cut.mp3", mp3, false), damaged("cut.ogg", vorbis, false),
                                     damaged("scrambled.ogg", vorbis, true), system.createSound("whole.ogg")})
        for (int time = 0; time < 2; ++time) {
            play(sound);
            // The sound is four seconds long, so this reaches the end and any damage on the way.
            // The second play meets the same damage and must add no line.
            renderFrames(framesIn(4.5s));
        }
    // Scrambled early enough, a file may not open at all, and says so in its own words.
    const auto logNaming = [](const char* name) { return AllOf(StartsWith("log "), HasSubstr(name)); };
    EXPECT_THAT(lines.take(),
                AllOf(Contains("log Damaged sound cut.mp3").Times(1), Contains("log Damaged sound cut.ogg").Times(1),
                      Contains(logNaming("scrambled.ogg")).Times(1), Not(Contains(logNaming("whole")))));
}

TEST_F(Mixer, ASmallPoolServesEndlessPlaysWhileAnotherThreadRenders) {
    // The fixture's system outlives the locals of this body, so the pool is static in order not to
    // vanish under it.
    static std::array<std::byte, 1 << 20> pool;
    FMOD::Memory_Initialize(pool);
    const FMOD::Sound sound = level(0.25f);
    // Leaving the test, also through a failed assertion, asks this thread to stop and joins it
    // before the fixture goes.
    const std::jthread output([](const std::stop_token& token) {
        while (!token.stop_requested()) {
            renderFrames(64);
            std::this_thread::yield();
        }
    });
    // With only three channels, nearly all of the 500 plays must reuse one, and what a finished or
    // stolen play held has to return to the pool.
    for (int i = 0; i < 500; ++i)
        ASSERT_TRUE(play(sound, group));
}

TEST_F(Mixer, TheEffectPlayerAppliesPitchPanAndGain) {
    writeLevel(assets / "turn.wav", 0.5f);
    // The gain halves 0.5 to 0.25, and panning halfway to the right halves the left side again, to
    // 0.125. Double pitch plays the one-second file in half a second, hence the readings just
    // before and just after that.
    audio::EffectPlayer::instance().play("turn.wav", false, 2, 0.5f, 0.5f);
    EXPECT_THAT(renderFrames(1), ElementsAre(0.125f, 0.25f));
    EXPECT_EQ(levelAfter(0.49s), 0.25f);
    EXPECT_EQ(levelAfter(0.02s), 0);
}

} // namespace
