#pragma once

#include "Views/TapView.h"

/// Drops in on entering, and is ready even while it falls: a tap cuts the fall short.
class View_greyfallow_P32_spider1 : public TapView {
public:
    View_greyfallow_P32_spider1()
        : TapView({.skeleton = "spine_grevel_p32_spider1",
                   .idle = {{.track = 0, .animation = "start", .loops = false},
                            {.track = 0, .animation = "fall", .loops = false, .queued = true},
                            {.track = 0, .animation = "repose", .queued = true}}}) {}
};

using View_greyfallow_P32_spider1Reader = QORReader<View_greyfallow_P32_spider1>;
