#include "harness/Scenarios.h"

#include <memory>

#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/SceneManager.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/SqlAccess.h"
#include "Platform/Sql/SqlConnection.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/PlayerData.h"
#include "harness/Harness.h"
#include "harness/HarnessError.h"

namespace Scenarios {

namespace {

// The desks' place ids with the kind of worker each hires, as the office lays them out.
constexpr struct {
    int place;
    int workerType;
} desks[] = {{1, 1}, {2, 2},  {3, 3},  {4, 4},  {5, 5},  {6, 6}, {7, 7},
             {9, 1}, {10, 2}, {11, 5}, {12, 3}, {13, 6}, {14, 4}};
constexpr int rooms[] = {1, 2, 3, 4, 5};
constexpr int promoterPlace = 8;  // the lounge's worker sign

DataManager& Metrics() { return *G::O->Metrics; }

bool OfficeOpen() {
    return SceneManager::Current().ActiveScene() == "Main Office" && !FindByName("LoadingScene") &&
           FindFirst<PlayerController>();
}

// Adds a worker row unless the place has one.
void Hire(int place, int workerType) {
    bool saved = false;
    Metrics().GetRowData<MetricsTypes::workers>(place, saved);
    if (saved) return;
    auto row = std::make_shared<MetricsTypes::workers>();
    row->id = place;
    row->worker_dict_id = workerType;
    row->status = 1;
    Metrics().AddRowData(row);
}

// Many rows at once: one commit instead of one a row.
template <class Writes>
void Together(Writes writes) {
    Metrics().Owner().Require<SqlAccess>().Connection().Transaction(writes);
}

}  // namespace

void OpenOffice(Harness& game) {
    SceneManager::Current().Load("Boot");
    for (float waited = 0; waited < 10 && !OfficeOpen(); waited += 0.1f) game.Play(0.1f);
    if (!OfficeOpen()) throw HarnessError("The office did not open within 10 s");
}

void Money(int coins) { G::O->PlayerData->changeBalance(coins - G::O->PlayerData->money); }

void PastTutorial() { Metrics().SetVariable("tutorial_step", 11); }

void DesksBought() {
    Together([] {
        for (const auto& desk : desks) Hire(desk.place, desk.workerType);
    });
}

void RoomsBought() {
    Together([] {
        for (const int room : rooms) {
            bool saved = false;
            Metrics().GetRowData<MetricsTypes::rooms>(room, saved);
            if (saved) continue;
            auto row = std::make_shared<MetricsTypes::rooms>();
            row->id = room;
            row->building_dict_id = room;
            Metrics().AddRowData(row);
        }
        Hire(promoterPlace, promoterPlace);
    });
}

void HelperHired() {
    for (const auto& row : Metrics().GetTableData<MetricsTypes::staff>()) {
        if (row->staff_type == 3) return;
    }
    auto row = std::make_shared<MetricsTypes::staff>();
    row->staff_type = 3;
    row->capacity_level = row->speed_level = row->waiting_time_level = 1;
    Metrics().AddRowData(row);
}

void GameInDevelopment(int target) {
    auto game = std::make_shared<MetricsTypes::games>();
    game->game_name = "Night Shift";
    game->game_icon = game->genre = game->theme = game->platform = 1;
    game->status = 1;
    game->bugs_found = 5;
    game->features = "[]";
    game->code_target = game->art_target = game->script_target = target;
    game->code_server_target = game->art_3d_target = target;
    game->notes_target = 5;
    Metrics().AddRowData(game);
}

void PublishedGames(int count) {
    Together([count] {
        for (int i = 0; i < count; ++i) {
            auto game = std::make_shared<MetricsTypes::games>();
            game->game_name = "Back Catalogue " + std::to_string(i + 1);
            game->game_icon = 1 + i % 8;
            game->genre = 1 + i % 5;
            game->theme = 1 + i % 5;
            game->platform = 1;
            game->status = 3;
            game->bugs_found = game->bugs_fixed = 5;
            game->features = "[]";
            game->code_current = game->code_target = 40;
            game->art_current = game->art_target = 40;
            game->notes_current = game->notes_target = 5;
            game->game_rating = 50 + i % 40;
            game->game_earnings = 1000 + i;
            game->profit_earned_times = 12;
            Metrics().AddRowData(game);
        }
    });
}

}  // namespace Scenarios
