#pragma once

#include "drive/Driver.h"
#include "standin/DeviceClass.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace bench {

using Place = drive::Driver::Position;

/// The last page of the last chapter.
Place lastPage();
bool isEndOfBook(Place at);
/// The page's class and place, as the figures name it.
std::string nameOf(Place at);

/// The book on a simulated device, opened at the first cover or the page given. Driver is one a process, and so is a
/// read-through.
class SampleBook : public drive::Driver {
public:
    /// The reason when it cannot be had.
    std::optional<std::string> open(
        standin::DeviceClass device, const std::function<void()>& onceSwitchedOn = [] {}, Place at = {1, 1});
    /// To that page straight away, as the menu's pages do, until it rests there. The reason when it does not.
    std::optional<std::string> jumpTo(Place at);
};

using Counters = std::map<std::string, double>;

/// What a read in a process of its own hands back.
struct Outcome {
    Counters counters;
    std::optional<std::string> failure;
};

/// The book's singletons live for the process, so each read runs in a child of its own, and several can run in one
/// call of the program. Its printout goes straight to standard output, its counters come back through a pipe.
Outcome inOwnProcess(const std::function<Outcome()>& work);

} // namespace bench
