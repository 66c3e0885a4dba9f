#pragma once

#include "drive/Driver.h"

#include <istream>

namespace drive {

struct ScriptError {
    enum class Kind { Failed = 1, BadLine = 2 }; ///< The values are book-drive's exit statuses.

    Kind kind;
    std::string message; ///< Names the line by number and text.
};

/// Runs the commands of docs/drive.md as they are read, up to the first that goes wrong.
[[nodiscard]] std::optional<ScriptError> runScript(Driver& driver, std::istream& script);

} // namespace drive
