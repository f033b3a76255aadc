// The printer and the truck as the player sees them, saved for a look: printing, the shelf with discs, and
// the truck arriving, waiting and paying.

#include "Scripts/Gameplay/Printer/DiscSalesFixture.h"
#include "devices/Pictures.h"
#include "harness/HarnessScreen.h"

namespace {

class DiscSalesLook : public DiscSales {
protected:
    Picture Shot(const std::string& name) {
        game->draw();
        game->SaveFrame(testing::TempDir() + "discs-" + name + ".png");
        return game->read();
    }

    HarnessScreen screen{*game, 540, 960, HarnessScreen::OnRequest};
};

TEST_F(DiscSalesLook, ThePrinterPrintsOntoItsShelfAndTheTruckComesToBuy) {
    // Just beside the place to stand at the bay, so that the truck sells nothing while it is looked at.
    const Vec3 beside = bay + Vec3(-1.9f, 0, 0.3f);
    game->WalkAlong({{0.3f, 0, 0.8f}, {0.3f, 0, -2.0f}, beside}, 0.2f);
    game->Play(1.5f);
    const Picture emptyBay = Shot("bay");

    game->WalkAlong({{0.3f, 0, -1.0f}, {0.3f, 0, 0.8f}, {3.2f, 0, 0.9f}}, 0.2f);
    game->Play(1.5f);
    const Picture idle = Shot("idle");
    Order(3, 40, "SpacePests");
    Order(2, 55, "FoodFight");
    PrinterController& printer = Printer();
    printer.PrintCurrentCDS();
    // The disc comes out in the last seconds of the cycle.
    game->Play(printer.speed - 2);
    const Picture printing = Shot("printing");
    // The printer stands right of the middle, a little above it.
    EXPECT_GT(ChangedPixels(idle, printing, {270, 250}, {540, 480}), 1500)
        << "the queue, the monitor and the disc show";
    game->Play(2 * printer.speed);
    const Picture shelf = Shot("shelf");
    EXPECT_GT(ChangedPixels(printing, shelf, {270, 350}, {400, 430}), 100) << "discs lie on the shelf";

    WalkToShelf();
    PlayUntil([] { return Hands().actualItemsInHands == 3; }, 3);
    game->WalkAlong({{0.3f, 0, 0.8f}, {0.3f, 0, -2.0f}, {2.5f, 0, -2.6f}}, 0.2f);
    BankTruckController& truck = Truck();
    PlayUntil([&] { return truck.Owner().Position().x > -1; }, 8);
    Shot("arriving");
    game->WalkAlong({beside}, 0.2f);
    PlayUntil([&] { return truck.currentState == BankTruckController::BankTruckState::Waiting; }, 8);
    game->Play(1.5f);
    const Picture waiting = Shot("waiting");
    EXPECT_EQ(Hands().items.size(), 3u) << "nothing sold from beside the place to stand";
    // The truck fills the near lane below the player.
    EXPECT_GT(ChangedPixels(emptyBay, waiting, {200, 560}, {540, 700}), 15000)
        << "the truck stands at its bay";

    game->WalkAlong({bay}, 0.15f);
    PlayUntil([] { return Hands().items.size() < 3; }, 2);
    game->Play(0.2f);
    const Picture paying = Shot("paying");
    EXPECT_GT(ChangedPixels(waiting, paying, {0, 0}, {540, 400}), 3000) << "coins fly up to the money bar";
}

}  // namespace
