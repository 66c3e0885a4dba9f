#pragma once

#include "Views/ElementView.h"

/// A centipede that rears up when its "boundingBox" is tapped. Under the name "centipedeCover" it runs faster, ignores
/// taps and rears up when its page asks.
class View_grayfallow_P38_centipede : public ElementView {
public:
    bool init() override;
    void onEnter() override;

    void animate();

private:
    bool onTouchBegan(engine::Touch& touch) override;

    FMOD::OwnedSound touchSound;
    FMOD::OwnedSound actSound;
    bool cover = false;
};

using View_grayfallow_P38_centipedeReader = QORReader<View_grayfallow_P38_centipede>;
