/*
 * Plays the Rebirth scene over a filled save and over an empty one, and checks that progress
 * returns to its defaults and the office opens again. FillTheSave changes the save during the
 * launch, and RowCounts measures the tables after the wipe. The checks follow the scene's own
 * clock: 19 seconds after the load nothing is wiped, at 21 it is, by 26 the new registration has
 * been sent, and by 36 the office is back.
 */
#include "Content/Scenes/Rebirth.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/Adonis.h"
#include "Scripts/PlayerFixture.h"

namespace {

using namespace MetricsTypes;

// One row in every progress table, and every saved variable away from its default.
void FillTheSave() {
    DataManager& metrics = *G::O->Metrics;
    // Each variable has a number and a text, set by separate calls. The money's default of 1700
    // becomes 1707, the figure that the test looks for before the wipe.
    for (const DataVariableInitializer& declared : metrics.dataVariablesDeclaration) {
        metrics.SetVariable(declared.name, declared.number + 7);
        metrics.SetVariable(declared.name, declared.text + "changed");
    }
    metrics.AddRowData(std::make_shared<games>());
    metrics.AddRowData(std::make_shared<game_cds>());
    metrics.AddRowData(std::make_shared<game_cds_on_shelf>());
    metrics.AddRowData(std::make_shared<technics>());
    metrics.AddRowData(std::make_shared<technics_slots_qnt>());
    metrics.AddRowData(std::make_shared<dispenser_items>());
    metrics.AddRowData(std::make_shared<unfinished_points>());
    auto helper = std::make_shared<staff>();
    // A kind other than the 1 and 2 that come back after the wipe, so a row that survived would
    // show.
    helper->staff_type = 3;
    metrics.AddRowData(helper);
    metrics.AddRowData(std::make_shared<workers>());
    metrics.AddRowData(std::make_shared<worker_requests>());
    metrics.AddRowData(std::make_shared<rooms>());
}

// Gives one size for each table, in the order of the template arguments.
template <class... Tables>
std::vector<size_t> RowCounts() {
    return {G::O->Metrics->GetTableData<Tables>().size()...};
}

class Reset : public PlayerTest {
protected:
    Reset() {
        // Registered scenes outlast a single test, so the second test must not register them
        // again.
        if (!SceneRegistered("Rebirth")) RegisterRebirth();
        // The office is not what is tried here: an empty one stands for it.
        if (!SceneRegistered("Main Office")) RegisterScene("Main Office", [] { Object::Create("Office"); });
    }
};

TEST_F(Reset, EverythingReturnsToItsDefaultAndThePlayerRegistersAnew) {
    Launch([] { FillTheSave(); });
    G::O->Kronos->currentMonth = 7;
    ASSERT_EQ(Player().money, 1707);
    // Forgets the requests of the launch, so that the one counted below can only come from the
    // reset.
    devices.web.requests.clear();

    G::O->SceneLoader->Load("Rebirth");
    Play(19);
    EXPECT_EQ(Player().money, 1707) << "the wipe waits two seconds";
    Play(2);
    EXPECT_EQ(Player().money, 1700);
    EXPECT_FALSE(Player().currentGame);
    for (const DataVariableInitializer& declared : Metrics().dataVariablesDeclaration) {
        SCOPED_TRACE(declared.name);
        const DataVariable stored = Metrics().GetVariable(declared.name);
        EXPECT_EQ(stored.number, declared.number);
        // The player record stamps the free coins' time again.
        if (declared.name != "free_coins_time") {
            EXPECT_EQ(stored.text, declared.text);
        }
    }
    EXPECT_EQ(Metrics().GetVariable("free_coins_time").text, "1700000000");
    // One zero for each of the ten tables listed below. The staff table is checked by itself,
    // since it doesn't stay empty.
    const std::vector<size_t> empty(10, 0);
    EXPECT_EQ((RowCounts<games, game_cds, game_cds_on_shelf, technics, technics_slots_qnt, dispenser_items,
                         unfinished_points, workers, worker_requests, rooms>()),
              empty);
    // The player's and the courier's rows come back at once: without the first, the staff window would
    // offer to hire the player.
    std::vector<int> kinds;
    for (const auto& row : Metrics().GetTableData<staff>()) kinds.push_back(row->staff_type);
    EXPECT_EQ(kinds, (std::vector<int>{1, 2}));
    Player().checkNewGameConditions();
    EXPECT_FALSE(Player().newGameAllowed);

    Play(5);
    ASSERT_EQ(devices.web.requests.size(), 1u);
    EXPECT_EQ(*devices.web.requests[0].form, "action=registerUser&version=1.0.0");

    Play(10);
    EXPECT_TRUE(FindByName("Office")) << "back in the office";
    EXPECT_FALSE(FindFirst<Adonis>());
    EXPECT_EQ(G::O->Kronos->currentMonth, 7) << "the calendar is not reset";
}

TEST_F(Reset, AnEmptySaveIsResetWithoutError) {
    Launch();
    G::O->SceneLoader->Load("Rebirth");
    // Longer than the 36 seconds that the filled save is given.
    Play(40);
    EXPECT_EQ(Metrics().GetTableData<staff>().size(), 2u);
    EXPECT_TRUE(FindByName("Office"));
}

}  // namespace
