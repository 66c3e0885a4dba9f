#pragma once

#include "Widgets/QORZergUnit.h"

/// Sends an idle unit across a zone at random intervals. A page holds it by value and steps it.
class QORZergSpawner {
public:
    /// The zone is the node's position and size, whatever its anchor and scale. Without one it is the screen.
    void setSpawnZone(engine::Node* node) { zone = node; }

    /// The intervals lie between these two, whichever is the larger.
    void rateMaxSpawn(engine::Seconds interval) { longest = interval; }
    void rateMinSpawn(engine::Seconds interval) { shortest = interval; }

    void addUnit(QORZergUnit* unit);

    void start();
    void update(float dt);
    void spawn();

    /// As many random tries as there are units, so it can miss an idle one and give null.
    QORZergUnit* chooseUnit() const;

private:
    engine::Ref<engine::Node> zone;
    std::vector<engine::Ref<QORZergUnit>> units;
    engine::Seconds longest{};
    engine::Seconds shortest{};
    std::optional<engine::Seconds> countdown;
};
