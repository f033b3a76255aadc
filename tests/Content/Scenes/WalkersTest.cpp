// The walking staff in the real office: resting at a leisure spot and called back, the toilet visit with its
// calls for rolls, and the courier's hands.

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Template.h"
#include "Globals/SqlAccess.h"
#include "Platform/Sql/SqlConnection.h"
#include "Scripts/Gameplay/Amenities/ToiletController.h"
#include "Scripts/Gameplay/Desks/PointOfInterest.h"
#include "Scripts/Gameplay/Helper/CourierManager.h"
#include "Scripts/Gameplay/Player/ItemController.h"
#include "Scripts/Gameplay/Supply/DispenserController.h"
#include "StaffFixture.h"

namespace {

class Walkers : public StaffFixture {
protected:
    // The first desk bought, its worker brought by the bus and gone off to rest, as it does with no game.
    void HireAndLetRest() {
        BuyFirstDesk();
        ASSERT_TRUE(PlayUntil([] { return Desk(1).currentState == State::Resting; }, 40));
    }
    static WorkerController& Walker() {
        EXPECT_EQ(StaffFixture::Walkers().size(), 1u);
        return *StaffFixture::Walkers().front();
    }
};

TEST_F(Walkers, AWalkerRestsAtALeisureSpotUntilCalledBackToWork) {
    HireAndLetRest();
    WorkerController& walker = Walker();
    const Ref<Object> walking = walker.Owner();
    ASSERT_TRUE(PlayUntil([&] { return walker.workerStatus == Status::UsingPointOfInterest; }, 20));
    PointOfInterest& spot = *walker.lastPointOfInterest;
    EXPECT_TRUE(spot.reserved);
    EXPECT_LT(glm::length(Flat(walking->Position() - spot.Owner().Position())), 0.1f) << "right on the spot";
    const std::string pose = walking->GetInChildren<Animator>()->State();
    EXPECT_TRUE(pose.starts_with("Idle") || pose.starts_with("Grounding")) << pose;
    game.Play(5);
    EXPECT_EQ(walker.workerStatus, Status::UsingPointOfInterest) << "resting until called";

    StartAGame();
    WorkerController::CallToArms();
    EXPECT_EQ(walker.workerStatus, Status::MoveToTable);
    EXPECT_FALSE(spot.reserved);
    ASSERT_TRUE(PlayUntil([&] { return !walking; }, 20));
    EXPECT_EQ(Desk(1).currentState, State::Working);
    EXPECT_TRUE(game.Visible("Desk1/Worker"));
}

// Getting up, the seated worker plays its fade-out for 0.35 s, shrinks away over 0.3 s and is hidden, while
// its walking copy already stands by the desk; called back, it sits again at its full size.
TEST_F(Walkers, TheSeatedWorkerFadesOutOfItsChairAndSitsBackAtFullSize) {
    HireAndLetRest();
    Object& seated = *Desk(1).worker;
    const float full = seated.LocalScale().x;
    ASSERT_GT(full, 0);
    EXPECT_TRUE(game.Visible("Desk1/Worker")) << "getting up";
    EXPECT_EQ(seated.GetInChildren<Animator>()->State(), "FadeOut");
    EXPECT_EQ(Walker().workerStatus, Status::Idle);
    game.Play(0.3f);
    EXPECT_FLOAT_EQ(seated.LocalScale().x, full);
    game.Play(0.2f);
    EXPECT_TRUE(game.Visible("Desk1/Worker"));
    EXPECT_GT(seated.LocalScale().x, 0);
    EXPECT_LT(seated.LocalScale().x, full);
    game.Play(0.2f);
    EXPECT_FALSE(game.Visible("Desk1/Worker"));

    StartAGame();
    game.Play(0.5f);
    EXPECT_EQ(Desk(1).currentState, State::Working);
    EXPECT_TRUE(game.Visible("Desk1/Worker"));
    EXPECT_FLOAT_EQ(seated.LocalScale().x, full);
}

TEST_F(Walkers, AWalkerCalledBackBeforeItSetsOffForASpotSitsDownAndFreesTheSpot) {
    HireAndLetRest();
    const Ref<Object> walking = Walker().Owner();
    EXPECT_EQ(Walker().workerStatus, Status::Idle) << "still getting up";
    // A new game within the second before it sets off.
    StartAGame();
    WorkerController::CallToArms();
    game.Play(1.2f);
    EXPECT_FALSE(walking);
    EXPECT_EQ(Desk(1).currentState, State::Working);
    for (PointOfInterest* spot : FindAll<PointOfInterest>()) EXPECT_FALSE(spot->reserved);
    game.Play(10);
    EXPECT_EQ(Desk(1).currentState, State::Working) << "at work for the whole game";
    EXPECT_TRUE(StaffFixture::Walkers().empty());

    // A called-back walker that is sent off to rest after all turns round at once.
    Object& late = Instantiate(LoadTemplate("Characters/Worker1"), Vec3(2, 0, 4));
    auto& person = late.Require<WorkerController>();
    person.purchasePoint = Desk(1);
    person.workerToActivate = Desk(1).worker;
    person.GetBackToWorkingPlace();
    PointOfInterest& spot = *FindAll<PointOfInterest>().front();
    spot.reserved = true;
    person.lastPointOfInterest = spot;
    late.Require<NavAgent>().SetDestination(spot.Owner().Position());
    person.workerStatus = Status::GoToPointOfInterest;
    game.Step(1.0f / 60);
    EXPECT_EQ(person.workerStatus, Status::MoveToTable);
    EXPECT_FALSE(spot.reserved);
}

class Toilet : public Walkers {
protected:
    Toilet() {
        // An empty toilet, as saved.
        for (const char* stock : {"toilet1Paper", "toilet2Paper"}) G::O->Metrics->SetVariable(stock, 0);
        G::O->Metrics->SetVariable("toilet_inited", 1);
        Object& toilet = FindByName("MainRoom")->AddChild("Toilet", {3.2f, 0, 5});
        toilet.Add<BoxCollider>(
            {.center = {0, 1, 0}, .size = {1, 2, 1}, .isTrigger = true, .obstructsNavigation = false});
        toilet.Add<ToiletController>().itemsCount = {0, 0};
        // Counts every write of the calls for help.
        sql.Execute("CREATE TEMP TABLE requestWrites (n INTEGER)");
        for (const char* change : {"INSERT", "UPDATE"}) {
            sql.Execute(std::string("CREATE TEMP TRIGGER count") + change + " AFTER " + change +
                        " ON main.worker_requests BEGIN INSERT INTO requestWrites VALUES (1); END");
        }
    }
    static ToiletController& Stock() { return FindByName("Toilet")->Require<ToiletController>(); }
    int RequestWrites() {
        return static_cast<int>(
            std::get<int64_t>(sql.Query("SELECT COUNT(*) FROM requestWrites").rows[0][0]));
    }
    static std::string Request() {
        bool exists = false;
        auto row = G::O->Metrics->GetRowData<MetricsTypes::worker_requests>(1, exists);
        return exists ? row->reason : "";
    }

    SqlConnection& sql = G::O->Metrics->Owner().Require<SqlAccess>().Connection();
};

TEST_F(Toilet, AWalkerWaitsForRollsAndCallsForThemOnlyWhenTheCallChanges) {
    StartAGame();
    BuyFirstDesk();
    ASSERT_TRUE(PlayUntil([] { return Desk(1).currentState == State::Working; }, 40));
    Desk(1).ChangeStatus(State::GoToToilet, 0);
    WorkerController& walker = Walker();
    EXPECT_TRUE(game.Visible("Worker1/WishCloud/Toilet"));
    EXPECT_TRUE(game.Visible("Desk1/Worker")) << "fading out of its chair";

    // No roll anywhere: it stops on its way, cross, and calls for rolls once however long it waits.
    ASSERT_TRUE(PlayUntil([&] { return walker.workerStatus == Status::WaitingForToilerPaperToArrive; }, 2));
    EXPECT_FALSE(game.Visible("Desk1/Worker"));
    game.Play(0.4f);
    EXPECT_EQ(walker.Owner().GetInChildren<Animator>()->State(), "AngryWaiting");
    EXPECT_EQ(Request(), "ToiletRoll");
    game.Play(2);
    EXPECT_EQ(RequestWrites(), 1);

    // A roll comes, but both cabins are busy: it walks on and waits at the toilet without another call.
    Stock().itemsCount = {1, 0};
    Stock().cabinIsEmpty = {false, false};
    Stock().cabinTimers = {60, 60};  // seconds that the two visitors stay
    game.Step(1.0f / 60);
    EXPECT_EQ(walker.workerStatus, Status::GoToToilet);
    ASSERT_TRUE(PlayUntil([&] { return walker.workerStatus == Status::WaitingForFreeCabin; }, 10));
    // The rolls run out while it waits: a call made already stands; a call that was answered is made again,
    // once.
    Stock().itemsCount = {0, 0};
    game.Play(1);
    EXPECT_EQ(RequestWrites(), 1);
    G::O->Metrics->DeleteRowData<MetricsTypes::worker_requests>(1);
    game.Play(2);
    EXPECT_EQ(Request(), "ToiletRoll");
    EXPECT_EQ(RequestWrites(), 2);

    // A cabin with a roll is free: in it goes, shrinking out of sight, and comes out toward its desk.
    Stock().itemsCount = {0, 3};
    Stock().cabinIsEmpty = {false, true};
    game.Step(1.0f / 60);
    EXPECT_EQ(walker.workerStatus, Status::InsideCabin);
    game.Play(0.7f);
    EXPECT_EQ(walker.Owner().LocalScale().x, 0);
    walker.Run(walker.ShowWorker());
    game.Play(0.5f);
    EXPECT_NEAR(walker.Owner().LocalScale().x, 1, 1e-4f);
    EXPECT_EQ(walker.workerStatus, Status::InsideCabin)
        << "counted as walking to the desk only after a second";
    EXPECT_FALSE(game.Visible("Worker1/WishCloud"));
    const Ref<Object> walking = walker.Owner();
    ASSERT_TRUE(PlayUntil([&] { return !walking; }, 20));
    EXPECT_EQ(Desk(1).currentState, State::Working);
}

TEST_F(Walkers, ACouriersStackKeepsItsCountsWhateverIsTaken) {
    auto& stand = FindByName("BeansStand")->Require<DispenserController>();
    Object& courier = Instantiate(LoadTemplate("Characters/Courier"), Vec3(0, 0, 3));
    auto& hands = courier.Require<WorkerController>();
    for (int item = 0; item < 3; ++item) hands.AddItemToPlayer(stand);
    EXPECT_EQ(hands.actualItemsInHands, 3) << "made in the hands";
    EXPECT_TRUE(courier.Child("HandPoint/Tray").IsActive());
    game.Play(0.4f);
    EXPECT_EQ(courier.GetInChildren<Animator>()->State(), "Carrying");
    const auto heightOf = [&](int index) { return hands.items[index]->Owner().Position().y; };
    EXPECT_LT(heightOf(0), heightOf(1));
    EXPECT_LT(heightOf(1), heightOf(2));

    // One more flies in from the stand and is taken again on its way: the three in the hands stay.
    ItemController& flying = Instantiate(stand.productionPrefab, Vec3(2, 1, 3)).Require<ItemController>();
    hands.ItemCarrier::AddItemToPlayer(flying);
    EXPECT_EQ(hands.items.size(), 4u);
    EXPECT_EQ(hands.actualItemsInHands, 3);
    game.Play(0.2f);
    hands.RemoveItemFromPlayer(flying);
    game.Play(0.5f);
    EXPECT_EQ(hands.items.size(), 3u);
    EXPECT_EQ(hands.actualItemsInHands, 3);

    // The middle one is taken: the top one drops onto the bottom one.
    ItemController& top = *hands.items[2];
    const float step = heightOf(1) - heightOf(0);
    hands.RemoveItemFromPlayer(*hands.items[1]);
    EXPECT_EQ(hands.actualItemsInHands, 2);
    EXPECT_NEAR(top.Owner().Position().y - heightOf(0), step, 1e-3f);
    hands.RemoveItemFromPlayer(*hands.items[0]);
    hands.RemoveItemFromPlayer(top);
    game.Play(0.4f);
    EXPECT_EQ(hands.actualItemsInHands, 0);
    EXPECT_FALSE(courier.Child("HandPoint/Tray").IsActive());
    EXPECT_EQ(courier.GetInChildren<Animator>()->State(), "BlendTree");
}

TEST_F(Walkers, ACourierServesItsStandAndWalksBackToVanish) {
    auto& couriers = *FindFirst<CourierManager>();
    auto& stand = FindByName("MilkStand")->Require<DispenserController>();
    couriers.activeCouriers.push_back(stand);
    Object& courier = Instantiate(LoadTemplate("Characters/Courier"), couriers.Owner().Position());
    auto& walker = courier.Require<WorkerController>();
    game.Play(2);
    // As the dispatch sends it: loaded, and on its way to the stand.
    auto& agent = courier.Require<NavAgent>();
    agent.SetEnabled(true);
    agent.SetDestination(stand.Owner().GetInChildren<Collider>()->WorldBounds().Center());
    walker.workerStatus = Status::CourierDeliver;
    walker.isCourier = true;
    walker.destinationDispenseController = stand;
    for (int item = 0; item < 2; ++item) walker.AddItemToPlayer(stand);
    const int stock = stand.itemsLeft;

    ASSERT_TRUE(PlayUntil([&] { return walker.workerStatus == Status::CourierBack; }, 20))
        << "the stand sends it back";
    EXPECT_EQ(walker.actualItemsInHands + stand.itemsLeft, stock + 2) << "what fits went into the stand";
    const Ref<Object> walking = courier;
    Vec3 last{0};
    ASSERT_TRUE(PlayUntil(
        [&] {
            if (walking) last = walking->Position();
            return !walking;
        },
        20));
    EXPECT_LT(glm::length(Flat(last - couriers.Owner().Position())), 0.5f) << "where it was created";
    EXPECT_FALSE(couriers.IsCourierActive(stand));
}

}  // namespace
