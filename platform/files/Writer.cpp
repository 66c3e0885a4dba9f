#include "files/Writer.h"

#include "base/MainThread.h"
#include "files/FileSystem.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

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

/// One thread, however many pictures a feed names: a thread each would spend the process's threads and descriptors.
class Writer {
public:
    static Writer& instance() {
        // Never destroyed: its thread may be writing while the process exits, and a write is whole or not at all.
        static auto& writer = *new Writer;
        return writer;
    }

    void add(Write write) {
        std::unique_lock lock(mutex);
        if (!isStarted) {
            try {
                std::thread([this] { run(); }).detach();
                isStarted = true;
            } catch (const std::system_error&) {
                lock.unlock();
                write.report(false);
                return;
            }
        }
        queue.push_back(std::move(write));
        wanted.notify_one();
    }

private:
    void run() {
        std::unique_lock lock(mutex);
        while (true) {
            wanted.wait(lock, [this] { return !queue.empty(); });
            {
                const Write next = std::move(queue.front());
                queue.pop_front();
                lock.unlock();
                next.report(files::write(next.path, next.bytes));
            }
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable wanted;
    std::deque<Write> queue;
    bool isStarted = false;
};

} // namespace

void writeInTurn(std::string path, std::string bytes, std::function<void(bool written)> done) {
    Writer::instance().add({.path = std::move(path), .bytes = std::move(bytes), .done = std::move(done)});
}

} // namespace engine::files
