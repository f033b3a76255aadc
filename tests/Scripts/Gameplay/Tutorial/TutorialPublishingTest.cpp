// The tutorial's step that publishing the first game shows, through the publishing window as the player
// taps through it.

#include "Engine/Scene/Lookup.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Scripts/GUI/Main/TutorialPopupController.h"
#include "Scripts/GUI/Publishing/PublishingController.h"
#include "Scripts/GUI/ReleaseFixture.h"
#include "Scripts/Gameplay/Tutorial/PathDrawer.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"

namespace {

// Starts from a save with one finished game at tutorial step 6, taps through the publishing
// window's screens in order, and checks that the last tap brings the card, the marker and the
// footprints.
std::string Screen(const std::string& name) { return "PublishingWindow/Panel/Body/" + name; }

TEST_F(Release, PublishingTheFirstGameShowsTheWayToThePrinter) {
    PrepareSave([] {
        AddGame([](MetricsTypes::games& row) {
            Finished(row);
            row.features = "[]";
            row.bugs_fixed = 5;
        });
        G::O->Metrics->SetVariable("tutorial_step", 6);  // the first coffee served
    });
    Harness& game = Launch();
    ASSERT_EQ(FindAll<PublishingController>().size(), 1u);
    // Rules out a card shown at launch, so the one found later must come from publishing.
    EXPECT_TRUE(FindAll<TutorialPopupController>().empty()) << "step 6 waits for the release";
    Press(Screen("Features/ContinueButton"));
    game.Play(12);
    for (const char* screen : {"BugResult", "Reviews", "Press", "Summary"}) {
        Press(Screen(std::string(screen) + "/ContinueButton"));
    }
    game.Play(0.5f);
    const auto cards = FindAll<TutorialPopupController>();
    // Exactly one card: the step must not be shown twice on the way through the screens.
    ASSERT_EQ(cards.size(), 1u);
    // The card carries the text of step 6, while the saved and the live step have already moved on
    // to 7.
    EXPECT_EQ(cards.front()->desc->text, G::O->L10n->GetText("tutorial_step6"));
    Tutorial& tutorial = *FindFirst<Tutorial>();
    EXPECT_TRUE(tutorial.tutorialStepObjects[7]->IsActiveSelf());
    EXPECT_FALSE(FindFirst<PathDrawer>()->instantiatedFootprints.empty());
    EXPECT_EQ(G::O->Metrics->GetVariable("tutorial_step").number, 7);
    EXPECT_EQ(Tutorial::tutorialStep, 7);
}

}  // namespace
