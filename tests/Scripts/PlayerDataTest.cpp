/*
 * Runs the player record against a real save and checks money, staff rows, pickups, the current
 * game, the conditions for a new game and rewarded videos. Tests seed rows or variables in the
 * callback of `Launch`, which runs before the record starts, then call the record's methods and
 * read the result from its fields, the tables or the stored file. A second `Launch` over the same
 * save shows what was really written.
 */
#include <climits>

#include <gmock/gmock.h>

#include "Engine/Ui/Text.h"
#include "Scripts/PlayerFixture.h"

namespace {

using MetricsTypes::game_cds;
using MetricsTypes::games;
using MetricsTypes::staff;
using MetricsTypes::workers;
using testing::ElementsAre;
using testing::Pair;

// Packs the three levels into one number, a decimal digit for each: capacity 4, speed 1 and
// waiting 1 give 411. This stays readable only while levels are below 10. Rows keep the order of
// the table, so the expectations check order as well.
std::vector<std::pair<int, int>> StaffKindsAndLevels() {
    std::vector<std::pair<int, int>> found;
    for (const auto& row : G::O->Metrics->GetTableData<staff>()) {
        found.emplace_back(row->staff_type,
                           row->capacity_level * 100 + row->speed_level * 10 + row->waiting_time_level);
    }
    return found;
}

void AddStaff(int kind, int capacity, int speed, int waiting) {
    auto row = std::make_shared<staff>();
    row->staff_type = kind;
    row->capacity_level = capacity;
    row->speed_level = speed;
    row->waiting_time_level = waiting;
    G::O->Metrics->AddRowData(row);
}

// The place is used as the row's id, so two workers in one test need different places.
void AddWorker(int place) {
    auto row = std::make_shared<workers>();
    row->id = place;
    row->worker_dict_id = 1;
    row->status = 1;
    G::O->Metrics->AddRowData(row);
}

void AddPrintOrder(int copies) {
    auto row = std::make_shared<game_cds>();
    row->copies_amount = copies;
    G::O->Metrics->AddRowData(row);
}

TEST_F(PlayerTest, AFirstStartMakesTheSaveWithTheStaffOfThePlayerAndTheCourier) {
    Launch();
    EXPECT_THAT(StaffKindsAndLevels(), ElementsAre(Pair(1, 111), Pair(2, 111)));
    EXPECT_EQ(Saved("tutorial_step"), 1) << "at 0 the tutorial would never start";
    EXPECT_EQ(Player().money, 1700);
    EXPECT_EQ(Metrics().GetVariable("free_coins_time").text, "1700000000");

    // Two hours later, a repeated stamp would read 1700007200 and show up in the last check.
    devices.clock += 7200;
    Launch();
    EXPECT_EQ(StaffKindsAndLevels().size(), 2u) << "a second start adds no rows";
    EXPECT_EQ(Metrics().GetVariable("free_coins_time").text, "1700000000") << "only \"0\" is stamped";
}

TEST_F(PlayerTest, OnlyTheMissingStaffRowIsAdded) {
    Launch([] {
        // The helper is of neither kind.
        AddStaff(3, 2, 2, 2);
        AddStaff(1, 4, 1, 1);
    });
    // Kind 1 keeps its own levels, 411, instead of being reset to 111, and the missing kind 2 is
    // appended after the existing rows.
    EXPECT_THAT(StaffKindsAndLevels(), ElementsAre(Pair(3, 222), Pair(1, 411), Pair(2, 111)));
}

TEST_F(PlayerTest, TheBalanceIsSavedAndShownAtOnce) {
    Launch([] { G::O->Metrics->SetVariable("money", 300); });
    std::vector<Text*> labels;
    // The labels are made after the record has started, so a list of labels taken at its start
    // would miss them. Two of them show that every label with the tag is updated, not just the
    // first.
    world->Build([&] {
        for (int i = 0; i < 2; ++i) {
            Object& label = Object::Create("Money");
            label.SetTag("MoneyBarText");
            labels.push_back(&label.Add<Text>());
        }
    });
    // 300 - 500 = -200: a debt is allowed and not cut off at 0. No frame is played before the
    // labels are read, so the change must write them itself.
    Player().changeBalance(-500);
    EXPECT_EQ(Player().money, -200);
    EXPECT_EQ(StoredNumber("money"), -200);
    for (Text* label : labels) EXPECT_EQ(label->text, "-200");
    Player().changeBalance(1234767);
    for (Text* label : labels) EXPECT_EQ(label->text, "1,234,567");
}

TEST_F(PlayerTest, MoneyIsWrittenInGroupsOfThree) {
    // The values sit at the edges of grouping: 999 has no comma, and the sign of -123456-like
    // lengths must not count as a digit. INT_MIN has no positive counterpart in an int, so simply
    // negating it would overflow.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {123456, "123,456"},
        {-12345678, "-12,345,678"},
        {INT_MAX, "2,147,483,647"},
        {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(PlayerData::MoneyText(value), text) << value;
}

TEST_F(PlayerTest, TheBalanceStopsAtTheLimitsOfItsInteger) {
    Launch([] { G::O->Metrics->SetVariable("money", INT_MAX - 10); });
    Player().changeBalance(100);
    EXPECT_EQ(Player().money, INT_MAX);
    Player().changeBalance(-100);
    EXPECT_EQ(Player().money, INT_MAX - 100);

    // The first call still fits: INT_MAX - 100 + INT_MIN = -101. Only the second passes the lower
    // limit and has to stop there.
    Player().changeBalance(INT_MIN);
    Player().changeBalance(INT_MIN);
    EXPECT_EQ(Player().money, INT_MIN);
    EXPECT_EQ(StoredNumber("money"), INT_MIN);
}

TEST_F(PlayerTest, ALargeBalanceSurvivesARestartExactly) {
    // 16,777,217 is 2^24 + 1, the first whole number a float cannot hold; through a float it would
    // come back as 16,777,216. The balance must therefore keep its full precision on the way to
    // the file and back.
    for (const int balance : {16'777'217, 123'456'789, INT_MAX}) {
        SCOPED_TRACE(balance);
        Launch([] { G::O->Metrics->SetVariable("money", 0); });
        Player().changeBalance(balance);
        Launch();
        EXPECT_EQ(Player().money, balance);
    }
}

TEST_F(PlayerTest, EveryTwentiethPickupAsksForAnInterstitialAcrossLaunches) {
    Launch();
    for (int i = 0; i < 15; ++i) Player().itemPickup();
    Play(2);
    EXPECT_EQ(devices.adverts.interstitialsShown, 0);
    Launch();
    EXPECT_EQ(Player().pickedUpItems, 15);
    // 15 saved + 25 new = 40, so the marks at 20 and 40 are both passed in this run. Counting from
    // 0 after the restart would pass only the one at 20.
    for (int i = 0; i < 25; ++i) Player().itemPickup();
    Play(2);
    EXPECT_EQ(devices.adverts.interstitialsShown, 2) << "at 20 and 40";

    // An interval of 0 turns the adverts off, though 60 and 80 are passed, while the pickups are
    // still counted and saved.
    G::O->Variables->pickedUpItemsUntilInterstitial = 0;
    for (int i = 0; i < 40; ++i) Player().itemPickup();
    Play(2);
    EXPECT_EQ(devices.adverts.interstitialsShown, 2);
    EXPECT_EQ(Saved("picked_up_items"), 80);
}

TEST_F(PlayerTest, TheGameInDevelopmentIsTheLastOneInDevelopment) {
    // Status 1 marks a game in development. The rows get ids 1 to 4 in the order they are added,
    // so games 1 and 3 qualify and 3 is the last.
    Launch([] {
        AddGame(1, 5);
        AddGame(3, 5);
        AddGame(1, 5);
        AddGame(3, 5);
    });
    ASSERT_TRUE(Player().currentGame);
    EXPECT_EQ(Player().currentGame->id, 3);

    Player().changeGameCodeValue(1);
    Player().changeGameBugsValue(2);
    Player().changeGameArt3dValue(1);
    // The second launch reads the counters back from the save, not from the row the record held in
    // memory.
    Launch();
    const auto game = Metrics().GetRowData<games>(3);
    EXPECT_EQ(game->code_current, 1);
    EXPECT_EQ(game->bugs_fixed, 2);
    EXPECT_EQ(game->art_3d_current, 1);
    EXPECT_EQ(Metrics().GetRowData<games>(1)->code_current, 0);
}

TEST_F(PlayerTest, WithoutAGameInDevelopmentTheCountersChangeNothing) {
    Launch([] { AddGame(3, 5); });
    EXPECT_FALSE(Player().currentGame);
    Player().changeGameCodeValue(1);
    // Must cope with an empty `currentGame`, as there is no game to complete.
    Player().CheckGameCompleted();
    EXPECT_EQ(Metrics().GetRowData<games>(1)->code_current, 0);
}

TEST_F(PlayerTest, ANewGameWaitsForAWorkerAndForFewerThanThreePrintOrders) {
    Launch();
    Player().checkNewGameConditions();
    EXPECT_FALSE(Player().newGameAllowed) << "no worker yet";

    AddWorker(2);
    // An order with 0 copies does not count as waiting, so these three rows make two orders. The
    // next one, with 2 copies, makes the third and blocks a new game.
    for (const int copies : {4, 0, 1}) AddPrintOrder(copies);
    Player().checkNewGameConditions();
    EXPECT_TRUE(Player().newGameAllowed) << "two orders still waiting";

    AddPrintOrder(2);
    Player().checkNewGameConditions();
    EXPECT_FALSE(Player().newGameAllowed);
}

TEST_F(PlayerTest, TheCoinBagPaysOnlyForAVideoWatchedToTheEnd) {
    Launch();
    Play(2);
    // Closing the video early must also drop the claim to the 250 coins; otherwise the next
    // finished video, asked for by other code, would pay them.
    Player().InitiateAdsWithReward(250);
    devices.adverts.CloseVideo();
    Play(2);
    EXPECT_EQ(Player().money, 1700);

    // A video asked for elsewhere does not pay the coin bag's amount.
    G::O->AdsAgent->ShowRewardedVideo();
    devices.adverts.FinishVideo();
    Play(2);
    EXPECT_EQ(Player().money, 1700);

    Player().InitiateAdsWithReward(250);
    devices.adverts.FinishVideo();
    Play(2);
    EXPECT_EQ(Player().money, 1950);
    EXPECT_EQ(StoredNumber("money"), 1950);
}

TEST_F(PlayerTest, ASecondCoinBagTouchedWhileItsVideoIsPendingStillLetsTheVideoPay) {
    Launch();
    Play(2);
    const int before = Player().money;
    // Two bags entered in one step: the first starts the video, the second finds it pending.
    Player().InitiateAdsWithReward(250);
    // The second request replaces the amount without starting another video or listening twice:
    // the result is 1700 + 300 = 2000, not 1950 or 2250.
    Player().InitiateAdsWithReward(300);
    devices.adverts.FinishVideo();
    Play(2);
    EXPECT_EQ(Player().money, before + 300) << "the watched video pays once, the last amount asked for";

    G::O->AdsAgent->ShowRewardedVideo();
    devices.adverts.FinishVideo();
    Play(2);
    EXPECT_EQ(Player().money, before + 300) << "and the bag has stopped listening";
}

}  // namespace
