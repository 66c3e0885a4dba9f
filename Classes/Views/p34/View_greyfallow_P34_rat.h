#pragma once

#include "Views/ElementView.h"

/// Glowing plants with a rat among them, which its page sends running once a visit.
class View_greyfallow_P34_rat : public ElementView {
public:
    bool init() override;
    void onEnter() override;

    void animate();

private:
    FMOD::OwnedSound tapSound;
};

using View_greyfallow_P34_ratReader = QORReader<View_greyfallow_P34_rat>;
