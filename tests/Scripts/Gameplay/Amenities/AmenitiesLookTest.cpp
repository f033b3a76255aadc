// The furnished rooms as the player sees them, saved for a look: the toilet, the repair room at work, the
// lounge with its table in play and a dirty aquarium, then with workers at play in it, the kitchen, and a
// coin bag by the street doors.

#include <gtest/gtest.h>

#include "Content/Models/Furniture.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/Gameplay/Amenities/AdsPointsController.h"
#include "Scripts/Gameplay/Amenities/AquariumController.h"
#include "Scripts/Gameplay/Amenities/RepairRoomController.h"
#include "Scripts/Gameplay/Amenities/TableFootballController.h"
#include "Scripts/Gameplay/Amenities/ToiletController.h"
#include "Scripts/Gameplay/Desks/PointOfInterest.h"
#include "Scripts/Gameplay/GameInDevelopment.h"
#include "Scripts/Gameplay/OfficeFixture.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/Gameplay/Supply/TooltipController.h"
#include "Scripts/Gameplay/Workers/WorkerController.h"
#include "Scripts/PlayerData.h"
#include "harness/HarnessScreen.h"

namespace {

class AmenitiesLook : public Office {
protected:
    AmenitiesLook() : Office(1080, 1920) {
        for (const int room : {1, 2, 3, 5}) {
            auto row = std::make_shared<MetricsTypes::rooms>();
            row->id = room;
            row->building_dict_id = room;
            G::O->Metrics->AddRowData(row);
        }
        Relaunch();
    }
    // The game started again over its save, drawn.
    void Relaunch() {
        // The screen draws through the run that it was made for, so it goes first.
        screen.reset();
        Restart();
        screen = std::make_unique<HarnessScreen>(*game, 1080, 1920, HarnessScreen::OnRequest);
        game->Play(0.5f);
    }
    // Stands the player at a spot and saves what the camera then shows.
    void Look(Vec3 at, const std::string& name) {
        Hands().Owner().SetPosition(at);
        game->Play(1.5f);
        game->draw();
        game->SaveFrame("/tmp/amenities-" + name + ".png");
    }
    // The share of the picture that is not the sky's or the floor's one colour: something is drawn there.
    static float Busy(const Picture& picture) {
        int busy = 0;
        const size_t pixels = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
        for (size_t at = 1; at < pixels; ++at) {
            int difference = 0;
            for (int channel = 0; channel < 3; ++channel)
                difference += std::abs(picture.rgba[at * 4 + channel] - picture.rgba[(at - 1) * 4 + channel]);
            busy += difference > 30;
        }
        return static_cast<float>(busy) / static_cast<float>(pixels);
    }

    // Made for the run after the restart, which it must not outlive.
    std::unique_ptr<HarnessScreen> screen;
};

TEST_F(AmenitiesLook, EveryFurnishedRoom) {
    Look({-9.4f, 0, 8.2f}, "toilet");
    EXPECT_GT(Busy(game->read()), 0.01f);
    // A burning computer on the bench under its sparks.
    Object& pc = Object::Create("PC");
    pc.Add<MeshRenderer>().mesh = models::DeskScreen();
    pc.SetPosition(Hands().Owner().Position());
    Hands().AddPCToPlayer(pc, &pc.AddChild("Flame"));
    Look({-11.2f, 0, 4.6f}, "repair");
    EXPECT_TRUE(FindFirst<RepairRoomController>()->isRepairing);
    EXPECT_GT(Busy(game->read()), 0.01f);
    FindFirst<TableFootballController>()->SetEnabledDisabled(true);
    auto& aquarium = *FindFirst<AquariumController>();
    aquarium.dirtTimer = aquarium.dirtTimerInterval;
    Look({-3.0f, 0, 13.6f}, "lounge");
    EXPECT_GT(Busy(game->read()), 0.01f);
    Look({3.4f, 0, 15.6f}, "kitchen");
    EXPECT_GT(Busy(game->read()), 0.01f);
    auto& spots = *FindFirst<AdsPointsController>();
    spots.adsPoints = {spots.adsPoints[0]};
    spots.GenerateBag();
    Look({1.5f, 0, -1.2f}, "street");
    EXPECT_GT(Busy(game->read()), 0.01f);
}

// Two workers with nothing to do, sent to the lounge: one jabs at the bag, one plays at the table.
TEST_F(AmenitiesLook, WorkersAtPlayInTheLounge) {
    for (PointOfInterest* spot : FindAll<PointOfInterest>())
        spot->reserved = spot->Owner().Name().find("Leisure") == 0;
    G::O->PlayerData->money = 5000;
    for (const int place : {1, 2}) {
        ASSERT_TRUE(BuyDesk(place));
        const Vec3 sign = FindByName("Desk" + std::to_string(place))->FindBelow("Sign")->Position();
        game->WalkAlong({{sign.x, 0, 2.2f}});
    }
    const auto resting = [] {
        int count = 0;
        for (WorkerController* person : FindAll<WorkerController>())
            count += person->workerStatus == WorkerController::WorkerStatus::UsingPointOfInterest;
        return count;
    };
    ASSERT_TRUE(PlayUntil([&] { return resting() == 2; }, 90));
    EXPECT_TRUE(FindFirst<TableFootballController>()->isActive) << "the table plays with its player";
    Look({-3.0f, 0, 13.0f}, "lounge-at-play");
    EXPECT_GT(Busy(game->read()), 0.01f);
}

// A worker's toilet visit as the player sees it: with a roll in a cabin it goes in, uses the roll and comes
// back to work; with none it stops, cross, and calls for rolls on the main screen, until the player carries
// rolls from their stand into the toilet, and then it goes in after all.
TEST_F(AmenitiesLook, AToiletVisitWithARollAndWithoutOne) {
    // One roll left in the toilet, in the first cabin.
    G::O->Metrics->SetVariable("toilet1Paper", 1);
    G::O->Metrics->SetVariable("toilet2Paper", 0);
    Relaunch();
    auto& toilet = *FindFirst<ToiletController>();
    StartGameInDevelopment(500);
    auto& desk = FindByName("Desk1")->Require<PurchasePoint>();
    ASSERT_TRUE(BuyDesk(1));
    const Vec3 sign = desk.Owner().FindBelow("Sign")->Position();
    game->WalkAlong({{sign.x, 0, 2.2f}, {-5.5f, 0, 2.2f}});
    using State = PurchasePoint::TableState;
    ASSERT_TRUE(PlayUntil([&] { return desk.currentState == State::Working; }, 60)) << "the worker sat down";

    // With a roll: in, ten seconds, out, and back at the desk.
    desk.ChangeStatus(State::GoToToilet, 0);
    ASSERT_TRUE(PlayUntil([&] { return !toilet.cabinIsEmpty[0]; }, 30)) << "it took the cabin with the roll";
    ASSERT_TRUE(PlayUntil([&] { return desk.currentState == State::Working; }, 40)) << "back at work";
    EXPECT_EQ(toilet.itemsCount, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(toilet.tooltipControllers[0]->value->text, "0/12");
    EXPECT_EQ(toilet.tooltipControllers[1]->value->text, "0/12");

    // With none: it waits on its way, and the main screen shows its call for rolls.
    desk.ChangeStatus(State::GoToToilet, 0);
    const auto walker = [] {
        for (WorkerController* person : FindAll<WorkerController>())
            if (person->workerStatus != WorkerController::WorkerStatus::TableWorker) return person;
        return static_cast<WorkerController*>(nullptr);
    };
    using Status = WorkerController::WorkerStatus;
    ASSERT_TRUE(PlayUntil(
        [&] { return walker() && walker()->workerStatus == Status::WaitingForToilerPaperToArrive; }, 30));
    game->Play(1);
    EXPECT_TRUE(game->Visible("EmployeeContainer/EmployeeBlock")) << "the call for rolls";
    Look(Hands().Owner().Position(), "toilet-no-roll");
    game->Play(3);
    EXPECT_EQ(desk.currentState, State::GoToToilet) << "still waiting";

    WalkOnto("RollStand", {{-5.5f, 0, 9.5f}, {-8.2f, 0, 9.5f}});
    ASSERT_TRUE(PlayUntil([&] { return !Hands().items.empty(); }, 5)) << "rolls from the stand";
    game->Play(2);
    const int carried = static_cast<int>(Hands().items.size());
    game->WalkAlong({{-8.2f, 0, 9.5f}, {-10.7f, 0, 9.9f}});
    ASSERT_TRUE(PlayUntil([&] { return Hands().items.empty(); }, 10)) << "the rolls went to the cabins";
    Look(Hands().Owner().Position(), "toilet-rolls-brought");
    EXPECT_FALSE(game->Visible("EmployeeContainer/EmployeeBlock")) << "the call is answered";
    ASSERT_TRUE(PlayUntil([&] { return desk.currentState == State::Working; }, 60)) << "in, out and back";
    EXPECT_EQ(toilet.itemsCount[0] + toilet.itemsCount[1], carried - 1) << "one roll used";
}

}  // namespace
