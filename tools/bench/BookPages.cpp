// The sample book read through on a tablet, page by page, against yardsticks measured in the same run: a frame's
// work against one full-screen layer, a page's build against decoding and uploading its pictures, its drawing against
// its pictures as plain quads. Each figure is printed per page, with the five worst pages.

#include "Core/QORManager.h"
#include "bench/PictureOpenings.h"
#include "bench/PlainGl.h"
#include "drive/Driver.h"
#include "particles/ParticleSystem.h"
#include "render/Renderer.h"
#include "scene/Screen.h"
#include "scene/Sprite.h"
#include "skeleton/Skeleton.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <numeric>
#include <tuple>

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsOf(auto&& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// This thread's processor time, which the machine's other load does not stretch.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

using Place = drive::Driver::Position;

bool isLastPage(Place at) {
    constexpr int storyChapter = 2;
    const int lastPage = QORManager::sharedQORManager()->bookModel->countPagesInChapter(storyChapter - 1);
    return at == Place{storyChapter, lastPage};
}

std::string nameOf(Place at) {
    const Node* page = drive::Driver::page();
    return fmt::format("{} {}/{}", page ? className(typeid(*page)) : "?", at.chapter, at.page);
}

/// The book on a simulated tablet, opened at the first cover. Driver is one a process, and so is a read-through.
class TabletBook : public drive::Driver {
public:
    /// The reason when it cannot be had.
    std::optional<std::string> open(const std::function<void()>& onceSwitchedOn = [] {}) {
        static bool used = false;
        if (std::exchange(used, true))
            return "one read-through a process: choose one with --benchmark_filter";
        if (!switchOn({}))
            return "no OpenGL ES 2";
        onceSwitchedOn();
        if (auto failure =
                launch({{"currentChapter", "1"}, {"currentPage", "1"}, {"swipe", "true"}, {"music", "true"}}))
            return failure;
        if (!waitUntil([] { return page() != nullptr; }) || !awaitRest())
            return "no page came to rest";
        return std::nullopt;
    }
};

/// The page's pictures as plain blended quads: each sprite's whole frame where it stands, each page of a skeleton's
/// atlas at the skeleton's scale, centred on it, and each particle. Shapes, masks and custom programs are left out,
/// which only makes the yardstick shorter.
class PlainPictures {
public:
    explicit PlainPictures(const Screen& screen) : plain(screen.visibleSize(), screen.viewport()) {}

    void gather(Node& root) {
        quads.clear();
        visit(root);
    }

    std::size_t count() const { return quads.size(); }

    void draw() {
        plain.beginFrame();
        for (const auto& [texture, corners] : quads)
            plain.draw(texture, {&corners, 1});
    }

private:
    void visit(Node& node) {
        if (!node.isVisible())
            return;
        if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->displayedOpacity() > 0)
            addSprite(*sprite);
        if (auto* skeleton = dynamic_cast<Skeleton*>(&node); skeleton && skeleton->displayedOpacity() > 0)
            addSkeleton(*skeleton);
        if (auto* particles = dynamic_cast<ParticleSystem*>(&node); particles && particles->displayedOpacity() > 0)
            addParticles(*particles);
        for (Node* child : node.children())
            visit(*child);
    }

    void addSprite(Sprite& sprite) {
        const SpriteFrame& frame = sprite.frame();
        if (!frame.texture)
            return;
        const Size whole = frame.texture->size();
        const Rect& rect = frame.rect;
        const Transform toWorld = sprite.localToWorld();
        const Size size = sprite.size();
        const auto corner = [&](Vec2 local, Vec2 texel) {
            return Vertex{toWorld * local, {texel.x / whole.width, texel.y / whole.height}, {255, 255, 255, 255}};
        };
        quads.emplace_back(frame.texture->bind(), Quad{corner({0, 0}, {rect.minX(), rect.maxY()}),
                                                       corner({size.width, 0}, {rect.maxX(), rect.maxY()}),
                                                       corner({size.width, size.height}, {rect.maxX(), rect.minY()}),
                                                       corner({0, size.height}, {rect.minX(), rect.minY()})});
    }

    void addSkeleton(Skeleton& skeleton) {
        const Transform toWorld = skeleton.localToWorld();
        const float scale = std::sqrt(std::abs(toWorld.a * toWorld.d - toWorld.b * toWorld.c));
        const Rect box = skeleton.boundingBox();
        const Vec2 center = skeleton.parent() ? skeleton.parent()->toWorld(box.center()) : box.center();
        for (const Ref<Texture>& picture : skeleton.pictures()) {
            const Size size{picture->size().width * scale, picture->size().height * scale};
            const Rect area{center - Vec2{size.width / 2, size.height / 2}, size};
            quads.emplace_back(picture->bind(), Quad{Vertex{{area.minX(), area.maxY()}, {0, 0}, {255, 255, 255, 255}},
                                                     Vertex{{area.maxX(), area.maxY()}, {1, 0}, {255, 255, 255, 255}},
                                                     Vertex{{area.maxX(), area.minY()}, {1, 1}, {255, 255, 255, 255}},
                                                     Vertex{{area.minX(), area.minY()}, {0, 1}, {255, 255, 255, 255}}});
        }
    }

    void addParticles(ParticleSystem& system) {
        Texture* picture = system.picture();
        if (!picture)
            return;
        const Transform toWorld = system.localToWorld();
        const auto homeToLocal = [&]() -> Transform {
            switch (system.positionType()) {
            case PositionType::Free:
                return toWorld.inverse();
            case PositionType::Relative:
                return system.localToParent().inverse();
            default:
                return {};
            }
        }();
        const unsigned name = picture->bind();
        for (const Particle& particle : system.particles()) {
            const Vec2 center = homeToLocal * particle.home + particle.position;
            const float half = particle.current(particle.size) / 2;
            quads.emplace_back(name, Quad{Vertex{toWorld * (center + Vec2{-half, -half}), {0, 1}, white},
                                          Vertex{toWorld * (center + Vec2{half, -half}), {1, 1}, white},
                                          Vertex{toWorld * (center + Vec2{half, half}), {1, 0}, white},
                                          Vertex{toWorld * (center + Vec2{-half, half}), {0, 0}, white}});
        }
    }

    static constexpr Rgba white{255, 255, 255, 255};
    bench::PlainGl plain;
    std::vector<std::pair<unsigned, Quad>> quads;
};

/// Reading and decoding a page's new pictures and handing them to GL, and nothing else: wall and processor time.
std::pair<double, double> decodeAndUpload(const std::vector<std::string>& pictures) {
    const double processorStart = threadMilliseconds();
    const double wall = millisecondsOf([&] {
        for (const std::string& file : pictures) {
            const auto image = Image::fromFile(file);
            if (!image)
                continue;
            GLuint texture = bench::PlainGl::upload(*image);
            glFinish();
            glDeleteTextures(1, &texture);
        }
    });
    return {wall, threadMilliseconds() - processorStart};
}

struct PageFigures {
    std::string name;
    double workMs = 0; ///< A frame without drawing, at rest.
    double layerMs = 0;
    double buildMs = 0;  ///< The frames from the turn to the entry of this page.
    int buildFrames = 0; ///< The most that one build took.
    int builds = 0;
    double decodeMs = 0;
    std::size_t pictures = 0;
    std::optional<double> buildRatio;          ///< The median over the builds; none when there was no new picture.
    std::optional<double> buildProcessorRatio; ///< The same in this thread's processor time.
    double drawMs = 0;
    double plainMs = 0;
    std::size_t plainQuads = 0;
};

/// One full-screen tablet layer, blended: what a frame's work is measured against.
class FullScreenLayer {
public:
    explicit FullScreenLayer(const Screen& screen) : plain(screen.visibleSize(), screen.viewport()) {
        Image image(static_cast<int>(screen.frameSize().width), static_cast<int>(screen.frameSize().height));
        for (int y = 0; y < image.height(); ++y)
            std::ranges::fill(image.row(y), premultiplied({static_cast<std::uint8_t>(y), 90, 200}, 100));
        texture = bench::PlainGl::upload(image);
        area = {{}, screen.visibleSize()};
    }
    ~FullScreenLayer() { glDeleteTextures(1, &texture); }
    FullScreenLayer(const FullScreenLayer&) = delete;
    FullScreenLayer& operator=(const FullScreenLayer&) = delete;

    double draw() {
        plain.use();
        return millisecondsOf([&] {
            plain.draw(texture, {&area, 1});
            glFinish();
        });
    }

private:
    bench::PlainGl plain;
    GLuint texture = 0;
    Rect area;
};

/// A ratio of medians for each page, and the worst five.
struct Figure {
    const char* name;
    double limit;
    bool ofTheMedian; ///< Else of the worst page.
    const char* counter;
    std::function<std::optional<double>(const PageFigures&)> ratio;
};

void report(benchmark::State& state, const std::vector<PageFigures>& pages, const Figure& figure) {
    const std::string counter = figure.counter;
    std::vector<std::pair<double, const PageFigures*>> ratios;
    for (const PageFigures& page : pages)
        if (const auto ratio = figure.ratio(page))
            ratios.emplace_back(*ratio, &page);
    if (ratios.empty())
        return;
    std::ranges::sort(ratios, std::greater{}, &decltype(ratios)::value_type::first);
    const double worst = ratios.front().first;
    const double middle = ratios[ratios.size() / 2].first;
    fmt::print("{}: median {:.3f}, worst {:.3f} over {} pages; limit {} on the {}\n", figure.name, middle, worst,
               ratios.size(), figure.limit, figure.ofTheMedian ? "median" : "worst");
    for (std::size_t rank = 0; rank < std::min<std::size_t>(5, ratios.size()); ++rank)
        fmt::print("    {:.3f}  {}\n", ratios[rank].first, ratios[rank].second->name);
    const double figured = figure.ofTheMedian ? middle : worst;
    state.counters[counter] = figured;
    state.counters[counter + "_of_limit"] = figured / figure.limit;
}

/// One build of a page, and the bare decoding and uploading of the pictures it read, measured right after it.
struct Build {
    double milliseconds = 0;
    int frames = 0;
    double decodeMilliseconds = 0;
    double processorMilliseconds = 0;
    double decodeProcessorMilliseconds = 0;
    std::size_t pictures = 0;
};

/// Presses the button every half second until another page enters, timing each frame; a touch counts into the
/// frame that follows it. The build is every frame from the one that moves the position to the page's entry.
/// Nothing when the button is not there or the page never lets go.
std::optional<Build> turnPage(TabletBook& book, bench::PictureOpenings& openings, std::string_view buttonName) {
    const Place at = drive::Driver::position();
    openings.take();
    const int entriesBefore = book.trace.count("page");
    Build build;
    std::vector<std::string> pictures;
    bool turned = false;
    bool entered = false;
    const auto frame = [&](Clock::time_point start, double processorStart) {
        book.step();
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const double processor = threadMilliseconds() - processorStart;
        const auto opened = openings.take();
        turned = turned || drive::Driver::position() != at;
        if (turned) {
            build.milliseconds += milliseconds;
            build.processorMilliseconds += processor;
            ++build.frames;
            pictures.insert(pictures.end(), opened.begin(), opened.end());
        }
        entered = book.trace.count("page") > entriesBefore;
    };
    for (int attempt = 0; attempt < 80 && !entered; ++attempt) {
        const Node* button = drive::Driver::nodeNamed(buttonName);
        if (!button || !button->isVisible())
            return std::nullopt;
        book.down(drive::Driver::centerOf(*button));
        frame(Clock::now(), threadMilliseconds());
        const auto start = Clock::now();
        const double processorStart = threadMilliseconds();
        book.up();
        frame(start, processorStart);
        for (int wait = 0; wait < drive::Simulator::frameRate / 2 && !entered; ++wait)
            frame(Clock::now(), threadMilliseconds());
    }
    if (!entered || !book.awaitRest(40s))
        return std::nullopt;

    std::ranges::sort(pictures);
    pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
    build.pictures = pictures.size();
    std::tie(build.decodeMilliseconds, build.decodeProcessorMilliseconds) = decodeAndUpload(pictures);
    return build;
}

/// A build of the next page alone is one sample on a loaded machine, so the page is left backwards and built again.
std::optional<PageFigures> buildNextPage(TabletBook& book, bench::PictureOpenings& openings) {
    constexpr int samples = 3;
    std::vector<Build> builds;
    if (const auto first = turnPage(book, openings, "rightButton"))
        builds.push_back(*first);
    else
        return std::nullopt;
    for (const Place page = drive::Driver::position(); builds.size() < samples;) {
        if (!turnPage(book, openings, "leftButton"))
            break;
        const auto again = turnPage(book, openings, "rightButton");
        if (!again || drive::Driver::position() != page)
            return std::nullopt;
        builds.push_back(*again);
    }

    PageFigures built;
    std::vector<double> ratios;
    std::vector<double> processorRatios;
    std::vector<double> times;
    std::vector<double> decoding;
    for (const Build& build : builds) {
        times.push_back(build.milliseconds);
        decoding.push_back(build.decodeMilliseconds);
        if (build.pictures) {
            ratios.push_back(build.milliseconds / build.decodeMilliseconds);
            processorRatios.push_back(build.processorMilliseconds / build.decodeProcessorMilliseconds);
        }
        built.buildFrames = std::max(built.buildFrames, build.frames);
        built.pictures = std::max(built.pictures, build.pictures);
    }
    built.buildMs = median(times);
    built.decodeMs = median(decoding);
    built.builds = static_cast<int>(builds.size());
    if (!ratios.empty()) {
        built.buildRatio = median(ratios);
        built.buildProcessorRatio = median(processorRatios);
    }
    return built;
}

void pagesOfTheBook(benchmark::State& state) {
    TabletBook book;
    if (const auto failure = book.open())
        return state.SkipWithError(failure->c_str());
    bench::PictureOpenings openings(BOOK_SAMPLE_DIR);
    if (!openings.isWatching())
        return state.SkipWithError("cannot watch the asset tree");

    const Screen& screen = Screen::instance();
    FullScreenLayer layer(screen);
    PlainPictures plain(screen);
    std::vector<PageFigures> pages;

    for ([[maybe_unused]] auto iteration : state) {
        PageFigures entering; // What the turn to a page measured, before its name is known.
        for (Place at = drive::Driver::position();;) {
            PageFigures& page = pages.emplace_back(std::exchange(entering, {}));
            page.name = nameOf(at);

            // At rest, as a reader would be, before any figure.
            book.wait(2s);
            std::vector<double> work;
            std::vector<double> layers;
            for (int frame = 0; frame < drive::Simulator::frameRate; ++frame) {
                work.push_back(millisecondsOf([&] { book.step(); }));
                layers.push_back(layer.draw());
            }
            page.workMs = median(work);
            page.layerMs = median(layers);

            plain.gather(*Director::instance().root());
            page.plainQuads = plain.count();
            std::vector<double> ours;
            std::vector<double> plainly;
            for (int round = 0; round < 7; ++round) {
                ours.push_back(millisecondsOf([&] { book.draw(); }));
                plainly.push_back(millisecondsOf([&] {
                    plain.draw();
                    glFinish();
                }));
            }
            page.drawMs = median(ours);
            page.plainMs = median(plainly);

            if (isLastPage(at))
                break;
            const auto turn = buildNextPage(book, openings);
            if (!turn)
                return state.SkipWithError(fmt::format("{} never let go", page.name).c_str());
            entering = *turn;
            at = drive::Driver::position();
        }
    }

    for (const PageFigures& page : pages)
        fmt::print(
            "{:32} work {:6.3f} layer {:6.2f} | build {:7.2f} decode {:7.2f} ratio {:5.2f} (processor {:5.2f}; {} "
            "builds, {} frames, {} pictures) | draw {:6.2f} plain {:6.2f} ({} quads)\n",
            page.name, page.workMs, page.layerMs, page.buildMs, page.decodeMs, page.buildRatio.value_or(0),
            page.buildProcessorRatio.value_or(0), page.builds, page.buildFrames, page.pictures, page.drawMs,
            page.plainMs, page.plainQuads);
    const std::vector<Figure> figures{
        {"frame's work / one full-screen layer", 0.25, false, "work_worst",
         [](const PageFigures& page) { return std::optional(page.workMs / page.layerMs); }},
        {"build frame / decoding and uploading its pictures (median)", 1.5, true, "build_median",
         [](const PageFigures& page) { return page.buildRatio; }},
        {"build frame / decoding and uploading its pictures (worst)", 3, false, "build_worst",
         [](const PageFigures& page) { return page.buildRatio; }},
        {"build frame / decoding and uploading, in processor time (median)", 1.5, true, "build_processor_median",
         [](const PageFigures& page) { return page.buildProcessorRatio; }},
        {"build frame / decoding and uploading, in processor time (worst)", 3, false, "build_processor_worst",
         [](const PageFigures& page) { return page.buildProcessorRatio; }},
        {"drawing / its pictures as plain blended quads", 0.7, true, "draw_median",
         [](const PageFigures& page) { return std::optional(page.drawMs / page.plainMs); }},
    };
    for (const Figure& figure : figures)
        report(state, pages, figure);
}
BENCHMARK(pagesOfTheBook)->Iterations(1)->Unit(benchmark::kSecond);

/// A field of /proc/self/status, in megabytes.
double megabytesOf(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

/// The most the process has held since the call: the kernel forgets the peak before it.
bool forgetPeak() {
    std::ofstream clearing("/proc/self/clear_refs");
    clearing << "5";
    return static_cast<bool>(clearing.flush());
}

/// The resident peak over a read-through, drawn now and then, above the process with its empty GL context.
void memoryOverTheBook(benchmark::State& state) {
    TabletBook book;
    double empty = 0;
    bool peakForgotten = false;
    if (const auto failure = book.open([&] {
            peakForgotten = forgetPeak();
            empty = megabytesOf("VmRSS");
        }))
        return state.SkipWithError(failure->c_str());
    if (!peakForgotten)
        return state.SkipWithError("the kernel does not let the peak be reset");

    std::vector<std::pair<double, std::string>> rises;
    for ([[maybe_unused]] auto iteration : state) {
        for (Place at = drive::Driver::position(); !isLastPage(at); at = drive::Driver::position()) {
            const double before = megabytesOf("VmHWM");
            const std::string name = nameOf(at);
            // Pictures take their memory as they load; render targets and the turn's own only once drawn.
            book.wait(3s);
            book.draw();
            bool rested = book.readOn(40s);
            for (int tenth = 0; rested && !book.awaitRest(0s); ++tenth) {
                rested = tenth < 400;
                book.wait(0.1s);
                book.draw();
            }
            if (!rested)
                return state.SkipWithError(fmt::format("{} never let go", name).c_str());
            rises.emplace_back(megabytesOf("VmHWM") - before, name);
            const Texture::Usage textures = Texture::usage();
            fmt::print("{:32} resident {:6.1f} MB, peak {:6.1f} MB; {} textures, {:6.1f} MB\n", name,
                       megabytesOf("VmRSS") - empty, megabytesOf("VmHWM") - empty, textures.count,
                       static_cast<double>(textures.bytes) / (1 << 20));
        }
    }

    const double peak = megabytesOf("VmHWM") - empty;
    std::ranges::sort(rises, std::greater{});
    fmt::print("peak above an empty GL context: {:.1f} MB (limit 150); an empty context holds {:.1f} MB\n", peak,
               empty);
    fmt::print("pages that raised the peak most:\n");
    for (std::size_t rank = 0; rank < std::min<std::size_t>(5, rises.size()); ++rank)
        fmt::print("    {:6.1f} MB  {}\n", rises[rank].first, rises[rank].second);
    state.counters["peak_mb"] = peak;
    state.counters["peak_of_limit"] = peak / 150;
    state.counters["textures_mb"] = static_cast<double>(Texture::usage().bytes) / (1 << 20);
}
BENCHMARK(memoryOverTheBook)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
