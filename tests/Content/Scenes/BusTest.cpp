// The staff bus on the real office's road: it brings each hired worker, one trip after another, and gives
// way to the bank truck.

#include "Engine/Scene/Template.h"
#include "Scripts/Gameplay/Helper/HelperController.h"
#include "Scripts/Gameplay/Player/ItemController.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Truck/BankTruckController.h"
#include "StaffFixture.h"

namespace {

using BusState = BusController::BusState;

class BusRoad : public StaffFixture {};

TEST_F(BusRoad, AHiredWorkerArrivesByBusWalksInAndSitsAtTheDesk) {
    StartAGame();
    BuyFirstDesk();
    BusController& bus = Bus();
    EXPECT_EQ(bus.currentState, BusState::Moving) << "the trip starts at once";
    EXPECT_FALSE(bus.CheckBusQuery());
    EXPECT_EQ(Desk(1).currentState, State::NotWorking) << "the worker is on the bus";

    // It slows down from full speed to a stand within the stop's 1.2 s, slowly at first.
    ASSERT_TRUE(PlayUntil([&] { return bus.currentState == BusState::Stopping; }, 10));
    game.Step(0.3f);
    EXPECT_GT(bus.currentSpeed, 8.5f);
    ASSERT_TRUE(PlayUntil([&] { return bus.currentState == BusState::Waiting; }, 1.2f - 0.3f + 0.05f));
    const Object& exit = *bus.exitPoint;
    const Vec3 shelter = FindByName("BusStop")->Position();
    EXPECT_NEAR(exit.Position().x - shelter.x, 2.6f, 0.5f) << "the door stops just past the shelter";

    // The doors open 3 s after the stop was reached, and the worker steps out when they close at 8 s.
    const Vec3 closed = bus.doorLeft->LocalPosition();
    game.Play(3.0f);
    EXPECT_GT(glm::length(bus.doorLeft->LocalPosition() - closed), 0.5f);
    EXPECT_TRUE(Walkers().empty());
    ASSERT_TRUE(PlayUntil([&] { return !Walkers().empty(); }, 5.5f));
    WorkerController& walker = *Walkers().front();
    EXPECT_EQ(walker.Owner().Name(), "Worker1") << "the desk's own template";
    EXPECT_EQ(walker.workerStatus, Status::MoveToTable);
    EXPECT_LT(glm::length(walker.Owner().Position() - exit.Position()), 0.3f);
    const Ref<Object> walking = walker.Owner();
    game.Play(3);
    ASSERT_TRUE(walking) << "still on the way";
    EXPECT_EQ(walking->GetInChildren<Animator>()->State(), "BlendTree");
    EXPECT_GT(walking->GetInChildren<Animator>()->GetFloat("Forward"), 0.5f);

    // It walks in through the street doors, which slide open for it and shut behind it, vanishes at the
    // desk and the seated worker takes its place at work.
    const Object& door = *game.Find("MainRoom/Doors/Left");
    const float shut = door.LocalPosition().x;
    float widest = 0;
    ASSERT_TRUE(PlayUntil(
        [&] {
            widest = std::max(widest, shut - door.LocalPosition().x);
            return !walking;
        },
        25));
    EXPECT_GT(widest, 0.5f) << "the doors opened for the walker";
    EXPECT_NEAR(door.LocalPosition().x, shut, 0.01f) << "and shut behind it";
    EXPECT_EQ(Desk(1).currentState, State::Working);
    EXPECT_TRUE(game.Visible("Desk1/Worker"));
    const Object& seated = *Desk(1).worker;
    EXPECT_NEAR(seated.LocalScale().x, 1, 1e-4f);
    EXPECT_LT(glm::length(seated.Position() - Desk(1).workerDefaultPosition), 1e-3f);
    EXPECT_EQ(seated.GetInChildren<Animator>()->State(), "Working");

    // The bus drives on and, past the end of the road, waits at its start for the next trip.
    ASSERT_TRUE(PlayUntil([&] { return bus.currentState == BusState::WaitingForActivation; }, 20));
    EXPECT_LT(bus.Owner().Position().x, -30);
}

TEST_F(BusRoad, TripsWaitForTheTruckAndAreDrivenOneAfterAnother) {
    // The truck in action on the road, as it is while it drives to its bay, stands there or drives off.
    auto& truck = *FindFirst<BankTruckController>();
    truck.inAction = true;
    BusController& bus = Bus();
    const Vec3 inside{0, 0, 3};
    bus.CallBus(Vec3(0), nullptr, "", nullptr, true);
    bus.CallBus(inside, nullptr, "", nullptr, false);
    game.Play(2);
    EXPECT_EQ(bus.currentState, BusState::WaitingForActivation) << "the truck is in action on the road";
    EXPECT_TRUE(bus.CheckBusQuery());

    truck.inAction = false;
    game.Step(1.0f / 60);
    EXPECT_EQ(bus.currentState, BusState::Moving);
    EXPECT_TRUE(bus.CheckBusQuery()) << "the second trip still waits";
    // Every wheel rolls 110 degrees for each unit driven.
    const Quat before = bus.wheels[3]->LocalRotation();
    const float from = bus.Owner().Position().x;
    game.Step(1.0f / 60);
    const float turned = AngleBetween(before, bus.wheels[3]->LocalRotation());
    EXPECT_NEAR(turned, (bus.Owner().Position().x - from) * 110, 0.5f);
    EXPECT_GT(turned, 10);
    // The helper's trip lets no walker out: the helper comes in as the doors close.
    ASSERT_TRUE(PlayUntil([&] { return FindAll<HelperController>().size() == 1; }, 20));
    EXPECT_TRUE(Walkers().empty());
    ASSERT_TRUE(PlayUntil([&] { return bus.currentState == BusState::WaitingForActivation; }, 20));
    game.Step(1.0f / 60);
    EXPECT_EQ(bus.currentState, BusState::Moving);
    EXPECT_FALSE(bus.CheckBusQuery());

    // A trip with no template of its own brings the default walker, who walks to where it was sent.
    ASSERT_TRUE(PlayUntil([&] { return !Walkers().empty(); }, 20));
    EXPECT_EQ(Walkers().front()->Owner().Name(), "SM_Chr_Business_Male_04");
    EXPECT_EQ(FindAll<HelperController>().size(), 1u);
    const Ref<Object> walking = Walkers().front()->Owner();
    Vec3 last{0};
    ASSERT_TRUE(PlayUntil(
        [&] {
            if (walking) last = walking->Position();
            return !walking;
        },
        25));
    EXPECT_LT(glm::length(Flat(last - inside)), 0.5f);
}

TEST_F(BusRoad, TheTruckCalledWhileTripsAreQueuedWaitsForTheBusToTakeTheLast) {
    BusController& bus = Bus();
    auto& truck = *FindFirst<BankTruckController>();
    bus.CallBus(Vec3(0), nullptr, "", nullptr, true);
    bus.CallBus(Vec3(0), nullptr, "", nullptr, true);
    game.Step(1.0f / 60);
    ASSERT_EQ(bus.currentState, BusState::Moving);
    // A disc taken from the shelf calls the truck; one that nobody carries is not worth the trip.
    auto& hands = *FindFirst<PlayerController>();
    hands.AddItemToPlayer(
        Instantiate(LoadTemplate("Items/GameCD"), hands.Owner().Position()).Require<ItemController>());
    truck.SetAction("start");
    bool early = false;
    ASSERT_TRUE(PlayUntil(
        [&] {
            early = early || (truck.inAction && bus.CheckBusQuery());
            return !bus.CheckBusQuery();
        },
        40));
    EXPECT_FALSE(early);
    game.Step(1.0f / 60);
    EXPECT_TRUE(truck.inAction) << "the road's queue is empty";
}

}  // namespace
