#pragma once

#include "Views/ElementView.h"

/// The beams over the well, creaking on their pulley; the collapse doubles their pace.
class View_greyfallow_P74_struct_beam : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p74_struct_beam");
        spine->loop(2, "pulley_shake");
        spine->loop(1, "repose_beams");
        spine->loop(0, "repose_glow");
        spine->setTimeScale(3);
    }

    void tap() { spine->setTimeScale(6); }
};

using View_greyfallow_P74_struct_beamReader = QORReader<View_greyfallow_P74_struct_beam>;
