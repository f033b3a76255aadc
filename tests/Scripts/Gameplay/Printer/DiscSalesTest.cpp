// Published games turn into coins: the printer prints their orders onto its shelf, and the bank truck buys
// the discs that the player brings it.

#include "Scripts/Gameplay/Printer/DiscSalesFixture.h"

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
    WalkToBay();
    EXPECT_EQ(Money(), before) << "nothing is bought before the truck is there";
    ASSERT_TRUE(PlayUntil([&] { return truck.currentState == TruckState::Waiting; }, 8));
    EXPECT_NEAR(truck.Owner().Position().x, 6, 0.05f) << "at its bay";
    EXPECT_TRUE(game->Visible("BankTruck/Marker"));

    // Three sales half a second apart, the top of the stack first, each with its own price and sound.
    std::vector<int> paid;
    int money = Money();
    const int sounds = game->devices.sounds.TimesPlayed("Sale1");
    for (float played = 0; played < 2.5f && paid.size() < 3; played += 1.0f / 60) {
        game->Step(1.0f / 60);
        if (Money() != money) paid.push_back(Money() - money);
        money = Money();
    }
    EXPECT_EQ(paid, (std::vector<int>{40, 40, 75}));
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

}  // namespace
