/*
 * Runs a script against the book and turns the outcome into an exit status. Options, settings and
 * the script file are checked first, so that bad usage is reported before a device is switched on.
 * Then the driver launches the book and runScript carries out the commands, while the trace is
 * printed line by line as it grows.
 */
#include "base/Log.h"
#include "drive/Script.h"
#include "standin/CommandLine.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

namespace {

int complain(int status, std::string_view message) {
    fmt::print(stderr, "book-drive: {}\n", message);
    return status;
}

/// Keeps standard output for the trace alone: what a library prints there goes to standard error instead.
std::FILE* takeStandardOutput() {
    // The copy must be made before dup2 points descriptor 1 at standard error, or the original
    // output would be lost. Line buffering lets each line through at once, even into a pipe.
    std::FILE* output = fdopen(dup(STDOUT_FILENO), "w");
    setlinebuf(output);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return output;
}

} // namespace

int main(int argc, char** argv) {
    standin::Configuration configuration;
    std::vector<std::string> assignments;
    std::uint32_t seed = 1;
    std::string scriptPath = "-";

    CLI::App program("Runs the book by a script, with no window, and prints what a reader would notice.", "book-drive");
    standin::addOptions(program, configuration, "a temporary folder");
    program.add_option("--assets", configuration.assets, "The asset tree; default: the sample book")
        ->check(CLI::ExistingDirectory);
    program.add_option("--set", assignments, "Written to the settings before the launch; repeatable")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    program.add_option("--seed", seed, "Seeds the random source")->capture_default_str();
    program.add_option("SCRIPT", scriptPath, "See docs/drive.md; default: standard input");
    if (const auto status = standin::parse(program, argc, argv))
        return *status;

    drive::Driver::Settings settings;
    for (const std::string& assignment : assignments) {
        // Splits at the first "=", so "a=b=c" sets a to "b=c". An empty value is allowed, an empty
        // key is not.
        const std::size_t sign = assignment.find('=');
        if (sign == 0 || sign == std::string::npos)
            return complain(standin::badUsage, fmt::format("--set {}: expected KEY=VALUE", assignment));
        settings.emplace_back(assignment.substr(0, sign), assignment.substr(sign + 1));
    }

    std::ifstream file;
    if (scriptPath != "-") {
        file.open(scriptPath);
        // peek forces a first read, which also catches a path that opens but cannot be read, such
        // as a folder. An empty file only reaches its end and passes.
        if (file.peek(); file.fail())
            return complain(standin::badUsage, fmt::format("cannot read {}", scriptPath));
    }

    drive::Driver driver;
    // Set before switchOn, so that lines reported from then on are printed. Standard output is
    // redirected once, when this lambda is made.
    driver.trace.echo = [output = takeStandardOutput()](const auto& line) {
        fmt::print(output, "{}\n", line.printed());
    };
    if (!driver.switchOn(configuration, seed))
        return complain(EXIT_FAILURE, "no OpenGL ES 2 is available (Mesa's EGL is needed)");
    if (const auto failure = driver.launch(settings))
        return complain(standin::badUsage, *failure);

    const auto error = drive::runScript(driver, file.is_open() ? file : std::cin);
    // The reader does not see the book being taken down.
    engine::setObserver([](std::string_view, std::string_view) {});
    // The status is 1 for a command that failed and 2 for a line that could not be understood.
    return error ? complain(static_cast<int>(error->kind), error->message) : EXIT_SUCCESS;
}
