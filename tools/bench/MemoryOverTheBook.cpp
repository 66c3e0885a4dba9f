#include "bench/SampleBook.h"
#include "render/PictureDecoder.h"
#include "render/Texture.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace engine;
using namespace std::chrono_literals;
using bench::nameOf;
using bench::Outcome;
using bench::Place;
using bench::SampleBook;

namespace {

/// A field of /proc/self/status, in megabytes.
double megabytesOf(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

double megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

/// The most the process has held since the call: the kernel forgets the peak before it.
bool forgetPeak() {
    std::ofstream clearing("/proc/self/clear_refs");
    clearing << "5";
    return static_cast<bool>(clearing.flush());
}

/// What the process holds at one moment, in megabytes.
struct Holding {
    double resident = 0;
    double textures = 0;
    double heap = 0; ///< Allocated, large blocks included.
    std::string turning;
};

Holding holding(std::string turning) {
    const auto heap = mallinfo2();
    return {megabytesOf("VmRSS"), megabytes(Texture::usage().bytes), megabytes(heap.uordblks + heap.hblkhd),
            std::move(turning)};
}

/// Like readOn or readBack, with a look after every frame.
bool turnLooking(SampleBook& book, std::string_view button, Seconds limit, const std::function<void()>& look) {
    const int entries = book.trace.count("page");
    const auto entered = [&] {
        look();
        return book.trace.count("page") > entries;
    };
    for (Seconds waited{}; waited < limit; waited += 0.5s) {
        book.press(button);
        if (book.waitUntil(entered, 0.5s))
            return true;
    }
    return false;
}

/// The surface's colour, depth and stencil, which a software driver takes only when they are first drawn into. They
/// belong to the context however little it draws, and on a device they are not the process's memory at all.
void touchSurface() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glFinish();
}

constexpr double limit = 270;

/// The resident peak over a read of the whole book on the tablet, drawn now and then, above the process with its empty
/// GL context: one that has drawn a blank frame, and holds nothing of the book. Forward from the first cover to the
/// last page, or back from there to the first cover.
Outcome readThrough(SampleBook& book, bool back, double empty, double emptyHeap) {
    const Place end = back ? Place{1, 1} : bench::lastPage();
    fmt::print("\nRead {} on the tablet:\n",
               back ? "back from the last page to the first cover" : "forward from the first cover to the last page");

    std::vector<std::pair<double, std::string>> rises;
    // Both pages live through a turn, so their pictures together are a floor under the peak.
    std::pair<std::size_t, std::string> mostTextures;
    // The frames' peak is a little under the kernel's, which also sees inside a frame, but it can be taken apart.
    Holding most;
    for (Place at = drive::Driver::position(); at != end; at = drive::Driver::position()) {
        const double before = megabytesOf("VmHWM");
        const std::string name = nameOf(at);
        // Pictures take their memory as they load; render targets and the turn's own only once drawn.
        book.wait(3s);
        book.draw();
        // Real time, for the decoders; the book's clock stands still meanwhile.
        for (int waited = 0; PictureDecoder::instance().ahead().pending > 0 && waited < 2000; ++waited)
            std::this_thread::sleep_for(1ms);
        const PictureDecoder::Ahead ahead = PictureDecoder::instance().ahead();
        const double resting = megabytesOf("VmRSS");
        // Whether the rest or the turn raised the peak.
        const double peakAtRest = megabytesOf("VmHWM");
        const auto look = [&] {
            if (const double resident = megabytesOf("VmRSS"); resident > most.resident)
                most = holding(name);
        };
        bool rested = turnLooking(book, back ? "leftButton" : "rightButton", 40s, look);
        const std::size_t turning = Texture::usage().bytes;
        mostTextures = std::max(mostTextures, {turning, name});
        for (int tenth = 0; rested && !book.awaitRest(0s); ++tenth) {
            rested = tenth < 400;
            book.wait(0.1s);
            book.draw();
            look();
        }
        if (!rested)
            return {.failure = fmt::format("{} never let go", name)};
        rises.emplace_back(megabytesOf("VmHWM") - before, name);
        const Texture::Usage textures = Texture::usage();
        const Holding now = holding(name);
        fmt::print(
            "{:32} resident {:6.1f} MB, peak {:6.1f} MB, {:6.1f} MB by the end of its rest ({:6.1f} MB resident "
            "at rest with {} pictures of {:5.1f} MB decoded ahead); {} textures, {:6.1f} MB ({:6.1f} MB while it "
            "turned); {:6.1f} MB more of the heap in use, {:6.1f} MB free in it\n",
            name, now.resident - empty, megabytesOf("VmHWM") - empty, peakAtRest - empty, resting - empty,
            ahead.decoded, megabytes(ahead.bytes), textures.count, megabytes(textures.bytes), megabytes(turning),
            now.heap - emptyHeap - now.textures, megabytes(mallinfo2().fordblks));
    }

    const double peak = megabytesOf("VmHWM") - empty;
    std::ranges::sort(rises, std::greater{});
    fmt::print("peak above an empty GL context, read {}: {:.1f} MB (limit {:.0f}: {}); an empty "
               "context holds {:.1f} MB\n",
               back ? "back" : "forward", peak, limit, peak <= limit ? "met" : "NOT MET", empty);
    fmt::print("the most textures at once: {:.1f} MB, as {} turned\n", megabytes(mostTextures.first),
               mostTextures.second);
    fmt::print("the most resident after a frame: {:.1f} MB, as {} turned: {:.1f} MB textures, {:.1f} MB more of the "
               "heap, {:.1f} MB outside the heap\n",
               most.resident - empty, most.turning, most.textures, most.heap - emptyHeap - most.textures,
               (most.resident - most.heap) - (empty - emptyHeap));
    fmt::print("pages that raised the peak most:\n");
    for (std::size_t rank = 0; rank < std::min<std::size_t>(5, rises.size()); ++rank)
        fmt::print("    {:6.1f} MB  {}\n", rises[rank].first, rises[rank].second);
    const std::string prefix = back ? "back_" : "";
    return {.counters = {{prefix + "peak_mb", peak},
                         {prefix + "peak_of_limit", peak / limit},
                         {prefix + "textures_mb", megabytes(Texture::usage().bytes)},
                         {prefix + "most_textures_mb", megabytes(mostTextures.first)}}};
}

/// Both reads in this process, one after the other: a forked child's empty context would lack the library pages it
/// has not touched yet, and count them into its peak as they fault in.
void memoryOverTheBook(benchmark::State& state) {
    SampleBook book;
    double empty = 0;
    double emptyHeap = 0;
    bool peakForgotten = false;
    if (const auto failure = book.open(standin::DeviceClass::Tablet, [&] {
            touchSurface();
            peakForgotten = forgetPeak();
            empty = megabytesOf("VmRSS");
            emptyHeap = holding("").heap;
        }))
        return state.SkipWithError(failure->c_str());
    if (!peakForgotten)
        return state.SkipWithError("the kernel does not let the peak be reset");
    Outcome outcome;
    for ([[maybe_unused]] auto iteration : state)
        for (const bool back : {false, true}) {
            // Back from the last page, above the same empty context, with whatever the read forward left.
            if (back)
                forgetPeak();
            const Outcome read = readThrough(book, back, empty, emptyHeap);
            outcome.counters.insert(read.counters.begin(), read.counters.end());
            if ((outcome.failure = read.failure))
                break;
        }
    if (outcome.failure)
        return state.SkipWithError(outcome.failure->c_str());
    for (const auto& [name, value] : outcome.counters)
        state.counters[name] = value;
}
BENCHMARK(memoryOverTheBook)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
