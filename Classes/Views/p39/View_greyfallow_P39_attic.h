#pragma once

#include "Views/BoneParallaxView.h"

/// The attic, whose hands come out when its page asks; from then on it swings with the device. The node's name picks
/// the skeleton, and only "attic" makes a sound.
class View_greyfallow_P39_attic : public BoneParallaxView {
public:
    bool init() override;
    void onEnter() override;

    void handAppear();

private:
    FMOD::OwnedSound tapSound;
};

using View_greyfallow_P39_atticReader = QORReader<View_greyfallow_P39_attic>;
