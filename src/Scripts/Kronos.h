#pragma once

#include "Engine/Scene/Component.h"

// The studio's calendar: a month of its story passes in `monthDurationSecs` of unpaused play. It is not
// saved, so every launch starts again from the configured month and year. The popup windows pause it while
// one is open; the flag is one switch, not a count. Each month's end makes one monthly report ready, to be
// taken by the calendar's button. Like the calendar, it is not saved: a launch begins with none ready, so
// neither a restart nor a tap can pay a month twice.
class Kronos : public Component {
public:
    int currentMonth = 1;  // 1 to 12
    int currentYear = 2023;
    float currentMonthProgress = 0;   // seconds of unpaused time in the current month
    int currentMonthProgressInt = 0;  // whole seconds of that at the last redraw
    bool gamePaused = false;
    int monthDurationSecs = 180;      // seconds
    bool monthlyReportReady = false;  // a month has ended since the report was last taken

    // True once for each report made ready: the caller then opens it.
    bool TakeMonthlyReport();

    // The next month, and the next year after December.
    void NewMonthStart();
    // Asks the main screen, when there is one, to redraw its calendar.
    void UpdateMonthProgress();

private:
    void OnFrame() override;
};
