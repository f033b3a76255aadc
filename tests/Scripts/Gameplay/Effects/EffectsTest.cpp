// The office's small effects in the real office: the work bubbles that fly into the main screen's bars, the
// tossed coin, the growth of a character and the motions of props.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Platform/Devices.h"
#include "Scripts/GUI/Main/FlyToCanvas.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/Gameplay/Effects/Billboard.h"
#include "Scripts/Gameplay/Effects/CharFadeIn.h"
#include "Scripts/Gameplay/Effects/CoinMovement.h"
#include "Scripts/Gameplay/Effects/FlyCoin.h"
#include "Scripts/Gameplay/Effects/FootballKnobRotation.h"
#include "Scripts/Gameplay/Effects/camera_rotation.h"
#include "Scripts/Gameplay/OfficeFixture.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/PlayerData.h"
#include "harness/HarnessScreen.h"

namespace {

// The helpers are static: they reach the running office through G::O and the scene, and keep
// nothing between tests.
class Effects : public Office {
protected:
    static MainGUI& Screen() { return *G::O->mainGUI; }
    // Puts a game straight into the metrics and makes it the current one, without going through
    // the wizard. The bar is refreshed last, when the game is already current. The target of 10 is
    // far above the single step of code that a test here waits for, so the game stays unfinished.
    static void StartGame() {
        auto created = std::make_shared<MetricsTypes::games>();
        created->code_target = 10;
        created->game_icon = 1;
        created->status = 1;
        G::O->Metrics->AddRowData(created);
        G::O->PlayerData->currentGame = created;
        Screen().updateBar();
    }
    // The bubble is handed to its bar but not sent off: StartFly is left to the caller, who can
    // first set the product and the place it starts from.
    static FlyToCanvas& NewBubble(const std::string& bar) {
        Object& bubble = Instantiate(LoadTemplate("GUI/Bubble"));
        Screen().AddBubbleToBar(bubble, bar);
        return bubble.Require<FlyToCanvas>();
    }
    // Gives every visible child other than the two parts of the bubble's body, in child order.
    // Comparing the whole list therefore also catches a second icon left on.
    static std::vector<std::string> IconsShown(const FlyToCanvas& bubble) {
        std::vector<std::string> shown;
        for (const Object* child : bubble.Owner().Children()) {
            if (child->IsActiveSelf() && child->Name() != "Back" && child->Name() != "Shadow") {
                shown.push_back(child->Name());
            }
        }
        return shown;
    }
    static Object& At(const std::string& name, Vec3 position) {
        Object& object = Object::Create(name);
        object.SetPosition(position);
        return object;
    }
};

// The desk's product picks the bubble's icon; a product without one flies all the same.
TEST_F(Effects, ABubbleShowsTheIconOfItsProductAndFliesIntoItsBarAndIsGone) {
    // Product names and icon names differ, as with "test" and "Bug". The empty list of "pizza"
    // means that no icon at all may be shown.
    const std::vector<std::pair<std::string, std::vector<std::string>>> products = {
        {"code", {"Code"}},     {"art", {"Art"}},  {"CodeServer", {"Server"}}, {"Art3d", {"Art3D"}},
        {"script", {"Script"}}, {"test", {"Bug"}}, {"note", {"Music"}},        {"pizza", {}}};
    for (const auto& [product, icons] : products) {
        FlyToCanvas& bubble = NewBubble("left");
        bubble.SetDefaultAppearance(product);
        EXPECT_EQ(IconsShown(bubble), icons) << product;
        // This bubble never flies, so it has to be removed by hand before the next one is made.
        bubble.Owner().Destroy();
    }
    // The right bar takes every bar name it does not know.
    for (const std::string bar : {"right", "code"}) {
        // "code" is no bar name here, so it must end under the same parent and with the same end
        // point as "right".
        FlyToCanvas& bubble = NewBubble(bar);
        EXPECT_EQ(bubble.Owner().Parent(), Screen().barRightOverlay.Get()) << bar;
        EXPECT_EQ(bubble.originalPosition, Screen().bubbleEndpointRightOverlay->Position()) << bar;
        bubble.Owner().Destroy();
    }

    StartGame();
    game->Play(0.1f);  // the game's block laid out
    FlyToCanvas& bubble = NewBubble("left");
    bubble.SetDefaultAppearance("pizza");
    // The starting place must be known before StartFly. The desk serves as one although no work
    // step sent this bubble.
    bubble.startTransform = *FindByName("Desk1");
    bubble.StartFly();
    // The bubble destroys itself when it arrives. A Ref turns false then, while the plain
    // reference `bubble` must not be used any more.
    const Ref<Object> flying = bubble.Owner();
    // The two plays bracket the end of the flight: at 2.46 s the bubble still exists and is within
    // 8 units of the bar, at 2.66 s it is gone.
    game->Play(2.46f);
    ASSERT_TRUE(flying);
    EXPECT_LT(glm::distance(flying->Position(), Screen().bubbleEndpointLeftOverlay->Position()), 8);
    game->Play(0.2f);
    EXPECT_FALSE(flying) << "gone at the end of its flight";

    // The server bar is hidden for a game without server code: a bubble sent there is dropped at once.
    FlyToCanvas& hidden = NewBubble("server");
    // Taken before StartFly, since that call may already be the end of the bubble.
    const Ref<Object> dropped = hidden.Owner();
    hidden.StartFly();
    game->Play(0.1f);
    EXPECT_FALSE(dropped);
}

// A working desk sends a bubble from over its computer: it rises, waits, and flies into the code bar.
TEST_F(Effects, AWorkStepSendsABubbleFromTheDeskIntoTheCodeBar) {
    const HarnessScreen screen(*game, 540, 960, HarnessScreen::OnRequest);

    PurchasePoint& desk = FindByName("Desk1")->Require<PurchasePoint>();
    const Vec3 sign = FindByName("Desk1")->FindBelow("Sign")->Position();
    // Three straight legs: to z 2.2 at the player's own x, sideways to the sign's x, then up to
    // the sign itself.
    game->WalkAlong({{FindByTag("Player")->Position().x, 0, 2.2f}, {sign.x, 0, 2.2f}, sign}, 0.3f);
    ASSERT_TRUE(PlayUntil([&] { return desk.currentState != PurchasePoint::TableState::NotWorking; }, 40));
    // The game is made current before CallBack, so that the desk has something to work on when it
    // is called.
    StartGame();
    desk.CallBack();
    ASSERT_TRUE(PlayUntil([&] { return desk.currentState == PurchasePoint::TableState::Working; }, 5));
    ASSERT_TRUE(PlayUntil([] { return FindFirst<FlyToCanvas>() != nullptr; }, 12));

    FlyToCanvas& bubble = *FindFirst<FlyToCanvas>();
    const Ref<Object> flying = bubble.Owner();
    EXPECT_EQ(flying->Parent(), Screen().barLeftOverlay.Get());
    EXPECT_EQ(IconsShown(bubble), std::vector<std::string>{"Code"});
    // The bubble lives on the screen and the desk in the room, so the desk's point is projected
    // first and then raised by 50 screen units. Both position checks below use this one value.
    const Vec2 over = Camera::Main()->WorldToScreen(desk.coinStartPoint->Position()) + Vec2(0, 50);
    game->Play(0.55f);
    EXPECT_LT(glm::distance(Vec2(flying->Position()), over), 2) << "risen over the desk";
    EXPECT_NEAR(flying->LocalScale().x, 0.5f, 0.01f);
    game->Play(0.3f);
    game->draw();
    game->SaveFrame("/tmp/tutorial-bubbles.png");
    // By now 0.55 + 0.3 + 0.6 = 1.45 s have passed since the bubble was found, and it must not
    // have left its place over the desk.
    game->Play(0.6f);
    EXPECT_LT(glm::distance(Vec2(flying->Position()), over), 2) << "still waiting";
    ASSERT_TRUE(PlayUntil([&] { return !flying; }, 1.5f));
    // The code is counted only some time after the bubble has gone, so the check needs this extra
    // wait.
    game->Play(1.3f);
    EXPECT_EQ(G::O->PlayerData->currentGame->code_current, 1) << "the step's code came after its bubble";
}

TEST_F(Effects, ATossedCoinArcsAboveTheStraightWayAndVanishesWhereItLands) {
    Object& from = At("Tosser", {0, 0, 2});
    Object& to = At("Catcher", {2, 0, 2});
    auto& tosser = from.Add<FlyCoin>();
    tosser.target = to;
    // The coin is tossed from 1 above the tosser, as the first position check shows, and lands 0.1
    // above the catcher's origin.
    tosser.coinPrefab = LoadTemplate("SM_Prop_Money_Coin_01");
    tosser.TossCoin();
    CoinMovement* coin = FindFirst<CoinMovement>();
    ASSERT_NE(coin, nullptr);
    const Ref<Object> flying = coin->Owner();
    EXPECT_EQ(flying->Position(), Vec3(0, 1, 2));
    float highest = 0;
    // Steps frame by frame, about 27 frames, so that the top of the arc is not missed between two
    // longer plays.
    for (float t = 0; t < 0.45f; t += 1.0f / 60) {
        game->Step(1.0f / 60);
        const Vec3 at = flying->Position();
        // The straight line drops from 1 at x = 0 to 0.1 at x = 2. Half way, at x = 1, it is at 1
        // - 0.9 / 2 = 0.55, so a coin at 0.75 there counts as 0.2 above it.
        const float chord = 1 + (0.1f - 1) * at.x / 2;  // the straight way's height there
        highest = std::max(highest, at.y - chord);
    }
    EXPECT_GT(highest, 0.15f);
    EXPECT_LT(glm::distance(flying->Position(), Vec3(2, 0.1f, 2)), 0.1f);
    EXPECT_LT(flying->LocalScale().x, 0.1f) << "shrunk on the way";
    // The coin was still there after about 0.45 s and must be gone 0.1 s later.
    game->Play(0.1f);
    EXPECT_FALSE(flying);
}

TEST_F(Effects, ACharacterGrowsIntoViewInTwoSecondsAndThenLeavesItsScaleAlone) {
    Object& person = At("Grower", {0, 0, 2});
    // Set before the component is added, because this is the scale that the growth has to end at:
    // 0.6 after one second and 1.2 after two.
    person.SetLocalScale(1.2f);
    auto& grow = person.Add<CharFadeIn>();
    game->Play(1.0f);
    EXPECT_NEAR(person.LocalScale().x, 0.6f, 0.05f) << "half way, eased in and out";
    game->Play(1.1f);
    EXPECT_FLOAT_EQ(person.LocalScale().x, 1.2f);
    EXPECT_FALSE(grow.IsEnabled());
}

TEST_F(Effects, PropsSwingKickAndFaceTheCameraAndTheFrameRateIsFreed) {
    Object& lens = *game->Find("SecurityCamera/Pivot/Head");
    Object& blades = *game->Find("Fan/Blades");
    Object& rod = At("Rod", {1, 1, 2});
    rod.Add<FootballKnobRotation>();
    Object& label = At("Label", {2, 1, 2});
    label.Add<Billboard>();
    float widest = 0, kick = 0;
    bool back = false;
    for (float t = 0; t < 6; t += 1.0f / 60) {
        game->Step(1.0f / 60);
        const float heading = lens.LocalEuler().y;
        // Angles wrap at 360, so a camera a hair before its start reads as 359.9. Headings from
        // 300 up count as 0, or one such frame would pass for the widest swing.
        widest = std::max(widest, heading < 300 ? heading : 0.0f);
        // The return counts only after the swing has passed 99 degrees, since the camera also
        // starts near 0.
        if (widest > 99 && heading < 1) back = true;
        kick = std::max(kick, AngleBetween(noRotation, rod.LocalRotation()));
    }
    EXPECT_NEAR(widest, 100, 1) << "the room's camera looks out to 100 degrees";
    EXPECT_TRUE(back) << "and back to where it started";
    EXPECT_NEAR(kick, 90, 13) << "a kick of about 90 degrees";
    // The six seconds may end in the middle of a kick, so the rod gets another 0.3 s to come to
    // rest.
    EXPECT_TRUE(PlayUntil([&] { return AngleBetween(noRotation, rod.LocalRotation()) < 1; }, 0.3f))
        << "and back";
    // The label takes the camera's own direction; it does not turn towards the point where the
    // camera stands.
    EXPECT_LT(glm::distance(label.Forward(), Camera::Main()->Owner().Forward()), 0.01f);
    const Vec3 fanAngles = blades.LocalEuler();
    game->Play(0.1f);
    EXPECT_NE(blades.LocalEuler().z, fanAngles.z) << "the fan turns";
    EXPECT_NEAR(blades.LocalEuler().x, fanAngles.x, 0.01f) << "about its own axis only";

    const Devices& devices = World::Current().devices;
    EXPECT_FALSE(devices.vSync);
    EXPECT_EQ(devices.targetFrameRate, devices.refreshRate);
}

}  // namespace
