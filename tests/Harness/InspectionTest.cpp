// The tour's checks find each kind of fault in a small window of faults, and stay quiet about what a player
// can read and press: so a tour that reports nothing has looked.

#include <gtest/gtest.h>

#include "Engine/Scene/Log.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/ClipRect.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "harness/Harness.h"
#include "harness/Inspection.h"

namespace {

// The shortest side allowed for a control, in layout units. One short side is enough for a fault:
// Tiny is 200 wide but only 60 high.
constexpr float thumb = 132;

// Places the element by its centre, counted from the parent's lower left corner. The reports give
// the lower left corner instead: Tiny at (540, 1400) with 200x60 is reported at (440, 1370).
Object& Element(Object& parent, const std::string& name, Vec2 centre, Vec2 size) {
    Object& element = parent.AddChild(name);
    element.Add<RectTransform>(
        Placement{.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = centre, .size = size});
    return element;
}

Object& Control(Object& parent, const std::string& name, Vec2 centre, Vec2 size) {
    Object& button = Element(parent, name, centre, size);
    button.Add<Image>();
    button.Add<Button>();
    return button;
}

void BuildFaults() {
    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    // Faults.
    Element(canvas, "Title", {540, 1700}, {200, 60})
        .Add<Text>(Text::Options{.text = "A title far too long for this"});
    Control(canvas, "Tiny", {540, 1400}, {200, 60});
    // It reaches from x = 1000 to 1200 and the screen ends at 1080: being partly outside counts as
    // off the screen.
    Control(canvas, "Astray", {1100, 1200}, {200, 200});
    // Sound.
    Element(canvas, "Fits", {540, 1000}, {900, 100}).Add<Text>(Text::Options{.text = "Short"});
    Control(canvas, "Ok", {540, 800}, {300, 150});
    // Far below the size of a thumb, but a button that cannot be pressed need not be large enough
    // to press.
    Control(canvas, "Idle", {540, 600}, {50, 50}).Get<Button>()->interactable = false;
    Object& faded = Element(canvas, "Faded", {540, 400}, {1080, 200});
    // Alpha 0 on the group hides both children, so neither the small control nor the long text is
    // reported.
    faded.Add<CanvasGroup>().alpha = 0;
    Control(faded, "Gone", {540, 100}, {50, 50});
    Element(faded, "Unread", {540, 100}, {50, 50}).Add<Text>(Text::Options{.text = "Hidden words run long"});
    // A list whose last row has scrolled out below its frame: the player scrolls it back.
    Object& list = Element(canvas, "List", {540, 200}, {600, 200});
    list.Add<ClipRect>();
    // The row's centre lies at y = -400 on the canvas, below the screen itself. The ClipRect of
    // its list is what sets it apart from Astray.
    Control(list, "Row", {300, -500}, {600, 160});
}

TEST(Inspection, FindsEachFaultOnceAndPassesWhatAPlayerCanUse) {
    RegisterScene("Faults", BuildFaults);
    // Made before the harness, whose listener refers to it until the harness is gone.
    Inspection inspection(thumb);
    Harness harness(
        {.logListener = [&](Log::Level level, std::string_view line) { inspection.Hear(level, line); }});
    // The harness was started without a scene, so the scene is loaded here, once the listener is
    // in place.
    SceneManager::Current().Load("Faults");
    harness.Play(0.1f);
    Log::Error("No such sprite: Icons/Yeti");
    // The level alone does not decide: this line is a fault though it is only Info, while the one
    // about the office is not.
    Log::Info("No such sound: Moo");
    Log::Info("The office opened");
    inspection.Look("01-faults");
    // The second look sees the same window, so it must add nothing.
    inspection.Look("02-again");

    std::vector<std::string> found;
    for (const auto& fault : inspection.Faults()) {
        // The lines logged before the first look are filed under that look's picture too.
        EXPECT_EQ(fault.picture, "01-faults") << fault.what;
        found.push_back(fault.what);
    }
    // The order is part of the check: first what was logged, then what the look found.
    EXPECT_EQ(found, (std::vector<std::string>{
                         "Logged: No such sprite: Icons/Yeti",
                         "Logged: No such sound: Moo",
                         "Text too long for its box: Canvas/Title \"A title far too long for this\"",
                         "Control smaller than a thumb (132): Canvas/Tiny is 200x60 at (440, 1370)",
                         "Control off the screen (1080x1920): Canvas/Astray is 200x200 at (1000, 1100)",
                     }));
}

}  // namespace
