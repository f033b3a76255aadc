/*
 * Builds the free coins window and hands its parts to a StoreController on the same root. The
 * buttons call back into that controller, which gets the claim button, the waiting block, the
 * video button and the money bar as separate objects to switch. Of these only the money bar is
 * hidden here, so the rest is left to the controller.
 */
#include "Content/Ui/Kit.h"
#include "Content/Ui/StudioWindows.h"
#include "Engine/Ui/Text.h"
#include "Scripts/GUI/Store/StoreController.h"

void BuildStoreWindow(Object& root) {
    kit::WindowParts window = kit::Window(root, {940, 1240}, "store_title");
    auto& store = root.Add<StoreController>();
    kit::OnPress(window.close, [&store] { store.CloseShop(); });
    Object& body = window.body;

    kit::Icon(body, "Bag", kit::At({0.5f, 1}, Vec2(260), {0, -10}), "Icons/MoneyBag");
    Object& amount = kit::Element(body, "Amount", kit::At({0.5f, 1}, {600, 110}, {0, -300}));
    kit::Icon(amount, "Coin", kit::At({0, 0.5f}, Vec2(96), {110, 0}), "Icons/Coin");
    store.freeCoinsValue = &kit::Label(amount, "Value", kit::Inset(220, 60, 0, 0),
                                       {.size = 92,
                                        .weight = FontWeight::Black,
                                        .color = theme::coins,
                                        .alignment = Alignment::Left,
                                        .wrap = false});
    kit::Label(body, "Caption", kit::At({0.5f, 1}, {820, 150}, {0, -420}),
               {.key = "store_caption", .color = theme::quietText});

    // Either the bag is ready, or the time until it is, with a video that will not wait.
    Object& claim = kit::Element(body, "Claim", kit::At({0.5f, 0}, {820, 380}, {0, 10}));
    // The take button is centred in the 380 high claim area, from 115 to 265, while the wait block
    // ends at 180 and the video button starts at 220. They overlap, so the take button must not be
    // shown together with the other two.
    kit::ButtonParts take = kit::MakeButton(
        claim, "GetFreeButton", kit::At({0.5f, 0.5f}, {620, theme::buttonHeight}),
        {.style = kit::Style::Go, .labelKey = "store_take", .icon = "Icons/Coin", .textSize = 56});
    kit::OnPress(take, [&store] { store.getFreeCoins(); });
    store.getFreeButton = &take.root;

    Object& wait = kit::Element(claim, "WaitFreeBlock", kit::At({0.5f, 1}, {820, 180}));
    kit::Label(wait, "Caption", kit::At({0.5f, 1}, {820, 56}),
               {.key = "store_next_bag", .size = theme::smallSize, .color = theme::quietText, .wrap = false});
    // The card runs from 66 to 176 in the 180 high block, under the caption that ends at 56.
    Object& timer = kit::Card(wait, "Timer", kit::At({0.5f, 0}, {380, 110}, {0, 4}), theme::track);
    kit::Icon(timer, "Clock", kit::At({0, 0.5f}, Vec2(72), {22, 0}), "Icons/Clock");
    store.freeCoinsTimer = &kit::Label(timer, "Value", kit::Inset(100, 20, 0, 0),
                                       {.size = 64, .weight = FontWeight::Black, .wrap = false});
    store.waitFreeBlock = &wait;
    kit::ButtonParts video =
        kit::MakeButton(claim, "AdsButton", kit::At({0.5f, 0}, {700, theme::buttonHeight}, {0, 10}),
                        {.style = kit::Style::Video, .labelKey = "store_watch", .icon = "Icons/Video"});
    kit::OnPress(video, [&store] { store.FreeCoinsAds(); });
    store.adsButton = &video.root;

    // The balance, placed over the main screen's own as the window opens, so the coins are seen to land.
    kit::PillParts money =
        kit::Pill(root, "MoneyBar", kit::At({0, 1}, {440, theme::pillHeight}), "Icons/Coin");
    money.value.Owner().SetTag("MoneyBarText");
    // Stays hidden until it is shown through moneyBlock. As a child of the root and not of the
    // body, it can be placed without regard to the window's own layout.
    money.root.SetActive(false);
    store.moneyBlock = &money.root;
    store.moneyBlockValue = &money.value;
}
