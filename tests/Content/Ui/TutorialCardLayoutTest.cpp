// The tutorial's card at every step, on a tall phone and a wide desktop window, in English and in Russian:
// the tip, its picture and its button inside the card, readable and apart.

#include <fmt/format.h>

#include "Content/Ui/WindowFits.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/GUI/ReleaseFixture.h"

namespace {

struct Shape {
    int width;
    int height;
    Language language;
};

class TutorialCardLayout : public Release, public testing::WithParamInterface<Shape> {};

TEST_P(TutorialCardLayout, EveryStepFits) {
    PrepareSave([] { G::O->Metrics->SetVariable("tutorial_step", 11); });
    const Shape& look = GetParam();
    Launch(look.width, look.height, look.language);
    for (int step = 1; step <= 11; ++step) {
        G::O->popupGUI->TutorialStepPopup(step);
        game->Play(0.6f);
        Object* card = game->Find("TutorialCard");
        ASSERT_NE(card, nullptr) << step;
        ExpectWindowFits(*card, fmt::format("step {}", step));
        card->Destroy();
        game->Play(0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, TutorialCardLayout,
                         testing::Values(Shape{540, 960, Language::English},
                                         Shape{540, 960, Language::Russian},
                                         Shape{1280, 720, Language::English},
                                         Shape{1280, 720, Language::Russian}));

}  // namespace
