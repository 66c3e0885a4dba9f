#pragma once

#include "Views/ElementView.h"
#include "Widgets/QORZergUnit.h"

/// A flying bug that its page's swarm sends across a zone. Its node's name picks its skeleton; "skull", "bee" and
/// "vurm" grow towards the reader as they cross, and "bug_principio" is already flying off when the page opens.
class View_greyfallow_P32_generic_bug : public ElementViewOn<QORZergUnit> {
public:
    void onEnter() override;
    using ElementViewOn::run;
    void run(const engine::Rect& zone, Side side) override;

private:
    void cross(const engine::Rect& zone, Side side);
    void growTowardsTheReader(const engine::Rect& zone, Side side);

    engine::Rect lastZone;
};

using View_greyfallow_P32_generic_bugReader = QORReader<View_greyfallow_P32_generic_bug>;
