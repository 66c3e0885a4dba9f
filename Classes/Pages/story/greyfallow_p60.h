#pragma once

#include "Pages/BookPage.h"
#include "Pages/CameraDrift.h"
#include "Pages/FlickeringLight.h"
#include "Views/p60/View_greyfallow_P60_corley.h"
#include "Views/p60/View_greyfallow_P60_wenna.h"

/// A dim room under a flickering light. The camera glides in for 10 s; then the scare waits for the reader on a
/// tablet, and comes at once on a phone. When Corley's fright is over the camera shakes and the page may turn.
class greyfallow_p60 : public BookPage {
public:
    greyfallow_p60() { registerReaders<View_greyfallow_P60_corleyReader, View_greyfallow_P60_wennaReader>(); }

    void onEnter() override;
    void update(float dt) override;
    void turnForwardPage() override;
    /// Nothing stops here, not even the page's own actions: the drift runs on through the turn.
    void onExitTransitionStarted() override {}

private:
    bool onTouchBegan(engine::Touch&) override {
        scare();
        return true;
    }

    void scare();
    void startTerrorMovementAndLight();

    bool scareArmed = false;
    engine::Node* container = nullptr;
    engine::Node* background = nullptr;
    View_greyfallow_P60_corley* corleyView = nullptr;
    View_greyfallow_P60_wenna* wennaView = nullptr;
    CameraDrift drift;
    bool turnAllowed = false;
    bool scared = false;
    FlickeringLight light;
};

using greyfallow_p60Reader = QORReader<greyfallow_p60>;
