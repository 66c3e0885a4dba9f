#pragma once

#include "Views/ElementView.h"

/// The pigs page's backdrop: its colours while the page is at rest, blue while it is zoomed.
class View_greyfallow_P45_background : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p45_background");
        spine->loop(1, look("color"));
        spine->loop(0, "start");
        for (const char* suffix : {"", "2"}) {
            spine->setMix(fmt::format("color{}", suffix), fmt::format("blue{}", suffix), 1s);
            spine->setMix(fmt::format("blue{}", suffix), fmt::format("color{}", suffix), 1.5s);
        }
        spine->setMix("start", "repose", 1s);
        spine->setMix("repose", "start", 1.5s);
    }

    void animate() {
        spine->loop(1, look("blue"));
        spine->loop(0, "repose");
    }

    void endAnimate() {
        spine->loop(1, look("color"));
        spine->loop(0, "start");
    }

private:
    // The second backdrop has looks of its own.
    std::string look(std::string_view base) const {
        return name() == "background2" ? fmt::format("{}2", base) : std::string{base};
    }
};

using View_greyfallow_P45_backgroundReader = QORReader<View_greyfallow_P45_background>;
