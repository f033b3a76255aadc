#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"

// The calendar on the main screen as the way to the monthly report: once a month has ended it shows that a
// report is ready, and a tap opens it; until the next month's end a tap opens nothing, so the takings are
// paid once a month and cannot be tapped out.
class MonthlyReportButton : public Component {
public:
    Ref<Object> readyCue;  // shown while a report is ready

    // Bound to the calendar's button.
    void Open();

private:
    void OnFrame() override;
};
