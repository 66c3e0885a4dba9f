#pragma once

#include "base/MainThread.h"
#include "base/Time.h"
#include "render/PictureDecoder.h"

#include <functional>
#include <future>
#include <thread>

/// Plays the main thread's part until no request, write or posted work is left.
inline void finishBackgroundWork() {
    while (engine::BackgroundWork::isUnderWay()) {
        engine::runPostedWork();
        std::this_thread::sleep_for(1ms);
    }
}

/// Plays the main thread's part until `done` holds, for ten seconds at most, and says whether it holds.
inline bool runPostedWorkUntil(const std::function<bool()>& done) {
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;
         !done() && std::chrono::steady_clock::now() < deadline;) {
        engine::runPostedWork();
        std::this_thread::sleep_for(1ms);
    }
    return done();
}

/// Waits for the decoders to finish the pictures of a later scene, and says what those hold.
inline engine::PictureDecoder::Ahead picturesAheadOnceDecoded() {
    using engine::PictureDecoder;
    for (int waited = 0; PictureDecoder::instance().ahead().pending > 0 && waited < 20'000; ++waited)
        std::this_thread::sleep_for(1ms);
    return PictureDecoder::instance().ahead();
}

/// Keeps the background thread busy while it lives, or until released, so that whatever is handed to it waits: a main
/// thread that waited for such work would wait for good.
class HeldBackground {
public:
    HeldBackground() {
        engine::runInBackground([released = released.get_future().share()] { released.wait(); });
    }
    HeldBackground(const HeldBackground&) = delete;
    HeldBackground& operator=(const HeldBackground&) = delete;
    ~HeldBackground() { release(); }

    void release() {
        if (!isReleased)
            released.set_value();
        isReleased = true;
    }

private:
    std::promise<void> released;
    bool isReleased = false;
};
