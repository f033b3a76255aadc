/*
 * Init fills the card from the request and the worker that share one id, and OnFrame then counts
 * the seconds down, writing the text when the whole second changes. At zero the card destroys
 * itself and calls the screen, which finds the run-out card and rebuilds even if the requests are
 * the same.
 */
#include "Scripts/GUI/Main/EmployeeBlockItem.h"

#include <fmt/format.h>

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/GUI/Main/MainGUI.h"

void EmployeeBlockItem::Init(int metricsId, int timeLeftValue) {
    const auto request = G::O->Metrics->GetRowData<MetricsTypes::worker_requests>(metricsId);
    // Requests are numbered by desk, and so are the workers.
    const auto worker = G::O->Dictionary->GetRowData<DictTypes::Workers>(metricsId);
    InitTimer(timeLeftValue);
    if (workerImage) workerImage->sprite = "Workers/" + worker->avatar_pic;
    if (reasonContainer) {
        for (Object* reason : reasonContainer->Children())
            reason->SetActive(reason->Name() == request->reason);
    }
}

void EmployeeBlockItem::InitTimer(int timeLeftInt) {
    const bool unlimited = timeLeftInt == -1;
    if (timerBlockUnlimited) timerBlockUnlimited->SetActive(unlimited);
    if (timerBlockLimited) timerBlockLimited->SetActive(!unlimited);
    if (unlimited) {
        // timeLeftFloat may be 0 here, which leads OnFrame to its expiry branch; this flag keeps
        // the card from being destroyed there.
        isStatic = true;
        return;
    }
    timeLeft = timeLeftInt;
    timeLeftFloat = static_cast<float>(timeLeftInt);
}

void EmployeeBlockItem::UpdateTimerText() {
    if (timerText) timerText->text = FormatTime(timeLeft);
}

std::string EmployeeBlockItem::FormatTime(int seconds) {
    // 245 seconds give 245 / 60 = 4 and 245 % 60 = 5, "04:05". From a day on the hours wrap: 90000
    // seconds are 25 hours, shown as "01:00".
    if (seconds < 3600) return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    return fmt::format("{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60);
}

void EmployeeBlockItem::OnFrame() {
    if (timeLeftFloat > 0) {
        timeLeftFloat -= Time::Delta();
        const int whole = static_cast<int>(timeLeftFloat);
        if (whole != timeLeft) {
            timeLeft = whole;
            UpdateTimerText();
        }
    } else if (timeLeft != -1 && !isStatic) {
        Owner().Destroy();
        if (G::O && G::O->mainGUI) G::O->mainGUI->UpdateEmployeeBlock();
    }
}
