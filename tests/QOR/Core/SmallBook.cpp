/*
 * Builds a small book in a temporary folder, points the host at it and drives the real application
 * through it with simulated time and touches. The constructor sets up the host, SetUp writes the
 * files for the chosen device, and a test may then damage them before it calls launch. Traces
 * arrive through the observer and are kept by their first word until a test takes them. Time moves
 * on only in wait, which the other helpers use to let a page come to rest.
 */
#include "QOR/Core/SmallBook.h"

#include "Core/QORReader.h"
#include "device/Application.h"
#include "device/Host.h"
#include "files/PropertyList.h"
#include "files/Settings.h"
#include "input/TouchDispatcher.h"
#include "scene/Director.h"
#include "scene/Screen.h"

#include <png.h>

#include <fstream>

using namespace engine;

namespace {

/// Reports the alerts and the torch.
class ReportingJava : public JavaSide {
public:
    JavaValue call(const JavaMethod& method, std::span<const JavaValue> arguments) override {
        if (method.name == "SwitchFlash")
            trace("flash", "{}", std::get<bool>(arguments[0]));
        if (method.name != "showNativeAlert")
            return {};
        const auto text = [&](int index) { return std::get<std::string>(arguments[index]); };
        trace("dialog", "{}|{}|{}|{}", text(0), text(1), text(2), text(3));
        // The id of the alert, which the tests hand back to alertDidDismiss to answer it.
        return std::string("1");
    }
};

Value chapter(const char* name, Array pages) {
    return Dictionary{{"ChapterName", name}, {"Pages", std::move(pages)}};
}

Value label(const char* english, const char* spanish) {
    return Dictionary{{"en", english}, {"es", spanish}};
}

} // namespace

SmallBook::SmallBook() {
    std::filesystem::create_directory(folder / "data");

    host().assetRoot = folder / "assets";
    host().dataFolder = folder / "data";
    // Rounding removes the error that adding up frames of 1/60 s leaves: 30 frames read as exactly
    // 500 ms, which tests at a time limit rely on.
    host().clock = [this] { return std::chrono::round<std::chrono::milliseconds>(clock); };
    host().java = std::make_shared<ReportingJava>();
    host().openUrl = [](const std::string& address) { trace("opened", "{}", address); };
    host().failStart = [](const std::string& message) { trace("failure", "{}", message); };
    // The observer holds a pointer to this object, so the destructor must take it away again.
    setObserver(
        [this](std::string_view word, std::string_view details) { reports[std::string(word)].emplace_back(details); });
}

// The director ends first, while the observer, the reports and the folder still exist for whatever
// that sets off.
SmallBook::~SmallBook() {
    Director::instance().end();
    setObserver(nullptr);
}

// Must come before SetUp, which puts the device into file names and chooses the fallback class by
// it.
void SmallBook::usePhone() {
    device = "iphone";
    host().dpi = 326;
    Screen::instance().setFrameSize({640, 1136});
}

void SmallBook::SetUp() {
    const Value plain = Dictionary{{"Audio", 4}};
    // The one page with a cue of its own, page 2 of chapter "One"; the others have just an audio
    // number.
    const Value cued = Dictionary{{"Audio", 5}, {"TrackName", "Pgs"}, {"TrackNumber", 2.5}};
    std::ofstream(asset("Plist/BookModel-" + device + ".plist")) << formatPropertyList(
        Dictionary{{"Chapters", Array{chapter("One", {plain, cued, plain}), chapter("Two", {plain, plain})}},
                   {"Settings", Dictionary{{"BookName", "small"}, {"Languages", Array{"en", "es"}}}}});
    std::ofstream(asset("Plist/LabelStrings.plist"))
        << formatPropertyList(Dictionary{{"ratingTitle", label("Rate", "Valora")},
                                         {"ratingMessage", label("Please", "Por favor")},
                                         {"alertNO", label("No", "No")},
                                         {"alertOK", label("Yes", "Vale")}});
    std::ofstream(asset("QORAppsLinks.plist")) << formatPropertyList(
        Dictionary{{"small", "https://example.org/small"}, {"sequel", "https://example.org/sequel"}});

    registerReaders<QORReader<QORTextPage>>();
    // These folder names and page counts must agree with the model written above, which names the
    // chapters "One" and "Two".
    for (const auto& [name, pages] : {std::pair{"one", 3}, {"two", 2}})
        for (int number = 1; number <= pages; ++number)
            SceneFile().ofClass("QORTextPage").write(sceneFile(name, std::to_string(number)));
    SceneFile().ofClass(device == "ipad" ? "QORNotFoundPage" : "QORiPhoneNotFound").write(fallbackFile());

    writePicture("button.png", 40);
    SceneFile buttons = SceneFile().ofClass("QORButtonsScene");
    // Each button sits 10 short of its tap point on both axes, so {50, 50} gives {40, 40} and a
    // tap there lands within its 40 by 40 area.
    for (const auto& [name, at] :
         {std::pair{"leftButton", leftArrow}, {"rightButton", rightArrow}, {"menuButton", Vec2{300, 50}}})
        buttons.add(SceneFile(name).button("button.png").sized({40, 40}).at(at - Vec2{10, 10}));
    buttons.write(asset("QOR/ui/buttons/buttons_" + device + ".csb"));
    // The picture shown for a missing text. No other picture is 16 wide, so tests recognise it by
    // that.
    writePicture("Texts/text_00notFound_ipad.png", 16);
}

// Also creates the parent folders, so that the result can be written to at once.
std::filesystem::path SmallBook::asset(const std::string& path) const {
    const std::filesystem::path file = folder / ("assets/" + path);
    std::filesystem::create_directories(file.parent_path());
    return file;
}

// For example, "one" and "2" on the tablet give QOR/escenas/ipad/one/one_p2_ipad.csb.
std::filesystem::path SmallBook::sceneFile(std::string_view chapter, std::string_view page) const {
    return asset(fmt::format("QOR/escenas/{0}/{1}/{1}_p{2}_{0}.csb", device, chapter, page));
}

std::filesystem::path SmallBook::fallbackFile() const {
    return asset(device == "ipad" ? "QOR/escenas/NotFoundPage.csb" : "QOR/escenas/QORiPhoneNotFound.csb");
}

void SmallBook::writePicture(const std::string& path, unsigned width) const {
    png_image image{.version = PNG_IMAGE_VERSION, .width = width, .height = width, .format = PNG_FORMAT_GRAY};
    // One grey byte per pixel; the content does not matter, as tests look at the width.
    const std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_write_to_file(&image, asset(path).c_str(), 0, pixels.data(), 0, nullptr));
}

void SmallBook::launch() {
    createApplication();
    // True is expected even of a start that fails, which is reported through failStart instead. A
    // failed assertion leaves this function but not the test that called it.
    ASSERT_TRUE(Application::instance()->didFinishLaunching());
    awaitRest();
}

// The position is stored before the launch because the model reads it from the settings when it is
// made.
void SmallBook::launchAt(int chapter, int page) {
    settings().set("currentChapter", chapter);
    settings().set("currentPage", page);
    launch();
}

void SmallBook::wait(Seconds time) {
    constexpr float dt = 1.0f / 60;
    // Time is rounded to whole frames: 0.1 s gives 6 steps. The clock moves before each step, so
    // code run by the step reads the new time.
    for (long frames = std::lround(time.count() / dt); frames > 0; --frames) {
        clock += Seconds(dt);
        Director::instance().step(dt);
    }
}

void SmallBook::awaitRest() {
    // A replacement is pending before its transition runs, so both are asked; otherwise the wait
    // could stop between the two.
    while (Director::instance().isReplacementPending() || Director::instance().isInTransition())
        wait(Director::instance().frameInterval());
}

void SmallBook::touch(TouchPhase phase, Vec2 point, int finger) {
    TouchDispatcher::instance().dispatch(phase, finger, point);
}

void SmallBook::tap(Vec2 point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
    awaitRest();
}

// The points must not be empty. The first is sent twice, as the beginning and as a move over no
// distance, and the later moves follow without any time between them.
void SmallBook::swipe(std::vector<float> xs, Seconds time) {
    constexpr float y = 900;
    touch(TouchPhase::Began, {xs.front(), y});
    wait(time);
    for (float x : xs)
        touch(TouchPhase::Moved, {x, y});
    touch(TouchPhase::Ended, {xs.back(), y});
    awaitRest();
}

// Asks the model, which changes as soon as a turn is accepted, before the new page is at rest.
std::string SmallBook::position() {
    return fmt::format("{}/{}", manager().bookModel->getCurrentChapter(), manager().bookModel->getCurrentPage());
}

// One instantiation serves the parameterised tests of every file that uses this fixture; a second
// one elsewhere would run them again.
INSTANTIATE_TEST_SUITE_P(, SmallBookOnEachDevice, testing::Values("tablet", "phone"),
                         [](const auto& test) { return test.param; });
