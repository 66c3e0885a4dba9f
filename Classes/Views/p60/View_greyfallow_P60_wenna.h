/*
 * animate() plays "tap" with "repose_end" looping after it, and the "flash" event inside "tap"
 * plays the crackle and fades in the dialogs given to setDialogs.
 */
#pragma once

#include "Views/ElementView.h"

/// Wenna in the scare: at the flash of her act the room crackles and both dialogs flash in.
class View_greyfallow_P60_wenna : public ElementView {
public:
    bool init() override {
        if (!ElementView::init())
            return false;
        interferenceSound = loadSound("fx_greyfallow_p60_interference");
        return true;
    }

    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p60_wenna");
        spine->play(0, "start");
    }

    void setDialogs(engine::Node* first, engine::Node* second) {
        dialog1 = first;
        dialog2 = second;
    }

    void animate() {
        if (!hasSkeleton())
            return;
        // The dialogs are looked up when the event fires, so setDialogs may still be called after
        // animate(), as long as it comes before the flash.
        spine->play(0, "tap").onEvent("flash", [this] {
            playSound(interferenceSound);
            // Opacity goes to 0 first, so that the fade starts from nothing even if a dialog was
            // already showing.
            for (engine::Node* dialog : {dialog1, dialog2})
                if (dialog)
                    dialog->setOpacity(0);
            for (engine::Node* dialog : {dialog1, dialog2})
                if (dialog)
                    dialog->run(engine::sineInOut(engine::fadeIn(0.3s)));
        });
        spine->queueLoop(0, "repose_end");
    }

private:
    FMOD::OwnedSound interferenceSound;
    // Plain pointers that keep no node alive; either may stay null and is then skipped.
    engine::Node* dialog1 = nullptr;
    engine::Node* dialog2 = nullptr;
};

using View_greyfallow_P60_wennaReader = QORReader<View_greyfallow_P60_wenna>;
