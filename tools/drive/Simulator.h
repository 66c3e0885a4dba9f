#pragma once

#include "drive/OffscreenContext.h"
#include "drive/Picture.h"
#include "drive/TemporaryFolder.h"
#include "drive/Trace.h"
#include "scene/Director.h"
#include "standin/Configuration.h"
#include "standin/JavaServices.h"

#include <atomic>
#include <map>
#include <set>

namespace drive {

/// A device with no window and no loudspeaker, on a virtual clock of 60 frames a second. It hosts the library but
/// does not launch the book. Points are design points. Frames are drawn only when asked for.
class Simulator {
public:
    static constexpr int frameRate = 60;
    static constexpr engine::Seconds defaultLimit = 120s;

    Simulator() = default;
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;
    ~Simulator();

    /// Once, before anything else. An empty data folder stands for a temporary one. False when there is no GL.
    [[nodiscard]] bool switchOn(standin::Configuration configuration, std::uint32_t seed = 1);

    // Time

    void step(int frames = 1);
    /// One frame that took that long, as when the device stalls; the mixer still plays all of it.
    void longFrame(engine::Seconds time);
    /// On the virtual clock, since switchOn.
    engine::Seconds elapsed() const { return engine::Seconds(static_cast<float>(framesStepped) / frameRate); }
    void wait(engine::Seconds time);
    /// Steps until the condition holds; false when it still does not after `limit`.
    bool waitUntil(const std::function<bool()>& condition, engine::Seconds limit = defaultLimit);
    /// Steps until no request and no write is under way. The virtual clock stands while a server takes its time, so
    /// the trace does not depend on how long that is; `limit` bounds both clocks.
    bool awaitNetwork(engine::Seconds limit = defaultLimit);

    // Input. The first four take no time.

    void down(engine::Vec2 point, int finger = 0);
    void move(engine::Vec2 point, int finger = 0);
    void up(int finger = 0);
    void cancel(int finger = 0);
    /// Down, one frame, up.
    void tap(engine::Vec2 point);
    void tap(const engine::Node& node) { tap(centerOf(node)); }
    /// Down, a move in every frame, up.
    void swipe(engine::Vec2 from, engine::Vec2 to, engine::Seconds duration);
    void tilt(engine::Vec2 reading) { java->tilt = reading; }

    /// Of the node's bounding box, on screen.
    static engine::Vec2 centerOf(const engine::Node& node);

    // Picture

    void drawEveryFrame(bool on) { drawing = on; }
    void draw();
    /// Draws the current frame and reads it back.
    Picture picture();
    /// The same with only that node's tree, as if it were the root.
    Picture picture(engine::Node& root);
    /// Draws the current frame and reads one point of it.
    engine::Rgba pixel(engine::Vec2 point);
    /// Replaces the GL context by a new one. False when there is none to be had.
    bool loseContext();

    /// What a leak makes grow.
    struct Census {
        int nodes = 0;
        int textures = 0;
        int sounds = 0;
        /// The process's open files, whoever opened them, less those it had before switchOn.
        int descriptors = 0;
        bool operator==(const Census&) const = default;
    };
    static Census census();

    Trace trace;
    const std::shared_ptr<standin::JavaServices> java = std::make_shared<standin::JavaServices>();

private:
    void touch(engine::TouchPhase phase, int finger);
    /// One frame as long as that many frames of the clock.
    void frameOf(int frames);

    TemporaryFolder scratch;
    standin::Display display{};
    std::unique_ptr<OffscreenContext> context;
    std::atomic<std::int64_t> framesStepped = 0;
    std::map<int, engine::Vec2> fingers;
    std::set<int> fingersDown;
    std::vector<float> mix;
    bool drawing = false;
};

} // namespace drive
