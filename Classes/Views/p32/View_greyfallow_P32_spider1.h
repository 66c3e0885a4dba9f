#pragma once

#include "Views/TapView.h"

/// A spider that drops in on its thread; its page keeps it hanging from a bone of the farm.
class View_greyfallow_P32_spider1 : public TapView {
public:
    View_greyfallow_P32_spider1()
        : TapView({.skeleton = "spine_grevel_p32_spider1",
                   .loops = {{0, "start", false}},
                   .queued = {{0, "fall", false}, {0, "repose"}}}) {}
};

using View_greyfallow_P32_spider1Reader = QORReader<View_greyfallow_P32_spider1>;
