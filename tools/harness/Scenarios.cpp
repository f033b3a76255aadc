/*
 * Puts a running game into a chosen state by writing rows and variables through its `DataManager`,
 * for a later launch over the same save to find. `WriteSave` frames the rest: it starts a run,
 * waits for the office, calls the given writers and lets the run end. The writers reach the tables
 * through `G::O`, so they need a game that is running. Those for rooms, desks and the helper leave
 * existing rows alone and can be repeated; print orders and games add new rows at each call.
 */
#include "harness/Scenarios.h"

#include <cmath>
#include <cstddef>

#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Globals/DataManager.h"
#include "Globals/Global.h"
#include "harness/Harness.h"
#include "harness/HarnessError.h"

namespace Scenarios {

namespace {

DataManager& Metrics() { return *G::O->Metrics; }

// Every worker place of the design: desks 1 to 7 and 9 to 14, and the lounge's sign 8.
constexpr int placeCount = 14;
// The stage that the last purchase opens.
constexpr int lastStage = 18;

// Finds the desk's worker or hires one who is at work (status 1). An existing row comes back as it
// is, so buying a desk twice does not wake its sleeping worker.
std::shared_ptr<MetricsTypes::workers> Worker(int desk) {
    bool saved = false;
    auto row = Metrics().GetRowData<MetricsTypes::workers>(desk, saved);
    if (saved) return row;
    row = std::make_shared<MetricsTypes::workers>();
    row->id = desk;
    row->worker_dict_id = desk;
    row->status = 1;
    Metrics().AddRowData(row);
    return row;
}

// Goes through `Worker`, so a desk not bought yet gets its worker first. Without a `food` the id
// is set to 0, which clears what an earlier sleeper was waiting for.
void SetStatus(int desk, int status, int food = 0) {
    auto row = Worker(desk);
    row->status = status;
    row->food_id = food;
    Metrics().UpdateRowData(row);
}

// Meteor Mop on the first platform, in the first genre and theme, with the first features.
std::shared_ptr<MetricsTypes::games> NewGame(int status, float share) {
    auto row = std::make_shared<MetricsTypes::games>();
    row->status = status;
    row->game_icon = 1;
    row->game_name = "Meteor Mop";
    row->platform = 1;
    row->genre = 1;
    row->theme = 1;
    row->features = "[2, 6]";
    row->code_target = 60;
    row->art_target = 40;
    row->notes_target = 5;
    // Rounds to the nearest whole, halves upwards: at a share of 0.5 the targets 60, 40 and 5 give
    // 30, 20 and 3.
    const auto done = [share](int target) { return static_cast<int>(std::lround(share * target)); };
    row->code_current = done(row->code_target);
    row->art_current = done(row->art_target);
    row->notes_current = done(row->notes_target);
    return row;
}

bool OfficeOpen() {
    return SceneManager::Current().ActiveScene() == "Main Office" && !FindByName("LoadingScene") &&
           FindByTag("Player");
}

}  // namespace

void OpenOffice(Harness& game) {
    SceneManager::Current().Load("Boot");
    for (float waited = 0; waited < 10 && !OfficeOpen(); waited += 0.1f) game.Play(0.1f);
    // Asked again because the loop also ends when its ten seconds run out.
    if (!OfficeOpen()) throw HarnessError("The office did not open within 10 s");
}

void WriteSave(const std::string& folder, const std::function<void()>& rows) {
    Harness run({.saveFolder = folder});
    OpenOffice(run);
    run.Play(0.5f);
    rows();
    run.Play(0.1f);
}

void TutorialDone() {
    Metrics().SetVariable("tutorial_step", 11);
    // The cards that a first burning computer and a first wish for juice bring.
    Metrics().SetVariable("first_time_pc_repair", 1);
    Metrics().SetVariable("first_time_tomato_juice", 1);
}

void Money(int coins) { Metrics().SetVariable("money", coins); }

void FreeCoinsReady() {
    // Claimed two hours ago, past the hour that a bag takes; "0" would read as a first start and be stamped.
    const int64_t claimed = World::Current().devices.unixTime() - int64_t{2} * 3600;
    Metrics().SetVariable("free_coins_time", std::to_string(claimed));
}

void RoomsBought(const std::vector<int>& rooms) {
    for (const int room : rooms) {
        bool saved = false;
        Metrics().GetRowData<MetricsTypes::rooms>(room, saved);
        // A room already bought is skipped, so a repeated id or a second call adds no duplicate
        // row.
        if (saved) continue;
        auto row = std::make_shared<MetricsTypes::rooms>();
        row->id = room;
        row->building_dict_id = room;
        Metrics().AddRowData(row);
    }
}

void DesksBought(const std::vector<int>& desks) {
    for (const int desk : desks) Worker(desk);
}

void HelperHired(int level) {
    // If a row of staff type 3 exists, `level` is ignored and its upgrades stay as they are.
    if (Metrics().Find<MetricsTypes::staff>(
            [](const MetricsTypes::staff& row) { return row.staff_type == 3; }))
        return;
    auto row = std::make_shared<MetricsTypes::staff>();
    row->staff_type = 3;
    row->capacity_level = row->speed_level = row->waiting_time_level = level;
    Metrics().AddRowData(row);
}

void EverythingBought() {
    TutorialDone();
    RoomsBought();
    std::vector<int> places;
    for (int place = 1; place <= placeCount; ++place) places.push_back(place);
    DesksBought(places);
    HelperHired();
    Metrics().SetVariable("sotry_stage", lastStage);
}

void WorkerAsleep(int desk, int food) { SetStatus(desk, 2, food); }
void WorkerAtToilet(int desk) { SetStatus(desk, 3); }
void WorkerOnFire(int desk) { SetStatus(desk, 4); }

void StandEmpty(int food) {
    bool saved = false;
    auto row = Metrics().GetRowData<MetricsTypes::dispenser_items>(food, saved);
    if (!saved) row = std::make_shared<MetricsTypes::dispenser_items>();
    row->id = food;
    row->cnt = 0;
    // A row that was found is updated and a new one added; `saved` still holds the lookup's
    // answer.
    if (saved) {
        Metrics().UpdateRowData(row);
    } else {
        Metrics().AddRowData(row);
    }
}

void PrintOrder(int copies, int price) {
    auto row = std::make_shared<MetricsTypes::game_cds>();
    row->copies_amount = copies;
    row->price = price;
    row->image = "SpacePests";  // the first game icon's picture
    Metrics().AddRowData(row);
}

std::shared_ptr<MetricsTypes::games> GameInDevelopment(float share) {
    auto row = NewGame(1, share);
    Metrics().AddRowData(row);
    // Handed back so that a caller can change it, say raise its targets, and pass it to
    // `UpdateRowData`.
    return row;
}

std::shared_ptr<MetricsTypes::games> FinishedGame() { return GameInDevelopment(1); }

void PublishedGames(int count) {
    static const std::vector<std::string> names = {"Crate Expectations", "Meteor Mop",  "Owl Be Back",
                                                   "Dust Bunnies",       "Mopocalypse", "Fryday Night"};
    for (int i = 0; i < count; ++i) {
        auto row = NewGame(3, 1);
        row->game_name = names[static_cast<size_t>(i) % names.size()];
        row->game_icon = 1 + i % 8;
        row->genre = 1 + i % 4;
        // Ratings fall from 90 to 40 over six games and start again at 90 with the seventh.
        row->game_rating = 90 - 10 * (i % 6);
        row->price = 20;
        // As the monthly takings pay: the whole work times the rating's tenth, shared by each payout so far.
        row->profit_earned_times = i + 1 == count ? 1 : 3;
        const int full = (row->code_target + row->art_target + row->notes_target) * (row->game_rating / 10);
        // A game rated 90 has a full payout of 105 * 9 = 945, and its three payouts add 945, 472
        // and 315, 1732 in all. The newest game adds just its first, undivided one.
        for (int paid = 1; paid <= row->profit_earned_times; ++paid) row->game_earnings += full / paid;
        Metrics().AddRowData(row);
    }
}

}  // namespace Scenarios
