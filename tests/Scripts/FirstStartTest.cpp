// The first start of the game through its real globals scene, with the web service on loopback.

#include <chrono>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "Content/Scenes/Globals.h"
#include "Engine/Scene/SceneManager.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/LoopbackServer.h"
#include "Globals/SqlAccess.h"
#include "Platform/CurlTransport.h"
#include "Platform/Json.h"
#include "Platform/Sql/SqlConnection.h"
#include "Platform/Sql/SqlValue.h"
#include "Scripts/PlayerData.h"
#include "harness/Harness.h"

namespace {

// The server gives the same answer to both requests, so the delivery of 250 is paid twice: 1700,
// then 1950 after the registration, then 2200 after the report.
TEST(FirstStart, MakesTheSaveRegistersReportsAndIsPaidADelivery) {
    // This JSON travels as a string inside the outer answer's data field, and so is parsed a
    // second time by the game. The money in it is text too.
    const std::string data = R"({"action":"registerUser","id":4321,"delivery":{"money":"250"}})";
    LoopbackServer server(
        {.body = Json::Object({{"result", Json::Number(1)}, {"data", Json::Text(data)}}).ToString()});
    RegisterGlobals();
    // The office is not what is tried here.
    RegisterScene("Main Office", [] { Object::Create("Office"); });
    Harness game;
    CurlTransport network;
    // The real transport and the server's address must be in place before Boot is loaded, since
    // the registration starts from there.
    game.devices.http = &network;
    game.devices.settings = Json::Object({{"host", Json::Text(server.Address())}});
    SceneManager::Current().Load("Boot");
    // The registration's answer pays 250 to the new studio's 1700, and the report's answer 250 more.
    constexpr int paid = 2200;

    // Real time, for the web server's answers; the wait ends once both are paid.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    // Both conditions are needed: the second request arrives at the server before its answer has
    // been paid.
    while ((server.Requests().size() < 2 || G::O->PlayerData->money != paid) &&
           std::chrono::steady_clock::now() < giveUp) {
        // Each turn plays a sixtieth of a second of game time and sleeps at least 5 ms of real
        // time, in which the network can answer.
        game.Step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    game.Play(0.5f);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, "action=registerUser&version=1.0.0");
    // rfind from position 0 tests the beginning only, as more fields follow. The 1950 shows that
    // the first delivery was paid before the report was written.
    EXPECT_EQ(requests[1].body.rfind("action=getUserData&id=4321&money=1950&", 0), 0u) << requests[1].body;
    PlayerData& player = *G::O->PlayerData;
    EXPECT_EQ(player.money, paid);
    EXPECT_EQ(player.id, 4321);

    DataManager& metrics = *G::O->Metrics;
    // The game's own connection, which also sees what it has written but not yet committed.
    SqlConnection& sql = metrics.Owner().Get<SqlAccess>()->Connection();
    std::set<std::string> tables;
    for (const auto& row : sql.Query("SELECT name FROM sqlite_master WHERE type = 'table'").rows) {
        tables.insert(TextOf(row.at(0)));
    }
    for (const RecordType* type : MetricsTypes::Types())
        EXPECT_TRUE(tables.contains(type->Name())) << type->Name();
    for (const DataVariableInitializer& declared : MetricsTypes::SavedVariables()) {
        // Exactly one row: a missing variable and a doubled one both fail.
        EXPECT_EQ(sql.Query("SELECT 1 FROM Variables WHERE name = '" + declared.name + "'").rows.size(), 1u)
            << declared.name;
    }
    // The balance must have reached the save as well as the player record.
    EXPECT_EQ(NumberOf(sql.Query("SELECT number FROM Variables WHERE name = 'money'").rows.at(0).at(0)),
              paid);
    std::vector<int> kinds;
    for (const auto& row : metrics.GetTableData<MetricsTypes::staff>()) kinds.push_back(row->staff_type);
    EXPECT_EQ(kinds, (std::vector<int>{1, 2}));
    EXPECT_TRUE(SceneManager::Current().IsLoaded("Main Office"));
}

}  // namespace
