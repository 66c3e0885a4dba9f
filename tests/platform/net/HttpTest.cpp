#include "net/Http.h"

#include "net/Url.h"
#include "support/Descriptors.h"
#include "support/FinishBackgroundWork.h"
#include "support/LoopbackServer.h"
#include "support/ObservedLines.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>

using namespace engine;
using namespace testing;

namespace {

/// Also checks that the completion comes once, later, and on this thread.
http::Response fetch(http::Request request) {
    std::vector<http::Response> responses;
    http::send(std::move(request), [&, caller = std::this_thread::get_id()](const http::Response& response) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        responses.push_back(response);
    });
    EXPECT_THAT(responses, IsEmpty());
    finishBackgroundWork();
    EXPECT_THAT(responses, SizeIs(1));
    return responses.at(0);
}

const std::string binary("a\0\xff\r\n", 5);

} // namespace

TEST(Http, GetFollowsARedirectAndBringsBackBytesAndTag) {
    LoopbackServer server;
    ObservedLines lines;
    server.serve("old", {.status = 302, .headers = {{"Location", "/new"}}});
    server.serve("new", {binary});

    const auto response = fetch({.url = server.url() + "old", .tag = "picture"});
    EXPECT_TRUE(response.succeeded());
    EXPECT_EQ(response.body, binary);
    EXPECT_EQ(response.tag, "picture");
    EXPECT_THAT(lines.take(), ElementsAre("http GET " + server.url() + "old"));
}

TEST(Http, PostSendsHeadersAndBodyAndOnly2xxSucceeds) {
    LoopbackServer server;
    for (const auto& [status, succeeds] : {std::pair{200, true}, {201, true}, {404, false}, {500, false}}) {
        server.serve("track", {.status = status});
        const auto response = fetch({.method = http::Method::Post,
                                     .url = server.url() + "track?by=" + percentEncoded("é &/~"),
                                     .headers = {"Content-Type: application/json"},
                                     .body = binary});
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.succeeded(), succeeds);
    }
    EXPECT_THAT(server.received().at(0), FieldsAre("POST", "/track?by=%C3%A9%20%26%2F~",
                                                   Contains(Pair("Content-Type", "application/json")), binary));
}

TEST(Http, OtherSchemesLoopsAndExceededLimitsFailWithoutABody) {
    LoopbackServer server;
    const std::string url = server.url();
    server.serve("file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    server.serve("loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    server.serve("large", {std::string(100'000, 'x')});
    server.serve("slow", {.stalls = true});

    const std::vector<http::Request> requests{{.url = ""},
                                              {.url = "file:///etc/passwd"},
                                              {.url = url.substr(std::strlen("http://")) + "large"},
                                              {.url = url + "file"},
                                              {.url = url + "loop"},
                                              {.url = url + "large", .sizeLimit = 99'999},
                                              {.url = url + "slow", .timeLimit = 50ms}};
    for (const http::Request& request : requests)
        EXPECT_THAT(fetch(request), FieldsAre(0, "", "", Not(IsEmpty()))) << request.url;
}

TEST(Http, AServerWhoseCertificateNoAuthoritySignedIsRefused) {
    LoopbackServer server(LoopbackServer::Security::SelfSigned);
    server.serve("news", {"fresh"});

    EXPECT_THAT(fetch({.url = server.url() + "news"}), FieldsAre(0, "", "", HasSubstr("certificate")));
    EXPECT_THAT(server.received(), IsEmpty());

    // The server itself answers whoever does not check.
    httplib::SSLClient trusting("127.0.0.1", std::stoi(server.url().substr(std::strlen("https://127.0.0.1:"))));
    trusting.enable_server_certificate_verification(false);
    const auto answer = trusting.Get("/news");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "fresh");
}

TEST(Http, QuittingDoesNotWaitForASlowServer) {
    const auto quitDuringARequest = [] {
        alarm(30);
        static auto& server = *new LoopbackServer;
        server.serve("slow", {.stalls = true});
        http::send({.url = server.url() + "slow", .stallLimit = 1h, .timeLimit = 1h}, nullptr);
        while (server.received().empty())
            std::this_thread::sleep_for(1ms);
        std::exit(0);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(quitDuringARequest(), ExitedWithCode(0), "");
}

namespace {

/// The paths that the server was asked for, once `count` have come or three seconds have passed, and a little later,
/// so that one too many would show.
std::set<std::string> asked(const LoopbackServer& server, std::size_t count) {
    for (const auto deadline = std::chrono::steady_clock::now() + 3s;
         server.received().size() < count && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(100ms);
    std::set<std::string> targets;
    for (const LoopbackServer::Received& received : server.received())
        targets.insert(received.target);
    return targets;
}

} // namespace

// A feed may name hundreds of pictures; each transfer under way holds a socket.
TEST(Http, ALaneHasSixSlotsOfWhichOneHostTakesFourAndTheRestFollowInTheOrderSent) {
    LoopbackServer first;
    LoopbackServer second;
    std::vector<std::string> done;
    // None ends before its stall limit, so that none makes room early.
    const auto stall = [&](LoopbackServer& server, const std::string& path) {
        server.serve(path, {.stalls = true});
        http::send({.url = server.url() + path, .tag = path, .stallLimit = 1.5s},
                   [&](const http::Response& response) { done.push_back(response.tag); });
    };
    for (int i = 0; i < 6; ++i)
        stall(first, "first" + std::to_string(i));
    for (int i = 0; i < 12; ++i)
        stall(second, std::to_string(i));

    EXPECT_THAT(asked(first, 4), ElementsAre("/first0", "/first1", "/first2", "/first3"));
    EXPECT_THAT(asked(second, 2), ElementsAre("/0", "/1"));
    finishBackgroundWork();
    EXPECT_THAT(done, SizeIs(18));
    EXPECT_THAT(asked(second, 12), SizeIs(12));
}

// Six pictures that never answer, as a feed may name: the other hosts' pictures, and the small requests that the book
// waits for, to any host, go on.
TEST(Http, AStalledHostHoldsNeitherOtherHostsNorTheOtherLane) {
    auto stalled = std::make_unique<LoopbackServer>();
    LoopbackServer other;
    std::vector<std::string> done;
    const auto send = [&](http::Request request) {
        http::send(std::move(request), [&](const http::Response& response) {
            EXPECT_TRUE(response.tag == "stalled" || response.succeeded()) << response.tag << ": " << response.error;
            done.push_back(response.tag);
        });
    };
    stalled->serve("picture", {.stalls = true});
    for (int i = 0; i < 6; ++i)
        send({.url = stalled->url() + "picture", .tag = "stalled", .stallLimit = 1h});
    asked(*stalled, 4);
    EXPECT_EQ(stalled->received().size(), 4U) << "two wait for the host's share";

    stalled->serve("feed", {"news"});
    stalled->serve("upload", {});
    other.serve("picture", {"picture"});
    other.serve("upload", {});
    send({.url = other.url() + "picture", .tag = "other picture"});
    send({.url = stalled->url() + "feed", .tag = "feed", .lane = http::Lane::Prompt});
    send({.method = http::Method::Post, .url = stalled->url() + "upload", .tag = "upload", .lane = http::Lane::Prompt});
    send({.method = http::Method::Post,
          .url = other.url() + "upload",
          .tag = "other upload",
          .lane = http::Lane::Prompt});
    EXPECT_TRUE(runPostedWorkUntil([&] { return done.size() == 4; }));
    EXPECT_THAT(done, UnorderedElementsAre("other picture", "feed", "upload", "other upload"));

    stalled.reset();
    finishBackgroundWork();
    EXPECT_THAT(done, SizeIs(10));
}

namespace {

/// A socket of 127.0.0.1 that takes connections, and no more: what is sent to it waits unanswered.
class Listener {
public:
    Listener() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        if (::bind(descriptor, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(descriptor, 4) != 0 ||
            ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("Cannot listen on loopback");
        number = ntohs(address.sin_port);
    }
    Listener(const Listener&) = delete;
    ~Listener() { ::close(descriptor); }

    /// Ends in "/".
    std::string url() const { return fmt::format("http://127.0.0.1:{}/", number); }
    int port() const { return number; }

    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);

private:
    int number = 0;
};

/// Answers one request with a redirect whose body comes a byte every `pace`, on a connection that it would keep for
/// the next request, as most servers do. The loopback server closes its connections, and a redirect that closes has
/// its body left unread.
class TricklingRedirect {
public:
    TricklingRedirect(std::string target, int bytes, std::chrono::milliseconds pace)
        : thread([this, target = std::move(target), bytes, pace] { answer(target, bytes, pace); }) {}
    TricklingRedirect(const TricklingRedirect&) = delete;
    ~TricklingRedirect() { thread.join(); }

    std::string url() const { return listener.url(); }

private:
    void answer(const std::string& target, int bytes, std::chrono::milliseconds pace) const {
        const int connection = ::accept4(listener.descriptor, nullptr, nullptr, SOCK_CLOEXEC);
        std::array<char, 4096> request{};
        // A GET without a body fits in one read.
        ::recv(connection, request.data(), request.size(), 0);
        const std::string head =
            fmt::format("HTTP/1.1 302 Found\r\nLocation: {}\r\nContent-Length: {}\r\n\r\n", target, bytes);
        ::send(connection, head.data(), head.size(), MSG_NOSIGNAL);
        // Until the client hangs up.
        for (int sent = 0; sent < bytes; ++sent) {
            std::this_thread::sleep_for(pace);
            if (::send(connection, "x", 1, MSG_NOSIGNAL) != 1)
                break;
        }
        ::close(connection);
    }

    const Listener listener;
    std::thread thread;
};

} // namespace

// Only a transfer that hears nothing for its stall limit fails; one that keeps receiving goes on, up to its time limit.
TEST(Http, AStallFailsWhereASlowSteadyBodyFinishes) {
    LoopbackServer server;
    std::string body;
    for (int i = 0; i < 30; ++i)
        body += std::string(8 << 10, static_cast<char>('a' + i % 26));
    server.serve("steady", {.body = body, .piece = 8 << 10, .pace = 100ms});
    server.serve("stops", {.body = body, .piece = 8 << 10, .pace = 1h});
    server.serve("silent", {.stalls = true});
    // Takes the connection and says nothing, so that even the TLS handshake waits.
    const Listener mute;
    const TricklingRedirect moved(server.url() + "steady", 15, 100ms);

    struct Case {
        http::Request request;
        std::string error;
    };
    // The steady body takes three times its stall limit, the redirect's one and a half.
    const std::vector<Case> cases{
        {{.url = server.url() + "steady", .stallLimit = 1s}, ""},
        {{.url = moved.url(), .stallLimit = 1s}, ""},
        {{.url = server.url() + "steady", .stallLimit = 1s, .timeLimit = 500ms}, "Not finished within 0.5 s"},
        {{.url = server.url() + "stops", .stallLimit = 300ms, .timeLimit = 20s}, "Nothing received for 0.3 s"},
        {{.url = server.url() + "silent", .stallLimit = 300ms, .timeLimit = 20s}, "Nothing received for 0.3 s"},
        {{.url = "https" + mute.url().substr(4), .stallLimit = 300ms, .timeLimit = 20s}, "Nothing received for 0.3 s"},
    };
    std::map<std::string, http::Response> responses;
    for (const Case& row : cases) {
        http::Request request = row.request;
        request.tag = fmt::format("{} {}", request.url, request.timeLimit.count());
        http::send(std::move(request),
                   [&](const http::Response& response) { responses.emplace(response.tag, response); });
    }
    finishBackgroundWork();
    for (const Case& row : cases) {
        const http::Response& response =
            responses.at(fmt::format("{} {}", row.request.url, row.request.timeLimit.count()));
        EXPECT_EQ(response.error, row.error) << response.tag;
        EXPECT_EQ(response.body, row.error.empty() ? body : "") << response.tag;
    }
}

// A redirect's body, which nobody reads, is no way around the size limit.
TEST(Http, ARedirectsBodyIsBoundedAsAnyBodyIs) {
    LoopbackServer server;
    server.serve("small", {"small"});
    const TricklingRedirect endless(server.url() + "small", 1 << 30, 0ms);

    EXPECT_THAT(fetch({.url = endless.url(), .timeLimit = 20s, .sizeLimit = 64 << 10}),
                FieldsAre(0, "", "", "The answer is too large"));
}

namespace {

/// The socket of this host's connection to that port of 127.0.0.1, as its descriptors name it; empty when there is
/// none.
std::string connectionTo(int port) {
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    const std::string remote = fmt::format("0100007F:{:04X}", port);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, peer, skipped, inode;
        fields >> slot >> local >> peer;
        for (int field = 0; field < 6; ++field)
            fields >> skipped;
        if (fields >> inode && peer == remote)
            return fmt::format("socket:[{}]", inode);
    }
    return "";
}

} // namespace

// A program that the book starts, such as a browser for a link, may run for long after.
TEST(Http, AConnectionIsClosedOnExec) {
    const Listener mute;
    http::send({.url = mute.url(), .stallLimit = 300ms}, nullptr);
    // The listener has a connection to take once the transfer's socket has reached it.
    pollfd waiting{.fd = mute.descriptor, .events = POLLIN, .revents = 0};
    ASSERT_EQ(::poll(&waiting, 1, 3000), 1);
    const std::string connection = connectionTo(mute.port());
    ASSERT_THAT(connection, Not(IsEmpty()));
    EXPECT_THAT(openDescriptors(), Contains(connection));
    EXPECT_THAT(inheritedDescriptors(), Not(Contains(connection)));
    finishBackgroundWork();
}
