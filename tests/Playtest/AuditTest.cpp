// The play tester's checks find each kind of fault that they look for, planted in the real office, and find
// nothing in the office as it opens.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Content/Game.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/SceneManager.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Supply/DispenserController.h"
#include "devices/TemporaryFolder.h"
#include "harness/Harness.h"
#include "playtest/Audit.h"

namespace {

class PlantedFaults : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGame(); }
    void SetUp() override {
        for (float t = 0; t < 10 && SceneManager::Current().ActiveScene() != "Main Office"; t += 0.05f)
            game.Play(0.05f);
        ASSERT_EQ(SceneManager::Current().ActiveScene(), "Main Office");
        game.Play(1);
    }
    // The message of the check's failure, or empty when it passes.
    std::string Failure() {
        try {
            audit.Check(game.Played());
        } catch (const Audit::Failure& failure) {
            return failure.what();
        }
        return "";
    }

    TemporaryFolder save;
    Harness game{{.scene = "Boot", .saveFolder = save.Path()}};
    Audit audit{save.Path() + "/metrics.bytes"};
};

TEST_F(PlantedFaults, NoneInTheOfficeAsItOpens) { EXPECT_EQ(Failure(), ""); }

TEST_F(PlantedFaults, EachIsNamed) {
    struct Case {
        const char* fault;
        std::function<void()> plant;
        const char* named;
    };
    const Case cases[] = {
        {"hands that count an item they lack", [] { FindFirst<PlayerController>()->actualItemsInHands = 2; },
         "counts 2 items in its hands and holds 0"},
        {"a stand that counts one more than it shows", [] { ++FindFirst<DispenserController>()->itemsLeft; },
         "the stand of item"},
        {"a cached row that was changed and not written",
         [] {
             auto rows = G::O->Metrics->GetTableData<MetricsTypes::technics>();
             ASSERT_FALSE(rows.empty());
             rows.front()->capacity_upgrade += 7;
         },
         "in the game and"},
        {"a player off the floors", [] { FindByTag("Player")->SetPosition({60, 0, 60}); }, "left the floor"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fault);
        TemporaryFolder folder;
        Harness office({.scene = "Boot", .saveFolder = folder.Path()});
        for (float t = 0; t < 10 && SceneManager::Current().ActiveScene() != "Main Office"; t += 0.05f)
            office.Play(0.05f);
        office.Play(1);
        Audit check(folder.Path() + "/metrics.bytes");
        each.plant();
        try {
            check.Check(office.Played());
            ADD_FAILURE() << "nothing found";
        } catch (const Audit::Failure& failure) {
            EXPECT_NE(std::string(failure.what()).find(each.named), std::string::npos) << failure.what();
            EXPECT_NE(std::string(failure.what()).find("of game time"), std::string::npos) << "says when";
        }
    }
}

}  // namespace
