#pragma once

#include <functional>
#include <string>

namespace engine::files {

/// Hands the write to the one writer thread, which does one write after another, in the order asked, as `write`
/// does. `done` hears the outcome there; inside this call when the thread cannot be started. Callable from any thread.
void writeInTurn(std::string path, std::string bytes, std::function<void(bool written)> done);

} // namespace engine::files
