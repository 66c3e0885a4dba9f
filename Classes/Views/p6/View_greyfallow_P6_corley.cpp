#include "Views/p6/View_greyfallow_P6_corley.h"

#include "device/Device.h"

void View_greyfallow_P6_corley::animate(const std::function<void()>& opened) {
    if (!takeReady())
        return;
    if (knockCount < 2) {
        playSound(knockSound);
        spine->play(0, "tap").onEnd([this] {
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
