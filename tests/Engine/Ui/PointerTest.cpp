/*
 * Drives presses, moves and releases through the whole input path and checks which object hears
 * them. Each test places elements on a canvas, sends pointer steps in layout units, and then reads
 * click counters or a list of recorded events. Every pointer step is a frame of its own, so a tap
 * takes two frames and a drag several. The cases cover which element wins where several overlap,
 * what a group lets through, when a press becomes a click, and the order of the events in a drag.
 */
#include <gtest/gtest.h>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/EventSystem.h"
#include "Engine/Ui/Image.h"
#include "UiWorld.h"

namespace {

// Inside this fixture the class name hides the inherited method of the same name, so the tests go
// through Press, Release, Tap and Drag.
class Pointer : public UiWorld {
protected:
    // A button that counts its clicks.
    Button& AddButton(Object& parent, const std::string& name, Vec2 min, Vec2 max, int& clicks) {
        Object& object = Element(parent, name, min, max);
        object.Add<Image>();
        Button& button = object.Add<Button>();
        // The counter is captured by reference, so it must outlive any click on the button.
        button.onClick.Listen([&clicks] { ++clicks; });
        return button;
    }
};

TEST_F(Pointer, AClickLandsOnTheTopMostButtonOnly) {
    int below = 0;
    int above = 0;
    AddButton(*canvas, "Below", {100, 100}, {500, 500}, below);
    AddButton(*canvas, "Above", {300, 300}, {700, 700}, above);

    // The point lies in both rectangles. Siblings added later lie on top, so only Above may count
    // this tap, which with the one at 650 makes two.
    Tap({400, 400});  // where both are
    Tap({200, 200});  // the lower one only
    Tap({650, 650});  // the upper one only
    Tap({900, 900});  // neither
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 2);
    EXPECT_EQ(EventSystem::Current().HitAt({400, 400})->Name(), "Above");
    EXPECT_EQ(EventSystem::Current().HitAt({900, 900}), nullptr);
}

TEST_F(Pointer, ACanvasOfAHigherOrderCoversOneMadeLater) {
    int under = 0;
    int over = 0;
    Object& top = Object::Create("Top");
    top.Add<Canvas>(Canvas::Options{.sortOrder = 5});
    AddButton(top, "Over", {0, 0}, {600, 600}, over);
    // Added after Over and with the same rectangle, so the order in which the buttons were made
    // would favour this one; the canvas's sortOrder of 5 must decide instead.
    AddButton(*canvas, "Under", {0, 0}, {600, 600}, under);
    Tap({300, 300});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
}

TEST_F(Pointer, WhatAGroupLetsThroughOrHidesTakesNoPress) {
    int below = 0;
    int window = 0;
    AddButton(*canvas, "Below", {0, 0}, {600, 600}, below);
    // The panel covers the whole canvas and has an image, so while it takes presses nothing
    // reaches Below, even outside the Ok button.
    Object& panel = Element(*canvas, "Window", {0, 0}, {1080, 1920});
    panel.Add<Image>();
    auto& group = panel.Add<CanvasGroup>();
    AddButton(panel, "Ok", {0, 0}, {600, 600}, window);

    Tap({300, 300});
    EXPECT_EQ(window, 1);
    group.blocksRaycasts = false;  // a window on its way out
    Tap({300, 300});
    EXPECT_EQ(below, 1);
    // Blocking is switched back on so that the zero alpha alone has to let the next tap through.
    // The alpha is restored before SetActive for the same reason.
    group.blocksRaycasts = true;
    group.alpha = 0;
    Tap({300, 300});
    EXPECT_EQ(below, 2);
    group.alpha = 1;
    panel.SetActive(false);
    Tap({300, 300});
    EXPECT_EQ(below, 3);
    // Still one: in none of the three later states did the window's own button take a tap.
    EXPECT_EQ(window, 1);
}

TEST_F(Pointer, AClickNeedsTheReleaseOverTheButtonThatWasPressed) {
    int left = 0;
    int right = 0;
    Button& button = AddButton(*canvas, "Left", {0, 0}, {400, 400}, left);
    AddButton(*canvas, "Right", {500, 0}, {900, 400}, right);

    Press({200, 200});
    EXPECT_TRUE(button.IsPressed());
    Release({700, 200});  // over the other button
    EXPECT_FALSE(button.IsPressed());
    // The sum covers both ways to go wrong: a click for the button that was pressed and a click
    // for the one under the release.
    EXPECT_EQ(left + right, 0);

    button.interactable = false;
    Tap({200, 200});
    EXPECT_EQ(left, 0);
}

TEST_F(Pointer, APressSquashesTheButtonAndTintsItsImage) {
    int clicks = 0;
    Button& button = AddButton(*canvas, "Go", {0, 0}, {400, 400}, clicks);
    Press({200, 200});
    // Ten frames of 1/60 second give the change of scale time to finish before it is compared.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_NEAR(button.Owner().LocalScale().x, button.pressedScale, 1e-4f);
    EXPECT_EQ(button.Get<Image>()->stateTint, button.pressedColor);
    Release({200, 200});
    for (int i = 0; i < 10; ++i) Step();
    // Compared more strictly than the pressed scale: after the release the button must come back
    // to its full size, without a remainder that could build up over many presses.
    EXPECT_FLOAT_EQ(button.Owner().LocalScale().x, 1);
    EXPECT_EQ(button.Get<Image>()->stateTint, button.normalColor);
    EXPECT_EQ(clicks, 1);
}

// Writes down what it hears.
struct Listener : Component, PointerDownHandler, PointerUpHandler, DragHandler, DropHandler {
    void OnPointerDown(const PointerEvent& event) override { heard.push_back({"down", event.position}); }
    void OnPointerUp(const PointerEvent& event) override { heard.push_back({"up", event.position}); }
    void OnBeginDrag(const PointerEvent& event) override { heard.push_back({"begin", event.position}); }
    void OnDrag(const PointerEvent& event) override {
        heard.push_back({"drag", event.position});
        // Adding up the deltas shows whether any movement is lost or counted twice between the
        // press and the last drag event.
        moved += event.delta;
    }
    void OnEndDrag(const PointerEvent& event) override { heard.push_back({"end", event.position}); }
    void OnDrop(const PointerEvent& event) override {
        heard.push_back({"drop", event.position});
        // A drop carries the point where the drag began, so the receiver can tell where it came
        // from.
        from = event.pressPosition;
    }

    // Names and positions in the order of arrival, so one comparison checks both the sequence and
    // the places.
    std::vector<std::pair<std::string, Vec2>> heard;
    Vec2 moved{0};
    Vec2 from{0};
};

TEST_F(Pointer, ADragTellsItsTargetAndDropsOnWhatLiesBeneathTheRelease) {
    Object& card = Element(*canvas, "Card", {0, 0}, {300, 300});
    card.Add<Image>();
    // The grip has an image but no handler of its own, so the press has to climb to the nearest
    // parent that listens.
    Object& grip = Element(card, "Grip", {0, 0}, {100, 100});  // a child's press goes to the card
    grip.Add<Image>();
    auto& dragged = card.Add<Listener>();
    Object& slot = Element(*canvas, "Slot", {600, 0}, {900, 300});
    slot.Add<Image>();
    auto& dropped = slot.Add<Listener>();

    // Four moves of (175, 25) each: 225, 400, 575 and 750 across. The first one both begins the
    // drag and counts as a drag event, so its position appears twice.
    Drag({50, 50}, {750, 150}, 4);
    using Heard = std::vector<std::pair<std::string, Vec2>>;
    EXPECT_EQ(dragged.heard, (Heard{{"down", {50, 50}},
                                    {"begin", {225, 75}},
                                    {"drag", {225, 75}},
                                    {"drag", {400, 100}},
                                    {"drag", {575, 125}},
                                    {"drag", {750, 150}},
                                    {"up", {750, 150}},
                                    {"end", {750, 150}}}));
    // From 50 to 750: the first drag event must include the way covered since the press, or the
    // sum would fall short by 175.
    EXPECT_NEAR(dragged.moved.x, 700, 1e-3f);
    // The slot hears the drop alone; the up event belongs to the object that was pressed, although
    // the release happened over the slot.
    EXPECT_EQ(dropped.heard, (Heard{{"drop", {750, 150}}}));
    EXPECT_EQ(dropped.from, Vec2(50, 50));
}

}  // namespace
