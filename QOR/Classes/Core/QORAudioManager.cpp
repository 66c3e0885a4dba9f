/*
 * Sets up two FMOD systems, a Studio one for the single music event and a core one for the
 * effects, and advances both in update. Fades move only there, so they stand still without frames.
 * Suspend and resume may come from another thread and therefore act at once, under the mutex.
 */
#include "Core/QORAudioManager.h"

#include "Core/QORConstants.h"
#include "audio/EffectPlayer.h"
#include "base/Log.h"
#include "files/Settings.h"

namespace {

constexpr std::size_t poolBytes = 40 * 1024 * 1024;
constexpr int musicChannels = 16;
constexpr int effectChannels = 10;

/// The next page fades the music up from here, and an open menu holds it here anyway.
constexpr float volumeAfterResume = 0.1f;

} // namespace

QORAudioManager* QORAudioManager::sharedQORAudioManager(bool muted) {
    // The pointer is stored only after the constructor has finished, so another thread sees either
    // null or a complete manager.
    if (!m_mySingleton)
        m_mySingleton = new QORAudioManager(muted);
    return m_mySingleton;
}

void QORAudioManager::restart(bool muted) {
    keptSounds.clear();
    stopAmbientFX();
    stopGeneralFX();
    resetFadeMusicValues();
    stopMusicLerp();
    fadeOuts = {};
    fadeIns = {};
    fadingOutChannel = {};
    fadingInChannel = {};
    // Lifts a pause left by an open menu, which would otherwise hold the new start's effects too.
    // It follows the stops so that no old effect is heard again.
    setFXPaused(false);
    setMusicVolume(muted ? 0 : 1);
}

QORAudioManager::QORAudioManager(bool muted) {
    // FMOD takes its memory from this pool, which must be handed over before any system is created
    // and must last as long as they do. Hence it is static and not freed.
    static auto* const pool = new std::byte[poolBytes];
    FMOD::Memory_Initialize({pool, poolBytes});

    // Read before any path is built, as assetPath and interfaceFxPath depend on it.
    expansionMounted = engine::settings().value("isObbCreated").asBool();
    if (expansionMounted)
        basePath = engine::settings().value("MountedPath").asString() + "/";

    setUpMusic();

    fxSystem = FMOD::System_Create();
    fxSystem.init(effectChannels);
    generalGroup = fxSystem.createChannelGroup();

    turnForwardPath = interfaceFxPath("FX_turnPageForward");
    turnBackPath = interfaceFxPath("FX_turnPageBack");
    engine::audio::EffectPlayer::instance().preload(turnForwardPath);
    engine::audio::EffectPlayer::instance().preload(turnBackPath);

    // Muted music still runs, at volume 0, so unmuting needs no new start.
    musicEvent.setVolume(muted ? 0 : 1);
    engine::log("Audio Manager initialized");
}

void QORAudioManager::setUpMusic() {
    studioSystem = FMOD::Studio::System::create();
    studioSystem.initialize(musicChannels);

    const std::string masterBank = assetPath("BSO/MasterBank.bank");
    engine::log("path0 {}", masterBank);
    engine::log("Se cargo el masterbank? {}", static_cast<int>(studioSystem.loadBankFile(masterBank)));

    // FMOD needs the strings bank to look up an event by its path, so it is loaded before
    // getEvent.
    const std::string stringsBank = assetPath("BSO/MasterBank.strings.bank");
    engine::log("path {}", stringsBank);
    engine::log("Se cargo el masterbank.string? {}", static_cast<int>(studioSystem.loadBankFile(stringsBank)));

    musicEvent = studioSystem.getEvent(QORConstants::musicEvent).createInstance();
    musicEvent.start();
}

std::string QORAudioManager::assetPath(std::string_view path) const {
    return (expansionMounted ? basePath : "file:///android_asset/") + std::string(path);
}

void QORAudioManager::mixerSuspend() {
    QORAudioManager* const self = m_mySingleton;
    if (!self)
        return;
    // pauseAllFX takes the same lock again, which is why the mutex is recursive.
    const std::lock_guard lock(self->mutex);
    self->pauseAllFX();
    self->setMusicVolume(0);
}

void QORAudioManager::mixerResume() {
    QORAudioManager* const self = m_mySingleton;
    if (!self)
        return;
    const std::lock_guard lock(self->mutex);
    // False while the open menu holds the effects paused.
    if (engine::settings().value("playingFX").asBool())
        self->resumeAllFX();
    self->changeMusicVolume(volumeAfterResume);
}

void QORAudioManager::update(float dt) {
    // The systems go first, so that channels which have just ended count as finished when their
    // sounds are released.
    fxSystem.update();
    studioSystem.update();
    releaseFinishedSounds();
    updateMusicFade(dt);
    updateMusicLerp(dt);
    updateFXLerp(dt);
}
