/*
 * Draws interface elements into an offscreen picture and checks the colours that come out. Each
 * test builds objects on a canvas, then calls Draw, which steps the world, clears the background,
 * renders the interface and reads the pixels back. The picture is then probed at single points or
 * by counting matching samples in an area, with positions given in layout units instead of pixels.
 * The number of draw calls is read from the same renderer afterwards, so it speaks of the latest
 * Draw. Two larger scenes also save their picture for a person to look at.
 */
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/WorldRenderer.h"
#include "Engine/Ui/ClipRect.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextField.h"
#include "Engine/Ui/UiRenderer.h"
#include "Engine/Ui/VerticalLayout.h"
#include "Platform/OffscreenContext.h"
#include "Platform/Picture.h"
#include "UiWorld.h"
#include "devices/Pictures.h"

namespace {

// Draws the canvas over a plain background, as the world would leave it, and reads the picture back.
class Drawing : public UiWorld {
protected:
    // The picture is 720 by 1280 pixels while the tests place things on a layout of 1080 by 1920,
    // so one pixel spans 1.5 layout units.
    Drawing() : UiWorld(720, 1280) {}

    // Steps the world first, so changes made by the test are taken in before drawing. That step is
    // also a real frame: any input still set is seen once more. The default grey differs from the
    // element colours used here, so bare ground can be told from a drawn element.
    Picture Draw(Color background = Rgb(0x808080)) {
        Step();
        // Binds the default framebuffer, so that the clear does not land in whichever one was
        // bound before.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer.Draw();
        return WorldRenderer::ReadPixels();
    }

    static Color At(const Picture& picture, Vec2 layoutPoint) { return PixelAt(picture, layoutPoint); }

    // How many pixels of a layout rectangle are near a colour.
    static int Count(const Picture& picture, Rect area, Color wanted) {
        // Samples a grid with a step of two layout units and leaves out the upper edges, so the
        // result is not a true pixel count. An area of 200 by 200 gives at most 100 times 100, or
        // 10000.
        int found = 0;
        for (float y = area.min.y; y < area.max.y; y += 2) {
            for (float x = area.min.x; x < area.max.x; x += 2) {
                const Color c = At(picture, {x, y});
                // The differences of the three channels are summed, and 0.08 is about 20 steps of
                // 255 in total. Blended pixels along an edge mostly fall outside it, and alpha is
                // ignored.
                if (std::abs(c.r - wanted.r) + std::abs(c.g - wanted.g) + std::abs(c.b - wanted.b) < 0.08f)
                    ++found;
            }
        }
        return found;
    }

    // Declared before the renderer, because members are built in order and destroyed in reverse:
    // the graphics context is there before the renderer and outlasts it.
    OffscreenContext context{width, height};
    UiRenderer renderer;
};

TEST_F(Drawing, ATintedImageCoversItsRectangleAndNothingElse) {
    Element(*canvas, "Plain", {100, 100}, {500, 400}).Add<Image>().color = Rgb(0xF0605D);
    Element(*canvas, "Icon", {600, 1000}, {900, 1300})
        .Add<Image>(Image::Options{.sprite = "Ui/Round", .color = Rgb(0x45A8F5)});
    const Picture picture = Draw();
    EXPECT_EQ(At(picture, {300, 250}), Rgb(0xF0605D));
    // Forty units to the left of the plain image, and the next point is as far to its right. Both
    // must show bare background.
    EXPECT_EQ(At(picture, {60, 250}), Rgb(0x808080));
    EXPECT_EQ(At(picture, {540, 250}), Rgb(0x808080));
    EXPECT_EQ(At(picture, {750, 1150}), Rgb(0x45A8F5));
    // The rounded sprite leaves its corners open.
    EXPECT_EQ(At(picture, {604, 1004}), Rgb(0x808080));
    // An image without a sprite and one with a sprite have to share one draw call.
    EXPECT_EQ(renderer.DrawCalls(), 1);
}

TEST_F(Drawing, OutlinedTextDrawsLettersAndOutlineInsideItsRectangle) {
    Element(*canvas, "Label", {100, 800}, {980, 1000})
        .Add<Text>(Text::Options{.text = "HELLO",
                                 .fontSize = 120,
                                 .weight = FontWeight::Black,
                                 .outlineColor = Rgb(0x000000),
                                 .outlineWidth = 8});
    // A blue ground, so that neither the white of the letters nor the black of the outline can
    // come from the background.
    const Picture picture = Draw(Rgb(0x45A8F5));
    const Rect label{{100, 800}, {980, 1000}};
    EXPECT_GT(Count(picture, label, Rgb(0xFFFFFF)), 300);
    EXPECT_GT(Count(picture, label, Rgb(0x000000)), 100);
    // The areas keep 20 units away from the label. This one looks for stray letter colour on one
    // side, the next for stray outline on the other.
    EXPECT_EQ(Count(picture, {{0, 0}, {1080, 780}}, Rgb(0xFFFFFF)), 0);
    EXPECT_EQ(Count(picture, {{0, 1020}, {1080, 1920}}, Rgb(0x000000)), 0);
}

TEST_F(Drawing, AWorldCanvasFacesTheCameraWhenItIsABillboard) {
    Object& eye = Object::Create("Camera");
    eye.Add<Camera>();
    // The camera looks along the X axis at the origin, where the sign stands. A sign that kept its
    // own orientation would be seen from the side, so a visible face proves that it has turned.
    eye.SetPosition({10, 0, 0});
    eye.LookAt(Vec3(0));
    Object& sign = Object::Create("Sign");
    // Sizes on a world canvas are in world units, which is why the sign is 2 by 2 and the font
    // size and outline below are fractions.
    sign.Add<RectTransform>(Placement{.size = {2, 2}});
    sign.Add<Canvas>(Canvas::Options{.mode = Canvas::Mode::World, .billboard = true});
    Element(sign, "Back", {0, 0}, {2, 2}).Add<Image>().color = Rgb(0xF0605D);
    Element(sign, "Price", {0, 0}, {2, 1})
        .Add<Text>(Text::Options{.text = "$25",
                                 .fontSize = 0.8f,
                                 .weight = FontWeight::Black,
                                 .outlineColor = Rgb(0x000000),
                                 .outlineWidth = 0.06f});
    const Picture facing = Draw();
    // The picture's centre is at (540, 960), and the price covers just the lower half of the sign.
    // This point lies in the upper half, where the back shows, and the letters are counted right
    // below the centre.
    EXPECT_EQ(At(facing, {540, 1200}), Rgb(0xF0605D));
    EXPECT_GT(Count(facing, {{340, 760}, {740, 960}}, Rgb(0xFFFFFF)), 100);
    EXPECT_GT(Count(facing, {{340, 760}, {740, 960}}, Rgb(0x000000)), 50);

    // Seen edge on, a sign that does not turn all but vanishes.
    Object& flat = Object::Create("Flat");
    flat.Add<RectTransform>(Placement{.size = {2, 2}});
    flat.Add<Canvas>(Canvas::Options{.mode = Canvas::Mode::World});
    // Hidden so that the red counted below comes from the flat sign alone; both use the same
    // colour.
    sign.SetActive(false);
    Element(flat, "Back", {0, 0}, {2, 2}).Add<Image>().color = Rgb(0xF0605D);
    const Picture edgeOn = Draw();
    // The whole picture gives 540 times 960 samples, over half a million, so fewer than 200 leaves
    // room for no more than a sliver.
    EXPECT_LT(Count(edgeOn, {{0, 0}, {1080, 1920}}, Rgb(0xF0605D)), 200);
}

TEST_F(Drawing, ClipsNestInsideOneAnother) {
    Object& outer = Element(*canvas, "Outer", {100, 100}, {700, 700});
    outer.Add<ClipRect>();
    // Positions are relative to the parent, so on the canvas this spans 400 to 1000 across and 100
    // to 700 up. The outer clip ends at 700, which leaves 400 to 700 across for both.
    Object& inner = Element(outer, "Inner", {300, 0}, {900, 600});  // sticks out to the right
    inner.Add<ClipRect>();
    // Far larger than both clips on all sides, so the edges of what is seen come from the clips
    // and not from the image.
    Element(inner, "Fill", {-500, -500}, {1500, 1500}).Add<Image>().color = Rgb(0x4CC764);
    const Picture picture = Draw();
    EXPECT_EQ(Count(picture, {{100, 100}, {400, 700}}, Rgb(0x4CC764)), 0);   // outside the inner clip
    // Starts 10 units beyond the clip, so pixels that straddle its edge are not counted.
    EXPECT_EQ(Count(picture, {{710, 100}, {1080, 700}}, Rgb(0x4CC764)), 0);  // outside the outer one
    EXPECT_EQ(At(picture, {550, 400}), Rgb(0x4CC764));                       // inside both
    EXPECT_EQ(Count(picture, {{0, 710}, {1080, 1920}}, Rgb(0x4CC764)), 0);
}

// A window as the game builds them, saved for a look: a rounded panel with a rim and a shadow, a ribbon
// title, a progress bar, a timer ring and a green button with an icon and a lower lip.
TEST_F(Drawing, ASampleWindowIsFewDrawCalls) {
    const auto sliced = [](const std::string& sprite, Color color) {
        return Image::Options{.sprite = sprite, .color = color, .type = Image::Type::Sliced};
    };
    // Covers the whole layout, so the grey of Draw is hidden. Elements added later are drawn over
    // earlier ones, and the order of the calls below is therefore the stacking order.
    Object& world = Element(*canvas, "World", {0, 0}, {1080, 1920});
    world.Add<Image>().color = Rgb(0xE8C99B);
    // Larger than the panel by 30 units at the sides, 40 below and 60 above, so a border of shadow
    // shows around it.
    Element(*canvas, "Shadow", {90, 440}, {990, 1460}).Add<Image>(sliced("Ui/Shadow", Rgb(0x000000, 0.45f)));
    Element(*canvas, "Panel", {120, 480}, {960, 1400}).Add<Image>(sliced("Ui/Round", Rgb(0x2B3566)));
    Element(*canvas, "Rim", {120, 480}, {960, 1400}).Add<Image>(sliced("Ui/RoundOutline", Rgb(0x5A6BB8)));
    Element(*canvas, "Ribbon", {200, 1320}, {880, 1456}).Add<Image>(sliced("Ui/Ribbon", Rgb(0xF0605D)));
    Element(*canvas, "Title", {240, 1346}, {840, 1456})
        .Add<Text>(Text::Options{.text = "Daily Bonus",
                                 .fontSize = 72,
                                 .weight = FontWeight::Black,
                                 .outlineColor = Rgb(0x8C2F2D),
                                 .outlineWidth = 4,
                                 .shrinkToFit = true});
    Element(*canvas, "Card", {180, 900}, {900, 1280}).Add<Image>(sliced("Ui/Round", Rgb(0x3E4C8F)));
    Element(*canvas, "Ring", {220, 940}, {520, 1240})
        .Add<Image>(Image::Options{.sprite = "Ui/Ring", .color = Rgb(0x1F274D)});
    // Lies exactly on the dark ring and is filled to 0.7 from the top, so the dark ring shows
    // through in the remaining 0.3.
    Element(*canvas, "Timer", {220, 940}, {520, 1240})
        .Add<Image>(Image::Options{.sprite = "Ui/Ring",
                                   .color = Rgb(0xFFC83D),
                                   .type = Image::Type::Filled,
                                   .fill = Image::Fill::Radial,
                                   .origin = Image::Origin::Top,
                                   .fillAmount = 0.7f});
    Element(*canvas, "Seconds", {220, 940}, {520, 1240})
        .Add<Text>(Text::Options{.text = "42s", .fontSize = 72, .weight = FontWeight::Black});
    Element(*canvas, "Body", {550, 940}, {880, 1240})
        .Add<Text>(Text::Options{.text = "Come back tomorrow for <color=#FFC83D>twice</color> the coins!",
                                 .fontSize = 44,
                                 .weight = FontWeight::Bold,
                                 .alignment = Alignment::Left});
    Element(*canvas, "Track", {180, 780}, {900, 850}).Add<Image>(sliced("Ui/Round", Rgb(0x1F274D)));
    // Inset by 6 units on all sides of its track. It is 708 units wide, and 0.62 of that is about
    // 439.
    Element(*canvas, "Bar", {186, 786}, {894, 844})
        .Add<Image>(Image::Options{
            .sprite = "Ui/Round", .color = Rgb(0x45A8F5), .type = Image::Type::Filled, .fillAmount = 0.62f});
    Element(*canvas, "Progress", {180, 780}, {900, 850})
        .Add<Text>(Text::Options{.text = "62 / 100",
                                 .fontSize = 40,
                                 .weight = FontWeight::ExtraBold,
                                 .outlineColor = Rgb(0x1F274D),
                                 .outlineWidth = 3});
    // Sits 16 units lower than the button and is added before it, so just a strip of 16 units
    // shows beneath.
    Element(*canvas, "Lip", {290, 540}, {790, 700}).Add<Image>(sliced("Ui/Round", Rgb(0x2F9446)));
    Element(*canvas, "Button", {290, 556}, {790, 716}).Add<Image>(sliced("Ui/Round", Rgb(0x4CC764)));
    Element(*canvas, "Label", {290, 556}, {790, 716})
        .Add<Text>(Text::Options{.text = "<sprite name=\"Icons/Coin\"> Collect 250",
                                 .fontSize = 64,
                                 .weight = FontWeight::Black,
                                 .outlineColor = Rgb(0x2F9446),
                                 .outlineWidth = 3});
    const Picture picture = Draw();
    SavePng(picture, "/tmp/ui-sample-window.png");
    // Sliced, filled and plain images, text in three weights and an inline sprite all have to fit
    // in one draw call. An element that needs a state of its own would break this.
    EXPECT_EQ(renderer.DrawCalls(), 1);
    EXPECT_GT(Count(picture, {{290, 556}, {790, 716}}, Rgb(0xFFFFFF)), 200);
    // The letters are white and the button green, so this gold has to come from the coin placed
    // inside the text.
    EXPECT_GT(Count(picture, {{290, 556}, {790, 716}}, Rgb(0xFFC83D)), 50);
}

// A list of rows in a scroll view under a name field being typed into, saved for a look.
TEST_F(Drawing, AListShowsOnlyTheRowsInItsView) {
    const auto sliced = [](const std::string& sprite, Color color) {
        return Image::Options{.sprite = sprite, .color = color, .type = Image::Type::Sliced};
    };
    Element(*canvas, "Panel", {60, 300}, {1020, 1600}).Add<Image>(sliced("Ui/Round", Rgb(0x2B3566)));
    Object& field = Element(*canvas, "Field", {120, 1400}, {960, 1540});
    field.Add<Image>(sliced("Ui/Round", Rgb(0xFFFFFF)));
    auto& input = field.Add<TextField>();
    // The field does not look for its parts: the text, the hint and the caret are made as children
    // and handed over. Text and hint share one rectangle, so typed words begin where the hint did.
    input.text =
        Element(field, "Text", {30, 0}, {810, 140})
            .Add<Text>(Text::Options{.fontSize = 56, .color = Rgb(0x2B3566), .alignment = Alignment::Left});
    input.placeholder =
        Element(field, "Hint", {30, 0}, {810, 140})
            .Add<Text>(Text::Options{
                .text = "Studio name", .fontSize = 56, .color = Rgb(0xB9C3F0), .alignment = Alignment::Left});
    Object& caret = Element(field, "Caret", {0, 0}, {6, 64});
    caret.Add<Image>().color = Rgb(0x2B3566);
    input.caret = caret;

    Object& view = Element(*canvas, "View", {100, 360}, {980, 1340});
    // Has an alpha of 0, so it adds no colour to the picture. The view gets no ClipRect here; the
    // clipping checked at the end is left to the scroll view.
    view.Add<Image>().color = Rgb(0x000000, 0);
    auto& scroll = view.Add<ScrollView>();
    Object& content = view.AddChild("Content");
    // Anchored along the view's top edge with the pivot at its own top, so the list keeps its top
    // in place and grows downwards. The width comes from the anchors, and the height of 0 is
    // replaced by the layout's fitted one.
    content.Add<RectTransform>(
        Placement{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = Vec2(0)});
    // Eight rows of 180, seven gaps of 16 and the padding of 20 make 1572 units. The view is 980
    // high, so there are 592 units to scroll.
    content.Add<VerticalLayout>(LayoutGroup::Options{.padding = {.top = 10, .bottom = 10},
                                                     .spacing = Vec2(16),
                                                     .controlChildWidth = true,
                                                     .fitHeight = true});
    scroll.content = content;
    const char* names[] = {"Computer", "Handheld", "Console", "Headset",
                           "Toaster",  "Saucer",   "Obelisk", "NeonTower"};
    // The bound has to match the number of names above. Each name serves as the object's name, the
    // label and the last part of the sprite's path.
    for (int i = 0; i < 8; ++i) {
        Object& row = Element(content, names[i], {0, 0}, {880, 180});
        row.Add<Image>(sliced("Ui/Round", Rgb(0x3E4C8F)));
        Element(row, "Icon", {20, 20}, {160, 160})
            .Add<Image>(
                Image::Options{.sprite = std::string("DevIcons/") + names[i], .preserveAspect = true});
        Element(row, "Name", {190, 20}, {560, 160})
            .Add<Text>(Text::Options{.text = names[i],
                                     .fontSize = 52,
                                     .weight = FontWeight::ExtraBold,
                                     .alignment = Alignment::Left,
                                     .shrinkToFit = true});
        Element(row, "Price", {580, 40}, {850, 140}).Add<Image>(sliced("Ui/Round", Rgb(0x4CC764)));
        Element(row, "Amount", {580, 40}, {850, 140})
            .Add<Text>(Text::Options{.text = "<sprite name=\"Icons/Coin\"> " + std::to_string((i + 1) * 150),
                                     .fontSize = 48,
                                     .weight = FontWeight::Black});
    }
    // Pulls the list up by 120 units, so the first row partly leaves through the top. Without this
    // there would be nothing above the view to clip.
    Drag({540, 700}, {540, 820});
    for (int i = 0; i < 120; ++i) Step();  // settled
    // The point lies inside the name field. The tap has to come before the typing, since the text
    // goes to the field that was tapped.
    Tap({500, 1470});
    InputFrame typing = Frame();
    typing.typedText = "Пиксель Games";
    Input::Current().Set(typing);
    Step();
    // Replaces the frame that carries the text. Draw takes another step, which would otherwise see
    // the same typed text again.
    Input::Current().Set(Frame());
    const Picture picture = Draw();
    SavePng(picture, "/tmp/ui-sample-list.png");
    // Rows scrolled above the view, and those below it, are clipped away.
    EXPECT_EQ(Count(picture, {{100, 1342}, {980, 1398}}, Rgb(0x3E4C8F)), 0);
    EXPECT_EQ(Count(picture, {{100, 310}, {980, 358}}, Rgb(0x3E4C8F)), 0);
    EXPECT_GT(Count(picture, {{100, 360}, {980, 1340}}, Rgb(0x3E4C8F)), 1000);
    // The whole text arrives once and unharmed, Cyrillic letters included.
    EXPECT_EQ(input.Value(), "Пиксель Games");
}

}  // namespace
