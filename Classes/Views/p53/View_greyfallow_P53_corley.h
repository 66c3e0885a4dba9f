#pragma once

#include "Views/ElementView.h"

/// The girl among the trees; she starts at what the trees do, on her page's word.
class View_greyfallow_P53_corley : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p53_corley");
        spine->loop(0, "repose");
        spine->setMix("tap", "end", 0.3s);
    }

    void animate() {
        spine->play(1, "tap");
        spine->queue(1, "end");
    }
};

using View_greyfallow_P53_corleyReader = QORReader<View_greyfallow_P53_corley>;
