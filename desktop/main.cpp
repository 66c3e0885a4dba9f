/*
 * Starts the book as a desktop program and turns the outcome into an exit status. The command line
 * fills a configuration, the library is told of it, and the assets are checked before any window
 * opens. Then show() connects the host's services, creates the application, opens the window and
 * runs the frame loop. Bad options, unreadable assets and a book that refuses to start share one
 * status; a window that cannot be opened has another.
 */
#include "FrameLoop.h"
#include "Model/QORBookModel.h"
#include "System.h"
#include "base/Log.h"
#include "device/Host.h"
#include "scene/Director.h"
#include "standin/CommandLine.h"
#include "standin/Heap.h"
#include "video/LibavDecoder.h"

namespace {

int complain(int status, std::string_view message) {
    fmt::print(stderr, "book: {}\n", message);
    return status;
}

/// Unless verbose, prints only the log, what is missing and what a desktop cannot do.
void printEvents(bool verbose) {
    // The flag is captured by value because the observer outlives this call.
    engine::setObserver([verbose](std::string_view word, std::string_view details) {
        // The book logs the gyroscope's reading in every frame.
        const bool isWorthALine = word == "log" ? !details.starts_with("value x:")
                                                : word == "missing" || word == "torch" || word == "vibrate";
        if (verbose || isWorthALine)
            fmt::print(stderr, "{} {}\n", word, details);
    });
}

/// Before a window opens. Start-up decides the device class again and says so then, so the check keeps quiet.
bool holdsABook() {
    // This silent observer stays in place until printEvents replaces it.
    engine::setObserver([](std::string_view, std::string_view) {});
    return QORBookModel::isReadable();
}

int show(const standin::Configuration& configuration) {
    const auto java = std::make_shared<standin::JavaServices>();
    java->sendEmail = desktop::composeEmail;
    standin::giveBigBlocksBack();
    engine::host().java = java;
    // The wrapper drops the result and leaves the name to its default, so a failure is reported
    // under the address itself.
    engine::host().openUrl = [](const std::string& address) { desktop::openAddress(address); };
    engine::host().createVideoDecoder = desktop::createLibavDecoder;

    // The activity's constructor creates the application, whose surface attributes the window
    // needs. Being declared first, it is also destroyed after the window.
    standin::Activity activity;
    const auto window = desktop::Window::open(displayOf(configuration.device).size(),
                                              engine::Application::instance()->surfaceAttributes());
    if (!window)
        return complain(EXIT_FAILURE, fmt::format("cannot open a window with OpenGL ES 2: {}", SDL_GetError()));

    activity.launch();
    if (!activity.failure())
        desktop::FrameLoop(*window, activity, *java).run();
    // Runs while the window and its GL context still exist, whether or not the frame loop ran.
    engine::Director::instance().end();
    return activity.failure() ? complain(standin::badUsage, *activity.failure()) : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    // The defaults are filled in before the options are added, so an option that is not given
    // leaves them as they are, and the help text can show them.
    standin::Configuration configuration{.language = desktop::systemLanguage(),
                                         .dataFolder = desktop::defaultDataFolder()};
    bool verbose = false;

    CLI::App program("Opens the book in a window. The mouse is a finger, and the arrow keys tilt the device.", "book");
    standin::addOptions(program, configuration, configuration.dataFolder);
    program.add_flag("--verbose", verbose, "Also print every sound, animation and transition");
    program.add_option("ASSETS", configuration.assets, "The asset tree; default: the sample book")
        ->check(CLI::ExistingDirectory);
    if (const auto status = standin::parse(program, argc, argv))
        return *status;

    // The check below reads the assets, so the library has to know their folder first.
    configuration.apply();
    if (!holdsABook())
        return complain(standin::badUsage, QORBookModel::unreadableMessage());
    printEvents(verbose);
    if (!verbose)
        desktop::hushSoundLibrary();
    // The status is kept in a variable so that the window is destroyed, on leaving show(), before
    // SDL_Quit.
    const int status = show(configuration);
    SDL_Quit();
    return status;
}
