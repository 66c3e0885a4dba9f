// Preloaded into a program, it kills the program right after a chosen rename into place: the moment at which a
// whole-file write becomes visible, and the last one a program killed then has made.
//
//     BOOK_KILL_ON_RENAME=settings.plist BOOK_KILL_AFTER=3     the third rename onto a file of that name
//     BOOK_KILL_ON_RENAME=a.plist,b.jpg                        onto a file of either name

#include <dlfcn.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

bool isWatched(std::string_view target) {
    const char* names = std::getenv("BOOK_KILL_ON_RENAME");
    if (!names)
        return false;
    const std::string_view name = target.substr(target.rfind('/') + 1);
    for (std::string_view rest = names; !rest.empty();) {
        const std::size_t comma = std::min(rest.find(','), rest.size());
        if (rest.substr(0, comma) == name)
            return true;
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    return false;
}

std::atomic<long> renames{0};

} // namespace

extern "C" int rename(const char* from, const char* to) noexcept {
    using Rename = int (*)(const char*, const char*);
    static const auto original = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    const int result = original(from, to);
    const char* after = std::getenv("BOOK_KILL_AFTER");
    if (result == 0 && after && isWatched(to) && ++renames == std::atol(after))
        ::raise(SIGKILL);
    return result;
}
