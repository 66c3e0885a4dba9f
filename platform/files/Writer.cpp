#include "files/Writer.h"

#include "base/InTurn.h"
#include "base/MainThread.h"
#include "files/FileSystem.h"

#include <memory>

namespace engine::files {
namespace {

struct Write {
    BackgroundWork underWay;
    std::string path;
    std::string bytes;
    std::function<void(bool)> done;

    void report(bool written) const {
        if (done)
            done(written);
    }
};

} // namespace

void writeInTurn(std::string path, std::string bytes, std::function<void(bool written)> done) {
    // One thread, however many pictures a feed names: a thread each would spend the process's threads and
    // descriptors. Never destroyed: its thread may be writing while the process exits, and a write is whole or not at
    // all.
    static auto& writer = *new InTurn;
    const auto write = std::make_shared<const Write>(
        Write{.path = std::move(path), .bytes = std::move(bytes), .done = std::move(done)});
    if (!writer.add([write] { write->report(files::write(write->path, write->bytes)); }))
        write->report(false);
}

} // namespace engine::files
