/*
 * Carries the tutorial from step to step. The static operations look up the scene's tutorial or
 * its path drawer at each call and do nothing where there is none. ShowCurrentStep lights the
 * current step's marker, lays a trail for some steps, opens the card and then raises the step. The
 * step is held twice, in the static tutorialStep and in the saved "tutorial_step", and OnStart
 * loads the first from the second.
 */
#include "Scripts/Gameplay/Tutorial/Tutorial.h"

#include "Engine/Scene/Lookup.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/Gameplay/Tutorial/PathDrawer.h"

namespace {

constexpr float firstCardDelay = 1;      // seconds after the office opens
constexpr float customCardDelay = 0.2f;  // seconds

// The steps that the office shows by itself as it opens: the first, and the one that the card of step 3
// leads to, which a player who quits with that card open would otherwise never see.
bool ShownAtStart(int step) { return step == 1 || step == 4; }

}  // namespace

void Tutorial::OnStart() {
    // Looked up before the check below, so that custom cards can open even without the globals.
    popupGUI = FindFirst<PopupGUI>();
    // The office tried without the globals has no save to lead from.
    if (!G::O || !G::O->Metrics) return;
    tutorialStep = static_cast<int>(G::O->Metrics->GetVariable("tutorial_step").number);
    if (ShownAtStart(tutorialStep)) Invoke(&Tutorial::ShowFirstStep, firstCardDelay);
}

// Markers lit for earlier steps stay lit here; turning them off is left to the callers of the
// clearing and disabling operations.
void Tutorial::ShowCurrentStep(bool noIncrement) {
    if (!G::O || !G::O->Metrics) return;
    const int step = tutorialStep;
    if (step == 1) EnableDisalbeSpecificMarker(0, true);
    if (step == 4) {
        EnableDisalbeSpecificMarker(1, true);
        ShowSteps(1);
    }
    if (step == 5) EnableDisalbeSpecificMarker(5, true);
    if (step == 6) {
        EnableDisalbeSpecificMarker(7, true);
        ShowSteps(7);
    }
    if (step == 7) {
        bool secondDeskBought = false;
        G::O->Metrics->GetRowData<MetricsTypes::workers>(2, secondDeskBought);
        // With the second desk already bought there is no marker or trail, but the card still
        // opens and the step still rises.
        if (!secondDeskBought) {
            EnableDisalbeSpecificMarker(9, true);
            ShowSteps(9);
        }
    }
    // Opened before the step rises, while tutorialStep still names the step being shown.
    if (popupGUI) popupGUI->TutorialStepPopup(0);
    if (noIncrement) return;
    DataManager& metrics = *G::O->Metrics;
    // Both copies must rise together: from 4 and 4 they go to 5 and 5, and the next start resumes
    // at 5.
    metrics.SetVariable("tutorial_step", static_cast<int>(metrics.GetVariable("tutorial_step").number) + 1);
    ++tutorialStep;
}

void Tutorial::ClearAllMarkers() {
    for (Ref<Object>& marker : tutorialStepObjects) {
        if (marker) marker->SetActive(false);
    }
}

void Tutorial::EnableDisalbeSpecificMarker(int index, bool enable) {
    if (index < 0 || index >= static_cast<int>(tutorialStepObjects.size())) return;
    if (Ref<Object>& marker = tutorialStepObjects[index]) marker->SetActive(enable);
}

void Tutorial::StepsWithDelay(int step) { Run(CardAfterDelay(step)); }

Routine Tutorial::CardAfterDelay(int step) {
    co_await Seconds(customCardDelay);
    if (popupGUI) popupGUI->TutorialStepPopup(step);
}

// --- What the world and the screens call ---

void Tutorial::ShowTutorialStep(bool noIncrement) {
    if (auto* tutorial = FindFirst<Tutorial>()) tutorial->ShowCurrentStep(noIncrement);
}

void Tutorial::ShowCustomStep(int step) {
    if (auto* tutorial = FindFirst<Tutorial>()) tutorial->StepsWithDelay(step);
}

void Tutorial::ShowSteps(int markerIndex) {
    auto* tutorial = FindFirst<Tutorial>();
    if (!tutorial || markerIndex < 0 ||
        markerIndex >= static_cast<int>(tutorial->tutorialStepObjects.size())) {
        return;
    }
    if (Ref<Object>& marker = tutorial->tutorialStepObjects[markerIndex]) ShowSteps(*marker);
}

void Tutorial::ShowSteps(Object& target) {
    if (auto* drawer = FindFirst<PathDrawer>()) {
        // The drawer keeps this target, so the space bar draws the trail to the same place again.
        drawer->target = target;
        drawer->DrawPathToTarget();
    }
}

void Tutorial::ClearMarkers() {
    if (auto* tutorial = FindFirst<Tutorial>()) tutorial->ClearAllMarkers();
}

void Tutorial::EnableDisalbeSpecificMarkerStatic(int index, bool enable) {
    if (auto* tutorial = FindFirst<Tutorial>()) tutorial->EnableDisalbeSpecificMarker(index, enable);
}

// Removes the footprints but not the drawer's target.
void Tutorial::ClearSteps() {
    if (auto* drawer = FindFirst<PathDrawer>()) drawer->ClearPath();
}
