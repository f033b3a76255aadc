// The saves that the tour and the bench start from are the states that they name, once the game opens over
// them: what a player would have bought, worked on and published.

#include <gtest/gtest.h>

#include "Content/Game.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/SceneManager.h"
#include "Globals/DataManager.h"
#include "Globals/Global.h"
#include "Scripts/Gameplay/Helper/HelperController.h"
#include "Scripts/Gameplay/Purchase/PriceSign.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"
#include "Scripts/PlayerData.h"
#include "devices/TemporaryFolder.h"
#include "harness/Harness.h"
#include "harness/Scenarios.h"

namespace {

// Each test writes a save into the fixture's temporary folder, calls `Launch` to start the game
// over it, and then checks the running scene and the global player data. The save has to be
// written first, because `Launch` builds the harness on that folder and plays on into the office.
class ScenariosTest : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGame(); }

    Harness& Launch() {
        game = std::make_unique<Harness>(HarnessOptions{.saveFolder = save.Path()});
        SceneManager::Current().Load("Boot");
        game->Play(3);
        // A failed expectation here doesn't stop the test, which goes on with whatever scene is
        // active.
        EXPECT_EQ(SceneManager::Current().ActiveScene(), "Main Office");
        return *game;
    }

    // Declared before `game`, so it is destroyed after it and the folder outlives the harness that
    // uses it.
    TemporaryFolder save;
    std::unique_ptr<Harness> game;
};

TEST_F(ScenariosTest, EverythingBoughtOpensAnOfficeWithNothingLeftToBuy) {
    Scenarios::WriteSave(save.Path(), [] {
        Scenarios::EverythingBought();
        Scenarios::Money(1234);
    });
    Launch();
    const auto signs = FindAll<PriceSign>();
    // With no signs the loop below would pass without checking anything.
    ASSERT_FALSE(signs.empty());
    for (const PriceSign* sign : signs) EXPECT_TRUE(sign->isActive) << sign->Owner().Path();
    EXPECT_NE(FindFirst<HelperController>(), nullptr);
    EXPECT_EQ(G::O->PlayerData->money, 1234);
    EXPECT_EQ(Tutorial::tutorialStep, 11);
}

TEST_F(ScenariosTest, GamesInTheSaveAreTheStudiosOwn) {
    Scenarios::WriteSave(save.Path(), [] {
        Scenarios::PublishedGames(4);
        Scenarios::GameInDevelopment(0.5f);
    });
    Launch();
    const auto& current = G::O->PlayerData->currentGame;
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->code_current, 30);
    int published = 0;
    // The comparison adds 1 for a row with status 3 and 0 for any other.
    for (const auto& row : G::O->Metrics->GetTableData<MetricsTypes::games>()) published += row->status == 3;
    EXPECT_EQ(published, 4);
}

}  // namespace
