#include "support/LoopbackServer.h"

#include <httplib.h>

struct LoopbackServer::State {
    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        received.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});

        const auto entry = answers.find(request.path);
        const Answer answer = entry != answers.end() ? entry->second : Answer{.status = 404};
        if (answer.stalls)
            closed.wait(lock, [this] { return isClosed; });
        response.status = answer.status;
        response.headers.insert(answer.headers.begin(), answer.headers.end());
        response.set_content(answer.body, "application/octet-stream");
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Received> received;
    std::condition_variable closed;
    bool isClosed = false;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    // A proxy of the developer's machine must not come between.
    ::setenv("no_proxy", "127.0.0.1", 1);

    const auto handler = std::bind_front(&State::answer, state.get());
    // An idle connection would hold up the destructor.
    state->server.set_keep_alive_max_count(1);
    state->server.Get(".*", handler).Post(".*", handler);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0)
        throw std::runtime_error("Cannot listen on loopback");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    while (!state->server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(state->mutex);
        state->isClosed = true;
    }
    state->closed.notify_all();
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::url() const {
    return fmt::format("http://127.0.0.1:{}/", state->port);
}

void LoopbackServer::serve(const std::string& path, Answer answer) {
    const std::lock_guard lock(state->mutex);
    state->answers["/" + path] = std::move(answer);
}

std::vector<LoopbackServer::Received> LoopbackServer::received() const {
    const std::lock_guard lock(state->mutex);
    return state->received;
}
