#pragma once

#include <vector>

#include "Engine/Scene/Ref.h"
#include "Globals/Mega/MegaBehavior.h"

class PopupGUI;

// Leads a newcomer through the first loop of the game: a numbered step, saved as "tutorial_step", the card of
// each step, and in the office the markers (an arrow over a place and a ring on its floor) with a trail of
// footprints to them. The world and the screens report their events through the static operations, which act
// on the scene's one tutorial.
class Tutorial : public MegaBehavior {
public:
    // The current step, 1 to 11; it only grows, together with the saved one.
    static inline int tutorialStep = 1;

    std::vector<Ref<Object>> tutorialStepObjects;  // the markers, by their index 0 to 10
    Ref<PopupGUI> popupGUI;

    // Shows the markers and the card of the current step, and unless `noIncrement` raises the step.
    static void ShowTutorialStep(bool noIncrement);
    // The card of that number, 0.2 s from now; the step stays.
    static void ShowCustomStep(int step);
    // Lays the trail of footprints to a marker, or to any place.
    static void ShowSteps(int markerIndex);
    static void ShowSteps(Object& target);
    static void ClearMarkers();
    static void EnableDisalbeSpecificMarkerStatic(int index, bool enable);
    static void ClearSteps();

    void ShowCurrentStep(bool noIncrement);
    void ClearAllMarkers();
    void EnableDisalbeSpecificMarker(int index, bool enable);
    void StepsWithDelay(int step);

private:
    void OnStart() override;
    void ShowFirstStep() { ShowCurrentStep(false); }
    Routine CardAfterDelay(int step);
};
