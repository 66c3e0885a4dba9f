#pragma once

#include "Views/ElementView.h"

/// A caterpillar that opens, fast, on its first tap. Under the name "sketchbook" its page opens and closes it instead.
class View_grayfallow_P38_cater_demog : public ElementView {
public:
    bool init() override;
    void onEnter() override;

    void sketchbookAnimate();
    void sketchbookReset() { spine->loop(0, "repose"); }

private:
    bool onTouchBegan(engine::Touch& touch) override;
    void open(float timeScale);

    bool sketchbook = false;
    FMOD::OwnedSound openingSound;
};

using View_grayfallow_P38_cater_demogReader = QORReader<View_grayfallow_P38_cater_demog>;
