#pragma once

#include "Pages/BookPage.h"
#include "Pages/CameraDrift.h"
#include "Views/p45/View_greyfallow_P45_background.h"
#include "Views/p45/View_greyfallow_P45_cinetic.h"
#include "Views/p45/View_greyfallow_P45_pigs.h"
#include "Views/p45/View_greyfallow_P45_porky.h"
#include "Views/p45/View_greyfallow_P45_tobrick.h"

/// The pigs. While the reader holds a finger down the picture jumps to a new framing, turns blue and menacing,
/// the pigs stick out their tongues every 5 s and the camera shakes; the music follows the hold. Lifting the
/// finger brings back the calm picture and its soft sway.
class greyfallow_p45 : public BookPage {
public:
    greyfallow_p45();

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

private:
    bool onTouchBegan(engine::Touch&) override {
        touching = true;
        return true;
    }
    void onTouchEnded(engine::Touch&) override;

    void zoomIn();
    void zoomOut();
    void tonguePig();
    void startSoftMovement();
    void startTerrorMovement();

    View_greyfallow_P45_pigs* pigsView = nullptr;
    View_greyfallow_P45_pigs* shadowPigView = nullptr;
    View_greyfallow_P45_background* backgroundView = nullptr;
    View_greyfallow_P45_background* background2View = nullptr;
    View_greyfallow_P45_cinetic* cineticView = nullptr;
    View_greyfallow_P45_tobrick* corleyView = nullptr;
    View_greyfallow_P45_tobrick* corleyShadowView = nullptr;
    View_greyfallow_P45_porky* porkyView = nullptr;
    engine::Node* container = nullptr;
    engine::Vec2 containerRest;
    bool touching = false;
    float holdTime = 0;
    bool readyToZoom = true;
    bool porkyShown = false;
    FMOD::OwnedSound porkySound;
    CameraDrift drift;
    float cueValue = 0;
    float holdLevel = 0;
};

using greyfallow_p45Reader = QORReader<greyfallow_p45>;
