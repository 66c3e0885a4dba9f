#include "Views/p6/View_greyfallow_P6_corley.h"

#include "device/Device.h"

void View_greyfallow_P6_corley::animate(const std::function<void()>& opened) {
    // Knocks count without the skeleton too, so that the door still opens.
    if (!std::exchange(ready, false))
        return;
    if (knockCount < 2) {
        playSound(knockSound);
        whenEnded(spine->play(0, "tap"), [this] {
            ready = true;
            ++knockCount;
        });
        engine::device::vibrate(0.5s);
        return;
    }
    if (opened)
        opened();
    spine->play(0, "open");
    playSound(openDoorSound);
}
