// The staff window in the real game: each card drawn from the saved levels and the balance, hiring the
// helper, and a level bought for coins or for a rewarded video.

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Scene/RectTransform.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Scripts/GUI/ReleaseFixture.h"
#include "Scripts/GUI/Staff/EmployeeUpgradeItem.h"
#include "Scripts/Gameplay/Helper/HelperController.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"
#include "Scripts/PlayerData.h"

namespace {

using MetricsTypes::staff;

struct Levels {
    int speed;
    int waiting;
    int capacity;
};

class StaffWindow : public Release {
protected:
    // A save with that balance and, for each kind given, its levels.
    void Prepare(int money, std::vector<std::pair<int, Levels>> kinds) {
        TearDown();  // the run before, if any, has ended
        PrepareSave([&] {
            G::O->PlayerData->changeBalance(money - G::O->PlayerData->money);
            for (const auto& [kind, levels] : kinds) {
                auto row = Row(kind);
                if (!row) {
                    row = std::make_shared<staff>();
                    row->staff_type = kind;
                    G::O->Metrics->AddRowData(row);
                }
                row->speed_level = levels.speed;
                row->waiting_time_level = levels.waiting;
                row->capacity_level = levels.capacity;
                G::O->Metrics->UpdateRowData(row);
            }
        });
    }
    static std::shared_ptr<staff> Row(int kind) {
        return G::O->Metrics->Find<staff>([kind](const staff& row) { return row.staff_type == kind; });
    }
    void Open() { Press("StaffButton"); }
    std::string Shown(const std::string& path) {
        const Object* found = game->Find("StaffUpgradeWindow/Panel/Body/Cards/" + path);
        const Text* label = found ? found->Get<Text>() : nullptr;
        return label ? label->text : "(no " + path + ")";
    }
    // The one block that a parameter's button shows.
    std::string Block(int kind, int param) {
        const std::string button =
            "Staff" + std::to_string(kind) + "/Params/Param" + std::to_string(param) + "/Button/";
        std::string shown;
        for (const char* block : {"Money", "Ads", "Max", "Lock"}) {
            if (game->Visible(button + block)) shown += block;
        }
        return shown;
    }
    static int Money() { return G::O->PlayerData->money; }
};

TEST_F(StaffWindow, ACardShowsItsValuesTierProgressAndButtonsFromTheLevelsAndTheBalance) {
    const struct {
        int kind;
        Levels levels;
        int money;
        const char* speed;
        const char* waiting;
        const char* rating;
        const char* progress;
        const char* blocks[3];
        const char* price3;        // on the capacity button's money block, or its lock
        std::vector<int> offered;  // the prices of the levels neither last nor locked, whatever the balance
    } cases[] = {
        // Tier 1 at 9, 5, 1: capacity 2 opens, for the price of its row.
        {3, {9, 5, 1}, 1000, "182", "22", "2", "36%", {"Money", "Money", "Money"}, "400", {500, 160, 400}},
        {3, {5, 5, 1}, 0, "142", "22", "2", "0%", {"Ads", "Ads", "Ads"}, "", {200, 160, 400}},
        {3, {5, 4, 1}, 1000, "142", "24", "1", "91%", {"Lock", "Money", "Lock"}, "LVL 2", {100}},
        // The player's card: the speed of the next level, of its own at the last; the waiting time halved.
        {1, {20, 20, 1}, 0, "293", "1", "2", "273%", {"Max", "Max", "Ads"}, "", {400}},
        {1, {1, 16, 1}, 0, "113", "3", "1", "164%", {"Ads", "Lock", "Lock"}, "LVL 2", {50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " at " << c.levels.speed << ", "
                                        << c.levels.waiting << ", " << c.levels.capacity);
        Prepare(c.money, {{c.kind, c.levels}});
        Launch();
        Open();
        const std::string card = "Staff" + std::to_string(c.kind);
        EXPECT_EQ(Shown(card + "/Params/Param1/Value/Text"), c.speed);
        EXPECT_EQ(Shown(card + "/Params/Param2/Value/Text"), c.waiting);
        EXPECT_EQ(Shown(card + "/Upgrade/Rating/Value"), c.rating);
        EXPECT_EQ(game->Find("Cards/" + card)->Require<EmployeeUpgradeItem>().progressText->text, c.progress);
        for (int param = 1; param <= 3; ++param)
            EXPECT_EQ(Block(c.kind, param), c.blocks[param - 1]) << param;
        if (std::string(c.blocks[2]) == "Money") {
            EXPECT_EQ(Shown(card + "/Params/Param3/Button/Money/Body/Face/Label"), c.price3);
        } else if (std::string(c.blocks[2]) == "Lock") {
            EXPECT_EQ(Shown(card + "/Params/Param3/Button/Lock/Label"), c.price3);
        }
        EXPECT_EQ(EmployeeUpgradeItem::PricesOnOffer(c.kind), c.offered);
    }
}

TEST_F(StaffWindow, EveryKindAtTheTopOfTheShippedLaddersStandsOnAWholeTier) {
    Prepare(0, {});
    Launch();
    const Levels top = {
        static_cast<int>(G::O->Dictionary->GetTableData<DictTypes::Stuff_speed_upgrade>().size()),
        static_cast<int>(G::O->Dictionary->GetTableData<DictTypes::Stuff_waiting_time_upgrade>().size()),
        static_cast<int>(G::O->Dictionary->GetTableData<DictTypes::Stuff_capacity_upgrade>().size())};
    Prepare(100000, {{1, top}, {2, top}, {3, top}});
    Launch();
    Open();
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        const std::string card = "Staff" + std::to_string(kind);
        for (int param = 1; param <= 3; ++param) EXPECT_EQ(Block(kind, param), "Max") << param;
        // The tier that the last capacity level opens, and nothing of a further one begun.
        EXPECT_EQ(Shown(card + "/Upgrade/Rating/Value"), std::to_string(top.capacity + 1));
        EXPECT_EQ(game->Find("Cards/" + card)->Require<EmployeeUpgradeItem>().progressText->text, "0%");
        EXPECT_TRUE(EmployeeUpgradeItem::PricesOnOffer(kind).empty());
    }
}

TEST_F(StaffWindow, HiringPaysFirstDrawsTheCardsFromWhatIsLeftAndTheBusBringsTheHelper) {
    Prepare(250, {});
    Launch();
    Open();
    EXPECT_TRUE(game->Visible("Staff3/Description/HireButton"));
    EXPECT_EQ(Shown("Staff3/Description/HireButton/Body/Face/Label"), "300");
    EXPECT_EQ(EmployeeUpgradeItem::PricesOnOffer(3), std::vector<int>{300});
    Press("Staff3/Description/HireButton");
    EXPECT_EQ(game->devices.vibrations, 1) << "the money bar shakes";
    EXPECT_EQ(Row(3), nullptr);
    EXPECT_EQ(Money(), 250);

    Prepare(320, {});
    Launch();
    Open();
    Press("Staff3/Description/HireButton");
    EXPECT_EQ(Money(), 20);
    ASSERT_NE(Row(3), nullptr);
    EXPECT_FALSE(game->Visible("Staff3/Description"));
    // 20 coins buy no level, so every button offers a video.
    EXPECT_EQ(Block(3, 1), "Ads");
    EXPECT_EQ(Block(3, 2), "Ads");
    EXPECT_EQ(Block(1, 1), "Ads");
    Press("StaffUpgradeWindow/Panel/CloseButton");
    EXPECT_TRUE([&] {
        for (float waited = 0; waited < 40; waited += 0.1f) {
            if (FindFirst<HelperController>()) return true;
            game->Play(0.1f);
        }
        return false;
    }()) << "it comes by bus";
}

// At the tutorial's hiring step the arrow points at the hire button, and at the next step at the helper's
// speed, from the button's upper right corner once the window has popped open, until the button is pressed.
TEST_F(StaffWindow, AtTheTutorialsStaffStepsTheArrowPointsAtTheButtonUntilItIsPressed) {
    struct Case {
        int step;
        std::vector<std::pair<int, Levels>> kinds;
        std::string button, press;
    };
    const Case cases[] = {
        {9, {}, "Staff3/Description/HireButton", "Staff3/Description/HireButton"},
        {10, {{3, {1, 1, 1}}}, "Staff3/Params/Param1/Button", "Staff3/Params/Param1/Button/Money"},
    };
    const int step = Tutorial::tutorialStep;
    for (const Case& at : cases) {
        SCOPED_TRACE(at.step);
        Prepare(1000, at.kinds);
        Launch();
        Tutorial::tutorialStep = at.step;
        Open();
        game->Play(1.5f);
        ASSERT_TRUE(game->Visible("StaffUpgradeWindow/Panel/HelpArrow"));
        const Object& arrow = *game->Find("StaffUpgradeWindow/Panel/HelpArrow");
        const Object& button = *game->Find(at.button);
        const Rect area = button.Rectangle()->WorldRect();
        EXPECT_LT(glm::length(Vec2(arrow.Position()) - area.max), 2) << "at the upper right corner";
        Press(at.press);
        EXPECT_FALSE(arrow.IsActive());
    }
    Tutorial::tutorialStep = step;
}

TEST_F(StaffWindow, ALevelForCoinsIsPaidAndGivenToTheHelperAtOnce) {
    Prepare(1000, {{3, {1, 1, 1}}});
    Launch();
    Open();
    Press("Staff3/Params/Param1/Button/Money");
    EXPECT_EQ(Row(3)->speed_level, 2);
    EXPECT_EQ(Money(), 950);
    EXPECT_EQ(Shown("Staff3/Params/Param1/Value/Text"), "112");
    EXPECT_NEAR(FindFirst<HelperController>()->Owner().Require<NavAgent>().speed, 1.1f + 2, 1e-4f);
}

TEST_F(StaffWindow, AVideoPaysOneLevelOnlyToTheRequestThatStartedItHoweverOftenItWasAskedFor) {
    Prepare(0, {{3, {1, 1, 1}}});
    Harness& run = Launch();
    Open();
    const std::string video = "Staff3/Params/Param1/Button/Ads";
    // No video can be shown: the presses come to nothing and leave nobody listening.
    run.devices.adverts.available = false;
    for (int press = 0; press < 3; ++press) {
        Press(video);
        run.Play(1);
    }
    run.devices.adverts.available = true;
    Press(video);
    ASSERT_TRUE(run.devices.adverts.videoPlaying);
    run.Play(1);
    Press(video);  // while it plays
    run.devices.adverts.FinishVideo();
    run.Play(0.1f);
    EXPECT_EQ(Row(3)->speed_level, 2) << "one level";
    EXPECT_EQ(Money(), 0);

    // A video closed early gives nothing, and a later one started elsewhere pays this card nothing.
    run.Play(1);
    Press(video);
    run.devices.adverts.CloseVideo();
    run.Play(0.1f);
    ASSERT_TRUE(G::O->AdsAgent->ShowRewardedVideo());
    run.devices.adverts.FinishVideo();
    run.Play(0.1f);
    EXPECT_EQ(Row(3)->speed_level, 2);
}

}  // namespace
