#pragma once

#include "Views/stars_view.h"

/// So many looping stars of one skeleton, each of a random size and speed between `smallest` and `largest`.
struct Stars {
    int count;
    float smallest;
    float largest;
    std::string_view skeleton;
    std::string_view animation = "repose";
    float faintest = 127;
    float brightest = 255;
};

/// Fills a star field that has entered the stage; without one, nothing happens.
inline void fillStarField(stars_view* field, std::initializer_list<Stars> kinds) {
    if (!field)
        return;
    for (const Stars& kind : kinds)
        for (int i = 0; i < kind.count; ++i)
            field->initStars(kind.smallest, kind.largest, 0.3f, 0.6f, kind.faintest, kind.brightest,
                             std::string(kind.skeleton), std::string(kind.animation));
}
