#pragma once

#include "Views/PropView.h"

/// A layer of the storm, chosen by the node's name, that flashes at each of the six strikes.
class View_greyfallow_P16_crater : public PropView {
public:
    View_greyfallow_P16_crater()
        : PropView({{.skeleton = "spine_grevel_p16_backg", .animation = "start", .node = "background"},
                    {.skeleton = "spine_grevel_p16_crater", .animation = "start", .node = "crater"},
                    {.skeleton = "spine_grevel_p16_barrenmoor", .node = "barren_moor"}}) {}

    void animate() {
        if (flashes > 5)
            return;
        spine->play(0, "lightning");
        ++flashes;
    }

private:
    int flashes = 0;
};

using View_greyfallow_P16_craterReader = QORReader<View_greyfallow_P16_crater>;
