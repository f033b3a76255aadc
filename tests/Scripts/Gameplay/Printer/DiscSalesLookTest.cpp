// The printer and the truck as the player sees them, saved for a look: printing, the shelf with discs, and
// the truck arriving, waiting and paying.

#include "Engine/Render/CameraRig.h"
#include "Engine/Render/WorldRenderer.h"
#include "Engine/Ui/UiRenderer.h"
#include "Platform/OffscreenContext.h"
#include "Scripts/Gameplay/Printer/DiscSalesFixture.h"

namespace {

class DiscSalesLook : public DiscSales {
protected:
    DiscSalesLook() {
        game->draw = [this] {
            worldRenderer.Draw();
            uiRenderer.Draw();
        };
        game->read = [this] { return worldRenderer.ReadPixels(); };
        if (getenv("CLOSE")) {
            FindFirst<CameraRig>()->offset = {0, 5, -5.5f};
            FindFirst<CameraRig>()->target = FindByName(getenv("CLOSE"));
        }
    }

    Picture Shot(const std::string& name) {
        game->draw();
        game->SaveFrame("/tmp/discs-" + name + ".png");
        return worldRenderer.ReadPixels();
    }

    // Pixels that differ clearly between two pictures of the same size, inside a box of pixels from the top
    // left.
    static int Changed(const Picture& one, const Picture& other, Vec2 from, Vec2 to) {
        int changed = 0;
        for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
            for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
                const size_t at =
                    (static_cast<size_t>(y) * static_cast<size_t>(one.width) + static_cast<size_t>(x)) * 4;
                int difference = 0;
                for (int channel = 0; channel < 3; ++channel) {
                    difference += std::abs(one.rgba[at + channel] - other.rgba[at + channel]);
                }
                changed += difference > 60;
            }
        }
        return changed;
    }

    OffscreenContext context{540, 960};
    WorldRenderer worldRenderer;
    UiRenderer uiRenderer;
};

TEST_F(DiscSalesLook, ThePrinterPrintsOntoItsShelfAndTheTruckComesToBuy) {
    game->WalkAlong({{3.2f, 0, 0.9f}}, 0.2f);
    game->Play(0.5f);
    const Picture idle = Shot("idle");
    Order(3, 40, "SpacePests");
    Order(2, 55, "FoodFight");
    PrinterController& printer = Printer();
    printer.PrintCurrentCDS();
    // The disc comes out in the last seconds of the cycle.
    game->Play(printer.speed - 2);
    const Picture printing = Shot("printing");
    EXPECT_GT(Changed(idle, printing, {0, 0}, {540, 960}), 2000)
        << "the queue, the monitor and the disc show";
    game->Play(2 * printer.speed);
    Shot("shelf");

    WalkToShelf();
    PlayUntil([] { return Hands().actualItemsInHands == 3; }, 3);
    game->WalkAlong({{0.3f, 0, 0.8f}, {0.3f, 0, -2.0f}, {3.5f, 0, -2.6f}}, 0.2f);
    BankTruckController& truck = Truck();
    PlayUntil([&] { return truck.Owner().Position().x > -2; }, 8);
    Shot("arriving");
    WalkToBay();
    PlayUntil([&] { return truck.currentState == BankTruckController::BankTruckState::Waiting; }, 8);
    game->Play(0.3f);
    Shot("waiting");
    PlayUntil([] { return Hands().items.size() < 3; }, 2);
    game->Play(0.2f);
    Shot("paying");
}

}  // namespace
