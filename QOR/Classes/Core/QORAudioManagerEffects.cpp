/*
 * Turns effect names into files, opens them as sounds and plays them as ambient, general or
 * interface effects. playAndKeep ties a sound's life to its channel, and releaseFinishedSounds
 * drops it once that channel is done. Pausing and stopping act on the general group and the
 * ambient channel, so interface sounds play on. The ambient channel is used under the mutex, as
 * another thread may pause it.
 */
#include "Core/QORAudioManager.h"
#include "Core/QORManager.h"
#include "audio/EffectPlayer.h"
#include "files/FileSystem.h"

namespace {

std::string_view orMp3(std::string_view extension) {
    return extension.empty() ? ".mp3" : extension;
}

/// A file that the search does not find keeps its name, to be reported by it.
std::string searchFor(const std::string& path) {
    const std::string found = engine::files::fullPath(path);
    return found.empty() ? path : found;
}

std::string interfaceFile(std::string_view name) {
    return fmt::format("FX/interface/{}.mp3", name);
}

} // namespace

// The folder is the word after the first underscore. A name without one is its own folder:
// "beetle" gives FX/beetle/beetle.mp3. For a loop the extension passed in is ignored.
std::string QORAudioManager::getFxPath(std::string_view name, bool loop, std::string_view extension) const {
    const std::size_t prefixEnd = name.find('_');
    const std::string_view rest = prefixEnd == name.npos ? name : name.substr(prefixEnd + 1);
    const std::string_view folder = rest.substr(0, rest.find('_'));
    return assetPath(fmt::format("FX/{}/{}{}", folder, name, loop ? ".ogg" : orMp3(extension)));
}

std::string QORAudioManager::interfaceFxPath(std::string_view name) const {
    return expansionMounted ? assetPath(interfaceFile(name)) : searchFor(interfaceFile(name));
}

FMOD::OwnedSound QORAudioManager::openFX(std::string_view path, bool loop) {
    const FMOD::Sound sound = fxSystem.createSound(path);
    sound.setMode(loop ? FMOD_LOOP_NORMAL : FMOD_LOOP_OFF);
    return FMOD::OwnedSound(sound);
}

FMOD::OwnedSound QORAudioManager::loadFX(std::string_view name, bool loop, std::string_view extension) {
    return openFX(getFxPath(name, loop, extension), loop);
}

// No update here: it would let the channel be heard before the caller has set its volume.
FMOD::Channel QORAudioManager::playFX(FMOD::Sound sound, FXKind kind) {
    // An interface sound gets an empty group, which keeps it out of reach of the general group's
    // pause and stop.
    if (kind != FXKind::Ambient)
        return fxSystem.playSound(sound, kind == FXKind::General ? generalGroup : FMOD::ChannelGroup());

    const std::lock_guard lock(mutex);
    // The channel stays held after its sound ends; stopAmbientFX empties it for the next one.
    if (!ambientChannel)
        ambientChannel = fxSystem.playSound(sound);
    return ambientChannel;
}

FMOD::Channel QORAudioManager::loadAndPlayFX(std::string_view name, bool loop, FXKind kind,
                                             std::string_view extension) {
    return playAndKeep(loadFX(name, loop, extension), kind);
}

FMOD::Channel QORAudioManager::loadAndPlayFxWithPath(std::string_view path, bool loop, FXKind,
                                                     std::string_view extension) {
    const std::string file = fmt::format("FX/{}{}", path, orMp3(extension));
    return playAndKeep(openFX(expansionMounted ? searchFor(file) : assetPath(file), loop), FXKind::General);
}

void QORAudioManager::playInterfaceFX(std::string_view name) {
    playAndKeep(openFX(searchFor(interfaceFile(name)), false), FXKind::Interface);
}

FMOD::Channel QORAudioManager::playAndKeep(FMOD::OwnedSound sound, FXKind kind) {
    releaseFinishedSounds();
    const FMOD::Channel channel = playFX(sound, kind);
    // Differs when the ambient channel was already held and still carries another sound. The new
    // sound is then not kept, and its owner lets go of it on return.
    if (channel.getCurrentSound() == FMOD::Sound(sound))
        keptSounds.push_back({std::move(sound), channel});
    return channel;
}

void QORAudioManager::releaseFinishedSounds() {
    // FMOD counts a paused channel as playing, so sounds held by the menu's pause are kept.
    std::erase_if(keptSounds, [](const KeptSound& kept) { return !kept.channel.isPlaying(); });
}

void QORAudioManager::playTurnPageFX(TurnDirection direction) {
    engine::audio::EffectPlayer::instance().play(direction == TurnDirection::Forward ? turnForwardPath : turnBackPath);
}

void QORAudioManager::setFXPaused(bool paused) {
    const std::lock_guard lock(mutex);
    // A repeated pause or resume changes nothing, since exchange returns the state before the
    // call.
    if (std::exchange(fxPaused, paused) == paused)
        return;
    generalGroup.setPaused(paused);
    ambientChannel.setPaused(paused);
}

void QORAudioManager::stopAllFX() {
    if (QORManager::sharedQORManager()->stopAll) {
        stopAmbientFX();
        stopGeneralFX();
    } else {
        // Only stops the channels; kept sounds stay loaded until the next releaseFinishedSounds.
        generalGroup.stop();
    }
}

void QORAudioManager::stopAmbientFX() {
    const std::lock_guard lock(mutex);
    // Emptied as it is stopped, so that the next ambient sound gets a new channel instead of the
    // stopped one.
    std::exchange(ambientChannel, {}).stop();
}

void QORAudioManager::stopGeneralFX() {
    // Stopping a channel takes it out of the group, so index 0 is the next one each time: three
    // channels take three rounds, and the empty channel then ends the loop.
    while (const FMOD::Channel channel = generalGroup.getChannel(0)) {
        // Asked for before the stop, as a stopped channel no longer has a current sound.
        const FMOD::Sound sound = channel.getCurrentSound();
        channel.stop();
        sound.release();
    }
}
