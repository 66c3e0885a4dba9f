/*
 * Ties the farm scene's page to a set of movement limits that it inherits as a second base. init()
 * fills in the limits for the device and registers the view readers, onEnter() looks up the nodes
 * and starts the swarms, and update() uses both on every frame. The node pointers are the link
 * between the last two.
 */
#pragma once

#include "Pages/BoneFollower.h"
#include "Pages/BookPage.h"
#include "Pages/Swarm.h"
#include "Views/p29/View_greyfallow_P29_jellyfish.h"
#include "Views/p32/View_greyfallow_P32_alien.h"
#include "Views/p32/View_greyfallow_P32_cater.h"
#include "Views/p32/View_greyfallow_P32_farm_may_back.h"
#include "Views/p32/View_greyfallow_P32_farm_may_front.h"
#include "Views/p32/View_greyfallow_P32_farm_may_mid1.h"
#include "Views/p32/View_greyfallow_P32_farm_may_mid2.h"
#include "Views/p32/View_greyfallow_P32_spider1.h"
#include "Views/p32/View_greyfallow_P32_spider2.h"
#include "Views/p32/View_greyfallow_P32_tentacleplant.h"
#include "Views/p32/View_greyfallow_P32_worm.h"
#include "Views/units/View_greyfallow_P32_generic_bug.h"

/// The farm in May, in layers that swing with the device, each as far as this page allows. Bugs cross the whole
/// scene and a few creatures come close; a jellyfish, a spider and the chimney smoke ride on the farm's bones.
class greyfallow_p32 : public BookPage, public greyfallow_p32Bounds {
public:
    bool init() override {
        // When the base fails, the page stops before setting limits or registering readers.
        if (!BookPage::init())
            return false;
        const bool tablet = isTablet();
        // These limits are inherited members. Phones get the wider swing: 630 to -550 spans 1180
        // across, against 800 on tablets, and 150 to -320 spans 470 in height, against 360.
        MaxRight = tablet ? 470 : 630;
        MaxLeft = tablet ? -330 : -550;
        MaxTop = tablet ? 40 : 150;
        MaxBottom = -320;
        registerReaders<View_greyfallow_P32_wormReader, View_greyfallow_P32_alienReader,
                        View_greyfallow_P32_caterReader, View_greyfallow_P32_spider2Reader,
                        View_greyfallow_P32_farm_may_backReader, View_greyfallow_P32_farm_may_mid1Reader,
                        View_greyfallow_P32_farm_may_mid2Reader, View_greyfallow_P32_farm_may_frontReader,
                        View_greyfallow_P32_cater_alienReader, View_greyfallow_P32_generic_bugReader,
                        View_greyfallow_P32_tentacleplantReader, View_greyfallow_P32_spider1Reader,
                        View_greyfallow_P29_jellyfishReader>();
        return true;
    }

    void onEnter() override;
    void update(float dt) override;

private:
    // One spawner carries a single pair of times and a single zone, so the two groups need one
    // each. Neither moves on unless update() passes it the frame time.
    QORZergSpawner swarm;
    QORZergSpawner frontSwarm;
    // This and the pointers below are null until onEnter() finds the nodes, and remain null if the
    // layout has no container, so code that uses them directly must check first.
    View_greyfallow_P32_farm_may_mid2* middleFarm = nullptr;
    View_greyfallow_P32_farm_may_back* backFarm = nullptr;
    Node* jellyfish = nullptr;
    Node* spider = nullptr;
    Node* smoke = nullptr;
};

using greyfallow_p32Reader = QORReader<greyfallow_p32>;
