/*
 * Runs HTTPClient over the real CurlTransport against LoopbackServer instances on this machine, so
 * requests cross a true socket. Most tests go through Ask, which sends one request and steps the
 * world until the callback fires, because replies are delivered by the frames and not by the send
 * itself. The server's record then shows what was sent, and the reply shows how the answer was
 * classified. World time and real time run apart: each step claims 0.02 s, while the timeouts are
 * measured on the steady clock.
 */
#include <chrono>
#include <optional>
#include <thread>

#include "Globals/GlobalsFixture.h"
#include "Globals/HTTPClient.h"
#include "Globals/LoopbackServer.h"
#include "Platform/CurlTransport.h"

namespace {

using Status = HTTPClient::RequestStatus;
using Clock = std::chrono::steady_clock;

class WebClient : public GlobalsFixture {
protected:
    WebClient() {
        // Installed before the world is built, so the client is created with the real network
        // already in the devices.
        devices.http = &network;
        world.Build([this] {
            client = &Object::Create("Web").Add<HTTPClient>();
            // Well below the 6 s after which Ask gives up, so that a timed-out request still
            // reports within the loop.
            client->timeoutSeconds = 2;
        });
    }

    // Sends and plays frames until the reply comes, noting the longest frame in real time.
    std::optional<HTTPClient::ResponseData> Ask(const std::string& host,
                                                const HTTPClient::RequestData& fields, bool asGet = false) {
        client->host = host;
        std::optional<HTTPClient::ResponseData> reply;
        int calls = 0;
        auto listener = [&](const HTTPClient::ResponseData& response) {
            reply = response;
            ++calls;
        };
        if (asGet) {
            client->SendRequestGET("gateway", fields, listener);
        } else {
            client->SendRequest("gateway", fields, listener);
        }
        EXPECT_FALSE(reply) << "The reply came before a frame had passed";
        // Counted afresh for each call, whereas longestFrame keeps the maximum over all the calls
        // of a test.
        framesWhileOpen = 0;
        const auto giveUp = Clock::now() + std::chrono::seconds(6);
        while (!reply && Clock::now() < giveUp) {
            const auto start = Clock::now();
            world.Step(0.02f);
            longestFrame = std::max(longestFrame, Clock::now() - start);
            ++framesWhileOpen;
            // Yields real time to the server thread and the transfer; without it the loop would
            // spin through frames while the reply is under way.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A few frames more, so that a second delivery of the same reply would be counted.
        Play(3);
        // Zero is allowed too: a missing reply is left to the caller, which sees an empty
        // optional.
        EXPECT_LE(calls, 1);
        return reply;
    }

    CurlTransport network;
    HTTPClient* client = nullptr;
    int framesWhileOpen = 0;
    Clock::duration longestFrame{};
};

TEST_F(WebClient, ClassifiesEachKindOfAnswer) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        Status expected;
        int result;
        std::optional<std::string> data;
    };
    // Status 200 counts as OK whatever the body holds; a body that is not a JSON object merely
    // gives result 0 and no data. For the other codes the body is ignored: the refused case
    // carries result 1 and data "x", yet 0 and nothing are expected. 400 has a status of its own,
    // while 404 and 500 share one.
    const Case cases[] = {
        {"good", 200, R"({"result":1,"data":"{\"money\":500}"})", Status::OK, 1, R"({"money":500})"},
        {"garbled", 200, "<html>Service temporarily down", Status::OK, 0, std::nullopt},
        {"not an object", 200, "[1,2]", Status::OK, 0, std::nullopt},
        {"empty", 200, "", Status::OK, 0, std::nullopt},
        {"refused", 400, R"({"result":1,"data":"x"})", Status::BadRequest, 0, std::nullopt},
        {"failing", 500, R"({"result":1})", Status::ServerNotResponding, 0, std::nullopt},
        {"missing", 404, "", Status::ServerNotResponding, 0, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LoopbackServer server({.status = test.status, .body = test.body});
        const auto reply = Ask(server.Address() + "Corvo/", {{"action", "getUserData"}});
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, test.expected);
        EXPECT_EQ(reply->result, test.result);
        EXPECT_EQ(reply->data, test.data);
        // Exactly one request for each case, so a failing status is not retried.
        EXPECT_EQ(server.Requests().size(), 1u);
    }
}

TEST_F(WebClient, PostsTheFieldsAsAFormToTheMethodsPage) {
    LoopbackServer server({.body = R"({"result":0})"});
    HTTPClient::RequestData fields;
    fields.Add("action", "registerUser");
    // Unescaped, the & would start a new field and the = would split the value. The space must
    // become %20 and not +.
    fields.Add("name", "Tom & Jerry=friends");
    fields.Add("lang", "Русский");
    ASSERT_TRUE(Ask(server.Address() + "Corvo/", fields));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/Corvo/gateway.php");
    EXPECT_NE(requests[0].headers.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    // libcurl can announce a post with "Expect: 100-continue" and hold the body back for an
    // interim reply, which LoopbackServer does not send.
    EXPECT_EQ(requests[0].headers.find("Expect:"), std::string::npos);
    EXPECT_EQ(requests[0].body,
              "action=registerUser&name=Tom%20%26%20Jerry%3Dfriends&lang=" + PercentEncode("Русский"));
}

TEST_F(WebClient, GetCarriesTheFieldsInTheQuery) {
    LoopbackServer server({.body = R"({"result":2,"data":"ok"})"});
    const auto reply = Ask(server.Address() + "Corvo/", {{"a", "1&2"}, {"b", "x"}}, true);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->result, 2);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // The & inside the value arrives as %26, so the query still has two fields, and the values
    // stand in the target instead of a body.
    EXPECT_EQ(requests[0].target, "/Corvo/gateway.php?a=1%262&b=x");
}

TEST_F(WebClient, ADeadPortIsNoConnection) {
    // The port was bound and released again, so the connection is refused and there is no HTTP
    // status to classify.
    const auto reply = Ask("http://127.0.0.1:" + std::to_string(LoopbackServer::DeadPort()) + "/Corvo/", {});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, Status::NoConnection);
    EXPECT_FALSE(reply->data);
}

TEST_F(WebClient, ASlowServerTimesOutWhileTheFramesGoOn) {
    client->timeoutSeconds = 1;
    // The 4 s wait outlasts the client's limit of 1 s, so the client has to end the request. The
    // server's destructor cuts the rest of the wait short.
    LoopbackServer server({.body = R"({"result":1})", .wait = std::chrono::seconds(4)});
    const auto sent = Clock::now();
    const auto reply = Ask(server.Address(), {{"action", "getUserData"}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, Status::NoConnection);
    // The lower bound shows that the request ran up to its limit instead of failing at once; 100
    // ms are left for timer slack.
    EXPECT_GE(Clock::now() - sent, std::chrono::milliseconds(900));
    // The server holds on for 4 s; a request that waited for it, or a frame that did, would show. The bounds
    // stay wide, since a busy machine may run any frame late.
    EXPECT_LT(Clock::now() - sent, std::chrono::milliseconds(3500));
    EXPECT_GT(framesWhileOpen, 10);
    EXPECT_LT(longestFrame, std::chrono::milliseconds(500));
}

TEST_F(WebClient, RepliesArriveInTheOrderInWhichTheyComplete) {
    LoopbackServer slow({.body = R"({"result":1})", .wait = std::chrono::milliseconds(300)});
    LoopbackServer quick({.body = R"({"result":2})"});
    std::vector<int> results;
    const auto note = [&](const HTTPClient::ResponseData& response) { results.push_back(response.result); };
    // The host is changed while the first request is open. Result 1 can come only from the slow
    // server, so the first request must keep the address it was sent with.
    client->host = slow.Address();
    client->SendRequest("gateway", {}, note);
    client->host = quick.Address();
    client->SendRequest("gateway", {}, note);
    // Ask handles one request at a time, so this test steps the world itself until both replies
    // are in or 5 s have passed.
    const auto giveUp = Clock::now() + std::chrono::seconds(5);
    while (results.size() < 2 && Clock::now() < giveUp) {
        world.Step(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(results, (std::vector{2, 1}));
}

TEST_F(WebClient, DoesNotFollowARedirect) {
    LoopbackServer server({.status = 302, .extraHeaders = "Location: /Corvo/elsewhere.php\r\n"});
    const auto reply = Ask(server.Address() + "Corvo/", {});
    ASSERT_TRUE(reply);
    // The 302 is reported as an ordinary answer without data. Had the Location been followed, the
    // server would have recorded a second request.
    EXPECT_EQ(reply->status, Status::OK);
    EXPECT_FALSE(reply->data);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(WebClient, LogsTheRequestAndTheReplyWhenAsked) {
    LoopbackServer server({.status = 400, .body = "no"});
    const std::string host = server.Address() + "Corvo/";
    Ask(host, {{"action", "getUserData"}, {"id", "7"}});
    // Empty fields are logged as "null", not as an empty string.
    Ask(host, {});
    EXPECT_EQ(LinesWith("REQUEST"),
              (std::vector<std::string>{
                  "<b>Web</b>: REQUEST: " + host + "gateway.php, action=getUserData&id=7, ",
                  "<b>Web</b>: REQUEST RESPONSE: 400, HTTP 400, no",
                  "<b>Web</b>: REQUEST: " + host + "gateway.php, null, ",
                  "<b>Web</b>: REQUEST RESPONSE: 400, HTTP 400, no",
              }));

    // Drops the lines of the first two requests, so that the check below sees only what the third
    // one writes.
    log.clear();
    client->enableLog = false;
    EXPECT_TRUE(Ask(host, {{"action", "getUserData"}}));
    EXPECT_TRUE(LinesWith("REQUEST").empty());
}

TEST_F(WebClient, ARequestThatCannotBeSetUpIsLoggedAndNeverAnswered) {
    client->enableLog = false;
    // The spaces and the missing scheme make this no usable URL, so the request fails before
    // anything is sent. The callback is then not called at all, and the line is logged even though
    // enableLog is off.
    client->host = "not an address/";
    bool answered = false;
    client->SendRequest("gateway", {{"a", "b"}}, [&](const auto&) { answered = true; });
    Play(5);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(Logged("<b>Web</b>: !!!!!!!!!!!!!!!!!!!!"));
}

TEST_F(WebClient, TheAlternativeClientSendsAGetAndNamesTheStatus) {
    LoopbackServer server({.body = "not json"});
    world.Build([this] {
        client = &Object::Create("Alternative").Add<HTTPClient>();
        client->useAlternativeHttp = true;
    });
    // Ask is told nothing about GET, so the method comes from the flag. This client also differs
    // in the address, which has no ".php", and in the verdict: a 200 with an unreadable body is
    // ServerNotResponding, where the usual client says OK.
    const auto reply = Ask(server.Address(), {{"a", "1"}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, Status::ServerNotResponding);
    EXPECT_EQ(server.Requests().at(0).method, "GET");
    EXPECT_TRUE(Logged("<b>Alternative</b>: REQUEST SENT: " + server.Address() + "gateway, a=1, "));
    EXPECT_TRUE(Logged("<b>Alternative</b>: REQUEST RESPONSE: ServerNotResponding, not json, "));
}

TEST_F(WebClient, TheHostComesFromTheOperatorsSettings) {
    EXPECT_EQ(client->host, devices.settings["host"].AsText());
    // Replaced before the second client is built, since the host is read during creation: the
    // check follows without a frame in between.
    devices.settings = Json::Object({{"host", Json::Text("http://10.0.0.5/Corvo/")}});
    world.Build([this] { client = &Object::Create("Other").Add<HTTPClient>(); });
    EXPECT_EQ(client->host, "http://10.0.0.5/Corvo/");
}

}  // namespace
