/*
 * Sends real requests to a loopback server and checks when knNet runs their callbacks, and that
 * none runs once the manager has gone.
 */
#include "framework/core/knNet.h"

#include "tests/support/LoopbackServer.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(knNet, AnswersComeFromUpdateInTheOrderOfTheRequests) {
    LoopbackServer server(404, "gone");
    TestApp app;
    std::vector<std::string> answers;
    const auto note = [&](int code, engine::Bytes& body) {
        answers.push_back(std::to_string(code) + std::string(body.begin(), body.end()));
    };
    // The callback sends a request while answers are being handed out; its own answer has to wait
    // for a later update.
    knNet::Get->HTTP(server.Url("/first"), [&](int code, engine::Bytes& body) {
        note(code, body);
        knNet::Get->HTTP(server.Url("/again"), note);
    });
    // An address without a host is answered with code 0 and an empty body, in its turn.
    knNet::Get->HTTP("/no/host", note);

    app->FinishRequests();
    // The requests are finished, but nothing is delivered before a frame runs.
    EXPECT_THAT(answers, ElementsAre());
    app->Advance();
    EXPECT_THAT(answers, ElementsAre("404gone", "0"));
    app->FinishRequests();
    app->Advance(3);
    EXPECT_THAT(answers, ElementsAre("404gone", "0", "404gone"));
    EXPECT_THAT(server.Requests().front(), testing::HasSubstr("\r\nUser-Agent: tst ttk\r\n"));
}

TEST(knNet, AnAnswerAfterTheManagerHasGoneTouchesNothing) {
    LoopbackServer server(200, "late");
    TestEngine engine;
    const auto witness = std::make_shared<bool>(false);
    std::make_unique<knNet>()->HTTP(server.Url(), [witness](int, engine::Bytes&) { *witness = true; });
    // The manager died at the end of the statement above, and took the callback with its copy of
    // the witness along.
    EXPECT_EQ(witness.use_count(), 1);

    knNet successor;
    engine.FinishRequests();
    successor.Update(0);
    EXPECT_FALSE(*witness);
}

} // namespace
