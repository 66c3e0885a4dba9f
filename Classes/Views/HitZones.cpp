/*
 * Runs a separate tap-and-rest cycle for each part, looked up by name in a list filled once from
 * the zones. An answered tap clears that part's flag, and the end of its tap entry sets it again,
 * so one busy part never holds up another.
 */
#include "Views/HitZones.h"

#include "Core/QORManager.h"

using namespace engine;

HitZones::HitZones(std::initializer_list<Zone> zones) {
    for (const Zone& zone : zones)
        parts.push_back({.zone = zone});
}

void HitZones::loadSounds() {
    QORAudioManager& audio = *QORManager::sharedQORManager()->audioManager;
    for (Part& part : parts)
        if (!part.zone.sound.empty() && !part.sound)
            part.sound = audio.loadFX(part.zone.sound);
}

void HitZones::setMixes(Skeleton& skeleton, Seconds duration) const {
    for (const Part& part : parts)
        skeleton.setMix(fmt::format("repose_{}", part.zone.part), fmt::format("tap_{}", part.zone.part), duration);
    for (const Part& part : parts)
        skeleton.setMix(fmt::format("tap_{}", part.zone.part), fmt::format("repose_{}", part.zone.part), duration);
}

bool HitZones::tap(Skeleton& skeleton, std::string_view partName) {
    const auto hit = std::ranges::find_if(parts, [&](const Part& part) { return partName == part.zone.part; });
    // An unknown name and a part still busy with its tap both leave here, before any sound or
    // animation starts.
    if (hit == parts.end() || !hit->ready)
        return false;

    Part& part = *hit;
    if (part.sound)
        QORManager::sharedQORManager()->audioManager->playFX(part.sound);
    part.ready = false;
    skeleton.play(part.zone.track, fmt::format("tap_{}", part.zone.part)).onEnd([&part] { part.ready = true; });
    skeleton.queueLoop(part.zone.track, fmt::format("repose_{}", part.zone.part));
    return true;
}
