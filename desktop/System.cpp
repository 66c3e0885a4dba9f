/*
 * Links the book to the Linux desktop around it: where its data lies, which language the user
 * prefers, and how an address or an e-mail draft reaches another program. composeEmail turns its
 * draft into a mailto address and takes the same way out as any other address, through
 * openAddress. That call comes back once the opener has been started, and a detached thread
 * collects the exit status later. A true result therefore means started, not shown; a later
 * failure appears on standard error alone.
 */
#include "System.h"

#include "net/Url.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace desktop {
namespace {

constexpr const char* opener = "xdg-open";

void cannotOpen(std::string_view what, std::string_view why) {
    fmt::print(stderr, "book: cannot open {}: {}\n", what, why);
}

std::string endOf(int status) {
    if (WIFSIGNALED(status))
        return fmt::format("{} was killed by signal {}", opener, WTERMSIG(status));
    return fmt::format("{} ended with status {}", opener, WEXITSTATUS(status));
}

} // namespace

// A variable that is not set counts as an empty path, which is not absolute, and a relative
// XDG_DATA_HOME is passed over in the same way. With only HOME=/home/u the result is
// /home/u/.local/share/book.
std::filesystem::path defaultDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "book";
}

std::string systemLanguage() {
    // SDL hands over the list as one allocation, most preferred locale first, so a single SDL_free
    // releases it. The code is copied into the returned string before that happens.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    // Only two-letter codes pass; a language known by three letters falls back to "en".
    const bool known = locales && locales->language && std::string_view(locales->language).size() == 2;
    return known ? locales->language : "en";
}

bool openAddress(const std::string& address, std::string_view what) {
    if (what.empty())
        what = address;
    pid_t child = 0;
    char* const arguments[] = {const_cast<char*>(opener), const_cast<char*>(address.c_str()), nullptr};
    // The program that it starts, such as a browser, may run for long: it gets the standard streams and no other
    // descriptor of the book's, whoever opened it.
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // posix_spawnp returns its error number and does not set errno, hence strerror(error) below.
    const int error = posix_spawnp(&child, opener, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        cannotOpen(what, error == ENOENT ? fmt::format("there is no {} on PATH", opener)
                                         : fmt::format("{} does not run: {}", opener, std::strerror(error)));
        return false;
    }
    // An opener may take its time, or stay until the program it starts ends: the frame loop does not wait for it.
    std::thread([child, what = std::string(what)] {
        int status = 0;
        // Waiting also reaps the child, which would otherwise stay a zombie. The thread holds its
        // own copy of the name, since the caller's text, such as the local string in composeEmail,
        // may be gone by now.
        if (waitpid(child, &status, 0) == child && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            cannotOpen(what, endOf(status));
    }).detach();
    return true;
}

bool composeEmail(const standin::Email& email) {
    using engine::percentEncoded;
    std::string recipient = percentEncoded(email.recipient);
    if (const std::size_t at = recipient.rfind("%40"); at != std::string::npos)
        recipient = fmt::format("{}@{}", recipient.substr(0, at), recipient.substr(at + 3));
    const std::string what =
        fmt::format("the e-mail \"{}\"{}{}", email.subject, email.recipient.empty() ? "" : " to ", email.recipient);
    return openAddress(fmt::format("mailto:{}?subject={}&body={}", recipient, percentEncoded(email.subject),
                                   percentEncoded(email.body)),
                       what);
}

} // namespace desktop
