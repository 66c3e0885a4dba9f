#pragma once

#include "drive/Driver.h"
#include "standin/DeviceClass.h"

#include <functional>
#include <optional>
#include <string>

namespace bench {

using Place = drive::Driver::Position;

/// The last page of the last chapter.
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
};

} // namespace bench
