#pragma once

#include "Core/QORRamp.h"
#include "Core/TurnDirection.h"
#include "audio/FMOD.h"
#include "audio/Studio.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

enum class FXKind {
    /// The one channel that plays on across pages.
    Ambient = 0,
    /// Paused by the menu, and stopped when the next page is built.
    General = 1,
    /// The menu's own sounds: never paused, stopped or faded with the page's.
    Interface = 2,
};

/// The one place where the book makes sound: the music, the effects and the page turns. For the main thread, but for
/// mixerSuspend and mixerResume.
class QORAudioManager {
public:
    /// The flag counts only for the call that creates the instance.
    static QORAudioManager* sharedQORAudioManager(bool muted = false);
    /// For a new start in the same process: no effect plays or fades, and the music is as the flag makes it. The
    /// mixer's systems stay, as the layer cannot release them.
    void restart(bool muted);

    /// For any thread. Both act at once, without a frame, and do nothing before the instance exists.
    static void mixerSuspend();
    static void mixerResume();

    void update(float dt);

    void loadAndPlayMusic(int track);
    void loadNextTrack();
    /// A name that the music lacks is ignored, and reads as 0.
    void setParameter(std::string_view name, float value);
    float getParameterValue(std::string_view name) const;
    /// One step of step / divisor towards the target. False when there was nothing left to do.
    bool changeParameterTo(float step, float divisor, float target, bool up, std::string_view name);
    void musicParameterLerp(float from, float to, std::string name, engine::Seconds duration);
    void updateMusicLerp(float dt);
    void stopMusicLerp() { parameterRamp.reset(); }

    bool isMusicMuted() const;
    /// Toggles the reader's music option; the volume is the one the music comes back at.
    void muteMusic(float volume, bool = false);
    float getMusicVolume() const { return musicEvent.getVolume(); }
    void changeMusicVolume(float volume);

    /// The duration is that of a full swing from 0 to 1. A fade stands still while the music is off.
    void fadeMusicToVolumeWithDuration(float target, engine::Seconds duration);
    void fadeInMusicWithDuration(engine::Seconds duration) { fadeMusicToVolumeWithDuration(1, duration); }
    void fadeOutMusicWithDuration(engine::Seconds duration) { fadeMusicToVolumeWithDuration(0, duration); }
    void fadeOutMusicWithDurationAndChangeMusicTo(engine::Seconds duration, std::string name, int value);
    /// Drops the running fade, and the parameter that waits for its end.
    void resetFadeMusicValues();
    void setOnFadeMusicEndEventListener(std::function<void()> listener) { fadeMusicEndListener = std::move(listener); }
    /// One step of a fade. False when the target had already been reached.
    bool fadeMusic(float dt, engine::Seconds duration, float target, bool up);
    bool fadeMusicVolume(float dt, engine::Seconds duration, float target, bool up) {
        return fadeMusic(dt, duration, target, up);
    }

    /// "fx_greyfallow_p38_beetle" is in FX/greyfallow/. A loop is always ".ogg"; otherwise the default is ".mp3".
    std::string getFxPath(std::string_view name, bool loop = false, std::string_view extension = {}) const;
    std::string interfaceFxPath(std::string_view name) const;

    /// Null when the file is missing, which is harmless to play.
    [[nodiscard]] FMOD::OwnedSound loadFX(std::string_view name, bool loop = false, std::string_view extension = {});
    /// While an ambient channel is held, even a finished one, another ambient sound gets that channel and is not
    /// played.
    FMOD::Channel playFX(FMOD::Sound sound, FXKind kind = FXKind::General);
    /// The manager keeps the sound for as long as its channel plays.
    FMOD::Channel loadAndPlayFX(std::string_view name, bool loop = false, FXKind kind = FXKind::General,
                                std::string_view extension = {});
    /// The path starts in FX/. Plays as a general effect, whatever the kind.
    FMOD::Channel loadAndPlayFxWithPath(std::string_view path, bool loop = false, FXKind = FXKind::General,
                                        std::string_view extension = {});
    void playInterfaceFX(std::string_view name);
    void playTurnPageFX(TurnDirection direction);

    void pauseAllFX() { setFXPaused(true); }
    void resumeAllFX() { setFXPaused(false); }
    /// Spares the ambient channel, unless the book manager's stop-all flag is set.
    void stopAllFX();
    void stopAmbientFX();
    /// Also releases the sounds that were playing.
    void stopGeneralFX();

    /// Fades the group out over 1.5 s of the mixer's clock, then stops it. Needs no frames.
    void fadeFxGroup(FMOD::ChannelGroup group);
    void fadeOutAllFX(engine::Seconds groupDuration, engine::Seconds ambientDuration);
    void fadeOutGeneralGroupFX(engine::Seconds duration);
    void fadeOutAmbientFX(engine::Seconds duration);
    void fadeInGeneralGroupFX(engine::Seconds duration);
    void fadeInAmbientFX(engine::Seconds duration);
    /// Both start from the volume of the general group, not from the channel's own.
    void fadeOutGeneralFX(FMOD::Channel channel, engine::Seconds duration);
    void fadeInGeneralFX(FMOD::Channel channel, engine::Seconds duration);
    void updateFXLerp(float dt);

private:
    struct MusicFade {
        engine::Seconds duration;
        float target;
        bool up;
    };
    struct ParameterChange {
        std::string name;
        float value;
    };
    struct EffectFades {
        std::optional<QORRamp> group;
        std::optional<QORRamp> channel;
        std::optional<QORRamp> ambient;
    };
    struct KeptSound {
        FMOD::OwnedSound sound;
        FMOD::Channel channel;
    };

    explicit QORAudioManager(bool muted);

    std::string assetPath(std::string_view path) const;
    void setUpMusic();
    void setMusicVolume(float volume);
    void updateMusicFade(float dt);
    FMOD::OwnedSound openFX(std::string_view path, bool loop);
    FMOD::Channel playAndKeep(FMOD::OwnedSound sound, FXKind kind);
    void releaseFinishedSounds();
    void setFXPaused(bool paused);

    static inline std::atomic<QORAudioManager*> m_mySingleton = nullptr;

    /// Guards what suspend and resume touch: the music's volume and option, the ambient channel and the pause.
    std::recursive_mutex mutex;

    bool expansionMounted = false;
    std::string basePath;
    std::string turnForwardPath;
    std::string turnBackPath;

    FMOD::Studio::System studioSystem;
    FMOD::Studio::EventInstance musicEvent;
    std::optional<MusicFade> musicFade;
    std::function<void()> fadeMusicEndListener;
    std::optional<ParameterChange> pendingParameter;
    std::optional<QORRamp> parameterRamp;
    std::string rampParameterName;
    float steppedParameterValue = 0;

    FMOD::System fxSystem;
    FMOD::ChannelGroup generalGroup;
    FMOD::Channel ambientChannel;
    bool fxPaused = false;
    std::vector<KeptSound> keptSounds;
    EffectFades fadeOuts;
    EffectFades fadeIns;
    FMOD::Channel fadingOutChannel;
    FMOD::Channel fadingInChannel;
};
