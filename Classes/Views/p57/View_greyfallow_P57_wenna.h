#pragma once

#include "Core/QORPage.h"
#include "Views/ElementView.h"

/// A page whose "flash" node lights up at the flash of Wenna's act.
class FlashingPage {
public:
    virtual void sceneFlash() = 0;

protected:
    ~FlashingPage() = default;
};

/// Wenna's jump scare: each "flash" of her act lights up the page, when that page is one that flashes. The
/// making-of pages show her slowed down, with her bones drawn, and call no page.
class View_greyfallow_P57_wenna : public ElementView {
public:
    void onEnter() override {
        ElementView::onEnter();
        loadSkeleton("spine_grevel_p57_wenna");
        spine->play(0, "start");
    }

    void animate() {
        if (!hasSkeleton())
            return;
        spine->play(0, "start_zoom");
        spine->queue(0, "repose");
        // From now on, for every animation of the skeleton.
        spine->setEventListener([](std::string_view event) {
            auto* page = dynamic_cast<FlashingPage*>(QORManager::sharedQORManager()->currentPage);
            if (event == "flash" && page)
                page->sceneFlash();
        });
    }

    void sketchbookAnimate() {
        if (!hasSkeleton())
            return;
        spine->setTimeScale(0.3f);
        spine->play(0, "start_zoom");
        spine->queue(0, "repose");
    }

    void sketchbookReset() {
        if (hasSkeleton())
            spine->play(0, "start");
    }
};

using View_greyfallow_P57_wennaReader = QORReader<View_greyfallow_P57_wenna>;
