// The kit's pieces as a player meets them: big enough to hit and to read, inside the screen, and drawn in
// the theme's colours.

#include <cstdlib>

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "Content/Animations/UiAnimations.h"
#include "Content/Ui/Kit.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/WorldRenderer.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiLayout.h"
#include "Engine/Ui/UiRenderer.h"
#include "Platform/OffscreenContext.h"
#include "Platform/Picture.h"
#include "Scripts/GUI/Kit/ToggleSwitch.h"
#include "Scripts/GUI/Popups/ButtonAdvanced.h"
#include "Scripts/GUI/Popups/PopupController.h"
#include "devices/TestDevices.h"

namespace {

// A window of every piece on a screen of the given size.
class Kit : public testing::TestWithParam<Vec2> {
protected:
    // The parameter's size goes into the input frame before the canvas is created and stepped, so
    // the window is built on a canvas that has already run a frame at that size.
    Kit() {
        InputFrame frame;
        frame.width = static_cast<int>(GetParam().x);
        frame.height = static_cast<int>(GetParam().y);
        Input::Current().Set(frame);
        canvas = &Object::Create("Canvas");
        canvas->Add<Canvas>();
        world.Step(1.0f / 60);
        kit::WindowParts window = kit::Window(canvas->AddChild("Sample"), {920, 1240}, "");
        window.title.text = "Studio";
        Object& body = window.body;
        // At takes a corner as fractions of the parent, then a size, then an offset, with y
        // growing upwards: {0, 1} with {40, -20} is 40 in from the left and 20 down from the top.
        kit::PillParts money =
            kit::Pill(body, "Money", kit::At({0, 1}, {420, theme::pillHeight}, {40, -20}), "Icons/Coin");
        money.value.text = "1,234,567";
        kit::BarParts bar = kit::Bar(body, "Code", kit::At({0, 1}, {760, theme::barHeight}, {20, -170}),
                                     "Icons/Code", theme::info);
        // The fill and the words are set separately and have to agree by hand: 31 / 50 = 0.62.
        bar.fill.fillAmount = 0.62f;
        bar.value.text = "31/50";
        // The switch starts on, which is why the flip test expects its first tap to report false.
        toggle = &kit::Switch(body, "Music", kit::At({1, 1}, {theme::switchWidth, 96}, {-20, -290}), true);
        kit::Label(body, "Hint", kit::At({0, 1}, {560, 96}, {20, -290}),
                   {.text = "Music", .alignment = Alignment::Left});
        kit::ListParts list = kit::List(body, "List", kit::Inset(0, 0, 200, 420));
        // The insets leave the list at most 1240 - 200 - 420 = 620 units of height, while five
        // rows take at least 5 * 150 = 750, so there is something to scroll.
        for (int i = 0; i < 5; ++i) {
            kit::ButtonParts pick =
                kit::MakeButton(list.content, "Pick" + std::to_string(i), kit::Sized({0, 150}),
                                {.style = kit::Style::Plain, .inScrollView = true});
            // The index is captured by value, so each row reports its own number after the loop
            // has moved on.
            kit::OnPress(pick, [this, i] { picked.push_back(i); });
            Object& row = pick.face.Owner();
            kit::Icon(row, "Icon", kit::At({0, 0.5f}, Vec2(110), {24, 0}), "Icons/Disc");
            kit::Label(row, "Name", kit::Inset(150, 20, 10, 10),
                       {.text = "Row " + std::to_string(i + 1), .alignment = Alignment::Left});
        }
        kit::MakeButton(body, "Buy", kit::At({0, 0}, {400, theme::buttonHeight}, {0, 0}),
                        {.style = kit::Style::Coins, .labelText = "300", .icon = "Icons/Coin"});
        kit::MakeButton(body, "Go", kit::At({1, 0}, {400, theme::buttonHeight}, {0, 0}),
                        {.style = kit::Style::Go, .labelText = "Start"});
        // The step runs the pieces just built, and the layout is then updated by hand so that the
        // rectangles and text sizes the tests read take them in.
        world.Step(1.0f / 60);
        world.Get<UiLayout>().Update();
    }

    // One step of the pointer at a point of the layout, and a frame.
    void Pointer(PointerInput::Phase phase, Vec2 point) {
        InputFrame frame;
        frame.width = static_cast<int>(GetParam().x);
        frame.height = static_cast<int>(GetParam().y);
        // Tests give points in layout units, as WorldRect does, while a pointer event carries
        // pixels.
        const Vec2 pixels = Screen::Current().ToPixels(point);
        frame.pointer.push_back({phase, pixels.x, pixels.y, 0});
        Input::Current().Set(frame);
        world.Step(1.0f / 60);
        // The frame is put back without its event; otherwise the steps that Wait runs would still
        // find the same press or release in the current input.
        frame.pointer.clear();
        Input::Current().Set(frame);
    }
    // Press and release fall in two separate frames, so a tap lasts two steps, about 0.033
    // seconds.
    void Tap(Vec2 point) {
        Pointer(PointerInput::Phase::Down, point);
        Pointer(PointerInput::Phase::Up, point);
    }
    // Rounds up to whole steps, so 0.3 seconds takes about 18 of them. It leaves the input as the
    // last Pointer call set it.
    void Wait(float seconds) {
        for (float waited = 0; waited < seconds; waited += 1.0f / 60) world.Step(1.0f / 60);
    }

    // Before the world, so that the renderer can be made in any test.
    OffscreenContext context{static_cast<int>(GetParam().x), static_cast<int>(GetParam().y)};
    // Members are initialised in the order they are declared, so the devices must stay above the
    // world that is built from them.
    TestDevices devices;
    World world{devices, 1};
    // Both pointers are borrowed: the constructor body sets them once the world exists, and the
    // fixture never deletes them.
    Object* canvas = nullptr;
    ToggleSwitch* toggle = nullptr;
    // Row indices in the order in which the rows acted, counted from 0 although the labels count
    // from 1.
    std::vector<int> picked;
};

TEST_P(Kit, EveryPieceIsBigEnoughAndOnTheScreen) {
    const Rect screen = Screen::Current().Area();
    for (Button* button : canvas->GetAllInChildren<Button>()) {
        const Rect area = button->Owner().Rectangle()->WorldRect();
        // The small allowance keeps float rounding in the layout from failing a button of exactly
        // the least size.
        EXPECT_GE(area.Size().y, theme::minTouch - 0.01f) << button->Owner().Path();
        EXPECT_GE(area.Size().x, theme::minTouch - 0.01f) << button->Owner().Path();
        // Two opposite corners are enough, since an upright rectangle lies within the screen when
        // both of them do.
        EXPECT_TRUE(screen.Contains(area.min) && screen.Contains(area.max)) << button->Owner().Path();
    }
    for (Text* label : canvas->GetAllInChildren<Text>()) {
        // A label without words has nothing to cut off or to read.
        if (label->text.empty()) continue;
        EXPECT_FALSE(label->Overflows()) << label->Owner().Path();
        EXPECT_GE(label->ShownSize(), theme::minTextSize) << label->Owner().Path();
        const Rect area = label->Owner().Rectangle()->WorldRect();
        EXPECT_TRUE(screen.Contains(area.min) && screen.Contains(area.max)) << label->Owner().Path();
    }
}

TEST_P(Kit, TheSwitchFlipsWhenTappedAndTellsItsListeners) {
    std::vector<bool> heard;
    toggle->onChanged.Listen([&](bool on) { heard.push_back(on); });
    Tap(toggle->Owner().Rectangle()->WorldRect().Center());
    // The braces make a list of one element, so this also proves that a single tap is reported
    // once, with the new state.
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(toggle->track->color, toggle->offColor);
}

// A row of a list acts on a tap, a moment later, and a drag across the rows scrolls without acting.
TEST_P(Kit, ARowOfAListActsOnATapAndNotOnADrag) {
    // This is a copy of the rectangle before any scrolling, so the drag below starts from a fixed
    // point even while the row moves.
    const Rect first = canvas->FindBelow("Pick0")->Rectangle()->WorldRect();
    Tap(first.Center());
    // Nothing may be picked yet: the tap is over, but a row in a scroll view acts only after a
    // short delay.
    EXPECT_TRUE(picked.empty());
    Wait(0.3f);
    EXPECT_EQ(picked, std::vector<int>{0});
    Wait(1);
    const Vec2 from = first.Center();
    Pointer(PointerInput::Phase::Down, from);
    // Eight moves of 30 units, each in its own frame, carry the pointer 240 units up, well past
    // the row's height of 150.
    for (int step = 1; step <= 8; ++step) Pointer(PointerInput::Phase::Move, from + Vec2(0, 30.0f * step));
    Pointer(PointerInput::Phase::Up, from + Vec2(0, 240));
    Wait(0.5f);
    // The single 0 is left from the earlier tap; a row acting on the drag would have added a
    // second entry.
    EXPECT_EQ(picked, std::vector<int>{0});
    EXPECT_GT(canvas->FindBelow("List")->Require<ScrollView>().ScrollOffset().y, 100);
}

// Drawn over a plain floor and saved for a look: the panel, the coin button and the go button show in the
// theme's colours where they stand.
TEST_P(Kit, DrawsInTheThemesColours) {
    UiRenderer renderer;
    glClearColor(0.9f, 0.8f, 0.6f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer.Draw();
    const int width = static_cast<int>(GetParam().x);
    const int height = static_cast<int>(GetParam().y);
    const Picture picture = WorldRenderer::ReadPixels();
    // Reads the pixel at a fraction of an object's rectangle, counted from its lower left corner.
    // Four bytes make a pixel, so on a 540 wide picture pixel (10, 2) starts at (2 * 540 + 10) * 4
    // = 4360. Fractions must stay below 1 to land inside the object.
    const auto colourAt = [&](const std::string& path, Vec2 fraction) {
        const Rect area = canvas->Child(path).Rectangle()->WorldRect();
        const Vec2 pixel = Screen::Current().ToPixels(area.min + area.Size() * fraction);
        const uint8_t* rgba = &picture.rgba[(size_t(int(pixel.y)) * width + int(pixel.x)) * 4];
        return Rgb(uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2]);
    };
    // The three channel differences share one allowance: 0.03 in each passes with 0.09, while 0.04
    // in each fails with 0.12.
    const auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.1f;
    };
    // The points keep towards the edges, because one that fell on a label or an icon would read
    // its colour instead of the surface's.
    EXPECT_TRUE(near(colourAt("Sample/Panel", {0.5f, 0.12f}), theme::panel));
    EXPECT_TRUE(near(colourAt("Sample/Panel/Body/Buy/Body/Face", {0.92f, 0.25f}), theme::coins));
    EXPECT_TRUE(near(colourAt("Sample/Panel/Body/Go/Body/Face", {0.08f, 0.25f}), theme::go));
    EXPECT_TRUE(
        near(colourAt("Sample/Panel/Body/Go/Body", {0.5f, 0.02f}), theme::go.Darker(theme::lipDarkening)))
        << "the lower lip";
    SavePng(picture, "/tmp/kit-sample-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
}

// Every state that the window base, the standard button and the money bar ask for is there to play.
TEST(UiAnimations, HaveEveryStateThatTheScreensPlay) {
    // The loop casts plain numbers to the enum, so its upper bound has to follow if a popup
    // animation type is added.
    for (int type = 0; type <= 4; ++type) {
        const auto way = static_cast<PopupController::PopupAnimationType>(type);
        EXPECT_NE(PopupAnimations()->Find(PopupController::ShowState(way)), nullptr) << type;
        EXPECT_NE(PopupAnimations()->Find(PopupController::HideState(way)), nullptr) << type;
    }
    RegisterUiAnimations();
    // A default-built button supplies the name, so the check follows the script's own default.
    EXPECT_NE(LoadAnimations("Button")->Find(ButtonAdvanced().AnimationName), nullptr);
    EXPECT_NE(MoneyBarAnimations()->Find("MoneyBarShacking"), nullptr);
}

// Four tests on three sizes make twelve runs, each with a fresh fixture.
INSTANTIATE_TEST_SUITE_P(Screens, Kit, testing::Values(Vec2(540, 960), Vec2(444, 1040), Vec2(720, 960)));

}  // namespace
