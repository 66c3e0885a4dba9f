#pragma once

#include "Core/QORAudioManager.h"
#include "skeleton/Skeleton.h"

#include <list>

/// Parts of a skeleton that answer a tap on their zone "hit_<part>": "tap_<part>" plays once on the part's own track,
/// then "repose_<part>" loops again. Each part answers anew once its rest has taken over, whatever the others do.
class HitZones {
public:
    struct Zone {
        std::string_view part;
        int track = 0;
        /// Played on each answered tap; none when empty.
        std::string_view sound = {};
    };

    explicit HitZones(std::initializer_list<Zone> zones);

    /// Loads the parts' sounds, once.
    void loadSounds();

    /// Between each part's tap and rest, both ways.
    void setMixes(engine::Skeleton& skeleton, engine::Seconds duration) const;

    /// Plays the part, when it is one of these and ready. Returns whether it played.
    bool tap(engine::Skeleton& skeleton, std::string_view partName);

private:
    struct Part {
        Zone zone;
        bool ready = true;
        FMOD::OwnedSound sound;
    };

    // A list, so that the end listeners may hold on to their part.
    std::list<Part> parts;
};
