#pragma once

#include "Views/ElementView.h"

/// An insect of the first cover: it glows in place until the reader touches the picture, then takes wing for good
/// and hovers about its spot.
class View_cover_P1_bug : public ElementView {
public:
    void onEnter() override;

    /// Only the first call does anything.
    void animate();
};

using View_cover_P1_bugReader = QORReader<View_cover_P1_bug>;
