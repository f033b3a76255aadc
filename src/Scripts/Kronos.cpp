#include "Scripts/Kronos.h"

#include <utility>

#include "Engine/Scene/Time.h"
#include "Globals/Global.h"
#include "Scripts/GUI/Main/MainGUI.h"

void Kronos::NewMonthStart() {
    if (++currentMonth > 12) {
        currentMonth = 1;
        ++currentYear;
    }
    // Months that end while nobody looks make one report, not a pile of them.
    monthlyReportReady = true;
}

bool Kronos::TakeMonthlyReport() { return std::exchange(monthlyReportReady, false); }

void Kronos::UpdateMonthProgress() {
    if (!G::O || !G::O->mainGUI) return;
    G::O->mainGUI->UpdateCalendar();
}

void Kronos::OnFrame() {
    if (gamePaused) return;
    currentMonthProgress += Time::Delta();
    const int whole = static_cast<int>(currentMonthProgress);
    // The calendar redraws once per whole second.
    if (whole <= currentMonthProgressInt) return;
    currentMonthProgressInt = whole;
    if (whole >= monthDurationSecs) {
        // What runs past the month's end is dropped: the new month starts from exactly 0.
        NewMonthStart();
        currentMonthProgress = 0;
        currentMonthProgressInt = 0;
    }
    UpdateMonthProgress();
}
