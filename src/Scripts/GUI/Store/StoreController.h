#pragma once

#include "Engine/Scene/Ref.h"
#include "Scripts/GUI/Popups/PopupController.h"

class Text;

// The store: free coins once an hour, with a countdown while the hour runs, and a video that pays the same at
// once and starts the hour again. The time of the last claim is the saved "free_coins_time", which the main
// screen's badge reads too, so each claim tells the badge.
class StoreController : public PopupController {
public:
    Ref<Text> freeCoinsTimer;  // mm:ss until the next claim
    Ref<Text> freeCoinsValue;  // the amount
    Ref<Object> getFreeButton;
    Ref<Object> waitFreeBlock;
    Ref<Object> adsButton;   // shown while the hour runs
    Ref<Object> moneyBlock;  // a balance of the window's own, hidden until it is placed over the main one
    Ref<Text> moneyBlockValue;
    int secLeft = 0;
    float timeCounter = 0;     // seconds of frame time since the window started
    float timeCounterInt = 0;  // whole seconds of it already counted down
    int secsRefresh = 3600;    // seconds between claims

    void getFreeCoins();
    // Free coins for a video, which the finished video pays whether or not the window is still open.
    void FreeCoinsAds();
    void UpdateFreeButton();
    // Puts a copy of the balance above the dimmer, so that the player sees the coins arrive.
    void DisplayMoneyBlock();
    void CloseShop();

    // The countdown as the window shows it: minutes and seconds of two digits each.
    static std::string FormatTime(int seconds);

private:
    void OnStart() override;
    void OnFrame() override;
    void Pay();
    // The free coins, and the hour started again.
    static void PayFreeCoins();
};
