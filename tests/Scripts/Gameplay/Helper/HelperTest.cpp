// The hired helper and the couriers in the real office: the helper takes the printed discs to the truck by
// itself, finds a toilet bought after it came, and a courier ordered from the delivery window refills an
// empty stand.

#include <algorithm>
#include <set>

#include "Content/Scenes/Supply.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/World.h"
#include "Scripts/GUI/Delivery/DeliveryPopupController.h"
#include "Scripts/Gameplay/Amenities/ToiletController.h"
#include "Scripts/Gameplay/Amenities/TrashCanController.h"
#include "Scripts/Gameplay/Helper/CourierManager.h"
#include "Scripts/Gameplay/Helper/HelperController.h"
#include "Scripts/Gameplay/Printer/DiscSalesFixture.h"
#include "Scripts/Gameplay/Supply/DispenserController.h"
#include "Scripts/Gameplay/Supply/ZoneSlotController.h"

namespace {

using Status = HelperController::HelperStatus;

class Helping : public DiscSales {
protected:
    // Hired in an earlier run: the office brings the helper in as it opens.
    void Hire() {
        // The row must be stored before Restart, because the office looks for its staff as it
        // opens. Restart replaces the running office, so references to its objects taken earlier
        // must be fetched again afterwards.
        auto row = std::make_shared<MetricsTypes::staff>();
        row->staff_type = 3;
        row->capacity_level = row->speed_level = row->waiting_time_level = 1;
        Metrics().AddRowData(row);
        Restart();
    }
    // Needs a helper in the scene, so call it only after Hire; FindFirst gives a null pointer when
    // there is none.
    static HelperController& Helper() { return *FindFirst<HelperController>(); }

    // Three discs printed onto the shelf before the helper is hired.
    void PrintThree() {
        // Three discs at 40 each, which is where the 120 in the tests below comes from. The wait
        // allows the printer's time for three discs and one second more.
        Order(3, 40, "SpacePests");
        Printer().PrintCurrentCDS();
        ASSERT_TRUE(PlayUntil([] { return Printer().itemsLeft == 3; }, 3 * Printer().speed + 1));
    }

    // Plays until `done`, noting every status the helper passes through.
    template <class Condition>
    bool Follow(Condition done, float seconds) {
        // The status is noted before `done` is asked, so the status that ends the wait is in the
        // set too. The helper is looked up afresh each time and may be absent.
        return PlayUntil(
            [&] {
                if (HelperController* helper = FindFirst<HelperController>())
                    seen.insert(helper->workerStatus);
                return done();
            },
            seconds);
    }

    // Grows over all calls of Follow within a test; clear it to ask only about what happens from
    // then on.
    std::set<Status> seen;
};

TEST_F(Helping, AHiredHelperComesAtEveryStartAndSellsTheDiscsFromTheShelfToTheTruck) {
    PrintThree();
    // Read before Hire, so the later sum also relies on the restart bringing back the same money.
    const int before = Money();
    Hire();
    ASSERT_EQ(FindAll<HelperController>().size(), 1u);
    HelperController& helper = Helper();
    EXPECT_EQ(helper.capacity, 3) << "the capacity of level 1 and the base";
    EXPECT_NEAR(helper.Owner().Require<NavAgent>().speed, 1.0f + 2, 1e-4f)
        << "level 1's hundredths and the base";
    ASSERT_EQ(Printer().itemsLeft, 3) << "the discs stayed on the shelf";
    bool carried = false;
    ASSERT_TRUE(Follow(
        [&] {
            // Remembered once seen, because the helper has stopped carrying by the time the last
            // disc is paid for.
            carried = carried || helper.Owner().GetInChildren<Animator>()->State() == "Carrying";
            return Money() == before + 120;
        },
        90))
        << "the three discs sold";
    EXPECT_TRUE(seen.contains(Status::CourierGetCDs));
    EXPECT_TRUE(seen.contains(Status::CourierWaitingForTruck));
    EXPECT_TRUE(seen.contains(Status::CourierDeliverCDs));
    EXPECT_TRUE(carried);
    EXPECT_EQ(Printer().itemsLeft, 0);
    EXPECT_TRUE(helper.items.empty());
    EXPECT_FALSE(helper.tray->IsActive());
    EXPECT_LT(glm::length(helper.Owner().Position() - FindByTag("TruckPoint")->Position()), 3.0f);
}

TEST_F(Helping, AHelperWaitingWithDiscsCallsTheTruckAgainEveryThirtySecondsOnceItWasSentAway) {
    PrintThree();
    Hire();
    ASSERT_TRUE(Follow([] { return Helper().workerStatus == Status::CourierWaitingForTruck; }, 40));
    ASSERT_TRUE(Truck().inAction) << "the printer called it for each disc";
    // Sent away, as the player's hands do when they hand over their last disc.
    Truck().SetAction("move_away");
    // The truck must be fully away before the count begins, or the first call would still be the
    // one seen.
    ASSERT_TRUE(PlayUntil([] { return Truck().currentState == TruckState::Idle; }, 10));
    // Half of the 30 s pass without a call. The next wait adds up to 20 s, so the call has to come
    // within 35 s of the truck being idle.
    game->Play(15);
    EXPECT_FALSE(Truck().inAction) << "not called again before 30 s";
    ASSERT_TRUE(PlayUntil([] { return Truck().inAction; }, 20)) << "called again";
    const int before = Money();
    EXPECT_TRUE(Follow([&] { return Money() == before + 120; }, 40));
}

TEST_F(Helping, AHelperWhoFindsTheShelfEmptiedDoesNotWaitForTheTruckWithEmptyHands) {
    PrintThree();
    Hire();
    // The player, much nearer the printer, takes all three first.
    WalkToShelf();
    ASSERT_TRUE(PlayUntil([] { return Hands().actualItemsInHands == 3; }, 3));
    game->WalkAlong({{2.5f, 0, 1.8f}}, 0.3f);
    ASSERT_EQ(Printer().itemsLeft, 0);
    // The printer's `helper` is set once the helper has arrived, which shows that it really met
    // the empty shelf.
    ASSERT_TRUE(Follow([] { return Printer().helper.Get() != nullptr; }, 30)) << "the helper got there";
    // Forgets the way to the printer, so that only what the helper does after finding the shelf
    // empty is judged.
    seen.clear();
    // The condition never holds: this plays the full two seconds just to collect statuses, and its
    // result is of no interest.
    Follow([] { return false; }, 2);
    EXPECT_FALSE(seen.contains(Status::CourierWaitingForTruck));
    EXPECT_NE(Helper().workerStatus, Status::CourierGetCDs);
    EXPECT_TRUE(Helper().items.empty());
}

TEST_F(Helping, AHelperRestocksTheMachinesAndThrowsWhatNoLongerFitsIntoTheTrashCan) {
    Hire();
    int thrown = 0;
    bool emptied = false;
    ASSERT_TRUE(Follow(
        [&] {
            HelperController& helper = Helper();
            if (helper.workerStatus == Status::ThrowEverythingToTrashCan) thrown = 1;
            // Empty hands count only after a visit to the trash can. Without `thrown`, the
            // helper's empty hands at the very start would end the wait at once.
            emptied = emptied || (thrown && helper.workerStatus != Status::ThrowEverythingToTrashCan &&
                                  helper.items.empty());
            return emptied;
        },
        240))
        << "the slots fill up and the rest goes into the trash";
    EXPECT_TRUE(seen.contains(Status::CourierGetDelivery));
    EXPECT_TRUE(seen.contains(Status::CourierDeliver));
    // Tomatoes come first of the ingredients.
    const auto& tomatoes = FindByName("TomatoStand")->Require<DispenserController>();
    // A stand below its maximum shows that the helper took its goods from there.
    EXPECT_LT(tomatoes.itemsLeft, tomatoes.maxItems);
}

TEST_F(Helping, AHelperHiredBeforeTheToiletServesTheToiletAtOnce) {
    Hire();
    // Lets the helper run for a while first, so that it cannot have found the toilet when it came
    // in.
    game->Play(2.1f);
    // A toilet with empty cabins, and its stand of rolls, come after the helper.
    Object& room = *FindByName("MainRoom");
    Object& toilet = room.AddChild("TestToilet", {-5, 0, 6});
    // A trigger that leaves navigation alone, so the new toilet does not block the floor the
    // helper walks on.
    toilet.Add<BoxCollider>(
        {.center = {0, 0.6f, 0}, .size = {1, 1.2f, 1}, .isTrigger = true, .obstructsNavigation = false});
    auto& cabins = toilet.Add<ToiletController>();
    AddStand(room, {.name = "RollStand", .food = "ToiletRoll", .at = {-4.5f, 0, 8.8f}, .heading = 180})
        .Require<DispenserController>()
        .InitItems();
    game->Play(0.1f);            // the toilet sets up its first rolls as it starts
    cabins.itemsCount = {0, 0};  // and then has none
    // Either cabin will do, so the two counts are added: 0 and 1 pass as well as 1 and 0.
    EXPECT_TRUE(Follow([&] { return cabins.itemsCount[0] + cabins.itemsCount[1] > 0; }, 90));
    EXPECT_TRUE(seen.contains(Status::CourierDeliver));
}

TEST_F(Helping, ACourierOrderedFromTheDeliveryWindowRefillsTheEmptyStand) {
    // The stand reads its stock from this row as the office opens. The row is therefore set to 0
    // and stored first, and the office restarted after it.
    auto emptied = Metrics().GetRowData<MetricsTypes::dispenser_items>(4);  // milk
    emptied->cnt = 0;
    Metrics().UpdateRowData(emptied);
    Restart();
    auto& stand = FindByName("MilkStand")->Require<DispenserController>();
    ASSERT_EQ(stand.itemsLeft, 0);
    // A point 0.85 in front of the stand, given in the stand's own axes, so it stays right
    // whichever way the stand is turned.
    const Vec3 pad = stand.Owner().ToWorld({0, 0, 0.85f});
    // Onto the stand's mark, whose edge is 0.75 from its middle for the player's width.
    game->WalkAlong({{pad.x, 0, 9}, pad}, 0.6f);
    ASSERT_TRUE(PlayUntil([&] { return game->Visible("DeliveryWindow"); }, 2)) << "the empty stand asks";
    EXPECT_EQ(game->Find("DeliveryWindow/Panel/Body/Order/Name")->Require<Text>().text, "Milk");
    EXPECT_EQ(game->Find("DeliveryWindow/Panel/Body/Order/Portions")->Require<Text>().text, "x 6");
    Text& timer = game->Find("DeliveryWindow/Panel/Body/Order/Time/Value")->Require<Text>();
    EXPECT_EQ(timer.text, "00:32") << "the courier's base 4 s and level 1's 28 s";
    EXPECT_TRUE(game->Visible("DeliveryWindow/Panel/Body/Order/Food/Milk"));
    EXPECT_FALSE(game->Visible("DeliveryWindow/Panel/Body/Order/Food/Beans"));

    game->Tap("DeliveryWindow/Panel/Body/OrderButton");
    game->Play(0.5f);
    CourierManager& couriers = *FindFirst<CourierManager>();
    EXPECT_TRUE(couriers.IsCourierActive(stand));
    EXPECT_TRUE(stand.waitingForCourier) << "its ring turns";
    auto& window = *FindFirst<DeliveryPopupController>();
    // The map's animation is slowed to fit the trip: at 10 / 32 = 0.3125 it moves on by 10 of its
    // own seconds during the 32 s.
    EXPECT_NEAR(window.mapAnimator->speed, 10.0f / 32, 1e-4f);
    game->Play(10);
    // About 10.5 s have passed since the tap, half a second of them before this wait: 32 - 10.5 =
    // 21.5, shown without the fraction.
    EXPECT_EQ(timer.text, "00:21");
    // A second order for the stand while its courier is on the way sends nobody.
    couriers.ActivateCourier(stand);
    EXPECT_EQ(couriers.activeCouriers.size(), 1u);
    game->Tap("DeliveryWindow/Panel/CloseButton");
    game->Play(0.4f);
    game->WalkAlong({{pad.x, 0, 8.5f}}, 0.3f);

    ASSERT_TRUE(PlayUntil([&] { return stand.itemsLeft == 6; }, 60)) << "the six portions fill the stand";
    // The ring stops with the delivery, but the courier stays active until it has walked back. The
    // two ends are checked separately for that reason.
    EXPECT_FALSE(stand.waitingForCourier);
    EXPECT_TRUE(PlayUntil([&] { return !couriers.IsCourierActive(stand); }, 40)) << "walked back and gone";
}

TEST_F(Helping, EveryPlaceTheHelperWalksToIsOnTheFloorAndWellAwayFromWhereItAppears) {
    // The floor is baked here, before it is asked for points and paths.
    NavMesh& floor = World::Current().Get<NavMesh>();
    floor.Bake();
    // The helper appears where the courier manager stands, so each path is measured from there.
    const Vec3 spawn = FindFirst<CourierManager>()->Owner().Position();
    // The fastest helper's two seconds: the top speed level's hundredths and the base.
    const float fastestWalk = 2 * (2.9f + 2);
    // Places with a collider are taken at the middle of its box, which can lie above the floor or
    // inside the furniture.
    std::vector<std::pair<std::string, Vec3>> places = {
        {"printer", Printer().Owner().Require<BoxCollider>().WorldBounds().Center()},
        {"truck point", FindByTag("TruckPoint")->Position()},
        {"trash can", FindFirst<TrashCanController>()->Owner().Position()}};
    for (DispenserController* stand : FindAll<DispenserController>())
        places.emplace_back(stand->Owner().Name(),
                            stand->Owner().Require<BoxCollider>().WorldBounds().Center());
    for (ZoneSlotController* slot : FindAll<ZoneSlotController>()) {
        // Slots that are not receiving are left out, as the helper has nothing to bring there.
        if (slot->isReceiving)
            places.emplace_back(slot->Owner().Name(),
                                slot->Owner().Require<BoxCollider>().WorldBounds().Center());
    }
    for (const auto& [name, at] : places) {
        const auto nearest = floor.NearestPoint(at);
        ASSERT_TRUE(nearest.has_value()) << name;
        // The place itself need not be on the floor; the nearest walkable point may be up to 3
        // away.
        EXPECT_LE(glm::length(*nearest - at), 3) << name;
        const auto path = floor.FindPath(spawn, at);
        ASSERT_TRUE(path.has_value()) << name;
        float length = 0;
        // Adds up the legs between neighbouring corners, so the way round the furniture counts and
        // not the straight distance. A path of one corner has length 0 and fails the check below.
        for (size_t corner = 1; corner < path->size(); ++corner)
            length += glm::length((*path)[corner] - (*path)[corner - 1]);
        EXPECT_GT(length, fastestWalk) << name;
    }
}

TEST(DeliveryTime, IsWrittenInMinutesAndSecondsBelowAnHourAndInHoursAndMinutesFromThen) {
    // The same text can stand for two times: "01:00" is both 60 s and 3600 s. The form changes
    // between 3599 and 3600, and from then on the seconds are dropped: 3725 s is 1 h 2 min 5 s and
    // reads "01:02".
    const std::pair<int, const char*> cases[] = {{0, "00:00"},    {60, "01:00"},   {125, "02:05"},
                                                 {3599, "59:59"}, {3600, "01:00"}, {3725, "01:02"}};
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(DeliveryPopupController::ConvertSecondsToTime(seconds), shown) << seconds;
}

}  // namespace
