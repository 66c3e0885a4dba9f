#pragma once

#include "Views/ElementView.h"
#include "Widgets/QORZergUnit.h"

/// A small glowing insect that its page's swarm sends across a zone. "bug03" comes from close by instead, and dwindles
/// into the scene.
class View_greyfallow_P34_bug : public ElementViewOn<QORZergUnit> {
public:
    void onEnter() override;
    using ElementViewOn::run;
    void run(const engine::Rect& zone, Side side) override;

private:
    bool onTouchBegan(engine::Touch& touch) override;

    void cross(const engine::Rect& zone, Side side);
    void dive(const engine::Rect& zone, Side side);
    void land();

    engine::Rect lastZone;
};

using View_greyfallow_P34_bugReader = QORReader<View_greyfallow_P34_bug>;
