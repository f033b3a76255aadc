#pragma once

#include <string>

#include "Scripts/GUI/Popups/PopupController.h"

class Animator;
class ButtonAdvanced;
class CanvasGroup;
class Text;

// The courier delivery window, opened by an empty stand: the food with the portions a courier brings and
// the journey's time, and a map on which the courier's route is drawn while it travels. Ordering sends a
// courier to every stand of that food and counts the journey down; the order can be given once.
class DeliveryPopupController : public PopupController {
public:
    Ref<Text> timerValue;
    Ref<Text> foodName;
    Ref<Text> foodNumber;
    Ref<Object> foodPrefab;     // one picture per food, named like its `Foods.prefab`
    Ref<Animator> mapAnimator;  // state "DeliveryMap", 10 s long at speed 1
    Ref<CanvasGroup> orderButton;
    Ref<ButtonAdvanced> orderButtonAction;
    int foodID = 0;
    int quantityValue = 0;  // portions per delivery
    int timeLeftInt = 0;    // whole seconds shown
    float timeLeft = 0;
    bool timerStarted = false;

    static constexpr float mapLength = 10;  // seconds of the map's animation at speed 1

    void Init(int food);
    void OnOrderClick();
    // Minutes and seconds below an hour, hours and minutes from then on, two digits each.
    static std::string ConvertSecondsToTime(int totalSeconds);

private:
    void OnFrame() override;
};
