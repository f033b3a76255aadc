#pragma once

#include <string>

#include "Engine/Scene/Ref.h"
#include "Globals/Mega/MegaBehavior.h"

class Image;
class Text;

// One worker's call for help on the main screen: the worker's face, what the worker needs and, for a
// request with a deadline, the time left. A card with a deadline removes itself when the time runs out and
// has the screen rebuild its cards.
class EmployeeBlockItem : public MegaBehavior {
public:
    Ref<Text> timerText;
    Ref<Object> timerBlockLimited;    // shown for a request with a deadline
    Ref<Object> timerBlockUnlimited;  // and for one without
    Ref<Object> timerRequired;
    Ref<Text> timerRequiredText;
    Ref<Image> workerImage;
    Ref<Image> statusIcon;
    Ref<Text> workerName;
    Ref<Object> priceBlock;
    Ref<Object> unavailableBlock;
    Ref<Image> baseColor;
    Ref<Image> highlight;
    Ref<Image> highlightBottom;
    Ref<Object> reasonContainer;  // one child for each reason, named like it
    int timeLeft = -1;            // seconds; -1: no deadline
    float timeLeftFloat = 0;
    bool isStatic = false;  // true: the card never removes itself

    // Shows the request of that desk, with `timeLeftValue` seconds to go, or -1 for none.
    void Init(int metricsId, int timeLeftValue);
    void InitTimer(int timeLeftInt);
    void UpdateTimerText();
    // "04:05" below an hour, else hours of the day and minutes: "01:30".
    static std::string FormatTime(int seconds);

private:
    void OnFrame() override;
};
