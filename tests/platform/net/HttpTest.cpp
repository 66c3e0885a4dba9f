#include "net/Http.h"

#include "net/Url.h"
#include "support/FinishBackgroundWork.h"
#include "support/LoopbackServer.h"
#include "support/ObservedLines.h"

#include <gmock/gmock.h>
#include <httplib.h>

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
        http::send({.url = server.url() + "slow", .timeLimit = 1h}, nullptr);
        while (server.received().empty())
            std::this_thread::sleep_for(1ms);
        std::exit(0);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(quitDuringARequest(), ExitedWithCode(0), "");
}

// A feed may name hundreds of pictures; each transfer under way holds a socket.
TEST(Http, AFewTransfersAreUnderWayAtOnceAndTheRestFollowInTheOrderSent) {
    LoopbackServer first;
    LoopbackServer second;
    std::vector<std::string> done;
    // None ends before its time is up, so that none makes room early.
    const auto stall = [&](LoopbackServer& server, const std::string& path) {
        server.serve(path, {.stalls = true});
        http::send({.url = server.url() + path, .tag = path, .timeLimit = 1s},
                   [&](const http::Response& response) { done.push_back(response.tag); });
    };
    const auto asked = [](const LoopbackServer& server, std::size_t count) {
        for (const auto deadline = std::chrono::steady_clock::now() + 3s;
             server.received().size() < count && std::chrono::steady_clock::now() < deadline;)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(100ms);
        std::set<std::string> targets;
        for (const LoopbackServer::Received& received : server.received())
            targets.insert(received.target);
        return targets;
    };
    for (int i = 0; i < 6; ++i)
        stall(first, "first" + std::to_string(i));
    for (int i = 0; i < 12; ++i)
        stall(second, std::to_string(i));

    EXPECT_THAT(asked(first, 6), SizeIs(6));
    EXPECT_EQ(second.received().size(), 0U) << "the rest wait, even for another server";
    EXPECT_THAT(asked(second, 6), ElementsAre("/0", "/1", "/2", "/3", "/4", "/5"));
    finishBackgroundWork();
    EXPECT_THAT(done, SizeIs(18));
}
