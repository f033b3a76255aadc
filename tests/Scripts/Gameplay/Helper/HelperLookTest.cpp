// The helper at work as the player sees it from the middle of the room, saved for a look: carrying discs
// from the printer and selling them at the truck.

#include "Engine/Animation/Animator.h"
#include "Scripts/Gameplay/Helper/HelperController.h"
#include "Scripts/Gameplay/Printer/DiscSalesFixture.h"
#include "harness/HarnessScreen.h"

namespace {

using Status = HelperController::HelperStatus;

class HelperLook : public DiscSales {
protected:
    void Connect() { screen = std::make_unique<HarnessScreen>(*game, 540, 960, HarnessScreen::OnRequest); }
    // The screen goes before the run that it draws.
    void Restart() {
        screen.reset();
        DiscSales::Restart();
    }
    Picture Shot(const std::string& name) {
        game->draw();
        game->SaveFrame("/tmp/helper-at-work-" + name + ".png");
        return game->read();
    }
    static int Changed(const Picture& one, const Picture& other) {
        int changed = 0;
        for (size_t at = 0; at + 3 < one.rgba.size(); at += 4) {
            int difference = 0;
            for (int channel = 0; channel < 3; ++channel)
                difference += std::abs(one.rgba[at + channel] - other.rgba[at + channel]);
            changed += difference > 60;
        }
        return changed;
    }

    std::unique_ptr<HarnessScreen> screen;
};

TEST_F(HelperLook, TheHelperCarriesTheDiscsOnItsCrateAndSellsThemAtTheTruck) {
    Order(3, 40, "SpacePests");
    Printer().PrintCurrentCDS();
    game->Play(3 * Printer().speed + 1);
    ASSERT_EQ(Printer().itemsLeft, 3);
    game->WalkAlong({{1.5f, 0, 1.0f}}, 0.2f);
    Connect();
    game->Play(0.5f);
    const Picture without = Shot("empty");

    auto row = std::make_shared<MetricsTypes::staff>();
    row->staff_type = 3;
    row->capacity_level = row->speed_level = row->waiting_time_level = 1;
    Metrics().AddRowData(row);
    Restart();
    Connect();
    game->WalkAlong({{1.5f, 0, 1.0f}}, 0.2f);
    HelperController& helper = *FindFirst<HelperController>();
    ASSERT_TRUE(PlayUntil([&] { return helper.workerStatus == Status::CourierWaitingForTruck; }, 40));
    game->Play(0.5f);
    EXPECT_EQ(helper.Owner().GetInChildren<Animator>()->State(), "Carrying");
    EXPECT_GT(Changed(without, Shot("loaded")), 400) << "the helper and its discs stand in the view";
    ASSERT_TRUE(PlayUntil([&] { return helper.workerStatus == Status::CourierDeliverCDs; }, 20));
    // Out onto the pavement, clear of the truck's mark.
    game->WalkAlong({{0.3f, 0, 0.8f}, {0.3f, 0, -1.2f}, {3.8f, 0, -1.2f}}, 0.2f);
    ASSERT_TRUE(PlayUntil([&] { return Truck().helperArrived; }, 20));
    game->Play(0.6f);
    Shot("selling");
}

}  // namespace
