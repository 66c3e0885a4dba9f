#include "net/Http.h"

#include "base/Log.h"
#include "base/MainThread.h"
#include "net/Url.h"

#include <curl/curl.h>

#include <atomic>
#include <deque>
#include <thread>

namespace engine::http {
namespace {

constexpr long maxRedirects = 8;
/// Transfers under way at once; the rest wait their turn in the order sent. A feed may name hundreds of pictures,
/// and each transfer holds a socket: this keeps the process's descriptors for its own files.
constexpr std::size_t maxUnderWay = 6;
/// A new transfer and the exit wake the worker, so it may sleep long while nothing is under way.
constexpr int idleMilliseconds = 60'000;

/// One request, from the send until its completion has been posted.
class Transfer {
public:
    Transfer(Request sent, Completion completion) : request(std::move(sent)), completion(std::move(completion)) {}
    Transfer(const Transfer&) = delete;

    ~Transfer() {
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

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
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.timeLimit / 1ms)));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        if (request.method == Method::Post) {
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        }
        return handle;
    }

    void finish(CURLcode result) {
        Response response{.tag = std::move(request.tag)};
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            response.body = std::move(received);
        } else {
            response.error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
        }
        // The completion moves along, so that what it holds is also released on the main thread.
        postToMainThread([completion = std::move(completion), response = std::move(response)] {
            if (completion)
                completion(response);
        });
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        if (self.received.size() + count > self.request.sizeLimit)
            return 0;
        self.received.append(bytes, count);
        return count;
    }

    BackgroundWork underWay;
    Request request;
    Completion completion;
    std::string received;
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

    void add(std::unique_ptr<Transfer> transfer) {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(transfer));
        curl_multi_wakeup(multi);
    }

private:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        // Idle connections are kept for reuse, but no more than can be under way.
        curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, static_cast<long>(maxUnderWay));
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
            if (finishDone())
                continue;
            curl_multi_poll(multi, nullptr, 0, idleMilliseconds, nullptr);
        }
    }

    void startWaiting() {
        const std::lock_guard lock(mutex);
        while (running.size() < maxUnderWay && !waiting.empty()) {
            std::unique_ptr<Transfer> transfer = std::move(waiting.front());
            waiting.pop_front();
            CURL* handle = transfer->prepare();
            if (handle && curl_multi_add_handle(multi, handle) == CURLM_OK)
                running.emplace(handle, std::move(transfer));
            else
                transfer->finish(CURLE_URL_MALFORMAT);
        }
    }

    /// Whether any had ended.
    bool finishDone() {
        bool any = false;
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
            const auto done = running.extract(message->easy_handle);
            done.mapped()->finish(message->data.result);
            curl_multi_remove_handle(multi, done.key());
            any = true;
        }
        return any;
    }

    CURLM* multi = nullptr;
    std::mutex mutex;
    std::deque<std::unique_ptr<Transfer>> waiting;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    std::atomic<bool> isStopping = false;
    std::thread thread;
};

} // namespace

void send(Request request, Completion completion) {
    trace("http", "{} {}", request.method == Method::Post ? "POST" : "GET", request.url);
    Worker::instance().add(std::make_unique<Transfer>(std::move(request), std::move(completion)));
}

} // namespace engine::http
