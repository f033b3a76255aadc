/*
 * Makes the interface's shared parts, from bare placements up to whole windows. The small helpers
 * return a Placement, Element turns one into a child object, and the larger parts stack pictures
 * and labels on such children from back to front. What the caller needs later comes back as
 * references or pointers in a parts struct. Looks and behaviour are separate: MakeButton draws a
 * button, and OnPress must follow before it does anything of the caller's. Sizes are worked out
 * from the placement's `size`, so parts such as bars, pills and switches need a real size there,
 * not a stretched one.
 */
#include "Content/Ui/Kit.h"

#include <algorithm>

#include "Content/Animations/UiAnimations.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/VerticalLayout.h"
#include "Globals/l10n/Localizator.h"
#include "Scripts/GUI/Kit/ToggleSwitch.h"
#include "Scripts/GUI/Popups/ButtonAdvanced.h"

namespace kit {

namespace {

// "Ui/Round" is 72 pixels across with corners of 32.
constexpr float roundCorner = 32;
// "Ui/Shadow" blurs a shape that lies 24 of its pixels inside its edge, with a border of 64.
constexpr float shadowInside = 24;

// The sprite's corner of 32 pixels is drawn 32 / pixelsPerUnit units wide, which comes to
// `radius`: for 16, two pixels go to a unit. The radius must be above zero, as it is the divisor.
Image::Options RoundedLook(Color color, float radius, bool raycast) {
    return {.sprite = "Ui/Round",
            .color = color,
            .type = Image::Type::Sliced,
            .pixelsPerUnit = roundCorner / radius,
            .raycastTarget = raycast};
}

}  // namespace

// Anchor and pivot are the same point, so the element lies inside its parent at that corner or
// edge and `offset` moves it from there. With {1, 1} and {30, 30} it sticks out 30 beyond the top
// right corner.
Placement At(Vec2 anchor, Vec2 size, Vec2 offset) {
    return {.anchorMin = anchor, .anchorMax = anchor, .pivot = anchor, .position = offset, .size = size};
}

// The middle of the element sits on the anchor, so at a corner it lies half outside the parent,
// where At would keep it inside.
Placement Centred(Vec2 anchor, Vec2 size, Vec2 offset) {
    return {.anchorMin = anchor, .anchorMax = anchor, .pivot = Vec2(0.5f), .position = offset, .size = size};
}

Placement Fill(float inset) { return Inset(inset, inset, inset, inset); }

// With the anchors stretched, `size` is what is added to the parent's size and `position` moves
// the centre. Inset(74, 120, 0, 0) in a parent 408 wide gives a size of -194 and a shift of -23:
// 214 wide, from 74 to 288. Negative insets reach outside the parent.
Placement Inset(float left, float right, float bottom, float top) {
    return {.anchorMin = Vec2(0),
            .anchorMax = Vec2(1),
            .pivot = Vec2(0.5f),
            .position = {(left - right) / 2, (bottom - top) / 2},
            .size = {-(left + right), -(bottom + top)}};
}

// For the children of a layout group, which places them itself; only the size matters here.
Placement Sized(Vec2 size) {
    return {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .size = size};
}

Object& Element(Object& parent, const std::string& name, const Placement& placement) {
    Object& element = parent.AddChild(name);
    element.Add<RectTransform>(placement);
    return element;
}

Text& Label(Object& parent, const std::string& name, const Placement& placement, const Words& words) {
    Object& element = Element(parent, name, placement);
    auto& label = element.Add<Text>(Text::Options{.text = words.text,
                                                  .fontSize = words.size,
                                                  .weight = words.weight,
                                                  .color = words.color,
                                                  .alignment = words.alignment,
                                                  .wrap = words.wrap,
                                                  .outlineColor = words.outlineColor,
                                                  .outlineWidth = words.outline,
                                                  .shrinkToFit = words.shrinkToFit,
                                                  .minSize = theme::minTextSize});
    // The key goes on after the text is made, because SetKey hangs the Localizator on the label's
    // own object.
    if (!words.key.empty()) SetKey(label, words.key);
    return label;
}

// May be called again for a new key: the same Localizator is reused. One that is already running
// is told to translate at once, since otherwise the old words would stay on the screen.
void SetKey(Text& label, const std::string& key) {
    auto& localizator = label.Owner().GetOrAdd<Localizator>();
    localizator.genericTextID = key;
    if (localizator.IsRunning()) localizator.Localize();
}

// Takes no presses, so an icon on a button does not come between the finger and the button.
Image& Icon(Object& parent, const std::string& name, const Placement& placement, const std::string& sprite) {
    return Element(parent, name, placement)
        .Add<Image>(Image::Options{.sprite = sprite, .preserveAspect = true, .raycastTarget = false});
}

Image& Rounded(Object& parent, const std::string& name, const Placement& placement, Color color, float radius,
               bool raycast) {
    return Element(parent, name, placement).Add<Image>(RoundedLook(color, radius, raycast));
}

// Reaches the pictures that are there at the time of the call, so call it once `root` is complete;
// later ones keep their own setting.
void ShowOnly(Object& root) {
    for (Graphic* picture : root.GetAllInChildren<Graphic>()) picture->raycastTarget = false;
}

PanelParts Panel(Object& parent, const std::string& name, const Placement& placement, Color color) {
    Object& root = Element(parent, name, placement);
    // The blurred shape lies 24 inside its sprite, so the picture has to grow by that much just to
    // bring the shape level with the panel's edge; the rest is the spread beyond it.
    const float spread = shadowInside + theme::shadowSpread / 2;
    // The drop is added at the bottom and taken off at the top, so the shadow keeps its size and
    // moves down by shadowDrop.
    Element(root, "Shadow", Inset(-spread, -spread, -spread - theme::shadowDrop, -spread + theme::shadowDrop))
        .Add<Image>(Image::Options{.sprite = "Ui/Shadow",
                                   .color = theme::shadow,
                                   .type = Image::Type::Sliced,
                                   .raycastTarget = false});
    Rounded(root, "Rim", Fill(), color.Lighter(0.22f), theme::panelRadius);
    // The radius shrinks by the rim's width along with the inset, which keeps the rim equally wide
    // round the corners. panelRadius must be larger than the rim.
    Rounded(root, "Face", Fill(theme::rim), color, theme::panelRadius - theme::rim, false);
    Object& body = Element(root, "Body", Fill(theme::rim));
    return {root, body};
}

// The face stops short of the bottom by half a lip, and the darker shape behind shows there as an
// edge. Content goes straight onto the returned root, over both.
Object& Card(Object& parent, const std::string& name, const Placement& placement, Color color) {
    Object& root = Element(parent, name, placement);
    Rounded(root, "Lip", Fill(), color.Darker(theme::lipDarkening), theme::cardRadius);
    Rounded(root, "Face", Inset(0, 0, theme::lipHeight / 2, 0), color, theme::cardRadius, false);
    return root;
}

Text& Ribbon(Object& panel, const std::string& titleKey, float width, Color color) {
    // The ribbon's face is the upper 104 of its 136 rows; the ends hang below it.
    Object& ribbon = Element(panel, "Ribbon", At({0.5f, 1}, {width, 136}, {0, 104 / 2.0f}));
    ribbon.Add<Image>(Image::Options{.sprite = "Ui/Ribbon", .color = color, .type = Image::Type::Sliced});
    // The bottom inset of 32 is the 136 - 104 rows of the hanging ends, so the title is centred on
    // the face and not on the whole picture.
    return Label(ribbon, "Title", Inset(96, 96, 32, 4),
                 {.key = titleKey,
                  .size = theme::titleSize,
                  .weight = theme::titleWeight,
                  .outline = theme::buttonOutline + 1,
                  .outlineColor = color.Darker(0.45f),
                  .wrap = false});
}

Color FaceOf(Style style) {
    // There is no default case, so that a compiler can warn of a new style left out; Plain goes on
    // to the return below.
    switch (style) {
        case Style::Go: return theme::go;
        case Style::Coins: return theme::coins;
        case Style::Video: return theme::info;
        case Style::Close: return theme::close;
        case Style::Plain: break;
    }
    return theme::card.Lighter(0.12f);
}

ButtonParts MakeButton(Object& parent, const std::string& name, const Placement& placement,
                       const ButtonLook& look) {
    const Color faceColor = FaceOf(look.style);
    Object& root = Element(parent, name, placement);
    Object& body = Element(root, "Body", Fill());
    // Used for the corners and the icon only: a placement lower than minTouch, or a stretched one
    // whose size.y is zero or less, is not enlarged by this.
    const float height = std::max(placement.size.y, theme::minTouch);
    const float radius = std::min(theme::buttonRadius, height / 2 - 2);
    Rounded(body, "Lip", Fill(), faceColor.Darker(theme::lipDarkening), radius);
    Image& face = Rounded(body, "Face", Inset(0, 0, theme::lipHeight, 0), faceColor, radius);
    Object& faceObject = face.Owner();
    // A soft light on the upper half, as on a toy's plastic.
    Rounded(faceObject, "Shine", Inset(10, 10, 0, 8), Rgb(0xFFFFFF, 0.16f), radius - 8, false)
        .Owner()
        .Rectangle()
        ->SetPlacement(
            {.anchorMin = {0, 0.5f}, .anchorMax = {1, 1}, .position = {0, -5}, .size = {-20, -10}});

    const bool hasLabel = !look.labelKey.empty() || !look.labelText.empty();
    Image* icon = nullptr;
    Text* label = nullptr;
    // Leaves 14 above and below the icon on the face, which is the height without the lip.
    const float iconSide = std::min(theme::iconSize, height - theme::lipHeight - 28);
    if (!look.icon.empty()) {
        icon = &Icon(faceObject, "Icon",
                     hasLabel ? At({0, 0.5f}, Vec2(iconSide), {28, 0}) : At(Vec2(0.5f), Vec2(iconSide)),
                     look.icon);
    }
    if (hasLabel) {
        // Past the icon's margin of 28, the icon and a gap of 8: an icon of 64 starts the words at
        // 100.
        const float left = icon ? 28 + iconSide + 8 : 28;
        label = &Label(faceObject, "Label", Inset(left, 28, 6, 6),
                       {.key = look.labelKey,
                        .text = look.labelText,
                        .size = look.textSize,
                        .weight = theme::buttonWeight,
                        .outline = theme::buttonOutline,
                        .outlineColor = faceColor.Darker(0.5f),
                        .wrap = false});
    }
    // Stays null for a button in a scroll view, and OnPress reads that null as the sign of one.
    Button* button = nullptr;
    if (!look.inScrollView) {
        button = &root.Add<Button>(Button::Options{.pressedColor = Rgb(0xE6E6E6), .pressedScale = 0.94f});
        button->target = &face;
    }
    // `label` and `icon` are null when the look asked for none, so check them before use.
    return {root, button, face, label, icon};
}

// Call it once for a button, as each call adds another ButtonAdvanced. An Animator already on the
// root is kept; otherwise the usual button animations are added. The behaviour is returned for
// further settings.
ButtonAdvanced& OnPress(const ButtonParts& button, std::function<void()> action) {
    auto& behaviour = button.root.Add<ButtonAdvanced>();
    auto* animator = button.root.Get<Animator>();
    behaviour.AnimatorComponent = animator ? animator : &button.root.Add<Animator>(ButtonAnimations());
    behaviour.isScrollView = button.button == nullptr;
    // An empty action is not listened for, because calling an empty std::function throws.
    if (action) behaviour.onClickAction.Listen(button.root, [action = std::move(action)] { action(); });
    return behaviour;
}

// Only the looks: the caller gives it its action through OnPress. It belongs on the panel's root,
// whose corner it overhangs by 30.
ButtonParts CloseButton(Object& panel) {
    return MakeButton(panel, "CloseButton", At({1, 1}, Vec2(theme::smallButton), {30, 30}),
                      {.style = Style::Close, .icon = "Icons/Close"});
}

BarParts Bar(Object& parent, const std::string& name, const Placement& placement, const std::string& icon,
             Color color) {
    Object& root = Element(parent, name, placement);
    const float height = placement.size.y;
    // For a height of 60 the badge is 74 across and the track starts at 37, under the badge's
    // middle, so its left end is hidden.
    const float badge = height + 14;
    Object& track =
        Rounded(root, "Track", Inset(badge / 2, 0, 0, 0), theme::track, height / 2, false).Owner();
    // Starts empty; the caller sets fillAmount. The corners follow the track's less the inset of
    // 5, so for a height of 60 their radius is 25. The height must be above 10 or the divisor is
    // no longer positive.
    auto& fill = Element(track, "Fill", Fill(5))
                     .Add<Image>(Image::Options{.sprite = "Ui/Round",
                                                .color = color,
                                                .type = Image::Type::Filled,
                                                .fillAmount = 0,
                                                .pixelsPerUnit = roundCorner / (height / 2 - 5),
                                                .raycastTarget = false});
    // Measured from the track's start, which is the badge's middle, so the number begins 4 past
    // the badge's right edge.
    Text& value = Label(track, "Value", Inset(badge / 2 + 4, 16, 0, 0),
                        {.size = std::max(theme::minTextSize, height * 0.62f),
                         .weight = FontWeight::Black,
                         .outline = theme::buttonOutline + 1,
                         .wrap = false});
    Object& holder = Element(root, "Badge", At({0, 0.5f}, Vec2(badge)));
    holder.Add<Image>(
        Image::Options{.sprite = "Ui/Circle", .color = color.Darker(0.2f), .raycastTarget = false});
    Rounded(holder, "Ring", Fill(5), color, badge / 2 - 5, false).sprite = "Ui/Circle";
    Image& picture = Icon(holder, "Icon", Fill(badge * 0.17f), icon);
    return {root, fill, value, picture};
}

PillParts Pill(Object& parent, const std::string& name, const Placement& placement, const std::string& icon) {
    Object& root = Element(parent, name, placement);
    const float height = placement.size.y;
    Rounded(root, "Back", Fill(), theme::panel.WithAlpha(0.92f), std::min(theme::pillRadius, height / 2));
    // Rounded sets the slicing for corners of 32 and only the sprite is changed afterwards, so the
    // outline needs the same corners to follow the back's edge.
    Rounded(root, "Rim", Fill(), theme::panelRim, std::min(theme::pillRadius, height / 2), false).sprite =
        "Ui/RoundOutline";
    // Larger than the pill and hung out by 18 on the left. At a height of 60 it is 72 wide and
    // ends at 54, and the value starts at 56.
    Image& picture = Icon(root, "Icon", At({0, 0.5f}, Vec2(height + 12), {-18, 0}), icon);
    Text& value = Label(root, "Value", Inset(height - 4, 30, 0, 0),
                        {.size = height * 0.56f,
                         .weight = FontWeight::Black,
                         .alignment = Alignment::Center,
                         .outline = theme::buttonOutline + 1,
                         .wrap = false});
    return {root, picture, value};
}

ToggleSwitch& Switch(Object& parent, const std::string& name, const Placement& placement, bool on) {
    Object& root = Element(parent, name, placement);
    const Vec2 size = placement.size;
    Image& track = Rounded(root, "Track", Fill(), theme::go, size.y / 2);
    Object& knob = Element(root, "Knob", At(Vec2(0.5f), Vec2(size.y - 16)));
    knob.Add<Image>(Image::Options{.sprite = "Ui/Circle", .raycastTarget = false});
    auto& toggle = root.Add<ToggleSwitch>();
    toggle.track = &track;
    toggle.knob = &knob;
    toggle.onColor = theme::go;
    toggle.offColor = theme::quietText.Darker(0.3f);
    // How far the knob's centre goes from the middle to either side. For 140 by 80 that is 30; the
    // knob of 64 then ends at 62 of the track's 70, the same 8 that it keeps above and below.
    toggle.travel = (size.x - size.y) / 2;
    // Comes last, once the track, knob, colours and travel are in place for it to work with.
    toggle.Set(on);
    return toggle;
}

ListParts List(Object& parent, const std::string& name, const Placement& placement, float spacing) {
    Object& root = Element(parent, name, placement);
    // Clear, but it catches the drags between the rows.
    root.Add<Image>(Image::Options{.color = Rgb(0xFFFFFF, 0)});
    auto& view = root.Add<ScrollView>();
    // Held by its top edge and as wide as the view, so it grows downwards. The height of zero is
    // only a start: fitHeight makes it follow the rows.
    Object& content = Element(root, "Content",
                              {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 0}});
    content.Add<VerticalLayout>(LayoutGroup::Options{.padding = {.top = 8, .bottom = 8},
                                                     .spacing = Vec2(spacing),
                                                     .childAlignment = Alignment::Upper,
                                                     .controlChildWidth = true,
                                                     .fitHeight = true});
    view.content = &content;
    // Rows go under `content`; children of the root would not scroll.
    return {root, content};
}

WindowParts Window(Object& root, Vec2 size, const std::string& titleKey) {
    root.Add<RectTransform>(Fill());
    // Over the whole screen: nothing beneath an open window takes a press.
    root.Add<Image>(Image::Options{.color = theme::windowShade});
    root.Add<CanvasGroup>();
    root.Add<Animator>(PopupAnimations());
    // A little below the middle, so that the ribbon has room above.
    PanelParts panel = Panel(root, "Panel", At(Vec2(0.5f), size, {0, -40}));
    // At most 720, and at least 80 clear at each side: a window of 1016 gets 720, one of 800 gets
    // 640.
    Text& title = Ribbon(panel.root, titleKey, std::min(720.0f, size.x - 160));
    ButtonParts close = CloseButton(panel.root);
    // Below the ribbon's face.
    panel.body.Rectangle()->SetPlacement(Inset(theme::padding, theme::padding, theme::padding, 96));
    return {root, panel.root, panel.body, title, close};
}

}  // namespace kit
