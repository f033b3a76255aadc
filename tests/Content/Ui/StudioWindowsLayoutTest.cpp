// The equipment, store, settings and rating windows on a tall phone and a wide desktop window, in English
// and in Russian: every word inside its box, at a readable size, apart from the others and on the screen.
// Each window is saved for a look.

#include <fmt/format.h>

#include "Content/Ui/WindowFits.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/GUI/ReleaseFixture.h"
#include "Scripts/PlayerData.h"

namespace {

struct Shape {
    int width;
    int height;
    Language language;
};

class StudioLayout : public Release, public testing::WithParamInterface<Shape> {
protected:
    void See(const std::string& windowName, const std::string& screen) {
        game->Play(0.6f);
        Object* window = game->Find(windowName);
        ASSERT_NE(window, nullptr) << windowName;
        ExpectWindowFits(*window, screen);
        const Shape& look = GetParam();
        Shot(fmt::format("studio-{}-{}x{}-{}", screen, look.width, look.height,
                         look.language == Language::Russian ? "ru" : "en"));
    }
    void Close(const std::string& windowName) {
        game->Tap(windowName + "/Panel/CloseButton");
        game->Play(1.3f);
    }
};

TEST_P(StudioLayout, EveryWindowFits) {
    // The tutorial's last step, so that the printer's row shows its arrow.
    PrepareSave([] { G::O->Metrics->SetVariable("tutorial_step", 11); });
    const Shape& look = GetParam();
    Launch(look.width, look.height, look.language);
    G::O->PlayerData->changeBalance(200 - G::O->PlayerData->money);

    Press("MainScreen/EquipmentButton");
    See("EquipmentWindow", "equipment");
    Close("EquipmentWindow");

    Press("MainScreen/StoreButton");
    See("StoreWindow", "store-wait");
    Close("StoreWindow");
    G::O->Metrics->SetVariable("free_coins_time", "0");
    Press("MainScreen/StoreButton");
    See("StoreWindow", "store-ready");
    Close("StoreWindow");

    Press("MainScreen/SettingsButton");
    Press("SettingsWindow/Panel/Body/Rows/ResetButton");
    See("SettingsWindow", "settings");
    Close("SettingsWindow");

    G::O->popupGUI->RateGamePopup();
    game->Play(0.2f);
    Press("RateWindow/Panel/Body/PrevButton");
    See("RateWindow", "rate");
}

INSTANTIATE_TEST_SUITE_P(Looks, StudioLayout,
                         testing::Values(Shape{540, 960, Language::English},
                                         Shape{540, 960, Language::Russian},
                                         Shape{1280, 720, Language::English},
                                         Shape{1280, 720, Language::Russian}));

}  // namespace
