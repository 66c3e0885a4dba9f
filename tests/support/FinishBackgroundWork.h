#pragma once

#include "base/MainThread.h"
#include "base/Time.h"

#include <thread>

/// Plays the main thread's part until no request, write or posted work is left.
inline void finishBackgroundWork() {
    while (engine::BackgroundWork::isUnderWay()) {
        engine::runPostedWork();
        std::this_thread::sleep_for(1ms);
    }
}
