/*
 * Plays through the larger widgets, a scrolling list, a text field and a joystick, as a user
 * would, with pointer steps, typed text and keys. The fixtures build the widget and run one Step,
 * so layout is in place before the first press. Tests then feed input frames, run further frames
 * where a glide, spring or blink needs time, and read the widget's state. Several checks concern
 * who owns a press: the row or the list around it, the stick or the button above it.
 */
#include <gtest/gtest.h>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/EventSystem.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Joystick.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/TextField.h"
#include "Engine/Ui/VerticalLayout.h"
#include "UiWorld.h"

namespace {

class Widgets : public UiWorld {};

// A view 400 high onto ten rows of 100, each a button that counts its clicks.
class Scrolling : public UiWorld {
protected:
    // The view spans y 600 to 1000. The content hangs from its top edge, is as wide as the view
    // and grows to ten rows of 100, so the offset can run from 0 to 1000 - 400 = 600.
    Scrolling() {
        Object& view = Element(*canvas, "View", {100, 600}, {600, 1000});
        view.Add<Image>().color = Rgb(0x2B3566);
        scroll = &view.Add<ScrollView>();
        Object& content = view.AddChild("Content");
        // Placed by hand because Element anchors to the lower left corner; with the anchors and
        // the pivot at the top, growing in height extends the content downwards.
        content.Add<RectTransform>(
            Placement{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 100}});
        content.Add<VerticalLayout>(LayoutGroup::Options{.controlChildWidth = true, .fitHeight = true});
        scroll->content = content;
        for (int i = 0; i < 10; ++i) {
            Object& row = Element(content, "Row" + std::to_string(i), {0, 0}, {100, 100});
            row.Add<Image>();
            // The index is captured by value, so each row reports its own number.
            row.Add<Button>().onClick.Listen([this, i] { tapped.push_back(i); });
        }
        Step();
    }

    // Long enough for the glide and the spring to settle.
    void Settle() {
        // 180 frames of 1/60 second, three seconds in all.
        for (int i = 0; i < 180; ++i) Step();
    }

    ScrollView* scroll = nullptr;
    std::vector<int> tapped;
};

TEST_F(Scrolling, ADragScrollsTheListAndTapsStillReachTheRows) {
    // 50 below the view's top edge, which is row 0 while nothing is scrolled.
    Tap({300, 950});
    EXPECT_EQ(tapped, std::vector<int>{0});
    Drag({300, 700}, {300, 900});  // up by two rows; the row pressed lets go without a click
    Settle();
    EXPECT_EQ(tapped, std::vector<int>{0});
    EXPECT_GT(scroll->ScrollOffset().y, 190);
    // The glide may carry the list past the 200 units of the drag, so the expected row is worked
    // out from where it came to rest; at an offset of 200 it is row 2.
    const int top = static_cast<int>(scroll->ScrollOffset().y / 100);
    Tap({300, 950});
    EXPECT_EQ(tapped.back(), top);
    // Rows scrolled out of the view are clipped, and take no press there.
    EXPECT_EQ(EventSystem::Current().HitAt({300, 1050}), nullptr);
    // Below the view's lower edge at 600. Rows do lie there in the content, but nothing else does,
    // so the answer has to be null.
    EXPECT_EQ(EventSystem::Current().HitAt({300, 550}), nullptr);
}

TEST_F(Scrolling, AFlickGlidesOnAndAnEndSpringsBack) {
    Press({300, 650});
    // Four quick moves of 40 units leave the list with speed at the release.
    for (int i = 1; i <= 4; ++i) MoveTo({300, 650 + 40.0f * i});
    Release({300, 810});
    // Read before any further frame, so that the distance covered by the glide alone can be told
    // from the drag.
    const float released = scroll->ScrollOffset().y;
    Settle();
    EXPECT_GT(scroll->ScrollOffset().y, released + 50);  // glided on
    EXPECT_LE(scroll->ScrollOffset().y, 600 + 0.5f);     // but not past the end

    // Zero is the top of the list and one its end, so the next drag starts at the top wherever the
    // glide stopped.
    scroll->SetNormalizedPosition({0, 0});
    Drag({300, 950}, {300, 650});  // far past the top
    // With the elastic option on, the list may be pulled beyond its range, which gives a negative
    // offset until the spring brings it back.
    EXPECT_LT(scroll->ScrollOffset().y, 0);
    Settle();
    EXPECT_NEAR(scroll->ScrollOffset().y, 0, 0.5f);

    scroll->options.elastic = false;
    Drag({300, 950}, {300, 650});
    // Not elastic: the offset is held at the limit during the drag itself, so there is no need to
    // settle first.
    EXPECT_NEAR(scroll->ScrollOffset().y, 0, 0.5f);
}

TEST_F(Scrolling, TheWheelScrollsByNotches) {
    Pointer({{PointerInput::Phase::Wheel, {300, 800}}}, -2);
    // Two notches move 240 units, 120 each, and a negative wheel value scrolls towards the end.
    // Ten notches back would pass the top by far, yet the wheel stops at 0 without springing.
    EXPECT_NEAR(scroll->ScrollOffset().y, 240, 0.01f);
    Pointer({{PointerInput::Phase::Wheel, {300, 800}}}, 10);
    EXPECT_NEAR(scroll->ScrollOffset().y, 0, 0.01f);
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(scroll->ScrollOffset().y, 600, 0.01f);
}

TEST_F(Widgets, AHorizontalViewScrollsAcrossOnly) {
    Object& view = Element(*canvas, "View", {0, 0}, {500, 200});
    view.Add<Image>();
    auto& scroll = view.Add<ScrollView>(ScrollView::Options{.horizontal = true, .vertical = false});
    // 2000 wide in a view of 500, so the offset across can reach 1500.
    Object& strip = Element(view, "Strip", {0, 0}, {2000, 200});
    strip.Add<Image>();
    scroll.content = strip;
    // Slanted on purpose: 300 to the left and 200 up. Only the part across may have an effect, and
    // the offset down must stay exactly 0.
    Drag({400, 100}, {100, 300});
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_GT(scroll.ScrollOffset().x, 290);
    EXPECT_LE(scroll.ScrollOffset().x, 1500 + 0.5f);
    EXPECT_EQ(scroll.ScrollOffset().y, 0);
    // A view that scrolls only across takes the ordinary wheel for that direction. The large
    // values run into both ends.
    Pointer({{PointerInput::Phase::Wheel, {250, 100}}}, -100);  // towards the far end
    EXPECT_NEAR(scroll.NormalizedPosition().x, 1, 1e-4f);
    Pointer({{PointerInput::Phase::Wheel, {250, 100}}}, 100);
    EXPECT_NEAR(scroll.NormalizedPosition().x, 0, 1e-4f);
}

TEST_F(Widgets, ATextFieldTakesTypedUtf8AndBackspacesWholeCharacters) {
    Object& field = Element(*canvas, "Field", {100, 100}, {900, 250});
    field.Add<Image>();
    Object& label = Element(field, "Text", {0, 0}, {800, 150});
    Object& hint = Element(field, "Placeholder", {0, 0}, {800, 150});
    Object& caret = Element(field, "Caret", {0, 0}, {6, 60});
    caret.Add<Image>();
    auto& input = field.Add<TextField>();
    input.text = label.Add<Text>();
    input.placeholder = hint.Add<Text>(Text::Options{.text = "Studio name"});
    input.caret = caret;
    input.characterLimit = 8;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
    input.onValueChanged.Listen([&](const std::string& value) { changes.push_back(value); });
    input.onEndEdit.Listen([&](const std::string& value) { ended.push_back(value); });
    // Sends typed text and keys in one frame and then sets an empty one, so that later Steps don't
    // read the same input again.
    const auto type = [&](const std::string& text, std::vector<Key> keys = {}) {
        InputFrame frame = Frame();
        frame.typedText = text;
        frame.pressedKeys = std::move(keys);
        Input::Current().Set(frame);
        Step();
        Input::Current().Set(Frame());
    };

    // Without focus the text is dropped, not kept for later.
    type("ignored");
    EXPECT_TRUE(input.Value().empty());
    EXPECT_TRUE(hint.IsActive());
    Tap({500, 175});
    EXPECT_TRUE(input.IsFocused());
    EXPECT_TRUE(devices.textInput);
    // The hint goes as soon as the field has the focus, while the value is still empty.
    EXPECT_FALSE(hint.IsActive());
    type("Ёж 🎮<b>");  // the font has no picture of a gamepad: it is left out, not shown as a gap
    EXPECT_EQ(input.Value(), "Ёж <b>");
    EXPECT_EQ(input.text->text, "Ёж <b>");
    EXPECT_FALSE(input.text->richText);  // a name shows as typed
    // Four presses within a single frame must all count: they remove the >, the b, the < and the
    // space.
    type("", {Key::Backspace, Key::Backspace, Key::Backspace, Key::Backspace});
    EXPECT_EQ(input.Value(), "Ёж");
    // The letter takes two bytes in UTF-8; removing just one would leave a broken string.
    type("", {Key::Backspace});
    EXPECT_EQ(input.Value(), "Ё");
    // The limit is 8 characters, not bytes: the letter already there plus seven digits, and the
    // last digit is dropped.
    type("12345678");  // up to the limit of characters
    EXPECT_EQ(input.Value(), "Ё1234567");
    // One call for each frame that changed the value: the mixed text, the four backspaces
    // together, the single one and the digits. The text typed without focus caused none.
    EXPECT_EQ(changes.size(), 4u);

    int lit = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        // Counts the frames with the caret shown during one second. Between 16 and 44 of 60 proves
        // that it blinks, without fixing the rhythm.
        lit += caret.IsActiveSelf();
    }
    EXPECT_GT(lit, 15);
    EXPECT_LT(lit, 45);

    type("", {Key::Enter});
    EXPECT_FALSE(input.IsFocused());
    EXPECT_FALSE(devices.textInput);
    EXPECT_FALSE(caret.IsActiveSelf());
    // Enter hands over the final value once and gives up the focus, so what is typed next changes
    // nothing.
    EXPECT_EQ(ended, std::vector<std::string>{"Ё1234567"});
    type("more");
    EXPECT_EQ(input.Value(), "Ё1234567");

    Tap({500, 175});
    Tap({500, 1500});  // a press elsewhere ends the editing too
    EXPECT_FALSE(input.IsFocused());
    // The first end came from Enter, the second from the press outside the field.
    EXPECT_EQ(ended.size(), 2u);
}

// A stick over the lower half of the screen, with a button over part of it.
class Sticks : public UiWorld {
protected:
    Sticks() {
        Object& area = Element(*canvas, "Area", {0, 0}, {1080, 960});
        area.Add<Image>().color = Rgb(0xFFFFFF, 0);
        stick = &area.Add<Joystick>();
        Object& base = Element(area, "Base", {0, 0}, {300, 300});
        base.Add<Image>();
        Object& knob = Element(base, "Knob", {100, 100}, {200, 200});
        knob.Add<Image>();
        stick->base = base;
        stick->knob = knob;
        // The distance from the press at which the stick is fully tilted, so a move of 50 units
        // reads as 0.5.
        stick->radius = 100;
        // Added to the canvas after the area, so it lies above the stick where the two overlap.
        Object& button = Element(*canvas, "Button", {800, 100}, {1000, 300});
        button.Add<Image>();
        button.Add<Button>().onClick.Listen([this] { ++clicks; });
        Step();
    }

    Joystick* stick = nullptr;
    int clicks = 0;
};

TEST_F(Sticks, APressAnywhereInTheAreaStartsTheStickThere) {
    // The base is hidden until a press shows it at the finger.
    EXPECT_FALSE(stick->base->IsActiveSelf());
    Press({400, 400});
    EXPECT_TRUE(stick->base->IsActive());
    EXPECT_NEAR(stick->base->Position().x, 400, 0.01f);
    MoveTo({405, 400});  // a small move, short of a drag, already steers
    // 5 of 100 units gives 0.05.
    EXPECT_NEAR(stick->Direction().x, 0.05f, 1e-3f);
    MoveTo({450, 450});
    // The tilt is the offset divided by the radius, (50, 50) / 100; it is shorter than 1 and so
    // isn't scaled.
    EXPECT_NEAR(stick->Direction().x, 0.5f, 1e-3f);
    EXPECT_NEAR(stick->Direction().y, 0.5f, 1e-3f);
    MoveTo({400, 100});  // beyond the radius: full tilt downwards
    EXPECT_NEAR(stick->Direction().y, -1, 1e-3f);
    // The finger is 300 units down, but the knob stops at the radius: 400 - 100 = 300.
    EXPECT_NEAR(stick->knob->Position().y, 300, 0.01f);

    // A window that opens over the stick does not end the drag.
    Object& window = Element(*canvas, "Window", {0, 0}, {1080, 1920});
    window.Add<Image>();
    MoveTo({500, 400});
    // The stick keeps the drag it began: the move reaches it although the window now covers the
    // point, and 100 units to the right is full tilt.
    EXPECT_NEAR(stick->Direction().x, 1, 1e-3f);
    Release({500, 400});
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(stick->Direction(), Vec2(0));
    EXPECT_FALSE(stick->base->IsActiveSelf());
    // And a new press there goes to the window, not the stick.
    Press({400, 400});
    EXPECT_FALSE(stick->IsHeld());
}

TEST_F(Sticks, ButtonsAboveKeepTheirPressesAndKeysSteerWithoutAFinger) {
    // The point lies inside both the button and the stick's area, and the upper one must have it
    // alone.
    Tap({900, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(stick->IsHeld());

    InputFrame frame = Frame();
    frame.keysX = 1;
    frame.keysY = 1;
    Input::Current().Set(frame);
    Step();
    // Two keys together give a direction of length 1, 0.7071 on each axis, so going diagonally
    // isn't faster.
    EXPECT_NEAR(stick->Direction().x, 0.7071f, 1e-3f);
    EXPECT_NEAR(stick->Direction().y, 0.7071f, 1e-3f);
    frame.keysY = 0;
    Input::Current().Set(frame);
    // There is no Step after the new input, so Direction has to read the keys when asked rather
    // than a value stored by the last frame.
    EXPECT_EQ(stick->Direction(), Vec2(1, 0));
}

}  // namespace
