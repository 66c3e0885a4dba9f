/*
 * Plays a two-act chase on one timer over a swarm that runs all the time. onEnter() finds the two
 * chasers, resets the timer and flags and starts the swarm. update() then steps through waiting
 * for the first act, waiting for the second, and done, with firstActDone and actsRunning marking
 * the step.
 */
#pragma once

#include "Pages/BookPage.h"
#include "Pages/Swarm.h"
#include "Views/p38/View_grayfallow_P38_beetle.h"
#include "Views/p38/View_grayfallow_P38_bug_chasing.h"
#include "Views/p38/View_grayfallow_P38_cater_demog.h"
#include "Views/p38/View_grayfallow_P38_centipede.h"
#include "Views/p38/View_grayfallow_P38_leefs_tree.h"
#include "Views/units/View_greyfallow_P32_generic_bug.h"

/// A chase among bugs: the two chasers play an act after 4.5 s and, turned about, another 12.5 s later, while small
/// bugs cross the whole scene.
class greyfallow_p38 : public BookPage {
public:
    greyfallow_p38() {
        registerReaders<View_grayfallow_P38_bug_chasingReader, View_grayfallow_P38_leefs_treeReader,
                        View_grayfallow_P38_beetleReader, View_grayfallow_P38_cater_demogReader,
                        View_grayfallow_P38_centipedeReader, View_greyfallow_P32_generic_bugReader>();
    }

    void onEnter() override {
        BookPage::onEnter();
        Node* root = find("RootPanel");
        hunted = root ? root->find<View_grayfallow_P38_bug_chasing>("bug_hunted") : nullptr;
        alien = root ? root->find<View_grayfallow_P38_bug_chasing>("bug_alien") : nullptr;
        // The timer and both flags are reset together, so entering the page again plays the acts
        // from the start.
        actTimer = 0;
        firstActDone = false;
        actsRunning = true;
        moveTextInto(root ? root->find("textPH") : nullptr);

        swarm.rateMaxSpawn(1.7s);
        swarm.rateMinSpawn(0.8s);
        swarm.setSpawnZone(root);
        enlistUnits<View_greyfallow_P32_generic_bug>(swarm, root,
                                                     {"bug01", "bug02", "bug03", "bug04", "bug05", "bug06"});
        swarm.start();
    }

    void update(float dt) override {
        BookPage::update(dt);
        // Comes before the early return below; after it, the small bugs would freeze once the
        // second act had begun.
        swarm.update(dt);
        if (!actsRunning)
            return;
        actTimer += dt;
        // The flag keeps this from firing again when the timer passes 4.5 s a second time on its
        // way to 12.5 s.
        if (actTimer >= firstDelay && !firstActDone) {
            for (View_grayfallow_P38_bug_chasing* bug : {hunted, alien})
                if (bug)
                    bug->animateFirstTime();
            // Restarting from zero makes the second delay count from the first act, so the second
            // act comes about 17 s after entry. It also keeps both acts from starting in the same
            // frame.
            actTimer = 0;
            firstActDone = true;
        }
        if (actTimer >= secondDelay && firstActDone) {
            // Mirrors the chasers left to right. The x scale is replaced and not negated, so (0.8,
            // 0.8) becomes (-1, 0.8).
            for (View_grayfallow_P38_bug_chasing* bug : {hunted, alien})
                if (bug)
                    bug->setScale({-1, bug->scaleXY().y});
            // A second loop, so both chasers are already turned when the first of them starts its
            // act.
            for (View_grayfallow_P38_bug_chasing* bug : {hunted, alien})
                if (bug)
                    bug->animateSecondTime();
            // Ends the timing for good until onEnter() runs again; from here on update() just
            // drives the swarm.
            actsRunning = false;
        }
    }

private:
    // Both delays are in seconds, as they are compared with the sum of dt.
    static constexpr float firstDelay = 4.5f;
    static constexpr float secondDelay = 12.5f;

    // Either chaser may be null if the layout lacks it; the loops in update() skip it and the
    // other plays alone.
    View_grayfallow_P38_bug_chasing* hunted = nullptr;
    View_grayfallow_P38_bug_chasing* alien = nullptr;
    float actTimer = 0;
    bool firstActDone = false;
    bool actsRunning = true;
    QORZergSpawner swarm;
};

using greyfallow_p38Reader = QORReader<greyfallow_p38>;
