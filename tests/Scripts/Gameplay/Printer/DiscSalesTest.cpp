// Published games turn into coins: the printer prints their orders onto its shelf, and the bank truck buys
// the discs that the player brings it.

#include "Scripts/GUI/Main/TutorialPopupController.h"
#include "Scripts/Gameplay/Bus/BusController.h"
#include "Scripts/Gameplay/Printer/DiscSalesFixture.h"
#include "Scripts/Gameplay/Supply/TechnicsController.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"

namespace {

int OrderCopies() {
    const auto orders = G::O->Metrics->GetTableData<MetricsTypes::game_cds>();
    return orders.empty() ? 0 : orders.front()->copies_amount;
}

TEST_F(DiscSales, AnOrderInTheSavePrintsOntoTheShelfAtThePrintersPaceUntilTheShelfIsFull) {
    Order(6, 40, "SpacePests");
    Restart();
    PrinterController& printer = Printer();
    // A first start prints at the base speed plus a second, on a shelf of the base capacity.
    EXPECT_FLOAT_EQ(printer.speed, 9);
    EXPECT_EQ(printer.capacity, 4);
    ASSERT_TRUE(printer.isManufacturing);
    EXPECT_EQ(OrderCopies(), 5) << "a copy leaves its order as its printing starts";
    EXPECT_NE(game->devices.sounds.Playing("Printer"), nullptr);
    EXPECT_EQ(game->Find("Monitor/Screen/Icon")->Require<Image>().sprite, "GameIcons/SpacePests");
    ASSERT_TRUE(game->Visible("Printer/PrintQueue"));
    EXPECT_EQ(printer.frameContainer->Child(0).Child("Copies").Require<Text>().text, "5");

    ASSERT_TRUE(PlayUntil([&] { return printer.itemsLeft == 1; }, printer.speed));
    const auto shelf = Metrics().GetTableData<MetricsTypes::game_cds_on_shelf>();
    ASSERT_EQ(shelf.size(), 1u);
    EXPECT_EQ(shelf[0]->position, 0);
    EXPECT_EQ(shelf[0]->price, 40);
    EXPECT_EQ(shelf[0]->image, "GameIcons/SpacePests");
    auto& disc = printer.items[0]->Require<GameCDController>();
    EXPECT_EQ(disc.price, 40);
    EXPECT_EQ(disc.icon->sprite, "GameIcons/SpacePests");
    EXPECT_LT(glm::length(disc.Owner().Position() - printer.itemPositions[0]), 0.01f);
    // The next disc starts at once, and takes as long.
    EXPECT_TRUE(printer.isManufacturing);
    game->Play(printer.speed - 0.1f);
    EXPECT_EQ(printer.itemsLeft, 1) << "not before its time";
    game->Play(0.2f);
    EXPECT_EQ(printer.itemsLeft, 2);

    game->Play(2 * printer.speed);
    EXPECT_EQ(printer.itemsLeft, 4);
    EXPECT_FALSE(printer.isManufacturing) << "a full shelf starts nothing";
    EXPECT_EQ(game->devices.sounds.Playing("Printer"), nullptr) << "and silences the printer";
    EXPECT_EQ(OrderCopies(), 2);
    EXPECT_EQ(game->Find("Printer/TooltipCanvas/Value")->Require<Text>().text, "4/4");
    for (int place = 1; place < 4; ++place) {
        EXPECT_LT(glm::length(printer.items[place]->Position() - printer.itemPositions[place]), 0.01f);
    }

    // The discs on the shelf are there again after a restart, and taking one restarts the printer.
    Restart();
    ASSERT_EQ(Printer().itemsLeft, 4);
    EXPECT_FALSE(Printer().isManufacturing);
    WalkToShelf();
    ASSERT_TRUE(PlayUntil([] { return Hands().actualItemsInHands == 3; }, 3));
    EXPECT_EQ(Printer().itemsLeft, 1);
    EXPECT_TRUE(Printer().isManufacturing);
    EXPECT_EQ(OrderCopies(), 1);
    const auto left = Metrics().GetTableData<MetricsTypes::game_cds_on_shelf>();
    ASSERT_EQ(left.size(), 1u) << "discs leave the shelf from the top";
    EXPECT_EQ(left[0]->position, 0);
    EXPECT_TRUE(Hands().gameCDsInHands);
}

TEST_F(DiscSales, TheLastCopyEndsItsOrderAndACycleCutShortByQuittingLosesItsCopy) {
    Order(1, 25, "BrickSmash");
    Order(2, 60, "HungryWorm");
    PrinterController& printer = Printer();
    printer.PrintCurrentCDS();
    ASSERT_TRUE(printer.isManufacturing);
    ASSERT_EQ(Metrics().GetTableData<MetricsTypes::game_cds>().size(), 1u) << "the one copy has started";
    // The queue still shows the order of the disc being printed, with nothing left to start.
    Object& queue = *game->Find("Printer/PrintQueue");
    game->Play(0.1f);
    ASSERT_EQ(queue.ChildCount(), 2);
    EXPECT_EQ(queue.Child(0).Child("Copies").Require<Text>().text, "0");
    EXPECT_EQ(queue.Child(1).Child("Copies").Require<Text>().text, "2");

    game->Play(printer.speed);
    ASSERT_EQ(printer.itemsLeft, 1);
    EXPECT_EQ(printer.items[0]->Require<GameCDController>().price, 25);
    EXPECT_EQ(printer.currentPrice, 60) << "the next order prints";
    EXPECT_EQ(OrderCopies(), 1);

    // Quitting in the middle of that cycle loses its copy; the next run prints the last one.
    Restart();
    EXPECT_EQ(Printer().itemsLeft, 1);
    EXPECT_EQ(OrderCopies(), 0);
    EXPECT_TRUE(Metrics().GetTableData<MetricsTypes::game_cds>().empty());
    game->Play(Printer().speed + 0.2f);
    EXPECT_EQ(Printer().itemsLeft, 2);
    EXPECT_FALSE(Printer().isManufacturing);
    EXPECT_FALSE(game->Visible("Printer/PrintQueue")) << "an empty queue hides its display";
    EXPECT_EQ(game->devices.sounds.Playing("Printer"), nullptr);
}

TEST_F(DiscSales, AnUpgradeChangesThePaceAndTheShelfButStartsNothingByItself) {
    Order(6, 40, "SpacePests");
    PrinterController& printer = Printer();
    printer.PrintCurrentCDS();
    game->Play(4 * printer.speed + 0.5f);
    ASSERT_EQ(printer.itemsLeft, 4);
    auto levels = Metrics().GetRowData<MetricsTypes::technics>(5);
    levels->capacity_upgrade = 2;
    levels->manufacturing_time_upgrade = 3;
    Metrics().UpdateRowData(levels);
    TechnicsController::UpdateTechnics(5);
    // Two more places, and a second less than the base speed.
    EXPECT_EQ(printer.capacity, 6);
    EXPECT_FLOAT_EQ(printer.speed, 7);
    EXPECT_EQ(game->Find("Printer/TooltipCanvas/Value")->Require<Text>().text, "4/6");
    EXPECT_EQ(printer.itemsLeft, 4) << "the discs stay where they are";
    game->Play(1);
    EXPECT_FALSE(printer.isManufacturing);
    printer.PrintCurrentCDS();
    ASSERT_TRUE(printer.isManufacturing);
    game->Play(7.1f);
    EXPECT_EQ(printer.itemsLeft, 5);
}

// Three discs of two games on the shelf, then the player at the shelf with hands for all three.
class Sale : public DiscSales {
protected:
    Sale() {
        Order(2, 40, "SpacePests");
        Order(1, 75, "FoodFight");
        Printer().PrintCurrentCDS();
        game->Play(3 * Printer().speed + 0.5f);
        EXPECT_EQ(Printer().itemsLeft, 3);
    }

    void TakeDiscs() {
        WalkToShelf();
        EXPECT_TRUE(PlayUntil([] { return Hands().actualItemsInHands == 3; }, 3));
    }
    // Trips of the bus to somewhere inside the office; a second one waits for the first.
    void CallBus(int trips) {
        for (int trip = 0; trip < trips; ++trip) Bus().CallBus({0, 0, 3}, nullptr, "", nullptr, false);
        game->Step(1.0f / 60);
    }
    static BusController& Bus() { return *FindFirst<BusController>(); }
};

TEST_F(Sale, TheTruckComesForTheDiscsPaysEachOnesPriceAndLeavesWhenThePlayerHasNoneLeft) {
    BankTruckController& truck = Truck();
    const Vec3 start = truck.Owner().Position();
    EXPECT_EQ(truck.currentState, TruckState::Idle);
    TakeDiscs();
    // The first disc taken called the truck.
    EXPECT_TRUE(truck.inAction);
    EXPECT_EQ(truck.currentState, TruckState::Moving);
    const int before = Money();
    const Object& wheel = *game->Find("BankTruck/WheelFL");
    const Object& door = *game->Find("BankTruck/Door");
    const Quat rolling = wheel.LocalRotation();
    const Vec3 shut = door.LocalPosition();
    WalkToBay();
    EXPECT_EQ(Money(), before) << "nothing is bought before the truck is there";
    EXPECT_GT(std::abs(glm::dot(rolling, wheel.LocalRotation()) - 1), 1e-4f) << "its wheels turn";
    EXPECT_FALSE(game->Visible("BankTruck/Marker"));
    ASSERT_TRUE(PlayUntil([&] { return truck.currentState == TruckState::Waiting; }, 8));
    EXPECT_NEAR(truck.Owner().Position().x, 6, 0.05f) << "at its bay";
    EXPECT_TRUE(game->Visible("BankTruck/Marker"));

    // Three sales half a second apart, the top of the stack first, each with its own price and sound.
    std::vector<int> paid;
    float doorOpen = 0;
    int money = Money();
    const int sounds = game->devices.sounds.TimesPlayed("Sale1");
    for (float played = 0; played < 2.5f && paid.size() < 3; played += 1.0f / 60) {
        game->Step(1.0f / 60);
        if (Money() != money && paid.empty()) doorOpen = glm::length(door.LocalPosition() - shut);
        if (Money() != money) paid.push_back(Money() - money);
        money = Money();
    }
    EXPECT_EQ(paid, (std::vector<int>{40, 40, 75}));
    EXPECT_GT(doorOpen, 0.8f) << "the door had slid open";
    EXPECT_EQ(game->devices.sounds.TimesPlayed("Sale1"), sounds + 3);
    EXPECT_TRUE(Hands().items.empty());
    EXPECT_FALSE(Hands().gameCDsInHands);

    // Without discs in the hands, the truck drives off and is back at its start 6.5 s later.
    EXPECT_EQ(truck.currentState, TruckState::MovingAway);
    EXPECT_FALSE(truck.inAction);
    game->Play(6.4f);
    EXPECT_EQ(truck.currentState, TruckState::MovingAway);
    game->Play(0.2f);
    EXPECT_EQ(truck.currentState, TruckState::Idle);
    EXPECT_LT(glm::length(truck.Owner().Position() - start), 0.01f);
    EXPECT_EQ(Money(), before + 155);
}

TEST_F(Sale, ATruckSentAwayOnItsWayInNeverStandsAtTheBayAndComesAgainWhenCalled) {
    BankTruckController& truck = Truck();
    const Vec3 start = truck.Owner().Position();
    TakeDiscs();
    ASSERT_EQ(truck.currentState, TruckState::Moving);
    // The player's hands lose every disc early in the arrival.
    while (GameCDController* disc = Hands().FindGameCD()) {
        Hands().RemoveItemFromPlayer(*disc);
        disc->Owner().Destroy();
    }
    EXPECT_EQ(truck.currentState, TruckState::MovingAway);
    EXPECT_FALSE(truck.inAction);

    // Past the end of the arrival, the truck has not come to a stop at the bay; it is back at its start.
    bool waited = false;
    for (float played = 0; played < 9; played += 1.0f / 60) {
        game->Step(1.0f / 60);
        waited |= truck.currentState == TruckState::Waiting;
    }
    EXPECT_FALSE(waited);
    EXPECT_EQ(truck.currentState, TruckState::Idle);
    EXPECT_LT(glm::length(truck.Owner().Position() - start), 0.01f);

    // The next disc taken calls it again, and it buys as usual.
    Order(1, 30, "DiscoFever");
    Printer().PrintCurrentCDS();
    ASSERT_TRUE(PlayUntil([] { return Hands().actualItemsInHands == 1; }, Printer().speed + 1));
    EXPECT_EQ(truck.currentState, TruckState::Moving);
    const int before = Money();
    WalkToBay();
    ASSERT_TRUE(PlayUntil([&] { return truck.currentState == TruckState::MovingAway; }, 12));
    EXPECT_EQ(Money(), before + 30);
}

TEST_F(Sale, ACallWaitsWhileTheBusHasTripsQueuedOnTheSharedRoad) {
    BusController& bus = Bus();
    CallBus(2);
    ASSERT_TRUE(bus.CheckBusQuery()) << "the second trip waits for the first";
    BankTruckController& truck = Truck();
    TakeDiscs();
    EXPECT_TRUE(truck.requestActive);
    bool setOff = false;
    ASSERT_TRUE(PlayUntil(
        [&] {
            const bool queued = bus.CheckBusQuery();
            setOff |= queued && truck.currentState != TruckState::Idle;
            return !queued;
        },
        60));
    EXPECT_FALSE(setOff) << "not while a trip was queued";
    game->Step(1.0f / 60);
    EXPECT_EQ(truck.currentState, TruckState::Moving) << "but as soon as the last one set off";
    EXPECT_TRUE(truck.inAction);
}

// The fault this guards against: a call that waited for the bus stayed pending after the player threw the
// discs away; the truck then stood at its bay for good with nothing to buy, and the bus never came again.
TEST_F(Sale, ACallThatWaitedForTheBusIsDroppedOnceNobodyCarriesADisc) {
    BusController& bus = Bus();
    CallBus(2);
    BankTruckController& truck = Truck();
    TakeDiscs();
    ASSERT_TRUE(truck.requestActive);
    // Into the trash can, one by one, while the second trip still waits.
    game->WalkAlong({{2.5f, 0, 1.8f}, {-5.2f, 0, 2.2f}, {-5.6f, 0, 1.5f}}, 0.15f);
    ASSERT_TRUE(PlayUntil([] { return Hands().items.empty(); }, 3));
    ASSERT_TRUE(bus.CheckBusQuery());

    ASSERT_TRUE(PlayUntil([&] { return !bus.CheckBusQuery(); }, 60));
    game->Play(10);
    EXPECT_EQ(truck.currentState, TruckState::Idle);
    EXPECT_FALSE(truck.inAction);
    EXPECT_FALSE(truck.requestActive);
    // So the road stays free: the next trip sets off once the bus is back from the last one.
    CallBus(1);
    EXPECT_TRUE(PlayUntil([&] { return !bus.CheckBusQuery(); }, 60));
}

// The helper as the printer and the truck see it: hands for two discs, and a note of what it was told.
class TestHelper : public ItemCarrier {
public:
    bool CanPlayerTakeOneMoreItem() const override { return items.size() < 2; }
    void AddItemToPlayer(ItemController& item) override {
        item.flyToHelper = true;
        ItemCarrier::AddItemToPlayer(item);
    }
    void DeliverItems() override { ++delivered; }
    void SetIdle() override { ++idled; }
    int delivered = 0;
    int idled = 0;
};

TEST_F(Sale, TheHelperIsLoadedAtTheShelfAndEmptiedAtTheTruckWhichWaitsForThePlayersDisc) {
    Object& walker = Instantiate(Template{"Helper",
                                          [](Object& root) {
                                              Object& hand = root.AddChild("Hand", {0, 0.9f, 0.35f});
                                              root.Add<TestHelper>().itemHandlePoint = hand;
                                          }},
                                 ShelfPad() + Vec3(0.6f, 0, 0));
    TestHelper& helper = walker.Require<TestHelper>();
    PrinterController& printer = Printer();
    BankTruckController& truck = Truck();
    printer.SetHelperArrived(helper);
    ASSERT_TRUE(PlayUntil([&] { return helper.delivered == 1; }, 3)) << "full hands send it to deliver";
    EXPECT_EQ(helper.items.size(), 2u);
    EXPECT_FALSE(printer.helperArrived);
    EXPECT_EQ(printer.itemsLeft, 1);
    EXPECT_EQ(truck.currentState, TruckState::Moving) << "the helper's discs call the truck too";
    EXPECT_FALSE(Hands().gameCDsInHands);

    WalkToShelf();
    ASSERT_TRUE(PlayUntil([] { return Hands().actualItemsInHands == 1; }, 2));
    game->WalkAlong({{2.5f, 0, 1.8f}});
    ASSERT_TRUE(PlayUntil([&] { return truck.currentState == TruckState::Waiting; }, 8));
    const int before = Money();
    truck.SetHelperArrived(helper);
    ASSERT_TRUE(PlayUntil([&] { return helper.idled == 1; }, 3));
    EXPECT_EQ(Money(), before + 75 + 40) << "both of the helper's discs, from the top of the shelf";
    EXPECT_TRUE(helper.items.empty());
    EXPECT_EQ(truck.currentState, TruckState::Waiting) << "the player still carries a disc";

    WalkToBay();
    ASSERT_TRUE(PlayUntil([&] { return truck.currentState == TruckState::MovingAway; }, 3));
    EXPECT_EQ(Money(), before + 75 + 40 + 40);
}

// The tutorial steps that a sale by the player completes: at most one, each under its own conditions.
struct SaleStep {
    const char* what;
    int step;
    int extraMoney;   // added before the sale, which pays 40
    int helperLevel;  // of the helper's speed; 0 hires none
    bool secondWorker;
    int printerTimeLevel;
    int stepAfter;
    bool silently;  // advanced without the step's card
};

class SaleTutorial : public Sale, public testing::WithParamInterface<SaleStep> {
protected:
    ~SaleTutorial() override { Tutorial::tutorialStep = 1; }
};

TEST_P(SaleTutorial, ASaleAdvancesTheTutorialByOneStepAtMost) {
    const SaleStep& c = GetParam();
    G::O->PlayerData->changeBalance(c.extraMoney);
    if (c.helperLevel > 0) {
        auto helper = std::make_shared<MetricsTypes::staff>();
        helper->staff_type = 3;
        helper->capacity_level = helper->waiting_time_level = 1;
        helper->speed_level = c.helperLevel;
        Metrics().AddRowData(helper);
    }
    bool hired = false;
    Metrics().GetRowData<MetricsTypes::workers>(2, hired);
    for (int row = 0; c.secondWorker && !hired && row < 2; ++row) {
        Metrics().AddRowData(std::make_shared<MetricsTypes::workers>());
        Metrics().GetRowData<MetricsTypes::workers>(2, hired);
    }
    ASSERT_EQ(hired, c.secondWorker);
    auto printer = Metrics().GetRowData<MetricsTypes::technics>(5);
    printer->manufacturing_time_upgrade = c.printerTimeLevel;
    Metrics().UpdateRowData(printer);
    Tutorial::tutorialStep = c.step;
    const double saved = Metrics().GetVariable("tutorial_step").number;

    TakeDiscs();
    WalkToBay();
    const int before = Money();
    ASSERT_TRUE(PlayUntil([&] { return Money() != before; }, 12));
    EXPECT_EQ(Tutorial::tutorialStep, c.stepAfter) << c.what;
    // Shown or skipped, a step that moves on moves the saved step with it.
    EXPECT_EQ(Metrics().GetVariable("tutorial_step").number, saved + (c.stepAfter != c.step ? 1 : 0))
        << c.what;
    game->Play(0.5f);
    EXPECT_EQ(FindAll<TutorialPopupController>().size(), c.stepAfter != c.step && !c.silently ? 1u : 0u)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SaleTutorial,
    testing::Values(SaleStep{"the first sale", 7, 0, 0, false, 1, 8, false},
                    SaleStep{"no second worker yet", 8, 0, 0, false, 1, 8, false},
                    SaleStep{"money for the artist's desk and a second worker", 8, 0, 0, true, 1, 9, false},
                    SaleStep{"a helper not yet upgraded", 9, 0, 1, false, 1, 10, false},
                    SaleStep{"an upgraded helper skips its card", 9, 0, 2, false, 1, 10, true},
                    SaleStep{"too little money", 9, -1800, 1, false, 1, 9, false},
                    SaleStep{"upgraded helper, printer not yet upgraded", 10, 0, 2, false, 1, 11, false},
                    SaleStep{"printer already upgraded", 10, 0, 2, false, 2, 10, false}));

}  // namespace
