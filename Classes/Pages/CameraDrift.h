#pragma once

#include "actions/Actions.h"
#include "base/Random.h"
#include "scene/Node.h"

/// A camera held in the hand: the node sways and wanders around where it stood when the drift started, in two
/// endless chains (turn and move) whose steps each draw their own length, so that they fall out of step at once.
class CameraDrift {
public:
    struct Style {
        /// The largest offset is reach / divisor of the page's width and height.
        float reach;
        float divisor;
        float maxAngle;
        engine::Seconds moveMin, moveMax;
        engine::Seconds turnMin, turnMax;
    };

    /// Centres the drift on the node's current position; `content` is the page's size. It runs until the node's
    /// actions are stopped. A page that restarts its drift stops the node's actions first.
    void start(engine::Node* drifting, engine::Size content, const Style& style) {
        node = drifting;
        if (!node)
            return;
        driftCentre = node->position();
        driftRangeY = content.height * style.reach;
        driftRangeX = content.width * style.reach;
        driftDivisor = style.divisor;
        driftMaxAngle = style.maxAngle;
        driftMoveMin = style.moveMin;
        driftMoveMax = style.moveMax;
        driftTurnMin = style.turnMin;
        driftTurnMax = style.turnMax;
        cameraRotation();
        cameraMovement();
    }

    /// For a page that drifts as a whole: ends every action of the page, the drift before included, and starts
    /// anew from where the page stands.
    void restart(engine::Node* page, const Style& style) {
        page->stopAllActions();
        start(page, page->size(), style);
    }

    /// Where the running drift is centred.
    engine::Vec2 centre() const { return driftCentre; }

private:
    // Absolute angles, so that successive steps swing around zero.
    void cameraRotation() {
        const float r1 = engine::randomFraction();
        const float r2 = engine::randomFraction();
        const engine::Seconds time = driftTurnMin + (driftTurnMax - driftTurnMin) * r1;
        const float angle = r2 * (driftMaxAngle + driftMaxAngle) - driftMaxAngle;
        node->run(engine::sequence(engine::easeInOut(engine::rotateTo(time, angle), 2),
                                   engine::call([this] { cameraRotation(); })));
    }

    // Measured from the centre, never from where the node is, so that it does not walk away.
    void cameraMovement() {
        const float r1 = engine::randomFraction();
        const float r2 = engine::randomFraction();
        const float r3 = engine::randomFraction();
        const float dx = r1 * 2 * (driftRangeX / driftDivisor) - driftRangeX / driftDivisor;
        const float dy = r2 * 2 * (driftRangeY / driftDivisor) - driftRangeY / driftDivisor;
        const engine::Seconds time = driftMoveMin + (driftMoveMax - driftMoveMin) * r3;
        node->run(engine::sequence(engine::easeInOut(engine::moveTo(time, driftCentre + engine::Vec2{dx, dy}), 2),
                                   engine::call([this] { cameraMovement(); })));
    }

    engine::Node* node = nullptr;
    engine::Vec2 driftCentre;
    float driftRangeY = 0;
    float driftRangeX = 0;
    float driftDivisor = 1;
    float driftMaxAngle = 0;
    engine::Seconds driftMoveMin{}, driftMoveMax{};
    engine::Seconds driftTurnMin{}, driftTurnMax{};
};
