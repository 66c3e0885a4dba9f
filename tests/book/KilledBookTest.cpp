#include "Online/QORJson.h"
#include "Online/QOROnline.h"
#include "files/PropertyList.h"
#include "render/Image.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <fstream>
#include <random>
#include <thread>

extern char** environ;

using namespace testing;
using Clock = std::chrono::steady_clock;

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// book-drive in a process of its own, fed a script, its trace read as it comes.
class Child {
public:
    /// `environment` is added to the test's own, replacing what it names.
    Child(const std::vector<std::string>& options, const std::string& script,
          const std::map<std::string, std::string>& environment = {}) {
        int input[2], output[2];
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> words{BOOK_DRIVE};
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        std::vector<std::string> variables;
        for (char** variable = environ; *variable; ++variable)
            if (!environment.contains(std::string(*variable).substr(0, std::string(*variable).find('='))))
                variables.emplace_back(*variable);
        for (const auto& [name, value] : environment)
            variables.push_back(fmt::format("{}={}", name, value));
        std::vector<char*> envp;
        envp.reserve(variables.size() + 1);
        for (std::string& variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        const int failure = posix_spawn(&pid, BOOK_DRIVE, &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        out = output[0];
        if (failure != 0)
            throw std::runtime_error("cannot start " BOOK_DRIVE);
        // The script is far shorter than a pipe holds.
        const bool written = ::write(input[1], script.data(), script.size()) == std::ssize(script);
        ::close(input[1]);
        if (!written)
            throw std::runtime_error("cannot hand the script over");
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    ~Child() {
        if (pid > 0)
            kill();
        ::close(out);
    }

    /// Reads until a line starts so, the time runs out or the child has ended.
    bool readUntil(std::string_view start, Clock::time_point deadline) {
        while (!hasLine(start) && read(deadline)) {
        }
        return hasLine(start);
    }

    /// Reads for that long, or until the child has ended.
    void readFor(Clock::duration span) {
        const auto deadline = Clock::now() + span;
        while (read(deadline)) {
        }
    }

    /// Whether it was still running.
    bool kill() {
        const bool running = ::waitpid(pid, nullptr, WNOHANG) == 0;
        ::kill(pid, SIGKILL);
        finish();
        return running;
    }

    /// Its exit status once it has ended, as a shell gives it: 128 and the number of a signal that ended it; -1 when
    /// it had to be killed for taking too long.
    int wait(Clock::duration limit) {
        const auto deadline = Clock::now() + limit;
        readFor(limit);
        int status = 0;
        // Its output may close a moment before it has ended.
        while (::waitpid(pid, &status, WNOHANG) != pid)
            if (Clock::now() > deadline) {
                kill();
                return -1;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    /// The fields of each line of that word: of("page") gives "greyfallow_p20 2 20".
    std::vector<std::string> of(std::string_view word) const {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            std::istringstream fields(line);
            std::string time, first, rest;
            fields >> time >> first;
            if (first == word && std::getline(fields >> std::ws, rest))
                found.push_back(rest);
        }
        return found;
    }

    std::vector<std::string> lines;

private:
    bool hasLine(std::string_view start) const {
        return std::ranges::any_of(lines, [&](const std::string& line) {
            const std::size_t space = line.find(' ');
            return space != std::string::npos && std::string_view(line).substr(space + 1).starts_with(start);
        });
    }

    /// False once the child has closed its end or the deadline has passed.
    bool read(Clock::time_point deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd wanted{.fd = out, .events = POLLIN};
        if (left <= 0 || ::poll(&wanted, 1, static_cast<int>(left)) <= 0)
            return false;
        char buffer[4096];
        const ssize_t count = ::read(out, buffer, sizeof buffer);
        if (count <= 0)
            return false;
        pending.append(buffer, static_cast<std::size_t>(count));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            lines.push_back(pending.substr(0, end));
        return true;
    }

    void finish() {
        // What it printed before it died is still in the pipe.
        readFor(std::chrono::seconds(10));
        ::waitpid(pid, nullptr, 0);
        pid = 0;
    }

    pid_t pid = 0;
    int out = -1;
    std::string pending;
};

struct Position {
    int chapter = 0;
    int page = 0;

    bool operator==(const Position&) const = default;
};

void PrintTo(const Position& position, std::ostream* out) {
    *out << position.chapter << "/" << position.page;
}

/// Of a `page` line's fields.
Position positionOf(const std::string& fields) {
    std::istringstream words(fields);
    std::string pageClass;
    Position position;
    words >> pageClass >> position.chapter >> position.page;
    return position;
}

/// What differs between the two device classes for a reader's fingers, in design points.
struct Device {
    const char* kind;
    const char* option;
    /// The device's name in asset paths.
    const char* word;
    const char* swipe;
    /// The middle of the page strip of the sample book's open menu, and the spacing of its thumbnails.
    int stripX, stripY, thumbnailStep;
};

const Device tablet{"Tablet", "tablet", "ipad", "swipe 1300 1000 200 1000 0.3", 768, 560, 246};
const Device phone{"Phone", "phone", "iphone", "swipe 600 500 40 500 0.3", 320, 420, 137};

void PrintTo(const Device& device, std::ostream* out) {
    *out << device.kind;
}

/// Whatever the moment of the kill, every property list and log in the data folder is whole.
void expectWholeFiles(const fs::path& data) {
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (entry.path().extension() == ".plist") {
            EXPECT_TRUE(engine::parsePropertyList(bytesOf(entry.path())).has_value()) << entry.path();
        } else if (entry.path().extension() == ".json") {
            EXPECT_TRUE(QORJson::parseObject(bytesOf(entry.path())).has_value()) << entry.path();
        }
    }
}

/// Drafts of writes that the kill cut short; the first write of the next run clears them away.
std::vector<fs::path> drafts(const fs::path& data) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(data))
        if (entry.path().filename().string().starts_with(".draft-"))
            found.push_back(entry.path());
    return found;
}

/// What book-drive needs to be killed right after the given write onto a file of one of the names.
std::map<std::string, std::string> killAfter(int write, std::string_view names) {
    const char* sanitizers = std::getenv("ASAN_OPTIONS");
    return {{"LD_PRELOAD", BOOK_KILL_ON_RENAME},
            {"BOOK_KILL_ON_RENAME", std::string(names)},
            {"BOOK_KILL_AFTER", std::to_string(write)},
            // Preloaded, our library comes before the sanitizers' own.
            {"ASAN_OPTIONS", fmt::format("{}:verify_asan_link_order=0", sanitizers ? sanitizers : "")}};
}

/// Whether the device class keeps the picture when it is downloaded: a larger one is refused.
bool isTakenBy(const fs::path& picture, const Device& device) {
    const auto size = engine::Image::measure(bytesOf(picture));
    return size && QOROnline::fitsTheDevice(*size, device.word);
}

/// Banners and an advertisement with large pictures, so that a kill may come in the middle of one, served on
/// loopback; and what the book may keep of them.
class Downloads {
public:
    explicit Downloads(const Device& device) {
        std::vector<fs::path> pictures;
        for (const auto& entry : fs::directory_iterator(fs::path(BOOK_SAMPLE_DIR) / "Art"))
            if (entry.path().extension() == ".jpg" && isTakenBy(entry.path(), device))
                pictures.push_back(entry.path());
        std::ranges::sort(pictures, std::greater{}, [](const fs::path& file) { return fs::file_size(file); });
        pictures.resize(4);
        std::string banners;
        for (int i = 0; i < 3; ++i) {
            const std::string name = fmt::format("banner{}", i);
            served[name + ".jpg"] = bytesOf(pictures[static_cast<std::size_t>(i)]);
            server.serve("img/" + name, {served[name + ".jpg"]});
            banners += fmt::format(R"({}"{}": {{"id": "{}", "for_android": true, "link": "https://example.org/{}",
                                      "source": "{}img/{}", "file_name": "{}.jpg"}})",
                                   i == 0 ? "" : ", ", name, name, name, server.url(), name, name);
        }
        server.serve("banners_inApp/banners.json",
                     {fmt::format(R"({{"version": 2, "banner_images": {{{}}}}})", banners)});
        server.serve("remoteAds_inApp/00.ads.json", {R"({"ads": {"duskfolio": {"book_end": "sequel"}}})"});
        server.serve("remoteAds_inApp/sequel/ad_sequel.json",
                     {R"({"version": 1, "linkA": "https://example.org/a", "linkB": "allapps",
                          "linkC": "https://example.org/c", "linkD": "https://example.org/d"})"});
        served["book_end.jpg"] = bytesOf(pictures[3]);
        server.serve(fmt::format("remoteAds_inApp/sequel/ad_sequel_{}_en.jpg", device.word), {served["book_end.jpg"]});
    }

    std::string url() const { return server.url(); }

    /// The files that the book keeps of what it downloads.
    static constexpr const char* kept =
        "banners.plist,remoteAds.plist,banner0.jpg,banner1.jpg,banner2.jpg,book_end.jpg";

    /// A stored picture is the one served or none; a listed one is there.
    void expectNoHalfFile(const fs::path& data) {
        expectWholeFiles(data);
        for (const char* folder : {"banners", "remoteAds"}) {
            if (!fs::is_directory(data / folder))
                continue;
            for (const auto& entry : fs::directory_iterator(data / folder)) {
                if (entry.path().extension() == ".jpg") {
                    EXPECT_EQ(bytesOf(entry.path()), served[entry.path().filename()]) << entry.path();
                }
            }
        }
        const auto cached = engine::parsePropertyList(bytesOf(data / "banners.plist"));
        if (!cached || !cached->is<engine::Dictionary>() || !(*cached)["banner_images"].is<engine::Dictionary>())
            return;
        for (const auto& [name, entry] : (*cached)["banner_images"].asDictionary()) {
            EXPECT_TRUE(fs::exists(data / "banners" / entry["file_name"].asString())) << name;
        }
    }

    /// After a killed run: no half file, and a run that goes on with those options leaves every file stored.
    void expectARestartFetchesTheRest(const fs::path& data, const std::vector<std::string>& options) {
        expectNoHalfFile(data);
        Child again(options, "await rest\nawait network\n");
        ASSERT_EQ(again.wait(std::chrono::seconds(60)), 0);
        expectNoHalfFile(data);
        EXPECT_THAT(drafts(data), IsEmpty());
        expectAllStored(data);
    }

    /// After a run that was not killed.
    static void expectAllStored(const fs::path& data) {
        for (const char* stored :
             {"banners/banner0.jpg", "banners/banner1.jpg", "banners/banner2.jpg", "remoteAds/book_end.jpg"})
            EXPECT_TRUE(fs::exists(data / stored)) << stored;
    }

private:
    std::map<std::string, std::string> served; // by the file name it is stored under
    LoopbackServer server;
};

/// A data folder of its own for a book killed at a moment that the seed chooses.
class Killed : public Test {
protected:
    explicit Killed(std::uint32_t seed) : random(seed) {}

    std::vector<std::string> options(const Device& device, std::vector<std::string> more) const {
        more.insert(more.begin(), {"--data-dir", data.path(), "--device", device.option});
        return more;
    }

    /// A moment of a span, the same for the same seed.
    Clock::duration someMomentOf(std::chrono::milliseconds span) {
        return std::chrono::milliseconds(std::uniform_int_distribution<long>(0, span.count())(random));
    }

    std::mt19937 random;
    TemporaryFolder data;
};

/// A way to turn, as script lines that make one turn at most; how often they come, and how many pages one such turn
/// goes forward.
struct Way {
    const char* kind;
    std::function<std::string(const Device&)> turn;
    int times;
    int pages = 1;
};

const Way ways[] = {
    // As often as a reader might try, since a page may hold the turn back a while.
    {"Swipe", [](const Device& device) { return fmt::format("{}\nwait 0.5\n", device.swipe); }, 300},
    {"Arrow", [](const Device&) { return std::string("read-on 20\nawait rest\n"); }, 80},
    // A tap on the thumbnail two pages on chooses it, a second goes there.
    {"Menu",
     [](const Device& device) {
         return fmt::format("press menuButton\nwait 1.3\ntap {} {}\nwait 2.1\ntap {} {}\nawait page\nawait rest\n",
                            device.stripX + 2 * device.thumbnailStep, device.stripY, device.stripX, device.stripY);
     },
     30, 2},
};

void PrintTo(const Way& way, std::ostream* out) {
    *out << way.kind;
}

class KilledBookTurning : public Killed, public WithParamInterface<std::tuple<Device, Way, std::uint32_t>> {
protected:
    KilledBookTurning() : Killed(std::get<2>(GetParam())) {}
};

class KilledBookDownloading : public Killed, public WithParamInterface<std::tuple<Device, std::uint32_t>> {
protected:
    KilledBookDownloading() : Killed(std::get<1>(GetParam())) {}
};

} // namespace

TEST_P(KilledBookTurning, RestartsOnThePageBeforeOrAfter) {
    const auto& [device, way, seed] = GetParam();
    // Far more turns than the kill leaves time for, from early in the longest chapter.
    std::string turns = "await rest\n";
    for (int turn = 0; turn < way.times; ++turn)
        turns += way.turn(device);
    Position last;
    {
        Child reading(options(device, {"--set", "currentChapter=2", "--set", "currentPage=2", "--set", "swipe=true",
                                       "--set", "music=true"}),
                      turns);
        ASSERT_TRUE(reading.readUntil("page", Clock::now() + std::chrono::seconds(60)));
        reading.readFor(someMomentOf(std::chrono::milliseconds(2500)));
        EXPECT_TRUE(reading.kill()) << "the turns were over before the kill";
        last = positionOf(reading.of("page").back());
    }
    expectWholeFiles(data.path());

    Child again(options(device, {}), "await rest\n");
    EXPECT_EQ(again.wait(std::chrono::seconds(60)), 0);
    ASSERT_FALSE(again.of("page").empty());
    const Position restarted = positionOf(again.of("page").front());
    EXPECT_EQ(restarted.chapter, last.chapter);
    EXPECT_THAT(restarted.page, AnyOf(last.page, last.page + way.pages));
    EXPECT_THAT(again.of("log"), Each(Not(HasSubstr("damaged"))));
    EXPECT_THAT(drafts(data.path()), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Book, KilledBookTurning, Combine(Values(tablet, phone), ValuesIn(ways), Values(1u, 2u)),
                         [](const TestParamInfo<std::tuple<Device, Way, std::uint32_t>>& info) {
                             return fmt::format("{}{}{}", std::get<0>(info.param).kind, std::get<1>(info.param).kind,
                                                std::get<2>(info.param));
                         });

TEST_P(KilledBookDownloading, KeepsNoHalfFileAndFetchesItAgain) {
    const auto& [device, seed] = GetParam();
    Downloads downloads(device);
    const std::vector<std::string> online = options(device, {"--content-server", downloads.url()});
    {
        Child reading(online, "await network\nwait 1\n");
        // Loopback answers at once: the requests and writes all fall within a few tenths of a second.
        ASSERT_TRUE(reading.readUntil("http", Clock::now() + std::chrono::seconds(60)));
        reading.readFor(someMomentOf(std::chrono::milliseconds(400)));
        reading.kill();
    }
    downloads.expectARestartFetchesTheRest(data.path(), online);
}

INSTANTIATE_TEST_SUITE_P(Book, KilledBookDownloading, Combine(Values(tablet, phone), Values(1u, 2u, 3u)),
                         [](const TestParamInfo<std::tuple<Device, std::uint32_t>>& info) {
                             return fmt::format("{}{}", std::get<0>(info.param).kind, std::get<1>(info.param));
                         });

namespace {

/// A turn into another chapter: the reading position is two settings, which must change together.
struct Crossing {
    const char* kind;
    Position from, to;
    const char* turn;
};

const Crossing crossings[] = {
    {"Forward", {2, 89}, {3, 1}, "read-on 20"},
    {"Back", {3, 1}, {2, 89}, "swipe 200 1000 1300 1000 0.3\nawait page"},
    // The menu's arrow chooses the next chapter, whose first page the closing menu goes to.
    {"Menu",
     {2, 5},
     {3, 1},
     "press menuButton\nwait 1.3\npress chapterRightButton\nwait 2.1\npress closeMenuButton\nawait page"},
};

void PrintTo(const Crossing& crossing, std::ostream* out) {
    *out << crossing.kind;
}

class KilledBookAfterEachWrite : public TestWithParam<Crossing> {};

} // namespace

TEST_P(KilledBookAfterEachWrite, OfATurnIntoAnotherChapterRestartsOnThePageBeforeOrAfter) {
    const Crossing& crossing = GetParam();
    std::vector<Position> restarts;
    // The first run that is not killed has made fewer writes than asked for: every moment has been tried.
    for (int write = 1;; ++write) {
        ASSERT_LT(write, 30) << "the book writes its settings on and on";
        const TemporaryFolder data;
        // Written whole beforehand, since one option a write would leave a half-set position of its own.
        data.put("settings.plist",
                 engine::formatPropertyList(engine::Dictionary{{"currentChapter", crossing.from.chapter},
                                                               {"currentPage", crossing.from.page},
                                                               {"swipe", true},
                                                               {"music", true}}));
        Child turning({"--data-dir", data.path()}, fmt::format("await rest\n{}\nawait rest\n", crossing.turn),
                      killAfter(write, "settings.plist"));
        const int status = turning.wait(std::chrono::seconds(60));
        if (status == 0)
            break;
        ASSERT_EQ(status, 128 + SIGKILL) << "after write " << write;

        Child again({"--data-dir", data.path()}, "await rest\n");
        ASSERT_EQ(again.wait(std::chrono::seconds(60)), 0);
        ASSERT_FALSE(again.of("page").empty());
        const Position restarted = positionOf(again.of("page").front());
        EXPECT_THAT(restarted, AnyOf(crossing.from, crossing.to)) << "killed after write " << write;
        restarts.push_back(restarted);
    }
    EXPECT_THAT(restarts, Contains(crossing.to)) << "some kill came after the turn had been kept";
}

INSTANTIATE_TEST_SUITE_P(Book, KilledBookAfterEachWrite, ValuesIn(crossings),
                         [](const TestParamInfo<Crossing>& info) { return std::string(info.param.kind); });

TEST(KilledBookDownloadingAfterEachWrite, KeepsNoHalfFileAndFetchesItAgain) {
    Downloads downloads(tablet);
    bool killed = false;
    for (int write = 1;; ++write) {
        ASSERT_LT(write, 30) << "the book keeps on writing what it downloads";
        const TemporaryFolder data;
        const std::vector<std::string> online{"--data-dir", data.path(), "--content-server", downloads.url()};
        Child reading(online, "await network\nwait 1\n", killAfter(write, Downloads::kept));
        const int status = reading.wait(std::chrono::seconds(60));
        if (status == 0)
            break;
        ASSERT_EQ(status, 128 + SIGKILL) << "after write " << write;
        killed = true;
        SCOPED_TRACE(fmt::format("killed after write {}", write));
        downloads.expectARestartFetchesTheRest(data.path(), online);
    }
    EXPECT_TRUE(killed);
}

// The ads' cache is written as slots are stored, so that a kill loses none of them, but never more than once a slot:
// a thirteenth write would be the kill's.
TEST(AdsCache, IsWrittenNoMoreThanOnceASlotStored) {
    LoopbackServer server;
    std::string slots;
    for (int i = 0; i < 12; ++i) {
        const std::string ad = fmt::format("ad{}", i);
        slots += fmt::format(R"({}"slot{}": "{}")", i == 0 ? "" : ", ", i, ad);
        server.serve(fmt::format("remoteAds_inApp/{0}/ad_{0}.json", ad),
                     {R"({"version": 1, "linkA": "a", "linkB": "b", "linkC": "c", "linkD": "d"})"});
        server.serve(fmt::format("remoteAds_inApp/{0}/ad_{0}_ipad_en.jpg", ad),
                     {bytesOf(fs::path(BOOK_SAMPLE_DIR) / "Images/blackSolid.jpg")});
    }
    server.serve("remoteAds_inApp/00.ads.json", {fmt::format(R"({{"ads": {{"duskfolio": {{{}}}}}}})", slots)});
    const TemporaryFolder data;
    Child reading({"--data-dir", data.path(), "--content-server", server.url()}, "await network\n",
                  killAfter(13, "remoteAds.plist"));
    ASSERT_EQ(reading.wait(std::chrono::seconds(60)), 0) << "killed at a thirteenth write";
    const engine::Value cache = engine::readPropertyList(data / "remoteAds/remoteAds.plist");
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(cache.contains(fmt::format("slot{}", i))) << i;
}
