// The supply corner as the player sees it, saved for a look: the stack on the tray, and both machines at
// work with their labels.

#include <gtest/gtest.h>

#include "Scripts/Gameplay/OfficeFixture.h"
#include "devices/Pictures.h"
#include "harness/HarnessScreen.h"

namespace {

class SupplyLook : public Office {
protected:
    SupplyLook() : Office(1080, 1920) {}

    HarnessScreen screen{*game, 1080, 1920, HarnessScreen::OnRequest};
};

TEST_F(SupplyLook, TheStackStandsOnTheTrayAndTheMachinesWork) {
    WalkOnto("TomatoStand", {hub});
    game->Play(1);
    game->draw();
    const Picture empty = game->read();
    for (float waited = 0; waited < 4 && Hands().actualItemsInHands < 3; waited += 0.1f) game->Play(0.1f);
    game->Play(0.3f);
    game->draw();
    game->SaveFrame("/tmp/supply-stack.png");
    const Picture carrying = game->read();
    // The player stands in the middle of the screen, a little below it; the stack rises above the hands.
    EXPECT_GT(ChangedPixels(empty, carrying, {340, 560}, {740, 1240}), 1600)
        << "the tomatoes show on the tray";

    WalkOnto("Blender/Tomato");
    for (float waited = 0; waited < 4 && !Hands().items.empty(); waited += 0.1f) game->Play(0.1f);
    game->Play(1);
    ASSERT_TRUE(game->Find("Blender")->Require<TechnicsController>().isManufacturing);
    const auto* hum = game->devices.sounds.Playing("Blender");
    ASSERT_NE(hum, nullptr);
    EXPECT_GT(hum->volume, 0) << "the player stands by";
    game->draw();
    game->SaveFrame("/tmp/supply-blender.png");

    WalkOnto("BeansStand", {hub});
    for (float waited = 0; waited < 4 && Hands().actualItemsInHands < 3; waited += 0.1f) game->Play(0.1f);
    WalkOnto("CoffeeMachine/Beans");
    game->Play(2);
    WalkOnto("MilkStand", {hub});
    for (float waited = 0; waited < 4 && Hands().actualItemsInHands < 3; waited += 0.1f) game->Play(0.1f);
    WalkOnto("CoffeeMachine/Milk");
    game->Play(8);
    ASSERT_TRUE(game->Find("CoffeeMachine")->Require<TechnicsController>().isManufacturing);
    game->WalkAlong({{2.8f, 0, 9.0f}});
    game->Play(0.5f);
    game->draw();
    game->SaveFrame("/tmp/supply-coffee.png");
}

}  // namespace
