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

// Starts the game from its Boot scene with a save in a temporary folder, waits for the office and
// then runs the audit on it. The folder is declared first because both the game and the audit take
// their paths from it.
class PlantedFaults : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGame(); }
    void SetUp() override {
        // The limit is ten seconds of game time, in steps of 0.05. The assertion after the loop
        // tells an office that never opened from a fault found in it.
        for (float t = 0; t < 10 && SceneManager::Current().ActiveScene() != "Main Office"; t += 0.05f)
            game.Play(0.05f);
        ASSERT_EQ(SceneManager::Current().ActiveScene(), "Main Office");
        game.Play(1);
    }
    // The message of the check's failure, or empty when it passes.
    std::string Failure() {
        // Only the audit's own failure becomes text. Another exception passes through and fails
        // the test as an error.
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

// The plant runs inside the test body, after SetUp, so its lookups find the objects of the opened
// office.
struct Planted {
    const char* fault;
    std::function<void()> plant;
    const char* named;  // words of the failure that name the fault
};

// Inherits the office of PlantedFaults and adds the parameter, so each fault is planted in a newly
// started game.
class EachPlantedFault : public PlantedFaults, public testing::WithParamInterface<Planted> {};

TEST_P(EachPlantedFault, IsFoundAndNamed) {
    GetParam().plant();
    const std::string failure = Failure();
    EXPECT_NE(failure.find(GetParam().named), std::string::npos) << "found: " << failure;
    EXPECT_NE(failure.find("of game time"), std::string::npos) << "says when: " << failure;
}

INSTANTIATE_TEST_SUITE_P(
    InTheOffice, EachPlantedFault,
    testing::Values(Planted{"hands that count an item they lack",
                            [] { FindFirst<PlayerController>()->actualItemsInHands = 2; },
                            "counts 2 items in its hands and holds 0"},
                    Planted{"a stand that counts one more than it shows",
                            [] { ++FindFirst<DispenserController>()->itemsLeft; }, "the stand of item"},
                    Planted{"a cached row that was changed and not written",
                            [] {
                                // The rows are shared with the game's cache, so adding 7 through
                                // the pointer changes the cached row alone. Without a call to
                                // UpdateRowData the database keeps the old value, and the two
                                // differ.
                                auto rows = G::O->Metrics->GetTableData<MetricsTypes::technics>();
                                ASSERT_FALSE(rows.empty());
                                rows.front()->capacity_upgrade += 7;
                            },
                            "in the game and"},
                    Planted{"a player off the floors",
                            [] {
                                // Set directly, without walking there, so nothing on the way can
                                // stop the player.
                                FindByTag("Player")->SetPosition({60, 0, 60});
                            },
                            "left the floor"}),
    [](const testing::TestParamInfo<Planted>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
