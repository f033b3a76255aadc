/*
 * Runs the player's launch-time sync against a local HTTP server and checks both what is sent and
 * what the replies change. The fixture puts a curl transport under the base fixture's devices;
 * LaunchAgainst points the client at a LoopbackServer and steps the game until the expected
 * requests and replies are in. The tests then read the recorded requests through Sent, and the
 * effects through the player record, the stored variables and the log. Requests and log lines pile
 * up over launches, so LaunchAgainst counts from where they stood, and tests that loop over cases
 * clear the log after each.
 */
#include <gmock/gmock.h>

#include "Globals/LoopbackServer.h"
#include "Platform/CurlTransport.h"
#include "Platform/Json.h"
#include "Scripts/PlayerFixture.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;
using testing::ElementsAre;
using testing::Pair;

// Undoes form encoding: "Gold+Master" and "Gold%20Master" both give "Gold Master". A '%' with
// fewer than two characters behind it is kept as it stands.
std::string Decoded(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            plain += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            plain += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// A form body's fields in the order sent.
Fields FieldsOf(const std::string& form) {
    Fields fields;
    size_t start = 0;
    while (start < form.size()) {
        size_t end = form.find('&', start);
        // The last field has no '&' behind it and runs to the end of the body. A '&' that ends the
        // body adds no empty field, since the loop stops there.
        if (end == std::string::npos) end = form.size();
        const std::string pair = form.substr(start, end - start);
        const size_t equals = pair.find('=');
        fields.emplace_back(Decoded(pair.substr(0, equals)), Decoded(pair.substr(equals + 1)));
        start = end + 1;
    }
    return fields;
}

// The service's reply, whose "data" carries its members as JSON text.
LoopbackServer::Answer Reply(const std::string& data) {
    // The members are escaped into a string within the outer object, so it takes a second parse to
    // reach them. That lets a test send text that is no JSON at all, such as "hello".
    return {.body = Json::Object({{"result", Json::Number(1)}, {"data", Json::Text(data)}}).ToString()};
}

class ServerSync : public PlayerTest {
protected:
    // `network` is already constructed when this body runs. The devices hold only a pointer to it;
    // the fixture keeps the object.
    ServerSync() { devices.http = &network; }

    // A launch whose sync goes to `server`, played until it has had `requests` requests and their replies.
    void LaunchAgainst(LoopbackServer& server, size_t requests,
                       const std::function<void()>& beforeStart = {}) {
        // One server may see several launches. With one request already recorded and `requests` at
        // 1, the wait below is for a total of 2.
        const size_t before = server.Requests().size();
        const int answeredBefore = LinesWith("jsonData: ");
        Launch([&] {
            G::O->HTTPClient->host = server.Address();
            G::O->HTTPClient->timeoutSeconds = 2;
            if (beforeStart) beforeStart();
        });
        // Each reply that reaches the player record says so; a busy machine may bring it late.
        EXPECT_TRUE(PlayUntil([&] {
            return server.Requests().size() >= before + requests &&
                   LinesWith("jsonData: ") >= answeredBefore + static_cast<int>(requests);
        }));
        // Time for a request that should not come.
        for (int i = 0; i < 20; ++i) {
            // The 20 rounds make 0.4 seconds of game time and at least 0.2 seconds of real time.
            // The sleep matters because the network runs in real time, however fast the game is
            // stepped.
            world->Step(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    static Fields Sent(LoopbackServer& server, size_t index) {
        return FieldsOf(server.Requests().at(index).body);
    }

    CurlTransport network;
};

TEST_F(ServerSync, AFirstLaunchRegistersAndThenReports) {
    LoopbackServer server(Reply(R"({"action":"registerUser","id":12345})"));
    LaunchAgainst(server, 2);
    // This asserts rather than expects, because the lines below index both requests. The server
    // gives the same registerUser reply to the report too, so a player that obeyed it again would
    // send a third request.
    ASSERT_EQ(server.Requests().size(), 2u) << "the report's reply registers no one again";
    EXPECT_EQ(server.Requests()[0].target, "/gateway.php");
    EXPECT_THAT(Sent(server, 0), ElementsAre(Pair("action", "registerUser"), Pair("version", "1.0.0")));
    EXPECT_THAT(
        Sent(server, 1),
        ElementsAre(Pair("action", "getUserData"), Pair("id", "12345"), Pair("money", "1700"),
                    Pair("tutorial_step", "1"), Pair("sotry_stage", "0"), Pair("studio_name", "Gold Master"),
                    Pair("game_version", "1.0.0/ru"), Pair("games", "0"), Pair("lang", "English"),
                    Pair("platform", "Desktop"), Pair("version", "1.0.0")));
    // The id comes from the reply and must reach the player record, the stored variables and, as
    // text, the report checked above.
    EXPECT_EQ(Player().id, 12345);
    EXPECT_EQ(StoredNumber("id"), 12345);
    EXPECT_EQ(StoredNumber("registered"), devices.clock);
}

TEST_F(ServerSync, AServerThatAlwaysAnswersIdOneIsAskedOncePerLaunch) {
    LoopbackServer server(Reply(R"({"action":"registerUser","id":1})"));
    // Unlike id 12345 in the test above, id 1 is stored but brings no report after it, so a single
    // request is expected.
    LaunchAgainst(server, 1);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(StoredNumber("id"), 1);
    // Id 1 still counts as unregistered, so the next launch registers again, once.
    LaunchAgainst(server, 1);
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_THAT(Sent(server, 1), ElementsAre(Pair("action", "registerUser"), Pair("version", "1.0.0")));
}

TEST_F(ServerSync, ADeliveryIsPaidOnceAsNumberOrText) {
    // Each case starts from 500: a delivery of 500 gives 1000, as a number or as text, and one of
    // -40 takes money away and gives 460.
    const std::pair<std::string, int> cases[] = {
        {R"({"delivery":{"money":500}})", 1000},
        {R"({"delivery":{"money":"500"}})", 1000},
        {R"({"delivery":{"money":-40}})", 460},
    };
    for (const auto& [data, balance] : cases) {
        SCOPED_TRACE(data);
        LoopbackServer server(Reply(data));
        LaunchAgainst(server, 1, [] {
            // With this id the player counts as registered, so its first request is the report,
            // which carries the number of games.
            G::O->Metrics->SetVariable("id", 4242);
            G::O->Metrics->SetVariable("money", 500);
            for (const int status : {1, 3, 3}) AddGame(status, 5);
        });
        EXPECT_EQ(Player().money, balance);
        EXPECT_EQ(StoredNumber("money"), balance);
        EXPECT_EQ(LinesWith("DELIVERY FOUND"), 1);
        ASSERT_GE(server.Requests().size(), 1u);
        EXPECT_THAT(Sent(server, 0), testing::Contains(Pair("games", "3"))) << "published or not";
        // Games left in the table would be counted in the next case, which would report 6 instead
        // of 3. Log lines left over would likewise make two of "DELIVERY FOUND".
        Metrics().DeleteTableData(Metrics().GetTableData<MetricsTypes::games>());
        log.clear();
    }
}

TEST_F(ServerSync, RepliesThatCarryNothingUsableChangeNothing) {
    struct Case {
        const char* name;
        LoopbackServer::Answer answer;
        const char* logged;  // a line that the reply leaves, or none
        bool error;          // a delivery that is no whole number in range
    };
    // 3000000000 is above 2147483647, the largest 32-bit int. The case with id 90 fixes an order:
    // the delivery is dealt with before the action, so a bad one leaves the id unstored. Where no
    // log line is named, the delivery lines are not checked.
    const Case cases[] = {
        {"no delivery", Reply(R"({"action":"getUserData"})"), "DELIVERY NOT FOUND", false},
        {"null delivery", Reply(R"({"delivery":null})"), "DELIVERY NOT FOUND", false},
        {"data not an object", Reply("hello"), "DELIVERY NOT FOUND", false},
        {"garbled body", {.body = "<html>Service down"}, nullptr, false},
        {"empty data", Reply(""), nullptr, false},
        {"failing server", {.status = 500, .body = R"({"result":1,"data":"{}"})"}, nullptr, false},
        {"fraction", Reply(R"({"delivery":{"money":12.5}})"), "DELIVERY FOUND", true},
        {"fraction as text", Reply(R"({"delivery":{"money":"12.5"}})"), "DELIVERY FOUND", true},
        {"words", Reply(R"({"delivery":{"money":"lots"}})"), "DELIVERY FOUND", true},
        {"beyond an int", Reply(R"({"delivery":{"money":3000000000}})"), "DELIVERY FOUND", true},
        {"no money", Reply(R"({"delivery":{"coins":5}})"), "DELIVERY FOUND", true},
        {"bad delivery stops the registration",
         Reply(R"({"delivery":{"money":"x"},"action":"registerUser","id":90})"), "DELIVERY FOUND", true},
        {"id 0", Reply(R"({"action":"registerUser","id":0})"), "DELIVERY NOT FOUND", false},
        {"negative id", Reply(R"({"action":"registerUser","id":-3})"), "DELIVERY NOT FOUND", false},
        {"id of words", Reply(R"({"action":"registerUser","id":"abc"})"), "DELIVERY NOT FOUND", false},
        {"no id", Reply(R"({"action":"registerUser"})"), "DELIVERY NOT FOUND", false},
        {"other action", Reply(R"({"action":"getUserData","id":50})"), "DELIVERY NOT FOUND", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LoopbackServer server(test.answer);
        LaunchAgainst(server, 1, [] {
            // Id 0 makes the launch start unregistered, so a registerUser reply with a usable id
            // would take effect and show up in the checks below.
            G::O->Metrics->SetVariable("id", 0);
            G::O->Metrics->SetVariable("money", 500);
        });
        // An accepted registration is followed by a report, so a second request would betray that
        // one of these replies was taken as valid.
        EXPECT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(Player().money, 500);
        EXPECT_EQ(StoredNumber("money"), 500);
        EXPECT_EQ(StoredNumber("id"), 0);
        EXPECT_EQ(StoredNumber("registered"), 0);
        // Even a garbled body or a status of 500 leaves this line, and LaunchAgainst relies on it
        // to know that the reply was handled.
        EXPECT_EQ(LinesWith("jsonData: "), 1);
        if (test.logged) {
            EXPECT_EQ(LinesWith(test.logged), 1);
        }
        EXPECT_EQ(TakeErrors().size(), test.error ? 1u : 0u);
        log.clear();
    }
}

TEST_F(ServerSync, WithoutAServerNothingChanges) {
    LoopbackServer unused(Reply("{}"));
    Launch([] {
        G::O->HTTPClient->host = "http://127.0.0.1:" + std::to_string(LoopbackServer::DeadPort()) + "/";
    });
    // A request that finds no server still ends in one such line. Waiting for it ensures that the
    // failure has been handled before the checks.
    EXPECT_TRUE(PlayUntil([this] { return LinesWith("jsonData: ") == 1; }));
    EXPECT_EQ(Player().money, 1700);
    EXPECT_EQ(StoredNumber("id"), 0);
    // The shorter text matches both "DELIVERY FOUND" and "DELIVERY NOT FOUND", so neither may
    // appear.
    EXPECT_EQ(LinesWith("DELIVERY"), 0);
}

}  // namespace
