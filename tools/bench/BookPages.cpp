// The whole sample book read through on each device class, page by page, forward from the first cover and then back
// to it in legs, the first from the last page and each other from a page reached by reading forward, against
// yardsticks measured in the same run: a frame's work and the longest frame of a turn
// against one full-screen layer of the device's own screen, a page's build against decoding and uploading its
// pictures, its drawing against its pictures as plain quads. Each figure is printed per page, with the five worst
// pages, in wall time and in processor time.

#include "bench/PlainGl.h"
#include "bench/SampleBook.h"
#include "drive/Driver.h"
#include "loader/SceneLoader.h"
#include "particles/ParticleSystem.h"
#include "render/PictureDecoder.h"
#include "render/Renderer.h"
#include "scene/Screen.h"
#include "scene/Sprite.h"
#include "skeleton/Skeleton.h"

#include "Core/QORManager.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <tuple>
#include <variant>

using namespace engine;
using bench::Counters;
using bench::isEndOfBook;
using bench::nameOf;
using bench::Outcome;
using bench::Place;
using bench::SampleBook;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsOf(auto&& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double millisecondsOfClock(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// This thread's processor time, which the machine's other load does not stretch.
double threadMilliseconds() {
    return millisecondsOfClock(CLOCK_THREAD_CPUTIME_ID);
}

/// The whole process's processor time, which drawing needs: a software rasteriser draws on threads of its own.
double processMilliseconds() {
    return millisecondsOfClock(CLOCK_PROCESS_CPUTIME_ID);
}

/// Wall and processor time.
struct Times {
    double wall = 0;
    double processor = 0;
};

Times timesOf(auto&& work, double (*processorClock)()) {
    const double processorStart = processorClock();
    const double wall = millisecondsOf(work);
    return {wall, processorClock() - processorStart};
}

/// Wall times stretch with whatever else the machine runs.
std::string machineLoad() {
    std::array<double, 3> load{};
    if (getloadavg(load.data(), 3) != 3)
        return "unknown";
    return fmt::format("{:.1f}, {:.1f}, {:.1f} over 1, 5 and 15 minutes, on {} processors", load[0], load[1], load[2],
                       sysconf(_SC_NPROCESSORS_ONLN));
}

/// Run under `perf record --control=fifo:CONTROL,ACK --delay=-1` with BOOK_BENCH_PERF=CONTROL,ACK, the profile holds
/// the steps of the forward turns up to their entry alone, which are a few milliseconds in a page's dozen seconds.
class ProfiledBuilds {
public:
    ProfiledBuilds() {
        const char* given = std::getenv("BOOK_BENCH_PERF");
        const std::string_view fifos = given ? given : "";
        const auto comma = fifos.find(',');
        if (comma == std::string_view::npos)
            return;
        // Without waiting: a fifo that no profiler reads fails to open for writing, and the bench runs unprofiled.
        control = open(std::string(fifos.substr(0, comma)).c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (control < 0)
            return;
        ack = open(std::string(fifos.substr(comma + 1)).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        for (const int end : {control, ack})
            if (end >= 0)
                fcntl(end, F_SETFL, fcntl(end, F_GETFL) & ~O_NONBLOCK);
    }

    /// Waits for the profiler to say it has begun or stopped sampling, so that no step falls on the wrong side.
    void sample(bool on) const {
        if (control < 0 || ack < 0)
            return;
        const std::string_view command = on ? "enable\n" : "disable\n";
        std::array<char, 16> answer{};
        if (write(control, command.data(), command.size()) > 0) [[maybe_unused]]
            const ssize_t read = ::read(ack, answer.data(), answer.size());
    }

private:
    int control = -1;
    int ack = -1;
};

const ProfiledBuilds& profiledBuilds() {
    static const ProfiledBuilds profiled;
    return profiled;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Each clock's median on its own.
Times median(const std::vector<Times>& values) {
    std::vector<double> walls;
    std::vector<double> processors;
    for (const Times& each : values) {
        walls.push_back(each.wall);
        processors.push_back(each.processor);
    }
    return {median(walls), median(processors)};
}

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

    void drawNothing() { plain.beginFrame(); }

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

/// The pictures that the book makes textures of, between two calls of `take`, wherever they were decoded: the build
/// of a page takes some that were decoded ahead while the page before it rested, and they are its pictures all the
/// same.
class PicturesTaken {
public:
    PicturesTaken()
        : subscription(PictureDecoder::instance().taken.subscribe(
              [this](std::string_view path, bool) { paths.emplace_back(path); })) {}

    /// Full paths, in the order taken.
    std::vector<std::string> take() { return std::exchange(paths, {}); }

private:
    std::vector<std::string> paths;
    Subscription subscription;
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
    Times work;          ///< A frame without drawing, at rest; processor time of this thread, which does all of it.
    Times layer;         ///< Processor time of the whole process, as for drawing.
    double buildMs = 0;  ///< The frames from the turn to the entry of this page.
    int buildFrames = 0; ///< The most that one build took.
    int builds = 0;
    double decodeMs = 0;
    std::size_t pictures = 0;
    double longestFrameMs = 0;          ///< The median over the turns to this page of each turn's longest frame, drawn.
    std::vector<double> turnsLongestMs; ///< Each of those turns' longest frame, for the figure over every turn.
    double longestRestMs = 0;           ///< The longest frame of the rests before those turns, drawn.
    double longestRestStepMs = 0;       ///< The longest step of those frames, in processor time.
    PictureDecoder::Ahead ahead;        ///< At the first press of the turn that followed the longest rest.
    int turnsWithAllAhead = 0;          ///< Of `builds`, those that found nothing of theirs still to decode.
    int turnsFoundAhead = 0;            ///< Of `builds`, those whose build found this page wholly decoded ahead.
    PictureDecoder::Ahead aheadAtBuild; ///< What the first of those builds found held ahead.
    std::array<int, 3> longestIn{};     ///< Of `builds`, how many had their longest frame in each TurnPart.
    std::optional<double> buildRatio;   ///< The median over the builds; none when there was no new picture.
    std::optional<double> buildProcessorRatio; ///< The same in this thread's processor time.
    Times draw;                                ///< Processor time of the whole process.
    Times plain;                               ///< The same.
    std::size_t plainQuads = 0;
    Times empty; ///< A frame that is only cleared: the least that any frame costs.
};

/// One full-screen layer of the device's own screen, blended, into a target of that size: what a frame's work is
/// measured against. A tablet layer on the phone would be three times the phone's, and its figures as much too kind.
class FullScreenLayer {
public:
    explicit FullScreenLayer(Size screen) : plain(screen) {
        Image image(static_cast<int>(screen.width), static_cast<int>(screen.height));
        for (int y = 0; y < image.height(); ++y)
            std::ranges::fill(image.row(y), premultiplied({static_cast<std::uint8_t>(y), 90, 200}, 100));
        texture = bench::PlainGl::upload(image);
        target = bench::PlainGl::upload(Image(image.width(), image.height()));
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        area = {{}, screen};
    }
    ~FullScreenLayer() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &target);
        glDeleteTextures(1, &texture);
    }
    FullScreenLayer(const FullScreenLayer&) = delete;
    FullScreenLayer& operator=(const FullScreenLayer&) = delete;

    bool isComplete() const { return complete; }

    Times draw() {
        plain.use();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        const Times times = timesOf(
            [&] {
                plain.draw(texture, {&area, 1});
                glFinish();
            },
            processMilliseconds);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return times;
    }

private:
    bench::PlainGl plain;
    GLuint texture = 0;
    GLuint target = 0;
    GLuint framebuffer = 0;
    bool complete = false;
    Rect area;
};

/// A ratio of medians for each page, and the worst five.
struct Figure {
    std::string name;
    double limit;
    bool ofTheMedian; ///< Else of the worst page.
    const char* counter;
    std::function<std::optional<double>(const PageFigures&)> ratio;
};

void report(Counters& counters, const std::vector<PageFigures>& pages, const Figure& figure,
            const std::string& prefix) {
    const std::string counter = prefix + figure.counter;
    std::vector<std::pair<double, const PageFigures*>> ratios;
    for (const PageFigures& page : pages)
        if (const auto ratio = figure.ratio(page))
            ratios.emplace_back(*ratio, &page);
    if (ratios.empty())
        return;
    std::ranges::sort(ratios, std::greater{}, &decltype(ratios)::value_type::first);
    const double worst = ratios.front().first;
    const double middle = ratios[ratios.size() / 2].first;
    const double figured = figure.ofTheMedian ? middle : worst;
    fmt::print("{}\n    {} {:.3f} (limit {}: {}); median {:.3f}, worst {:.3f} over {} pages; the worst five:\n",
               figure.name, figure.ofTheMedian ? "median" : "worst", figured, figure.limit,
               figured <= figure.limit ? "met" : "NOT MET", middle, worst, ratios.size());
    for (std::size_t rank = 0; rank < std::min<std::size_t>(5, ratios.size()); ++rank)
        fmt::print("    {:.3f}  {}\n", ratios[rank].first, ratios[rank].second->name);
    counters[counter] = figured;
    counters[counter + "_of_limit"] = figured / figure.limit;
}

/// Where in a turn a frame lies: the presses before the position moves, the frames from there to the entry, the rest.
enum class TurnPart { BeforeIt, Build, Transition };

struct Build {
    double milliseconds = 0;
    int frames = 0;
    double longestFrame = 0; ///< Of every frame from the first press to rest, drawing and all.
    TurnPart longestIn = TurnPart::BeforeIt;
    double longestRestFrame = 0; ///< Of the rest before the first press, drawing and all.
    double longestRestStep = 0;  ///< Of the same frames' steps, in this thread's processor time.
    double decodeMilliseconds = 0;
    double processorMilliseconds = 0;
    double decodeProcessorMilliseconds = 0;
    std::size_t pictures = 0;
    PictureDecoder::Ahead ahead; ///< Held for the next page at the first press.
    /// The build found this page's scene ahead with nothing of it still to decode; what was held ahead then.
    bool foundAhead = false;
    PictureDecoder::Ahead aheadAtBuild;
};

/// Rests on the page for a second as a reader would, then presses the button every half second until another page
/// enters, then lets the transition end, drawing every frame as a device does and timing each; a touch counts into
/// the frame that follows it. The build is every frame from the one that moves the position to the page's entry,
/// without its drawing. Nothing when the button is not there or the page never lets go.
std::optional<Build> turnPage(SampleBook& book, PicturesTaken& taken, std::string_view buttonName) {
    const Place at = drive::Driver::position();
    Build build;
    // What the page does at rest, the next page's preparation included, is the reader's to see too.
    for (int frame = 0; frame < drive::Simulator::frameRate; ++frame) {
        const auto start = Clock::now();
        const double processorStart = threadMilliseconds();
        book.step();
        build.longestRestStep = std::max(build.longestRestStep, threadMilliseconds() - processorStart);
        book.draw();
        build.longestRestFrame = std::max(build.longestRestFrame, millisecondsSince(start));
    }
    taken.take();
    const int entriesBefore = book.trace.count("page");
    std::vector<std::string> pictures;
    const bool forward = buttonName == "rightButton";
    bool turned = false;
    bool entered = false;
    // The touch builds the page as it is handed over, before the frame's step, and takes the scene ahead over: what
    // its build found is the last scene ahead seen before the turn.
    std::string sceneAheadAtBuild;
    const auto lookAhead = [&] {
        if (std::string path = sceneAheadPath(); !turned && !path.empty()) {
            sceneAheadAtBuild = std::move(path);
            build.aheadAtBuild = PictureDecoder::instance().ahead();
        }
    };
    const auto frame = [&](Clock::time_point start, double processorStart) {
        const bool building = !entered;
        lookAhead();
        profiledBuilds().sample(forward && building);
        book.step();
        profiledBuilds().sample(false);
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const double processor = threadMilliseconds() - processorStart;
        book.draw();
        const double drawn = millisecondsSince(start);
        const auto took = taken.take();
        turned = turned || drive::Driver::position() != at;
        if (drawn > build.longestFrame) {
            build.longestFrame = drawn;
            build.longestIn = !turned ? TurnPart::BeforeIt : building ? TurnPart::Build : TurnPart::Transition;
        }
        if (turned && building) {
            build.milliseconds += milliseconds;
            build.processorMilliseconds += processor;
            ++build.frames;
            pictures.insert(pictures.end(), took.begin(), took.end());
        }
        entered = entered || book.trace.count("page") > entriesBefore;
    };
    for (int attempt = 0; attempt < 80 && !entered; ++attempt) {
        const Node* button = drive::Driver::nodeNamed(buttonName);
        if (!button || !button->isVisible())
            return std::nullopt;
        if (attempt == 0) {
            build.ahead = PictureDecoder::instance().ahead();
            lookAhead();
        }
        book.down(drive::Driver::centerOf(*button));
        frame(Clock::now(), threadMilliseconds());
        const auto start = Clock::now();
        const double processorStart = threadMilliseconds();
        book.up();
        frame(start, processorStart);
        for (int wait = 0; wait < drive::Simulator::frameRate / 2 && !entered; ++wait)
            frame(Clock::now(), threadMilliseconds());
    }
    if (!entered)
        return std::nullopt;
    // The curl, or whatever the transition is.
    for (int wait = 0; !book.awaitRest(0s); ++wait) {
        if (wait == 40 * drive::Simulator::frameRate)
            return std::nullopt;
        frame(Clock::now(), threadMilliseconds());
    }

    build.foundAhead =
        build.aheadAtBuild.pending == 0 && sceneAheadAtBuild == QORManager::sharedQORManager()->pathForSceneOfPage();
    std::ranges::sort(pictures);
    pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
    build.pictures = pictures.size();
    std::tie(build.decodeMilliseconds, build.decodeProcessorMilliseconds) = decodeAndUpload(pictures);
    return build;
}

/// The figures of the turns to one page.
PageFigures figuresOf(const std::vector<Build>& builds) {
    PageFigures built;
    std::vector<double> ratios;
    std::vector<double> processorRatios;
    std::vector<double> times;
    std::vector<double> decoding;
    std::vector<double> longestFrames;
    for (const Build& build : builds) {
        times.push_back(build.milliseconds);
        decoding.push_back(build.decodeMilliseconds);
        longestFrames.push_back(build.longestFrame);
        built.longestRestMs = std::max(built.longestRestMs, build.longestRestFrame);
        built.longestRestStepMs = std::max(built.longestRestStepMs, build.longestRestStep);
        if (build.pictures) {
            ratios.push_back(build.milliseconds / build.decodeMilliseconds);
            processorRatios.push_back(build.processorMilliseconds / build.decodeProcessorMilliseconds);
        }
        built.buildFrames = std::max(built.buildFrames, build.frames);
        built.turnsWithAllAhead += build.ahead.pending == 0;
        built.turnsFoundAhead += build.foundAhead;
        ++built.longestIn[static_cast<std::size_t>(build.longestIn)];
        built.pictures = std::max(built.pictures, build.pictures);
    }
    built.buildMs = median(times);
    built.decodeMs = median(decoding);
    built.longestFrameMs = median(longestFrames);
    built.turnsLongestMs = longestFrames;
    built.builds = static_cast<int>(builds.size());
    built.ahead = builds.front().ahead;
    built.aheadAtBuild = builds.front().aheadAtBuild;
    if (!ratios.empty()) {
        built.buildRatio = median(ratios);
        built.buildProcessorRatio = median(processorRatios);
    }
    return built;
}

/// A build of the next page alone is one sample on a loaded machine, so the page is left backwards and built again.
std::optional<PageFigures> buildNextPage(SampleBook& book, PicturesTaken& taken) {
    constexpr int samples = 3;
    std::vector<Build> builds;
    if (const auto first = turnPage(book, taken, "rightButton"))
        builds.push_back(*first);
    else
        return std::nullopt;
    for (const Place page = drive::Driver::position(); builds.size() < samples;) {
        if (!turnPage(book, taken, "leftButton"))
            break;
        const auto again = turnPage(book, taken, "rightButton");
        if (!again || drive::Driver::position() != page)
            return std::nullopt;
        builds.push_back(*again);
    }
    return figuresOf(builds);
}

/// The pages to read: all of them, or those that BOOK_BENCH_PAGES gives as "2/50-2/60", in the device's numbering,
/// when a whole read-through would take too long on a busy machine.
struct Stretch {
    Place first{1, 1};
    std::optional<Place> last;
};

std::optional<Stretch> stretchToRead() {
    const char* given = std::getenv("BOOK_BENCH_PAGES");
    if (!given)
        return Stretch{};
    Stretch stretch;
    Place last{};
    if (std::sscanf(given, "%d/%d-%d/%d", &stretch.first.chapter, &stretch.first.page, &last.chapter, &last.page) != 4)
        return std::nullopt;
    stretch.last = last;
    return stretch;
}

enum class Direction { Forward, Back };

/// One back turn is all a page gets: a second would go to a page left a moment earlier.
std::optional<PageFigures> buildPageBefore(SampleBook& book, PicturesTaken& taken) {
    const auto turn = turnPage(book, taken, "leftButton");
    return turn ? std::optional(figuresOf({*turn})) : std::nullopt;
}

/// The read back is made of legs of this many turns: the first turns back of each leg are those of a reader who has
/// just read forward.
constexpr int legTurns = 11;

/// That many pages before, across chapters, but not before `first`.
Place pagesBefore(Place at, int count, Place first) {
    const QORBookModel& model = *QORManager::sharedQORManager()->bookModel;
    for (; count > 0 && at != first; --count)
        at = at.page > 1 ? Place{at.chapter, at.page - 1}
                         : Place{at.chapter - 1, model.countPagesInChapter(at.chapter - 2)};
    return at;
}

/// To the top of a leg of the read back: the book's last page is jumped to, as by a reader who re-reads from the end;
/// any other is reached by reading forward from the leg's foot, at rest on each page, so that the first turns back
/// are those of a reader who has just read forward. Where the leg ends, or the reason when it cannot be reached.
std::variant<Place, std::string> beginLeg(SampleBook& book, Place top, Place first) {
    const Place foot = pagesBefore(top, legTurns, first);
    if (isEndOfBook(top)) {
        if (auto failure = book.jumpTo(top))
            return *failure;
        return foot;
    }
    if (auto failure = book.jumpTo(foot))
        return *failure;
    while (drive::Driver::position() != top) {
        book.wait(2s);
        if (!book.readOn() || !book.awaitRest())
            return fmt::format("no reading forward to {}/{}", top.chapter, top.page);
    }
    book.wait(2s);
    return foot;
}

/// Every page of the book on one device class: forward from the first cover to the end of the last chapter, or back to
/// the first cover in legs (`beginLeg`), each page turned back to once.
Outcome readThrough(standin::DeviceClass device, Direction direction) {
    const auto began = Clock::now();
    const bool back = direction == Direction::Back;
    const char* deviceName = device == standin::DeviceClass::Tablet ? "tablet" : "phone";
    const auto stretch = stretchToRead();
    if (!stretch)
        return {.failure = "BOOK_BENCH_PAGES is not of the form 2/50-2/60"};
    const standin::Display display = standin::displayOf(device);
    const std::string layerName =
        fmt::format("one full-screen {} layer ({} x {})", deviceName, display.width, display.height);
    fmt::print("\n{} on a {}, {}; machine load at the start: {}\n",
               stretch->last ? fmt::format("Pages {}/{} to {}/{}", stretch->first.chapter, stretch->first.page,
                                           stretch->last->chapter, stretch->last->page)
                             : "Every page",
               deviceName, back ? fmt::format("read back in legs of {} turns", legTurns) : "read forward",
               machineLoad());
    fmt::print("Pictures decode ahead on {} threads.\n", PictureDecoder::threadCount());
    PicturesTaken taken;
    SampleBook book;
    if (const auto failure = book.open(
            device, [] {}, stretch->first))
        return {.failure = failure};
    Place legFoot = stretch->first;
    if (back) {
        auto leg = beginLeg(book, stretch->last.value_or(bench::lastPage()), stretch->first);
        if (auto* failure = std::get_if<std::string>(&leg))
            return {.failure = std::move(*failure)};
        legFoot = std::get<Place>(leg);
    }

    FullScreenLayer layer(display.size());
    if (!layer.isComplete())
        return {.failure = "no framebuffer for the full-screen layer"};
    PlainPictures plain(Screen::instance());
    std::vector<PageFigures> pages;

    PageFigures entering; // What the turn to a page measured, before its name is known.
    for (Place at = drive::Driver::position();;) {
        PageFigures& page = pages.emplace_back(std::exchange(entering, {}));
        page.name = nameOf(at);

        // At rest, as a reader would be, before any figure.
        book.wait(2s);
        std::vector<Times> work;
        std::vector<Times> layers;
        for (int frame = 0; frame < drive::Simulator::frameRate; ++frame) {
            work.push_back(timesOf([&] { book.step(); }, threadMilliseconds));
            layers.push_back(layer.draw());
        }
        page.work = median(work);
        page.layer = median(layers);

        if (!back) {
            plain.gather(*Director::instance().root());
            page.plainQuads = plain.count();
            std::vector<Times> ours;
            std::vector<Times> plainly;
            std::vector<Times> empty;
            for (int round = 0; round < 7; ++round) {
                empty.push_back(timesOf(
                    [&] {
                        plain.drawNothing();
                        glFinish();
                    },
                    processMilliseconds));
                ours.push_back(timesOf([&] { book.draw(); }, processMilliseconds));
                plainly.push_back(timesOf(
                    [&] {
                        plain.draw();
                        glFinish();
                    },
                    processMilliseconds));
            }
            page.draw = median(ours);
            page.plain = median(plainly);
            page.empty = median(empty);
        }

        if (back ? at == stretch->first : isEndOfBook(at) || at == stretch->last)
            break;
        // The page keeps the figures of the turn back to it; the next leg begins on it.
        if (back && at == legFoot) {
            auto leg = beginLeg(book, at, stretch->first);
            if (auto* failure = std::get_if<std::string>(&leg))
                return {.failure = std::move(*failure)};
            legFoot = std::get<Place>(leg);
        }
        const auto turn = back ? buildPageBefore(book, taken) : buildNextPage(book, taken);
        if (!turn)
            return {.failure = fmt::format("{} never let go", page.name)};
        entering = *turn;
        at = drive::Driver::position();
    }
    // Read back, the figures of a page are those of the turn to it, which came after it in the read.
    if (back)
        std::ranges::reverse(pages);

    const char* turns = back ? "back turn" : "forward turn";
    if (back) {
        fmt::print("Milliseconds a page; wall time, then processor time in brackets. layer: {}; build: the frames of "
                   "the back turn to the page from the turn to the entry, against decoding and uploading the pictures "
                   "they take, decoded ahead or not; longest: the longest frame of that turn, drawn, from the first "
                   "press to the end of the transition (wall time only); rest: the longest frame of the second's rest "
                   "before it, drawn, and the longest step without drawing in processor time; ahead: the pictures "
                   "decoded and still to decode ahead as its build began, and whether that was this page's whole "
                   "scene.\n",
                   layerName);
        for (const PageFigures& page : pages)
            fmt::print("{:32} layer {:6.2f} ({:6.2f}) | build {:7.2f} decode {:7.2f} ratio {:5.2f} ({:5.2f}; {} "
                       "frames, {} pictures) longest {:7.2f} rest {:6.2f} ({:6.2f}) ahead {} + {}, {}\n",
                       page.name, page.layer.wall, page.layer.processor, page.buildMs, page.decodeMs,
                       page.buildRatio.value_or(0), page.buildProcessorRatio.value_or(0), page.buildFrames,
                       page.pictures, page.longestFrameMs, page.longestRestMs, page.longestRestStepMs,
                       page.aheadAtBuild.decoded, page.aheadAtBuild.pending,
                       !page.builds           ? "-"
                       : page.turnsFoundAhead ? "wholly"
                                              : "not wholly");
    } else {
        fmt::print("Milliseconds a page; wall time, then processor time in brackets. work: a frame at rest without "
                   "drawing; layer: {}; build: the frames from the turn to the entry, against decoding and uploading "
                   "the pictures they take, decoded ahead or not; longest: the longest frame of a turn to the page, "
                   "drawn, from the first press to the end of the transition (wall time only: the drawing and "
                   "whatever works beside the main thread are in it); rest: the longest frame of the second's rest "
                   "before each of those turns, drawn, and the longest step without drawing in processor time; "
                   "ahead: the next page's pictures decoded and still to decode at the first press after the "
                   "longest rest, and of the builds those that found none still to decode; draw: a frame, against "
                   "its pictures as plain quads and against a frame that is only cleared.\n",
                   layerName);
        for (const PageFigures& page : pages)
            fmt::print("{:32} work {:6.3f} ({:6.3f}) layer {:6.2f} ({:6.2f}) | build {:7.2f} decode {:7.2f} ratio "
                       "{:5.2f} ({:5.2f}; {} builds, {} frames, {} pictures) longest {:7.2f} rest {:6.2f} ({:6.2f}) "
                       "ahead {} + {}, {} of {} | draw {:6.2f} ({:6.2f}) plain {:6.2f} ({:6.2f}) ({} quads) empty "
                       "{:6.2f} ({:6.2f})\n",
                       page.name, page.work.wall, page.work.processor, page.layer.wall, page.layer.processor,
                       page.buildMs, page.decodeMs, page.buildRatio.value_or(0), page.buildProcessorRatio.value_or(0),
                       page.builds, page.buildFrames, page.pictures, page.longestFrameMs, page.longestRestMs,
                       page.longestRestStepMs, page.ahead.decoded, page.ahead.pending, page.turnsWithAllAhead,
                       page.builds, page.draw.wall, page.draw.processor, page.plain.wall, page.plain.processor,
                       page.plainQuads, page.empty.wall, page.empty.processor);
    }

    fmt::print("\nOn the {}, {}, over {} pages; layers are {}. Wall times stretch with the machine's load; processor "
               "times are the firm figures: the main thread's for work and builds, the whole process's for drawing, "
               "since the rasteriser has threads of its own.\n",
               deviceName, back ? "read back" : "read forward", pages.size(), layerName);
    const auto longestFrame = [](const PageFigures& page) {
        return page.builds ? std::optional(page.longestFrameMs / page.layer.wall) : std::nullopt;
    };
    const std::string turnTo = fmt::format("{} to the page", turns);
    const std::string perLayer = " / " + layerName;
    const std::string prefix = back ? "back_" : "";
    std::vector<Figure> figures;
    if (!back)
        figures = {
            {"frame's work" + perLayer, 0.25, false, "work_worst",
             [](const PageFigures& page) { return std::optional(page.work.wall / page.layer.wall); }},
            {"frame's work" + perLayer + ", in processor time", 0.25, false, "work_processor_worst",
             [](const PageFigures& page) { return std::optional(page.work.processor / page.layer.processor); }},
        };
    const std::vector<Figure> turnFigures{
        {"build frame of the " + turnTo + " / decoding and uploading its pictures", 0.5, true, "build_median",
         [](const PageFigures& page) { return page.buildRatio; }},
        {"build frame of the " + turnTo + " / decoding and uploading its pictures", 0.8, false, "build_worst",
         [](const PageFigures& page) { return page.buildRatio; }},
        {"build frame of the " + turnTo + " / decoding and uploading its pictures, in processor time", 0.5, true,
         "build_processor_median", [](const PageFigures& page) { return page.buildProcessorRatio; }},
        {"build frame of the " + turnTo + " / decoding and uploading its pictures, in processor time", 0.8, false,
         "build_processor_worst", [](const PageFigures& page) { return page.buildProcessorRatio; }},
        {"longest frame of the " + turnTo + ", drawn" + perLayer, 10, true, "longest_frame_median", longestFrame},
        {"longest frame of the " + turnTo + ", drawn" + perLayer, 30, false, "longest_frame_worst", longestFrame},
        {"longest frame of the rest before a " + turnTo + ", drawn" + perLayer, 10, false, "longest_rest_frame_worst",
         [](const PageFigures& page) {
             return page.builds ? std::optional(page.longestRestMs / page.layer.wall) : std::nullopt;
         }},
    };
    figures.insert(figures.end(), turnFigures.begin(), turnFigures.end());
    if (!back)
        figures.insert(
            figures.end(),
            {{"drawing / its pictures as plain blended quads", 0.7, true, "draw_median",
              [](const PageFigures& page) { return std::optional(page.draw.wall / page.plain.wall); }},
             {"drawing / its pictures as plain blended quads, in processor time", 0.7, true, "draw_processor_median",
              [](const PageFigures& page) { return std::optional(page.draw.processor / page.plain.processor); }}});
    Outcome outcome;
    for (const Figure& figure : figures)
        report(outcome.counters, pages, figure, prefix);

    if (!back) {
        // What no renderer can spare: the part of the drawing figure that is ours.
        std::vector<double> empty;
        std::vector<double> aboveEmpty;
        for (const PageFigures& page : pages) {
            empty.push_back(page.empty.processor / page.plain.processor);
            aboveEmpty.push_back((page.draw.processor - page.empty.processor) /
                                 (page.plain.processor - page.empty.processor));
        }
        fmt::print("A frame that is only cleared takes a median {:.3f} of the plain quads' processor time; above it, "
                   "the drawing takes a median {:.3f} of what the plain quads take above it.\n",
                   median(empty), median(aboveEmpty));
        // The figure above takes each page's median turn, which a loaded machine needs; this one takes every turn
        // alone. Read back, each page has one turn, and the figures above are already those of every turn.
        std::vector<std::pair<double, const PageFigures*>> everyTurn;
        for (const PageFigures& page : pages)
            for (const double longest : page.turnsLongestMs)
                everyTurn.emplace_back(longest / page.layer.wall, &page);
        if (!everyTurn.empty()) {
            std::ranges::sort(everyTurn, std::less{}, &decltype(everyTurn)::value_type::first);
            const double middle = everyTurn[everyTurn.size() / 2].first;
            const auto& [worst, worstPage] = everyTurn.back();
            fmt::print("Each forward turn's longest frame, drawn{}, over all {} turns: median {:.3f} (limit 10: {}), "
                       "worst {:.3f} (limit 30: {}), a turn to {}.\n",
                       perLayer, everyTurn.size(), middle, middle <= 10 ? "met" : "NOT MET", worst,
                       worst <= 30 ? "met" : "NOT MET", worstPage->name);
            outcome.counters["longest_frame_every_turn_median"] = middle;
            outcome.counters["longest_frame_every_turn_worst"] = worst;
        }
    }
    int turnsWithAllAhead = 0;
    int turnsFoundAhead = 0;
    int turnCount = 0;
    std::array<int, 3> longestIn{};
    for (const PageFigures& page : pages) {
        turnsWithAllAhead += page.turnsWithAllAhead;
        turnsFoundAhead += page.turnsFoundAhead;
        turnCount += page.builds;
        for (std::size_t part = 0; part < longestIn.size(); ++part)
            longestIn[part] += page.longestIn[part];
    }
    if (!back)
        fmt::print("At {} of {} forward turns nothing of the next page's pictures was still to decode ahead.\n",
                   turnsWithAllAhead, turnCount);
    fmt::print("{} of {} {}s found the page they turned to wholly decoded ahead: its scene ahead, nothing of it "
               "still to decode, as its build began.\n",
               turnsFoundAhead, turnCount, turns);
    outcome.counters[prefix + "turns"] = turnCount;
    outcome.counters[prefix + "turns_found_ahead"] = turnsFoundAhead;
    fmt::print("The longest frame of a {} was its build (from the turn to the entry) at {}, a frame of its "
               "transition at {}, a press before it at {}.\n",
               turns, longestIn[1], longestIn[2], longestIn[0]);
    fmt::print("Machine load at the end: {}; the read took {:.0f} s.\n", machineLoad(),
               millisecondsSince(began) / 1000);
    return outcome;
}

void pagesOfTheBook(benchmark::State& state, standin::DeviceClass device) {
    Outcome outcome;
    for ([[maybe_unused]] auto iteration : state) {
        outcome = bench::inOwnProcess([device] { return readThrough(device, Direction::Forward); });
        if (outcome.failure)
            break;
        const Outcome back = bench::inOwnProcess([device] { return readThrough(device, Direction::Back); });
        outcome.failure = back.failure;
        outcome.counters.insert(back.counters.begin(), back.counters.end());
    }
    if (outcome.failure)
        return state.SkipWithError(outcome.failure->c_str());
    for (const auto& [name, value] : outcome.counters)
        state.counters[name] = value;
    // The unit of every figure in layers.
    state.counters["layer_width"] = standin::displayOf(device).width;
    state.counters["layer_height"] = standin::displayOf(device).height;
}
BENCHMARK_CAPTURE(pagesOfTheBook, tablet, standin::DeviceClass::Tablet)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(pagesOfTheBook, phone, standin::DeviceClass::Phone)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
