#pragma once

#include "Pages/BookPage.h"
#include "Widgets/QORBlob.h"
#include "particles/ParticleSystem.h"

/// Flies hidden under ink that the reader rubs away: while a finger that has moved inside "scratchRect" stays down,
/// the flies come out in three stages and the music rises at the second. Everything lies in "container".
class InkFliesPage : public BookPage {
protected:
    struct Flies {
        std::string_view inkSound;
        /// Set to 1 at the second stage, and to 0 when the page is left.
        std::string_view cue;
        float thirdStage;
    };

    explicit InkFliesPage(Flies row) : flies(row) { registerReaders<QORBlobReader>(); }

    void onEnter() override;
    void onExit() override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch&) override { touching = false; }

    /// Runs the stage that is due, one at most, while the finger counts.
    void advanceStages(float dt);
    virtual void onSecondStage() {}

    bool touching = false;

private:
    const Flies flies;
    engine::Node* scratchRect = nullptr;
    float stageTimer = 0;
    std::array<engine::ParticleSystem*, 4> swarms{};
    std::array<bool, 3> stageDone{};
};
