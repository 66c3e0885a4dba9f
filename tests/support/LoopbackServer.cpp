/*
 * Runs an HTTP or HTTPS server on a thread of its own and answers GET and POST from a table of
 * paths that the owner fills through serve(). The server's handlers and the owner's thread meet in
 * State, whose mutex guards the table, the recorded requests and the closing flag. A request is
 * recorded before its answer is looked up, so one that ends in a 404 shows up in received() too.
 * Destruction sets the flag and wakes the waiting handlers before it stops the server, because a
 * stalled answer would otherwise keep the thread from ending.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/x509v3.h>

namespace {

/// A fresh key and a certificate for 127.0.0.1 that it signs itself, valid for an hour either side of now.
std::unique_ptr<httplib::Server> selfSignedServer() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    // The field counts from zero: 2 means version 3, the one that allows extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    // The name matches, so that only the missing authority can be refused.
    X509_EXTENSION* alternative =
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, const_cast<char*>("IP:127.0.0.1"));
    X509_add_ext(certificate, alternative, -1);
    X509_EXTENSION_free(alternative);
    // Comes last, since the signature covers every field set above, the extension included.
    X509_sign(certificate, key, EVP_sha256());

    auto server = std::make_unique<httplib::SSLServer>(certificate, key);
    // The server's TLS context holds its own references to both, so these can go.
    X509_free(certificate);
    EVP_PKEY_free(key);
    if (!server->is_valid())
        throw std::runtime_error("Cannot set up TLS");
    return server;
}

} // namespace

struct LoopbackServer::State {
    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        received.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});

        const auto entry = answers.find(request.path);
        // A copy, so that serve() may replace the entry while this answer still waits or is being
        // sent.
        const Answer answer = entry != answers.end() ? entry->second : Answer{.status = 404};
        // Waiting releases the mutex, so other requests are still answered meanwhile.
        if (answer.stalls)
            closed.wait(lock, [this] { return isClosed; });
        response.status = answer.status;
        response.headers.insert(answer.headers.begin(), answer.headers.end());
        if (answer.piece == 0 && !answer.cutAfter) {
            response.set_content(answer.body, "application/octet-stream");
            return;
        }
        const std::size_t piece = answer.piece == 0 ? answer.body.size() : answer.piece;
        // With a body of 10 bytes, pieces of 4 and a cut after 6, the provider writes 4 bytes,
        // then 2, and gives up at offset 6, while the announced length stays 10.
        const std::size_t sent = std::min(answer.cutAfter.value_or(answer.body.size()), answer.body.size());
        response.set_content_provider(
            answer.body.size(), "application/octet-stream",
            [this, answer, piece, sent](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // Returning false closes the connection.
                if (offset >= sent)
                    return false;
                if (!sink.write(answer.body.data() + offset, std::min(piece, sent - offset)))
                    return false;
                std::unique_lock lock(mutex);
                // Sleeps for the pace between pieces, but ends the transfer at once when the
                // server closes.
                return !closed.wait_for(lock, answer.pace, [this] { return isClosed; });
            });
    }

    std::unique_ptr<httplib::Server> server;
    bool isSecure = false;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Received> received;
    std::condition_variable closed;
    bool isClosed = false;
};

LoopbackServer::LoopbackServer(Security security) : state(std::make_unique<State>()) {
    state->isSecure = security == Security::SelfSigned;
    state->server = state->isSecure ? selfSignedServer() : std::make_unique<httplib::Server>();
    // A proxy of the developer's machine must not come between.
    ::setenv("no_proxy", "127.0.0.1", 1);

    const auto handler = std::bind_front(&State::answer, state.get());
    // An idle connection would hold up the destructor.
    state->server->set_keep_alive_max_count(1);
    // Matching every path keeps unknown ones coming to the handler, which records them and gives
    // the 404 itself.
    state->server->Get(".*", handler).Post(".*", handler);
    state->port = state->server->bind_to_any_port("127.0.0.1");
    if (state->port < 0)
        throw std::runtime_error("Cannot listen on loopback");
    state->thread = std::thread([this] { state->server->listen_after_bind(); });
    // stop() has no effect on a server that is not running yet, so an early destructor would wait
    // in join() for good.
    while (!state->server->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Under the mutex, the change cannot slip in between a handler's check of the flag and its
        // sleep, where the wake-up would be lost.
        const std::lock_guard lock(state->mutex);
        state->isClosed = true;
    }
    state->closed.notify_all();
    state->server->stop();
    state->thread.join();
}

std::string LoopbackServer::url() const {
    return fmt::format("{}://127.0.0.1:{}/", state->isSecure ? "https" : "http", state->port);
}

void LoopbackServer::serve(const std::string& path, Answer answer) {
    const std::lock_guard lock(state->mutex);
    // The key has the form of request.path, with a leading slash and no query: "a.png" also
    // answers "/a.png?v=1".
    state->answers["/" + path] = std::move(answer);
}

std::vector<LoopbackServer::Received> LoopbackServer::received() const {
    const std::lock_guard lock(state->mutex);
    return state->received;
}
