#pragma once

#include "Pages/MakingOfPage.h"
#include "Views/extras_p10/View_extras_P10_background.h"
#include "Views/extras_p10/View_extras_P10_bug.h"

/// The chase of the insects' page taken apart: the two bugs with their bones in slow motion, then at speed before
/// their landscape. The prey vanishes as its act ends. Nothing here is rubbed with a sound.
class extras_p10 : public MakingOfPage {
public:
    extras_p10() : MakingOfPage({.rubbing = {.heard = false, .keepsText = false}}) {
        registerReaders<View_extras_P10_bugReader, View_extras_P10_backgroundReader>();
    }

    void onEnter() override;
};

using extras_p10Reader = QORReader<extras_p10>;
