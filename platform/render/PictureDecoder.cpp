#include "render/PictureDecoder.h"

#include "files/FileSystem.h"
#include "render/TexturesAhead.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace engine {

struct PictureDecoder::Job {
    std::string key;
    std::string file;
    enum class State { Waiting, Decoding, Done } state = State::Waiting;
    bool later = false;                  ///< For a scene to come: held within its own bound.
    bool urgent = false;                 ///< The main thread waits for it.
    bool forgotten = false;              ///< Its batch ended before it was taken.
    std::atomic<bool> abandoned = false; ///< Forgotten while it decodes.
    bool handedOver = false;             ///< Its picture went ahead to a texture; its batch still counts it.
    std::size_t bytes = 0;               ///< What it holds of the budget.
    bool unread = false;
    std::optional<DecodedPicture> picture;
    std::string refusal; ///< Why it decoded to nothing, when it was refused rather than found damaged.
};

namespace {

using Job = PictureDecoder::Job;

/// Pixels decoded and not yet uploaded are held beside everything the pages hold, so the workers stop starting
/// pictures beyond this much, unless the main thread waits for one or nothing is held. More raised the book's memory
/// peak over a turn; this much keeps it below what decoding one picture at a time reached.
constexpr std::size_t budget = 24 << 20;

/// The pictures of the scenes to come, the pages on either side, wait beside those on stage until one is built, as
/// pixels and then as the textures made of them at rest: twice what the largest page of the sample book takes (108 MB
/// on the tablet), so that it is held whole beside either neighbour.
constexpr std::size_t laterBound = 256 << 20;

/// They decode on this many threads at most, each with its file read whole beside everything at rest: the rest has
/// time enough, and a turn's own pictures come first all the same.
constexpr int laterThreads = 2;

/// The file's bytes, in memory that goes back to the system when freed, as the workers' heaps would keep it.
using FileBytes = std::vector<std::uint8_t, PixelMemory>;

/// Failures are left to the main thread, which reads the file again to report it in order.
std::optional<FileBytes> readQuietly(const std::string& path) {
    constexpr std::size_t largest = std::size_t{1} << 30;
    return files::readQuietly<FileBytes>(path, largest);
}

std::string_view viewOf(const FileBytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::optional<DecodedPicture> lookedOver(std::optional<Image> image) {
    if (!image)
        return std::nullopt;
    Texture::Ink ink = Texture::inkOf(*image);
    return DecodedPicture{std::move(*image), std::move(ink)};
}

} // namespace

struct PictureDecoder::Queue {
    std::mutex mutex;
    std::condition_variable workers;
    std::condition_variable mainThread;
    std::deque<std::shared_ptr<Job>> waiting;
    /// Started only when nothing waits above.
    std::deque<std::shared_ptr<Job>> waitingForLater;
    std::unordered_map<std::string, std::shared_ptr<Job>> byKey;
    std::size_t held = 0;
    std::size_t heldForLater = 0;
    int heldPicturesForLater = 0;
    int decodingForLater = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
    pid_t owner = getpid();

    Queue() {
        for (int thread = 0; thread < threadCount(); ++thread) {
            threads.emplace_back([this] { work(); });
            // Told apart in a profile.
            pthread_setname_np(threads.back().native_handle(), "decoder");
        }
    }

    void work() {
        std::unique_lock lock(mutex);
        for (;;) {
            workers.wait(lock, [&] {
                return stopping || !waiting.empty() || (!waitingForLater.empty() && decodingForLater < laterThreads);
            });
            if (stopping)
                return;
            auto& from = waiting.empty() ? waitingForLater : waiting;
            const std::shared_ptr<Job> job = std::move(from.front());
            from.pop_front();
            job->state = Job::State::Decoding;
            decodingForLater += job->later;
            lock.unlock();

            // What fails for want of memory is tried again on the main thread, and fails there as it would have.
            std::optional<FileBytes> bytes;
            try {
                bytes = readQuietly(job->file);
            } catch (const std::bad_alloc&) {
            }
            bool unread = !bytes;
            const auto size = bytes ? Image::measure(viewOf(*bytes)) : std::nullopt;
            const std::size_t need = size ? sizeof(Rgba) * size->first * size->second : 0;
            lock.lock();
            if (job->later && !job->urgent && heldForLater + need > laterBound) {
                // Its scene's own load decodes it, if that comes.
                giveUp(job);
                continue;
            }
            if (!job->later)
                workers.wait(lock, [&] {
                    return stopping || job->urgent || job->forgotten || held == 0 || held + need <= budget;
                });
            std::optional<DecodedPicture> picture;
            std::string refusal;
            if (bytes && !job->forgotten) {
                (job->later ? heldForLater : held) += need;
                heldPicturesForLater += job->later;
                job->bytes = need;
                lock.unlock();
                try {
                    picture = lookedOver(Image::decode(viewOf(*bytes), &job->abandoned, &refusal));
                } catch (const std::bad_alloc&) {
                    unread = true;
                }
                bytes.reset();
                lock.lock();
            }
            job->unread = unread;
            job->picture = std::move(picture);
            job->refusal = std::move(refusal);
            finish(*job);
            if (job->forgotten)
                release(*job);
        }
    }

    void finish(Job& job) {
        job.state = Job::State::Done;
        decodingForLater -= job.later;
        if (job.later)
            workers.notify_one();
        mainThread.notify_all();
    }

    void giveUp(const std::shared_ptr<Job>& job) {
        if (const auto known = byKey.find(job->key); known != byKey.end() && known->second == job)
            byKey.erase(known);
        job->forgotten = true;
        job->unread = true;
        finish(*job);
    }

    std::deque<std::shared_ptr<Job>>& queueOf(const Job& job) { return job.later ? waitingForLater : waiting; }

    void release(Job& job) {
        if (job.bytes)
            heldPicturesForLater -= job.later;
        (job.later ? heldForLater : held) -= std::exchange(job.bytes, 0);
        job.picture.reset();
        workers.notify_all();
    }

    void stop() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        workers.notify_all();
        for (std::thread& thread : threads)
            thread.join();
    }
};

PictureDecoder& PictureDecoder::instance() {
    static auto& decoder = *new PictureDecoder;
    return decoder;
}

int PictureDecoder::threadCount() {
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(processors - 1, 1, 8);
}

PictureDecoder::Queue* PictureDecoder::running() {
    // Threads do not outlive a fork: a child starts its own, and leaves its parent's queue alone.
    if (!queue || queue->owner != getpid()) {
        queue = new Queue;
        static const bool stopsAtExit = std::atexit([] {
                                            Queue* ending = instance().queue;
                                            if (ending && ending->owner == getpid())
                                                ending->stop();
                                        }) == 0;
        (void)stopsAtExit;
    }
    return queue;
}

PictureDecoder::Batch::~Batch() {
    if (queued.empty())
        return;
    Queue& queue = *instance().running();
    std::vector<std::string> untaken;
    {
        const std::lock_guard lock(queue.mutex);
        for (const std::shared_ptr<Job>& job : queued) {
            if (job->handedOver) {
                queue.release(*job);
                continue;
            }
            const auto known = queue.byKey.find(job->key);
            if (known == queue.byKey.end() || known->second != job)
                continue; // Taken.
            queue.byKey.erase(known);
            job->forgotten = true;
            // What is left of its pixels would be held beside whatever is built next.
            job->abandoned = true;
            if (job->state == Job::State::Waiting)
                std::erase(queue.queueOf(*job), job);
            else if (job->state == Job::State::Done)
                queue.release(*job);
            untaken.push_back(job->key);
        }
    }
    queue.workers.notify_all();
    for (const std::string& key : untaken)
        instance().forgotten.send(key);
}

void PictureDecoder::Batch::add(const std::string& key) {
    std::string file = files::fullPath(key);
    if (file.empty() || TexturesAhead::holds(key))
        return;
    Queue& queue = *instance().running();
    {
        const std::lock_guard lock(queue.mutex);
        auto& job = queue.byKey[key];
        if (job)
            return;
        job = std::make_shared<Job>();
        job->key = key;
        job->file = std::move(file);
        job->later = use == For::Later;
        queue.queueOf(*job).push_back(job);
        queued.push_back(job);
    }
    queue.workers.notify_all();
}

void PictureDecoder::Batch::nowBuilding() {
    if (use == For::Building)
        return;
    use = For::Building;
    Queue& queue = *instance().running();
    const std::lock_guard lock(queue.mutex);
    for (const std::shared_ptr<Job>& job : queued)
        if (const auto known = queue.byKey.find(job->key);
            known != queue.byKey.end() && known->second == job && job->state == Job::State::Waiting && job->later) {
            std::erase(queue.waitingForLater, job);
            job->later = false;
            queue.waiting.push_back(job);
        }
}

void PictureDecoder::Batch::handOver(Batch& to, const std::function<bool(std::string_view)>& named) {
    if (queued.empty())
        return;
    Queue& queue = *instance().running();
    const std::lock_guard lock(queue.mutex);
    std::erase_if(queued, [&](const std::shared_ptr<Job>& job) {
        if (!named(job->key))
            return false;
        to.queued.push_back(job);
        return true;
    });
}

std::optional<std::pair<std::string, DecodedPicture>> PictureDecoder::Batch::takeDecoded() {
    if (queued.empty())
        return std::nullopt;
    Queue& queue = *instance().running();
    const std::lock_guard lock(queue.mutex);
    for (const std::shared_ptr<Job>& job : queued) {
        const auto known = queue.byKey.find(job->key);
        if (known == queue.byKey.end() || known->second != job || job->state != Job::State::Done || !job->picture)
            continue;
        queue.byKey.erase(known);
        job->handedOver = true;
        return std::pair(job->key, std::move(*std::exchange(job->picture, std::nullopt)));
    }
    return std::nullopt;
}

PictureDecoder::Ahead PictureDecoder::ahead() {
    if (!queue || queue->owner != getpid())
        return {};
    const std::lock_guard lock(queue->mutex);
    return {.pending = static_cast<int>(queue->waitingForLater.size()) + queue->decodingForLater,
            .decoded = queue->heldPicturesForLater,
            .bytes = queue->heldForLater};
}

std::optional<DecodedPicture> PictureDecoder::take(std::string_view key) {
    const auto decodeHere = [key] { return lookedOver(Image::fromFile(key)); };
    if (!queue || queue->owner != getpid())
        return taken.send(key, false), decodeHere();

    std::unique_lock lock(queue->mutex);
    const auto known = queue->byKey.find(std::string(key));
    if (known == queue->byKey.end())
        return lock.unlock(), taken.send(key, false), decodeHere();
    const std::shared_ptr<Job> job = std::move(known->second);
    queue->byKey.erase(known);
    // A listener may call in.
    lock.unlock();
    taken.send(key, true);
    lock.lock();
    if (job->state == Job::State::Waiting) {
        // Sooner here than behind the others.
        std::erase(queue->queueOf(*job), job);
        return lock.unlock(), decodeHere();
    }

    job->urgent = true;
    queue->workers.notify_all();
    queue->mainThread.wait(lock, [&] { return job->state == Job::State::Done; });
    std::optional<DecodedPicture> picture = std::move(job->picture);
    queue->release(*job);
    lock.unlock();
    if (job->unread)
        return decodeHere();
    if (!picture)
        Image::logUndecodable(key, job->refusal);
    else
        Image::logDamage(key, picture->image.damage());
    return picture;
}

} // namespace engine
