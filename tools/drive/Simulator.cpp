#include "drive/Simulator.h"

#include "audio/Output.h"
#include "base/MainThread.h"
#include "base/Random.h"
#include "device/Host.h"
#include "input/TouchDispatcher.h"
#include "render/PictureDecoder.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "render/TexturesAhead.h"
#include "scene/Screen.h"
#include "standin/Heap.h"

#include <GLES2/gl2.h>

#include <filesystem>
#include <thread>

namespace drive {

using namespace engine;

namespace {

/// Every run starts at the same moment.
constexpr auto startOfTime = std::chrono::sys_days(2024y / 1 / 15).time_since_epoch() + 12h;

int framesIn(Seconds time) {
    return static_cast<int>(std::lround(time.count() * Simulator::frameRate));
}

int openDescriptors() {
    int count = 0;
    std::error_code failure;
    for (std::filesystem::directory_iterator entry("/proc/self/fd", failure), end; !failure && entry != end;
         entry.increment(failure))
        ++count;
    // Less the one that lists them.
    return count - 1;
}

/// What the process inherited, which differs from one launch to the next.
int descriptorsBefore = 0;

} // namespace

bool Simulator::switchOn(standin::Configuration configuration, std::uint32_t seed) {
    descriptorsBefore = openDescriptors();
    if (configuration.dataFolder.empty())
        configuration.dataFolder = scratch.path();
    configuration.apply();
    standin::giveBigBlocksBack();
    host().java = java;
    host().clock = [this] { return startOfTime + std::chrono::milliseconds(framesStepped * 1000 / frameRate); };
    seedRandom(seed);

    mix.resize(audio::sampleRate / frameRate * audio::channelCount);
    display = standin::displayOf(configuration.device);
    context = OffscreenContext::create(display.width, display.height);
    // What an earlier device of this process left in the caches names GL objects of a context that is gone.
    if (context)
        Renderer::instance().contextRecreated();
    return context != nullptr;
}

Simulator::~Simulator() {
    // As the system does when the activity goes: a finger left down would still be down for the next device of
    // this process.
    for (const int finger : std::set(fingersDown))
        cancel(finger);
    Director::instance().end();
    host().clock = nullptr;
}

void Simulator::step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        frameOf(1);
}

void Simulator::longFrame(Seconds time) {
    frameOf(std::max(framesIn(time), 1));
}

void Simulator::frameOf(int frames) {
    framesStepped += frames;
    trace.advance(std::chrono::duration<double>(frames) / frameRate);
    Director::instance().step(static_cast<float>(frames) / frameRate);
    // The mixer's clock moves by what it renders, so it is given all of the frame.
    for (int part = 0; part < frames; ++part)
        audio::render(mix);
    if (drawing)
        draw();
}

void Simulator::wait(Seconds time) {
    step(framesIn(time));
}

bool Simulator::waitUntil(const std::function<bool()>& condition, Seconds limit) {
    for (int left = framesIn(limit); !condition(); --left) {
        if (left <= 0)
            return false;
        step();
    }
    return true;
}

bool Simulator::awaitNetwork(Seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    for (int left = framesIn(limit); BackgroundWork::isUnderWay(); --left) {
        for (runPostedWork(); BackgroundWork::isUnderWay(); runPostedWork()) {
            if (left <= 0 || std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(1ms);
        }
        step();
    }
    return true;
}

void Simulator::touch(TouchPhase phase, int finger) {
    if (phase == TouchPhase::Began)
        fingersDown.insert(finger);
    else if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        fingersDown.erase(finger);
    TouchDispatcher::instance().dispatch(phase, finger, fingers[finger]);
}

void Simulator::down(Vec2 point, int finger) {
    fingers[finger] = point;
    touch(TouchPhase::Began, finger);
}

void Simulator::move(Vec2 point, int finger) {
    fingers[finger] = point;
    touch(TouchPhase::Moved, finger);
}

void Simulator::up(int finger) {
    touch(TouchPhase::Ended, finger);
}

void Simulator::cancel(int finger) {
    touch(TouchPhase::Cancelled, finger);
}

void Simulator::tap(Vec2 point) {
    down(point);
    step();
    up();
}

void Simulator::swipe(Vec2 from, Vec2 to, Seconds duration) {
    const int frames = std::max(framesIn(duration), 1);
    down(from);
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        move(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    up();
}

Vec2 Simulator::centerOf(const Node& node) {
    const Vec2 center = node.boundingBox().center();
    return node.parent() ? node.parent()->toWorld(center) : center;
}

void Simulator::draw() {
    if (Node* root = Director::instance().root())
        Renderer::instance().drawFrame(*root);
    glFinish();
}

Picture Simulator::picture() {
    draw();
    return Picture::ofFramebuffer(display.width, display.height);
}

Picture Simulator::picture(Node& root) {
    Renderer::instance().drawFrame(root);
    return Picture::ofFramebuffer(display.width, display.height);
}

Rgba Simulator::pixel(Vec2 point) {
    draw();
    const Vec2 at = Screen::instance().viewport().origin + point * Screen::instance().scale();
    Rgba color;
    glReadPixels(static_cast<int>(at.x), static_cast<int>(at.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &color);
    color.a = 255;
    return color;
}

bool Simulator::loseContext() {
    Renderer::instance().prepareForContextLoss();
    context.reset();
    context = OffscreenContext::create(display.width, display.height);
    if (context)
        Renderer::instance().contextRecreated();
    return context != nullptr;
}

Simulator::Census Simulator::census() {
    // A picture of the next page may be being read ahead: its file is the decoder's for a moment, not a leak.
    for (int wait = 0; wait < 10'000 && PictureDecoder::instance().ahead().pending > 0; ++wait)
        std::this_thread::sleep_for(1ms);
    // Those made at rest for the next page are not yet any page's, and how many there are depends on the time.
    return {.nodes = Node::liveCount(),
            .textures = Texture::usage().count - TexturesAhead::held().count,
            .sounds = audio::stats().sounds,
            .descriptors = openDescriptors() - descriptorsBefore};
}

} // namespace drive
