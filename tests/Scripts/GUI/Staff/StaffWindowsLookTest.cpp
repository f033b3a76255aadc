// The staff window and the delivery window as a player sees them on a tall phone and a wide desktop
// window, in English and in Russian: their words stay inside their boxes at a readable size, apart from each
// other and on the screen, and every button is big enough for a thumb. Each screen is saved for a look.

#include <fmt/format.h>

#include "Content/Ui/Theme.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Button.h"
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
    void CheckFits(const std::string& windowName, const std::string& screen) {
        Object* window = game->Find(windowName);
        ASSERT_NE(window, nullptr) << windowName;
        const Rect area = Screen::Current().Area();
        const Rect panel = window->Child("Panel").Rectangle()->WorldRect();
        const auto inside = [](const Rect& outer, const Rect& inner) {
            return inner.min.x >= outer.min.x - 1 && inner.min.y >= outer.min.y - 1 &&
                   inner.max.x <= outer.max.x + 1 && inner.max.y <= outer.max.y + 1;
        };
        std::vector<std::pair<Rect, std::string>> texts;
        for (Text* label : window->GetAllInChildren<Text>()) {
            if (!label->Owner().IsActive() || label->text.empty()) continue;
            const std::string where = screen + ": " + label->Owner().Path() + " \"" + label->text + "\"";
            EXPECT_FALSE(label->Overflows()) << where;
            EXPECT_GE(label->ShownSize(), theme::minTextSize - 0.01f) << where;
            const Rect box = label->Owner().Rectangle()->WorldRect();
            EXPECT_TRUE(inside(area, box)) << where;
            if (label->Owner().Parent()->Name() != "Ribbon") {
                EXPECT_TRUE(inside(panel, box)) << where;
            }
            for (const auto& [other, name] : texts) {
                const bool apart = box.max.x <= other.min.x + 1 || other.max.x <= box.min.x + 1 ||
                                   box.max.y <= other.min.y + 1 || other.max.y <= box.min.y + 1;
                EXPECT_TRUE(apart) << where << " overlaps " << name;
            }
            texts.emplace_back(box, where);
        }
        for (Button* button : window->GetAllInChildren<Button>()) {
            if (!button->Owner().IsActive()) continue;
            const Rect box = button->Owner().Rectangle()->WorldRect();
            EXPECT_GE(box.Size().y, theme::minTouch - 0.01f) << screen << ": " << button->Owner().Path();
            EXPECT_GE(box.Size().x, theme::minTouch - 0.01f) << screen << ": " << button->Owner().Path();
            EXPECT_TRUE(inside(area, box)) << screen << ": " << button->Owner().Path();
        }
    }

    void See(const std::string& windowName, const std::string& screen) {
        game->Play(0.5f);
        CheckFits(windowName, screen);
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
