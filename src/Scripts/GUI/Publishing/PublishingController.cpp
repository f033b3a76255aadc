/*
 * Runs a finished game through its release, with currentScreen as the state. Init loads the game's
 * row and builds the bug icons; GoNext steps the counter and UpdateScreen sets up what the new
 * screen needs. Screens 1 and 2 move on by the clock in OnFrame, and screen 3 by a loop:
 * TriggerReveal zooms a bug, SwitchItem reports back through BugRevealed, and that schedules the
 * next zoom. The bugs left and the average rating set the number of discs, which Publish writes as
 * a print order.
 */
#include "Scripts/GUI/Publishing/PublishingController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Globals/AdsAgent.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/Global.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/GUI/Publishing/FeatureItemPublication.h"
#include "Scripts/GUI/Publishing/GameNameLabel.h"
#include "Scripts/GUI/Publishing/SwitchItem.h"
#include "Scripts/GUI/Reviews/ExpertReview.h"
#include "Scripts/GUI/Reviews/IdList.h"
#include "Scripts/GUI/Reviews/ReviewWindowControllerInner.h"
#include "Scripts/Gameplay/Amenities/AdsPointsController.h"
#include "Scripts/Gameplay/Printer/PrinterController.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"
#include "Scripts/PlayerData.h"

namespace {

std::string GameIconSprite(int gameIcon) {
    return "GameIcons/" + G::O->Dictionary->GetRowData<DictTypes::Game_pictures>(gameIcon)->pic;
}

}  // namespace

// G::O must be in place with its Metrics, L10n and Dictionary. Labels and icons that are not set
// are skipped, but featuresContainer and bugsContainer are required.
void PublishingController::Init(int gameID) {
    SetWindowSize(windowSize);
    // This is the order in which the bugs are zoomed. bugsChecked walks through it, so it must not
    // change once the check has begun.
    Shuffle(bugRevealSequence);
    LocalizationManager& texts = *G::O->L10n;
    if (windowTitle) windowTitle->text = texts.GetText("dev_finished");
    gameData = G::O->Metrics->GetRowData<MetricsTypes::games>(gameID);
    if (gameName) ShowGameName(*gameName, gameData->game_name);
    if (gameGenre) gameGenre->text = texts.GetText<L10nTypes::Ganres>(gameData->genre);
    if (gamePlatform) gamePlatform->text = texts.GetText<L10nTypes::Platforms>(gameData->platform);
    // gameData must be loaded by now, since the first screen lists the game's features.
    UpdateScreen();

    // With 3 of the 5 bugs fixed, 2 are left: items 0 and 1 are made open, and 2 to 4 fixed. More
    // than 5 fixed counts as none left.
    bugsNumber = std::max(0, bugsCount - gameData->bugs_fixed);
    bugsContainer->DestroyChildren();
    for (int i = 0; i < bugsCount; ++i) {
        Object& item = Instantiate(bugItemPrefab, bugsContainer.Get());
        item.SetLocalScale(1);
        auto& bug = item.Require<SwitchItem>();
        bug.isFixed = i >= bugsNumber;
        bug.publishingController = this;
    }
    // Which bugs are still open is no secret to be read from their places.
    for (int i = 0; i < 30; ++i) {
        // Each pass moves a random child to the end. The number of children stays the same, so
        // both indexes stay in range.
        Object& child = bugsContainer->Child(Random::Range(0, bugsContainer->ChildCount()));
        child.SetSiblingIndex(bugsContainer->ChildCount() - 1);
    }

    const std::string icon = GameIconSprite(gameData->game_icon);
    for (const Ref<Image>& image : {gameIcon, gameIcon1, gameIcon2, gameIcon3, gameIcon4}) {
        if (image) image->sprite = icon;
    }
    if (gamePlatformIcon)
        gamePlatformIcon->sprite =
            "DevIcons/" + G::O->Dictionary->GetRowData<DictTypes::Platforms>(gameData->platform)->pic;
}

// Leaving the last screen does not raise currentScreen, so it remains a valid index and the
// summary stays up while the window fades.
void PublishingController::GoNext() {
    if (currentScreen < screensCount - 1) {
        ++currentScreen;
    } else {
        Publish();
    }
    UpdateScreen();
}

void PublishingController::SetBar(const std::string& text, float fill) {
    if (progressBarValue) progressBarValue->text = text;
    for (const Ref<Image>& image : progressBarFill) {
        if (image) image->fillAmount = fill;
    }
}

void PublishingController::SetWindowSize(Vec2 size) {
    if (panel && panel->Rectangle()) panel->Rectangle()->SetSizeDelta(size);
}

void PublishingController::UpdateScreen() {
    for (int i = 0; i < static_cast<int>(screensList.size()); ++i) {
        if (screensList[i]) screensList[i]->SetActive(i == currentScreen);
    }
    // Visibility is settled before the switch, so the bugs are already on when screen 3 starts the
    // first zoom.
    if (progressBar) progressBar->SetActive(currentScreen >= 1 && currentScreen <= 3);
    if (bugsContainer) bugsContainer->SetActive(currentScreen == 3 || currentScreen == 4);
    if (gameInfoBlock) gameInfoBlock->SetActive(currentScreen != 5 && currentScreen != 6);
    LocalizationManager& texts = *G::O->L10n;
    switch (currentScreen) {
        case 0:
            featuresContainer->DestroyChildren();
            for (const int id : IdNumbers(gameData->features)) {
                Object& row = Instantiate(featureItemPrefab, featuresContainer.Get());
                row.SetLocalScale(1);
                auto& item = row.Require<FeatureItemPublication>();
                if (item.featureName) item.featureName->text = texts.GetText<L10nTypes::Key_features>(id);
                if (item.featureIcon) item.featureIcon->sprite = "Features/" + std::to_string(id);
            }
            break;
        case 1:
        case 2:
            SetBar("0%", 0);
            currentPercent = 0;
            currentPercentInt = 0;
            targetPercent = 3;
            percentActive = true;
            break;
        case 3:
            SetBar("0%", 0);
            currentPercent = 0;
            currentPercentInt = 0;
            // OnFrame divides by targetPercent, so 0 is allowed only together with percentActive
            // being false. On this screen BugRevealed fills the bar instead.
            targetPercent = 0;
            percentActive = false;
            TriggerReveal();
            break;
        case 4:
            if (bugsNumber > 0) {
                bugsResultText->text =
                    fmt::format("{}: <color=#F7996E>{}</color>", texts.GetText("errors_found"), bugsNumber);
                bugsResultText->color = Rgb(0xFFFFFF);
                if (bugsBackground) bugsBackground->color = haveBugsColour;
            } else {
                bugsResultText->text = texts.GetText("no_bugs_found");
                bugsResultText->color = noBugsColour;
                if (bugsBackground) bugsBackground->color = noBugsColour;
            }
            break;
        case 5:
            // The taller size lasts through screen 6, which has no case of its own, until screen 7
            // sets the usual one again.
            SetWindowSize(reviewsWindowSize);
            if (windowTitle) windowTitle->text = texts.GetText("dev_finished");
            reviewWindowController->Init(gameData->id);
            break;
        case 7: {
            SetWindowSize(windowSize);
            if (windowTitle) windowTitle->text = texts.GetText("dev_finished");
            // Up to 4 is bad, 5 to 7 normal, and 8 or more good. The colour below repeats these
            // limits, so the two must change together.
            const char* verdict = averageRating <= 4   ? "bad_reviews"
                                  : averageRating <= 7 ? "normal_reviews"
                                                       : "good_reviews";
            const Color verdictColour = averageRating <= 4   ? summaryBad
                                        : averageRating <= 7 ? summaryModerate
                                                             : summaryGood;
            summaryReviews->text = texts.GetText(verdict);
            summaryReviews->color = verdictColour;
            summaryBugs->text = std::to_string(bugsNumber);
            summaryBugs->color = bugsNumber > 0 ? haveBugsColour : noBugsColour;
            const int work = gameData->code_target + gameData->art_target + gameData->notes_target;
            // The bugs left divide the print run: a rating of 7, work of 120 and 2 bugs give 7 *
            // 120 / 3 = 280 discs, and no bugs would give 840. Multiplying first keeps the loss
            // from integer division below one disc. A rating of 0 gives no discs, and Publish then
            // writes no order.
            discsNumber = averageRating * work / (bugsNumber + 1);
            summaryCopies->text = fmt::format("<sprite name=\"Icons/Disc\"> {}", discsNumber);
            break;
        }
        default: break;
    }
}

void PublishingController::OnFrame() {
    if (!percentActive) return;
    currentPercent += Time::Delta();
    const int tenths = static_cast<int>(currentPercent * 10);
    // The bar is redrawn when a new tenth of a second begins, not on each frame; the test for the
    // end below waits for the same moment.
    if (tenths == currentPercentInt) return;
    currentPercentInt = tenths;
    // Halfway, 1.5 of 3 seconds gives 50. A slow last frame that reaches 3.2 seconds would give
    // 107 and is held at 100.
    const int percent = std::min(100, ExpertReview::HalfToEven(currentPercent / targetPercent * 100));
    SetBar(fmt::format("{}%", percent), percent / 100.0f);
    if (currentPercent >= targetPercent) {
        // Cleared before GoNext, because UpdateScreen sets it again for the second bar; clearing
        // it afterwards would stop that bar at its start.
        percentActive = false;
        if (currentScreen != 3) GoNext();
    }
}

// Starts one zoom and returns. The check goes on when the animation sends its "Reveal" cue, so the
// bug template needs an animator whose "BugItemZoom" carries that cue. bugRevealSequence holds
// places in the container, whose items Init has already mixed.
void PublishingController::TriggerReveal() {
    if (bugsChecked >= static_cast<int>(bugRevealSequence.size())) return;
    Object& item = bugsContainer->Child(bugRevealSequence[bugsChecked]);
    if (auto* animator = item.Get<Animator>()) {
        animator->Rebind();
        animator->Play("BugItemZoom");
    }
}

void PublishingController::BugRevealed(bool isFound) {
    ++bugsChecked;
    // Each bug fills a fifth of the bar, so three bugs show 60%. The 20 and 0.2 hold for a
    // bugsCount of 5 and must change with it.
    SetBar(fmt::format("{}%", bugsChecked * 20), bugsChecked * 0.2f);
    if (bugsChecked < bugsCount) {
        // SwitchItem passes its isFixed here, so the next zoom comes 1 second after a fixed bug
        // and 0.1 second after an open one.
        Invoke(&PublishingController::TriggerReveal, isFound ? 1.0f : 0.1f);
    } else if (bugsChecked == bugsCount) {
        // Runs at exactly the last bug, so a further report would not skip the result screen.
        GoNext();
    }
}

// The order of steps matters: the print order is stored before the printer is started, and the new
// status is saved before the player's variables, the conditions for a new game and the main bar
// are refreshed.
void PublishingController::Publish() {
    DataManager& metrics = *G::O->Metrics;
    if (discsNumber > 0) {
        auto order = std::make_shared<MetricsTypes::game_cds>();
        order->id = 0;
        order->copies_amount = discsNumber;
        order->image = G::O->Dictionary->GetRowData<DictTypes::Game_pictures>(gameData->game_icon)->pic;
        order->price = G::O->Dictionary->GetRowData<DictTypes::Platforms>(gameData->platform)->disc_price;
        metrics.AddRowData(order);
    }
    if (auto* printer = FindFirst<PrinterController>()) printer->PrintCurrentCDS();
    gameData->status = 3;
    metrics.UpdateRowData(gameData);
    if (G::O->PlayerData) {
        G::O->PlayerData->UpdateVariables();
        G::O->PlayerData->checkNewGameConditions();
    }
    if (G::O->mainGUI) G::O->mainGUI->updateBar();
    // The shade was raised apart from the window, so it is lowered apart from it too, ahead of a
    // plain Hide.
    if (popupGUI) popupGUI->Shade(false);
    // Hide puts the destruction off by a second, so this window and its gameData can still be used
    // below.
    Hide();
    // Only games with an even id bring up an interstitial: 4 does, 5 does not.
    if (gameData->id % 2 == 0 && G::O->AdsAgent) G::O->AdsAgent->ShowInterstitial();
    if (Tutorial::tutorialStep == 6) Tutorial::ShowTutorialStep(false);
    if (auto* spots = FindFirst<AdsPointsController>()) spots->GenerateBag();
}
