/*
 * Runs the HTTP client against small servers on this machine and checks what reaches the callback,
 * and when. Requests go out at once, but their answers wait for a frame, which the tests advance
 * by hand. A failure of whatever kind arrives as status 0 with an empty body, so it reads "0 "
 * here.
 */
#include "engine/net/HttpClient.h"

#include "engine/system/Inflate.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;
using testing::HasSubstr;

namespace {

std::optional<std::string> KeepSilent(const std::string&) {
    return std::nullopt;
}

class HttpClientTest : public EngineFixture {
protected:
    /// The answer as "status body".
    std::string Fetch(const std::string& url, std::vector<std::string> headers = {}) {
        std::string answer;
        // The callback writes to a local of this function, so it has to run before the return. It
        // appends rather than assigns, so an answer delivered twice would show as doubled text.
        director.getHttp().get(url, std::move(headers), [&](const HttpResponse& response) {
            answer += std::to_string(response.status) + ' ' + std::string(response.body.begin(), response.body.end());
        });
        // Lets the answer arrive while no frame runs; the check that follows would catch a
        // callback called straight from the client's thread.
        director.getHttp().waitForAnswers();
        EXPECT_EQ(answer, "") << "the callback ran outside a frame";
        test.Advance(2);
        return answer;
    }
};

} // namespace

TEST_F(HttpClientTest, SendsItsHeadersAndHandsTheAnswerToTheMainThread) {
    LoopbackServer server([](const std::string& request) {
        return request.starts_with("GET /there?a=1 ") ? LoopbackServer::Answer(200, "hello")
                                                      : LoopbackServer::Answer(404, "lost");
    });
    EXPECT_EQ(Fetch(server.Url("/there?a=1"), {"User-Agent: test 1"}), "200 hello");
    // The line breaks on both sides show that the header is a line of its own, sent as it was
    // given.
    EXPECT_THAT(server.Requests().at(0), HasSubstr("\r\nUser-Agent: test 1\r\n"));
    EXPECT_EQ(Fetch(server.Url("/elsewhere")), "404 lost");
}

TEST_F(HttpClientTest, WhatIsNotAWholeAnswerIsStatusZero) {
    // The file exists and can be read, so a client that followed the redirect or opened the link
    // itself would answer with its "x".
    const std::string secret = "file://" + temp.Write("secret", "x");
    const std::string answers[] = {
        "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\ncut short",
        "HTTP/1.1 302 Found\r\nLocation: " + secret + "\r\n\r\n",
        "not HTTP at all",
        LoopbackServer::Answer(200, std::string(MAX_PAYLOAD_SIZE + 1, 'x')),
    };
    // The temporary server lives until the end of the whole expression, so it is still there while
    // Fetch waits. The first answer promises 99 bytes and sends 9; the last is one byte over the
    // limit.
    for (const std::string& answer : answers)
        EXPECT_EQ(Fetch(LoopbackServer([&](const std::string&) { return answer; }).Url()), "0 ");

    // This server is gone at the semicolon, which leaves an address where nobody listens.
    const std::string closedPort = LoopbackServer(200, "").Url();
    EXPECT_EQ(Fetch(closedPort), "0 ");
    EXPECT_EQ(Fetch(secret), "0 ");
}

TEST_F(HttpClientTest, ALinkWithoutAHostOpensNoConnection) {
    LoopbackServer server(200, "reached");
    // Host and port without the scheme, so that a client which skipped the surplus slashes would
    // reach this server and be found out by its list of requests.
    const std::string address = server.Url().substr(std::string_view("http://").size());
    for (const std::string& url : {std::string(), "/" + address, "http:///" + address, std::string("https://")})
        EXPECT_EQ(Fetch(url), "0 ") << url;
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, AServerThatNeverAnswersTimesOut) {
    const LoopbackServer server(KeepSilent);
    director.getHttp().setTimeout(std::chrono::milliseconds(20));
    EXPECT_EQ(Fetch(server.Url()), "0 ");
}

// Makes its own engine instead of using the fixture, because the order of destruction matters: the
// engine is declared after the servers and so goes first, while the silent one still holds its
// request open.
TEST(HttpClientExitTest, ARequestInFlightHoldsUpNeitherAnotherNorTheExit) {
    LoopbackServer silent(KeepSilent);
    LoopbackServer prompt(200, "");
    TestEngine test;
    HttpClient& http = test.GetDirector().getHttp();
    // With an hour to wait, a test that ends promptly can't owe it to the timeout.
    http.setTimeout(std::chrono::hours(1));
    const auto never = [](const HttpResponse&) { ADD_FAILURE() << "called without a frame"; };
    http.get(silent.Url(), {}, never);
    // Waits until the request has arrived, so it is surely in flight when the next one starts.
    EXPECT_EQ(silent.Requests(1).size(), 1u);
    http.get(prompt.Url(), {}, never);
    EXPECT_EQ(prompt.Requests(1).size(), 1u);
}
