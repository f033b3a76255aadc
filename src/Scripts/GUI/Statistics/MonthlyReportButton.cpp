/*
 * Copies the calendar's ready flag to the cue, touching the cue only when the two differ.
 */
#include "Scripts/GUI/Statistics/MonthlyReportButton.h"

#include "Globals/Global.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/Kronos.h"

void MonthlyReportButton::Open() {
    // The popups are checked before the report is taken, so a report is not used up with nothing
    // to show it.
    if (!G::O || !G::O->popupGUI || !G::O->Kronos) return;
    if (G::O->Kronos->TakeMonthlyReport()) G::O->popupGUI->MonthlyPopup();
}

void MonthlyReportButton::OnFrame() {
    const bool ready = G::O && G::O->Kronos && G::O->Kronos->monthlyReportReady;
    if (readyCue && readyCue->IsActiveSelf() != ready) readyCue->SetActive(ready);
}
