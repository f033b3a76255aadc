// The staff window and the delivery window as a player sees them on a tall phone and a wide desktop
// window, in English and in Russian: their words stay inside their boxes at a readable size, apart from each
// other and on the screen, and every button is big enough for a thumb. Each screen is saved for a look.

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

class StaffLayout : public Release, public testing::WithParamInterface<Shape> {
protected:
    void See(const std::string& windowName, const std::string& screen) {
        game->Play(0.5f);
        Object* window = game->Find(windowName);
        ASSERT_NE(window, nullptr) << windowName;
        ExpectWindowFits(*window, screen);
        const Shape& look = GetParam();
        game->draw();
        game->SaveFrame(fmt::format("/tmp/helper-{}-{}x{}-{}.png", screen, look.width, look.height,
                                    look.language == Language::Russian ? "ru" : "en"));
    }
};

TEST_P(StaffLayout, BothWindowsFit) {
    PrepareSave([] { G::O->PlayerData->changeBalance(420 - G::O->PlayerData->money); });
    const Shape& look = GetParam();
    Harness& run = Launch(look.width, look.height, look.language);

    Press("StaffButton");
    See("StaffUpgradeWindow", "staff-to-hire");
    Press("Staff3/Description/HireButton");
    See("StaffUpgradeWindow", "staff-hired");
    Press("StaffUpgradeWindow/Panel/CloseButton");
    run.Play(1.2f);

    G::O->popupGUI->deliveryPopup(4);
    See("DeliveryWindow", "delivery");
    Press("DeliveryWindow/Panel/Body/OrderButton");
    run.Play(14);
    See("DeliveryWindow", "delivery-on-the-way");
}

INSTANTIATE_TEST_SUITE_P(Looks, StaffLayout,
                         testing::Values(Shape{540, 960, Language::English},
                                         Shape{540, 960, Language::Russian},
                                         Shape{1280, 720, Language::English},
                                         Shape{1280, 720, Language::Russian}));

}  // namespace
