#include "net/Http.h"

#include "base/Log.h"
#include "base/MainThread.h"
#include "net/Url.h"

#include <curl/curl.h>
#include <sys/socket.h>

#include <array>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine::http {
namespace {

constexpr long maxRedirects = 8;
/// Transfers under way at once, by lane. A feed may name hundreds of pictures, and each transfer holds a socket: this
/// keeps the process's descriptors for its own files.
constexpr std::array<std::size_t, 2> laneSlots{6, 4};
/// Slots of a lane that one host never takes, so that the others' requests start while its own stall.
constexpr std::size_t keptForOtherHosts = 2;
/// A new transfer and the exit wake the worker, so it may sleep long while nothing is under way.
constexpr int idleMilliseconds = 60'000;

using Clock = std::chrono::steady_clock;

std::size_t slotsOf(Lane lane) {
    return laneSlots.at(static_cast<std::size_t>(lane));
}

/// What shares the slots of a lane: host and port. Empty for an address that cannot be parsed, which fails anyway.
std::string hostOf(const std::string& url) {
    CURLU* parsed = curl_url();
    std::string host;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
        for (const CURLUPart part : {CURLUPART_HOST, CURLUPART_PORT}) {
            char* text = nullptr;
            if (curl_url_get(parsed, part, &text, CURLU_DEFAULT_PORT) == CURLUE_OK)
                host.append(text).append(" ");
            curl_free(text);
        }
    curl_url_cleanup(parsed);
    return host;
}

/// One request, from the send until its completion has been posted.
class Transfer {
public:
    Transfer(Request sent, Completion completion, std::uint64_t order)
        : host(hostOf(sent.url)), order(order), request(std::move(sent)), completion(std::move(completion)) {}
    Transfer(const Transfer&) = delete;

    ~Transfer() {
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    Lane lane() const { return request.lane; }

    /// Null when the request cannot be made.
    CURL* prepare() {
        if (!isUrlWithScheme(request.url, {"http", "https"}))
            return nullptr;
        handle = curl_easy_init();
        if (!handle)
            return nullptr;

        for (const std::string& line : request.headers)
            headers = curl_slist_append(headers, line.c_str());
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // A POST carries the caller's data, which goes nowhere but to the address given: its redirect is its answer.
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, request.method == Method::Get ? 1L : 0L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // A stalled name lookup is dropped, not waited for, so that it cannot hold the other transfers.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.timeLimit / 1ms)));
        curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &Transfer::receiveHeader);
        curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(handle, CURLOPT_OPENSOCKETFUNCTION, &Transfer::openSocket);
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &Transfer::progress);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
        if (request.method == Method::Post) {
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        }
        lastProgress = Clock::now();
        return handle;
    }

    /// When it fails unless a byte comes or goes before.
    Clock::time_point stallDeadline() const {
        return lastProgress + std::chrono::duration_cast<Clock::duration>(request.stallLimit);
    }

    void finish(CURLcode result, bool stalled = false) {
        Response response{.tag = std::move(request.tag)};
        if (stalled) {
            response.error = fmt::format("Nothing received for {} s", request.stallLimit.count());
        } else if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            response.body = std::move(received);
        } else if (result == CURLE_WRITE_ERROR || result == CURLE_ABORTED_BY_CALLBACK) {
            response.error = "The answer is too large";
        } else if (result == CURLE_OPERATION_TIMEDOUT) {
            response.error = fmt::format("Not finished within {} s", request.timeLimit.count());
        } else {
            response.error = curl_easy_strerror(result);
        }
        // The completion moves along, so that what it holds is also released on the main thread.
        postToMainThread([completion = std::move(completion), response = std::move(response)] {
            if (completion)
                completion(response);
        });
    }

    const std::string host;
    /// Of the send, among all transfers.
    const std::uint64_t order;

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        if (self.received.size() + count > self.request.sizeLimit)
            return 0;
        self.received.append(bytes, count);
        self.lastProgress = Clock::now();
        return count;
    }

    /// As the transfer library would, but closed on exec, so that no program that the book starts holds a connection.
    static curl_socket_t openSocket(void*, curlsocktype, curl_sockaddr* address) {
        return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    }

    static std::size_t receiveHeader(char*, std::size_t, std::size_t count, void* context) {
        static_cast<Transfer*>(context)->lastProgress = Clock::now();
        return count;
    }

    /// Hears every byte of a body, also of a redirect's, which the transfer library reads and drops without handing
    /// it on; and bytes sent, as a large body may take a while to go. Both counts start again at a redirect, so any
    /// change is news. A redirect's body is bounded as any other is, or one that kept coming would be read for as long
    /// as the time limit allows.
    static int progress(void* context, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
        auto& self = *static_cast<Transfer*>(context);
        if (std::cmp_greater(received, self.received.size() + self.request.sizeLimit))
            return 1;
        if (std::pair(received, sent) != self.counted) {
            self.counted = {received, sent};
            self.lastProgress = Clock::now();
        }
        return 0;
    }

    BackgroundWork underWay;
    Request request;
    Completion completion;
    std::string received;
    /// Bytes of the body received and sent, as the transfer library last counted them.
    std::pair<curl_off_t, curl_off_t> counted{0, 0};
    Clock::time_point lastProgress;
    CURL* handle = nullptr;
    curl_slist* headers = nullptr;
};

/// The one thread that drives all transfers.
class Worker {
public:
    static Worker& instance() {
        static auto& worker = *new Worker;
        return worker;
    }

    void add(Request request, Completion completion) {
        const std::lock_guard lock(mutex);
        sent.push_back(std::make_unique<Transfer>(std::move(request), std::move(completion), sentCount++));
        curl_multi_wakeup(multi);
    }

private:
    /// The transfers of one host in one lane. Kept while any of them waits or is under way.
    struct Queue {
        std::deque<std::unique_ptr<Transfer>> waiting;
        std::size_t underWay = 0;
    };
    using Queues = std::map<std::pair<Lane, std::string>, Queue>;

    struct UnderWay {
        std::unique_ptr<Transfer> transfer;
        Queues::iterator queue;
    };

    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        // Idle connections are kept for reuse, but no more than can be under way.
        curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, static_cast<long>(laneSlots[0] + laneSlots[1]));
        thread = std::thread([this] { run(); });
        // Registered after the TLS library's own exit handler, so the thread is gone before that one runs.
        std::atexit([] { instance().stop(); });
    }

    /// Abandons the transfers as they are: closing one could wait for a name lookup.
    void stop() {
        isStopping = true;
        curl_multi_wakeup(multi);
        thread.join();
    }

    void run() {
        while (!isStopping) {
            startWaiting();
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            // A transfer that ended makes room at once for the next one waiting.
            const bool anyDone = finishDone();
            if (failStalled() || anyDone)
                continue;
            curl_multi_poll(multi, nullptr, 0, millisecondsToWait(), nullptr);
        }
    }

    void startWaiting() {
        {
            const std::lock_guard lock(mutex);
            for (std::unique_ptr<Transfer>& transfer : sent)
                queues[{transfer->lane(), transfer->host}].waiting.push_back(std::move(transfer));
            sent.clear();
        }
        for (const Lane lane : {Lane::Bulk, Lane::Prompt})
            while (const auto queue = nextToStart(lane))
                start(*queue);
    }

    /// The queue whose first waiting transfer was sent first, among the hosts with room in the lane.
    std::optional<Queues::iterator> nextToStart(Lane lane) {
        const std::size_t slots = slotsOf(lane);
        if (underWay[static_cast<std::size_t>(lane)] >= slots)
            return std::nullopt;
        std::optional<Queues::iterator> next;
        for (auto queue = queues.begin(); queue != queues.end(); ++queue) {
            const auto& [key, hosts] = *queue;
            if (key.first == lane && !hosts.waiting.empty() && hosts.underWay < slots - keptForOtherHosts &&
                (!next || hosts.waiting.front()->order < (*next)->second.waiting.front()->order))
                next = queue;
        }
        return next;
    }

    void start(Queues::iterator queue) {
        std::unique_ptr<Transfer> transfer = std::move(queue->second.waiting.front());
        queue->second.waiting.pop_front();
        CURL* handle = transfer->prepare();
        if (handle && curl_multi_add_handle(multi, handle) == CURLM_OK) {
            ++queue->second.underWay;
            ++underWay[static_cast<std::size_t>(transfer->lane())];
            running.emplace(handle, UnderWay{std::move(transfer), queue});
        } else {
            transfer->finish(CURLE_URL_MALFORMAT);
            forgetIfDone(queue);
        }
    }

    /// Whether any had ended.
    bool finishDone() {
        bool any = false;
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
            CURL* handle = message->easy_handle;
            running.at(handle).transfer->finish(message->data.result);
            curl_multi_remove_handle(multi, handle);
            release(handle);
            any = true;
        }
        return any;
    }

    /// Whether any had heard nothing for its stall limit, which ends it.
    bool failStalled() {
        const auto now = Clock::now();
        std::vector<CURL*> stalled;
        for (const auto& [handle, entry] : running)
            if (entry.transfer->stallDeadline() <= now)
                stalled.push_back(handle);
        for (CURL* handle : stalled) {
            curl_multi_remove_handle(multi, handle);
            running.at(handle).transfer->finish(CURLE_OK, true);
            release(handle);
        }
        return !stalled.empty();
    }

    void release(CURL* handle) {
        const auto entry = running.extract(handle);
        const Queues::iterator queue = entry.mapped().queue;
        --queue->second.underWay;
        --underWay[static_cast<std::size_t>(entry.mapped().transfer->lane())];
        forgetIfDone(queue);
    }

    void forgetIfDone(Queues::iterator queue) {
        if (queue->second.waiting.empty() && queue->second.underWay == 0)
            queues.erase(queue);
    }

    /// Until the next stall limit runs out, or long when none is under way.
    int millisecondsToWait() const {
        const auto now = Clock::now();
        auto wait = std::chrono::milliseconds(idleMilliseconds);
        for (const auto& [handle, entry] : running)
            wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(entry.transfer->stallDeadline() - now));
        return static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0));
    }

    CURLM* multi = nullptr;
    std::mutex mutex;
    /// Handed over by the senders; the rest belongs to the worker's thread.
    std::vector<std::unique_ptr<Transfer>> sent;
    std::uint64_t sentCount = 0;
    Queues queues;
    std::map<CURL*, UnderWay> running;
    std::array<std::size_t, 2> underWay{};
    std::atomic<bool> isStopping = false;
    std::thread thread;
};

} // namespace

void send(Request request, Completion completion) {
    trace("http", "{} {}", request.method == Method::Post ? "POST" : "GET", request.url);
    Worker::instance().add(std::move(request), std::move(completion));
}

} // namespace engine::http
