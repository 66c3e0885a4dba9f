#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A real HTTP server on a free port of 127.0.0.1. A path it was not told about gets a 404.
class LoopbackServer {
public:
    /// Over TLS, it shows a certificate that it signed itself, for 127.0.0.1.
    enum class Security { Plain, SelfSigned };

    struct Answer {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        /// Keeps the client waiting for as long as the server lives.
        bool stalls = false;
        /// Sends the body in pieces of this many bytes, one every `pace`; all at once when 0.
        std::size_t piece = 0;
        std::chrono::milliseconds pace{};
        /// Closes the connection after this many bytes of the body, though its length says more.
        std::optional<std::size_t> cutAfter;
    };

    struct Received {
        std::string method;
        /// Path and query, as sent.
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();

    /// Ends in "/".
    std::string url() const;

    /// Sets or replaces the answer to GET and POST at url() + path.
    void serve(const std::string& path, Answer answer);

    std::vector<Received> received() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
