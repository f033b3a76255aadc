/*
 * Builds the main screen and the popup host as object trees in code, and hands their changing
 * parts to the components that run them. BuildMainScreen puts one MainGUI on the screen's root and
 * passes it to a helper for each region, which makes its elements and stores references to them in
 * that component. Button presses go back the other way, through small lambdas that hold the
 * MainGUI by reference and call its handlers. Elements that appear only at times are built at once
 * and left inactive. Cards and windows are instead handed over as a name with a build function,
 * which fills in a root object given to it.
 */
#include "Content/Ui/MainScreen.h"

#include "Content/Animations/UiAnimations.h"
#include "Content/Ui/Kit.h"
#include "Content/Ui/NewGameWindow.h"
#include "Content/Ui/PublishingWindow.h"
#include "Content/Ui/StaffWindows.h"
#include "Content/Ui/StatisticsWindow.h"
#include "Content/Ui/StudioWindows.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/ClipRect.h"
#include "Engine/Ui/HorizontalLayout.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/LayoutElement.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/VerticalLayout.h"
#include "Scripts/GUI/Main/EmployeeBlockItem.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/GUI/Main/TutorialPopupController.h"
#include "Scripts/GUI/Popups/ButtonAdvanced.h"
#include "Scripts/GUI/Popups/FadingShade.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/GUI/Publishing/SwitchItem.h"
#include "Scripts/Gameplay/Purchase/ClearOfScreenButtons.h"

namespace {

constexpr float margin = theme::screenMargin;
// What a worker may call for: every food by its template's name, a burning computer and an empty toilet.
const char* const reasons[] = {"Coffee", "TomatoJuice", "Beans", "Milk",   "Tomato",     "Potato",
                               "Fries",  "Patty",       "Bun",   "Burger", "ToiletRoll", "Fire"};

// The sprite path for an entry of `reasons`: "Coffee" gives "Food/Coffee", and "Fire" alone comes
// from the icons. A new entry therefore needs a sprite of the same name under "Food/", or a case
// of its own here.
std::string ReasonSprite(const std::string& reason) {
    return reason == "Fire" ? "Icons/Fire" : "Food/" + reason;
}

// A round icon button with its name beneath, in outlined type on a dark tag as wide as the name: the office
// scrolls under these buttons, and a label of it passing beneath must not show through the letters.
kit::ButtonParts SideButton(Object& parent, const std::string& name, const Placement& placement,
                            const std::string& icon, const std::string& captionKey, kit::Style style,
                            std::function<void()> opens) {
    // No label is given, so the kit makes an icon button; the caption is added separately below
    // it.
    kit::ButtonParts button = kit::MakeButton(parent, name, placement, {.style = style, .icon = icon});
    button.root.SetTag(ClearOfScreenButtons::buttonTag);
    kit::OnPress(button, std::move(opens));
    constexpr float tagHeight = 52;
    // Centred 32 under the button's lower edge and 52 high, the tag runs from 6 to 58 below the
    // button. A radius of half the height makes its ends full half circles. It takes no presses,
    // so only the button itself answers.
    Image& tag = kit::Rounded(button.root, "CaptionTag", kit::Centred({0.5f, 0}, {260, tagHeight}, {0, -32}),
                              theme::ink.WithAlpha(0.7f), tagHeight / 2, false);
    // The layout replaces the 260 given above with the width of the caption plus 18 on each side,
    // so a caption 150 wide gets a tag of 186. The padding keeps the letters clear of the rounded
    // ends.
    tag.Owner().Add<HorizontalLayout>(LayoutGroup::Options{.padding = {.left = 18, .right = 18},
                                                           .childAlignment = Alignment::Center,
                                                           .controlChildWidth = true,
                                                           .controlChildHeight = true,
                                                           .fitWidth = true});
    // Without wrapping the name stays on one line, and the tag grows sideways with a longer
    // translation instead of the text breaking inside its fixed height.
    kit::Label(tag.Owner(), "Caption", kit::Sized({200, tagHeight}),
               {.key = captionKey,
                .size = theme::smallSize,
                .weight = FontWeight::Black,
                .outline = theme::worldOutline,
                .wrap = false});
    return button;
}

// The balance, and the calendar under it.
void AddMoneyAndCalendar(Object& screen, MainGUI& gui) {
    kit::PillParts money = kit::Pill(
        screen, "MoneyBar", kit::At({0, 1}, {440, theme::pillHeight}, {margin + 20, -margin}), "Icons/Coin");
    // The tag goes on the object that holds the number, not on the pill, so a search by it leads
    // straight to the text.
    money.value.Owner().SetTag("MoneyBarText");
    money.value.text = "0";
    gui.moneyValueText = &money.value;
    gui.MoneyBlockContainer = &money.root.Add<Animator>(MoneyBarAnimations());

    // Its top edge is 136 below that of the money pill. A change of `theme::pillHeight` alters the
    // gap between the two, since this offset is not derived from it.
    kit::PillParts calendar = kit::Pill(
        screen, "Calendar", kit::At({0, 1}, {440, 96}, {margin + 20, -margin - 136}), "Icons/Calendar");
    calendar.value.fontSize = 38;
    gui.dateValue = &calendar.value;
    MakeCalendarButton(calendar.root);
    // In a pill of 440 by 96 these insets leave a track 310 wide and 14 high (96 - 10 - 72), so
    // the radius of 7 rounds its ends fully. Neither the track nor its fill takes presses, which
    // leaves them to the calendar's own button.
    Object& track =
        kit::Rounded(calendar.root, "MonthTrack", kit::Inset(96, 34, 10, 72), theme::track, 7, false).Owner();
    // Inset by 2, the fill is 306 by 10 inside the track. It starts empty and is changed through
    // `fillAmount`, not by resizing the element.
    gui.monthFill = &kit::Element(track, "MonthFill", kit::Fill(2))
                         .Add<Image>(Image::Options{.sprite = "Ui/Round",
                                                    .color = theme::coins,
                                                    .type = Image::Type::Filled,
                                                    .fillAmount = 0,
                                                    .pixelsPerUnit = 32 / 5.0f,
                                                    .raycastTarget = false});
}

// The store with its badge, and the settings.
void AddCornerButtons(Object& screen, MainGUI& gui) {
    kit::ButtonParts settings = kit::MakeButton(screen, "SettingsButton",
                                                kit::At({1, 1}, Vec2(theme::smallButton), {-margin, -margin}),
                                                {.style = kit::Style::Plain, .icon = "Icons/Gear"});
    settings.root.SetTag(ClearOfScreenButtons::buttonTag);
    kit::OnPress(settings, [&gui] { gui.onSettingsButtonClick(); });
    // The store sits 160 to the left of the settings, measured between their right edges, so the
    // space between the buttons is 160 less `theme::smallButton`.
    kit::ButtonParts store =
        SideButton(screen, "StoreButton", kit::At({1, 1}, Vec2(theme::smallButton), {-margin - 160, -margin}),
                   "Icons/Store", "main_store", kit::Style::Coins, [&gui] { gui.onStoreButtonClick(); });
    // Its pivot is its own upper right corner, so the offset makes the badge hang 14 beyond the
    // button's corner both ways. It takes no presses: a tap on the overlapping part still reaches
    // the store button.
    Object& badge = kit::Element(store.root, "FreeCoinsBadge", kit::At({1, 1}, Vec2(64), {14, 14}));
    badge.SetTag("FreeCoinsAlert");
    badge.Add<Image>(Image::Options{.sprite = "Icons/Alert", .preserveAspect = true, .raycastTarget = false});
    badge.SetActive(false);
    gui.freeCoinsNotification = &badge;
}

// Staff and equipment, in the right column under the settings, clear of the office's middle.
void AddUpgradeButtons(Object& screen, MainGUI& gui) {
    // SideButton returns its parts by value, but `root` is a reference to the object in the tree,
    // so the address taken here stays good after the temporary is gone. The same holds for the
    // equipment button. Both are placed by Centred because the tutorial's arrow aims at the corner
    // of an element placed that way.
    gui.tutorialUpgradeButton =
        &SideButton(screen, "StaffButton", kit::Centred({1, 1}, Vec2(150), {-margin - 105, -margin - 300}),
                    "Icons/Staff", "main_staff", kit::Style::Video,
                    [&gui] { gui.onStaffUpgradeButtonClick(); })
             .root;
    // The centres are 240 apart to make room for the caption above: the staff button ends 375
    // below the margin, its tag reaches 433, and this button begins at 465.
    gui.tutorialTechnicsUpgradeButton =
        &SideButton(screen, "EquipmentButton",
                    kit::Centred({1, 1}, Vec2(150), {-margin - 105, -margin - 540}), "Icons/Machines",
                    "main_equipment", kit::Style::Video, [&gui] { gui.onUpgradeButtonClick(); })
             .root;
}

constexpr float blockWidth = 580;  // the development block, narrow enough to leave the office's middle
// Used as the top padding of the block's layout. The ring and the name reach 12 + 108 = 120 down
// from the top of the body, so a taller title needs a larger value here or the first bar runs into
// it.
constexpr float blockTitle = 134;  // the icon and the game's name above the bars
// The 26 and 20 are the left and right padding of the block's layout in AddGameBlocks and must
// change with them. That leaves 534, less a rim on each side.
constexpr float barWidth = blockWidth - 26 - 20 - 2 * theme::rim;

// One bar of the game in development, with the layer above it into which work bubbles fly.
Object& AddProgressBar(Object& column, const std::string& name, const std::string& icon, Color color,
                       Ref<Image>& fill, Ref<Text>& value, Ref<Object>& overlay, Ref<Object>& endpoint) {
    // `bar` holds references to parts that live in the tree, so the addresses stored below remain
    // valid when this local goes.
    kit::BarParts bar = kit::Bar(column, name, kit::Sized({barWidth, 60}), icon, color);
    fill = &bar.fill;
    value = &bar.value;
    // A child of the bar itself, added after the bar's own parts, so it covers the whole bar and
    // moves and hides with it.
    Object& layer = kit::Element(bar.root, "Overlay", kit::Fill());
    overlay = &layer;
    // The bubbles' target lies 40 in from the bar's left end, at half its height, where the icon
    // badge is.
    endpoint = &kit::Element(layer, "BubbleEnd", kit::At({0, 0.5f}, Vec2(10), {40, 0}));
    return bar.root;
}

constexpr float pipSide = 40;
constexpr float pipGap = 6;
// The wizard finds five bugs in every game and asks for at most five notes.
constexpr int pipCount = 5;

// A row of pips that the screen switches between their two sprites, the bugs' with a tick once fixed.
Ref<Object> AddPipRow(Object& parent, const std::string& name, const std::string& active,
                      const std::string& inactive, bool ticks) {
    // Five pips with their gaps come to 5 * 46 = 230, one gap more than they fill. Two such rows
    // with 24 between them take 484, which has to stay within `barWidth`; a higher `pipCount` must
    // be checked against that.
    Object& row = kit::Element(parent, name, kit::Sized({pipCount * (pipSide + pipGap), pipSide}));
    row.Add<HorizontalLayout>(
        LayoutGroup::Options{.spacing = Vec2(pipGap), .childAlignment = Alignment::Left});
    // Names run from "Pip1" to "Pip5". All are made in advance and hidden, so showing a game's
    // bugs or notes only means switching on as many as it has.
    for (int i = 1; i <= pipCount; ++i) {
        Object& pip = kit::Element(row, "Pip" + std::to_string(i), kit::Sized(Vec2(pipSide)));
        pip.Add<Image>(Image::Options{.sprite = active, .preserveAspect = true, .raycastTarget = false});
        // SwitchItem gets both sprite names here; the picture itself starts out with the active
        // one.
        auto& item = pip.Add<SwitchItem>();
        item.itemActive = active;
        item.itemInactive = inactive;
        if (ticks) {
            // Sits on the pip's lower right corner and hangs over it by 6 to the right and 4
            // below. Only a row with ticks sets `checkIcon`; for the notes it is left untouched.
            Object& tick = kit::Element(pip, "Tick", kit::At({1, 0}, Vec2(24), {6, -4}));
            tick.Add<Image>(
                Image::Options{.sprite = "Ui/Circle", .color = theme::go, .raycastTarget = false});
            kit::Icon(tick, "Check", kit::Fill(4), "Icons/Check");
            tick.SetActive(false);
            item.checkIcon = &tick;
        }
        pip.SetActive(false);
    }
    return row;
}

// Under the bars: the bugs that the tester has still to fix, and the notes written of those wanted.
void AddPips(Object& block, MainGUI& gui) {
    Object& pips = kit::Element(block, "Pips", kit::Sized({barWidth, pipSide + 20}));
    pips.Add<HorizontalLayout>(LayoutGroup::Options{.spacing = Vec2(24), .childAlignment = Alignment::Left});
    gui.bugsContainer = AddPipRow(pips, "Bugs", "Icons/Bug", "Icons/Shield", true);
    gui.notesContainer = AddPipRow(pips, "Notes", "Icons/NoteOn", "Icons/NoteOff", false);
}

// Makes the new game button and the development block in one column at the lower left. Both are
// left inactive at the end, and MainGUI receives a reference to each.
void AddGameBlocks(Object& screen, MainGUI& gui) {
    Object& area = kit::Element(screen, "NewGameArea",
                                {.anchorMin = {0, 0},
                                 .anchorMax = {0, 0},
                                 .pivot = {0, 0},
                                 .position = {margin, 0},
                                 .size = {720, 1100}});
    auto& column = area.Add<VerticalLayout>(LayoutGroup::Options{
        .padding = {.bottom = 130}, .spacing = Vec2(theme::gap), .childAlignment = Alignment::LowerLeft});
    gui.newGameButtonContainer = &column;

    Object& newGame = kit::Element(area, "NewGameBlock", kit::Sized({560, theme::buttonHeight + 10}));
    gui.newGameBlock = &newGame;
    kit::OnPress(
        kit::MakeButton(
            newGame, "StartGameButton", kit::Centred(Vec2(0.5f), {560, theme::buttonHeight}),
            {.style = kit::Style::Go, .labelKey = "main_new_game", .icon = "Icons/Gamepad", .textSize = 56}),
        [&gui] { gui.onCreateGameClick(); });

    // As tall as the bars that the game has: the panel's layout fits its height to them, under the title.
    kit::PanelParts block = kit::Panel(area, "ActiveGameBlock", kit::Sized({blockWidth, 0}));
    // The panel's own parts are taken out of the layout that is about to be added, so that they
    // keep their stretched placement and do not count towards its height. This has to run before
    // "Bars" and "Pips" are added to the same root: as children they would be marked too, and the
    // block would no longer grow with them.
    for (Object* part : block.root.Children())
        part->Add<LayoutElement>(LayoutElement::Options{.ignoreLayout = true});
    // The height of 0 given to the panel is replaced by the sum of what the layout holds. With one
    // bar of 60 and the pips' 60 that is 134 + 60 + 60 + 22 = 276, apart from any gap between the
    // two.
    block.root.Add<VerticalLayout>(LayoutGroup::Options{
        .padding = {.left = 26, .right = 20, .top = blockTitle, .bottom = 22}, .fitHeight = true});
    gui.activeGameBlock = &block.root;
    // The ring and the name go in the body, which the layout ignores, so they stay in the title
    // space whatever the number of bars.
    Object& ring = kit::Element(block.body, "IconRing", kit::At({0, 1}, Vec2(108), {14, -12}));
    ring.Add<Image>(Image::Options{.sprite = "Ui/Circle", .color = theme::track, .raycastTarget = false});
    gui.gameIconFill = &kit::Element(ring, "Fill", kit::Fill())
                            .Add<Image>(Image::Options{.sprite = "Ui/Ring",
                                                       .color = theme::coins,
                                                       .type = Image::Type::Filled,
                                                       .fill = Image::Fill::Radial,
                                                       .origin = Image::Origin::Top,
                                                       .raycastTarget = false});
    gui.gameIcon = &kit::Icon(ring, "Icon", kit::Fill(16), "Icons/Disc");
    // The player's own words, shown as typed, and kept inside the block however long they are.
    Object& nameFrame =
        kit::Element(block.body, "GameNameFrame", kit::At({0, 1}, {blockWidth - 160, 108}, {136, -12}));
    // The frame starts 14 to the right of the ring (14 + 108 + 14 = 136) and is 420 wide, ending
    // at 556 of the block's 580. Text beyond it is cut off.
    nameFrame.Add<ClipRect>();
    gui.gameNameText = &kit::Label(nameFrame, "GameName", kit::Fill(),
                                   {.size = theme::headingSize,
                                    .weight = FontWeight::Black,
                                    .alignment = Alignment::Left,
                                    .wrap = false});
    // Otherwise tags typed into a name would be read as styling and disappear from it.
    gui.gameNameText->richText = false;
    // Also fits its own height, which feeds the block's: four bars give 4 * 60 + 3 * 16 = 288.
    Object& bars = kit::Element(block.root, "Bars", kit::Sized({barWidth, 0}));
    bars.Add<VerticalLayout>(
        LayoutGroup::Options{.spacing = Vec2(16), .childAlignment = Alignment::UpperLeft, .fitHeight = true});
    gui.barLeft = &AddProgressBar(bars, "CodeBar", "Icons/Code", theme::info, gui.codeFill, gui.codeText,
                                  gui.barLeftOverlay, gui.bubbleEndpointLeftOverlay);
    gui.barRight = &AddProgressBar(bars, "ArtBar", "Icons/Art", theme::close, gui.graphicsFill,
                                   gui.designText, gui.barRightOverlay, gui.bubbleEndpointRightOverlay);
    gui.bar3d = &AddProgressBar(bars, "Art3DBar", "Icons/Art3D", theme::coins, gui.graphics3dFill,
                                gui.art3dText, gui.bar3dOverlay, gui.bubbleEndpointArt3DOverlay);
    // Has to come before the script's endpoint below, which is made inside `gui.barServerOverlay`,
    // and that reference is filled by this call.
    gui.barServer =
        &AddProgressBar(bars, "ServerBar", "Icons/Server", theme::go, gui.serverCodeFill, gui.codeServerText,
                        gui.barServerOverlay, gui.bubbleEndpointServerOverlay);
    // The script has no bar: its bubbles fly to the ring round the icon.
    gui.bubbleEndpointScriptOverlay =
        &kit::Element(*gui.barServerOverlay, "ScriptEnd", kit::At({0, 1}, Vec2(10)));
    // Goes in the root and not in "Bars", so the layout sets it beneath the whole group. It is
    // made before ShowOnly runs, so that the pips' pictures are there when the block is gone
    // through.
    AddPips(block.root, gui);
    // The block takes no taps, so that the joystick answers on it as on the office around it.
    kit::ShowOnly(block.root);
    newGame.SetActive(false);
    block.root.SetActive(false);
}

void AddRequestCards(Object& screen, MainGUI& gui) {
    // Stretched along the bottom edge: with anchors at 0 and 1 the width is added to the parent's,
    // so -2 * margin leaves one margin at either side. The height is a plain 340, just above the
    // 330 of a card.
    Object& row = kit::Element(screen, "EmployeeContainer",
                               {.anchorMin = {0, 0},
                                .anchorMax = {1, 0},
                                .pivot = {0, 0},
                                .position = {margin, 130},
                                .size = {-2 * margin, 340}});
    row.Add<HorizontalLayout>(
        LayoutGroup::Options{.spacing = Vec2(theme::gap), .childAlignment = Alignment::LowerLeft});
    gui.employeeContainer = &row;
    // Only the name and the builder are stored; no card is made here.
    gui.employeeBlockItem = {"EmployeeBlock", BuildRequestCard};
}

void AddHelpArrow(Object& screen, MainGUI& gui) {
    Object& arrow = kit::Element(screen, "HelpArrow", kit::At(Vec2(0.5f), Vec2(10)));
    // Pointing down and to the left, at the upper right corner of its target, with its tip on its origin.
    arrow.SetLocalEuler({0, 0, -45});
    // The picture stands with its bottom middle at the arrow's origin and rises from there. The
    // turn of -45 degrees on the parent swings it to the upper right, so the tip stays put.
    kit::Icon(arrow, "Sprite", kit::At({0.5f, 0}, Vec2(130), {0, 0}), "Icons/Arrow");
    arrow.Add<Animator>(HelpArrowAnimations());
    arrow.SetActive(false);
    gui.helpArrow = &arrow;
}

}  // namespace

// MainGUI is added first because every helper writes into it. Its references are still unset at
// that moment, so nothing that runs during the Add itself can rely on them.
void BuildMainScreen(Object& canvas) {
    Object& screen = kit::Element(canvas, "MainScreen", kit::Fill());
    auto& gui = screen.Add<MainGUI>();
    AddGameBlocks(screen, gui);
    AddRequestCards(screen, gui);
    AddMoneyAndCalendar(screen, gui);
    AddCornerButtons(screen, gui);
    AddUpgradeButtons(screen, gui);
    AddHelpArrow(screen, gui);
}

// Windows get a canvas of their own, a root object apart from the main screen, whose sort order
// puts it over canvases with a lower one.
void BuildPopupHost() {
    Object& layer = Object::Create("PopupCanvas");
    layer.Add<Canvas>(Canvas::Options{.sortOrder = 10});
    auto& host = layer.Add<PopupGUI>();
    // Made before the container, so that the shade lies behind the windows placed there. It starts
    // inactive, and the host holds it as `overlayObject`.
    Object& dimmer = kit::Element(layer, "Dimmer", kit::Fill());
    dimmer.Add<Image>(Image::Options{.color = theme::dimmer});
    dimmer.Add<FadingShade>();
    dimmer.SetActive(false);
    host.overlayObject = &dimmer;
    host.container = &kit::Element(layer, "Container", kit::Fill());
    host.tutorialPrefab = {"TutorialCard", BuildTutorialCard};
    AddReleaseWindows(host);
    AddStaffWindows(host);
    AddStudioWindows(host);
    host.newGamePrefab = {"NewGameWindow", BuildNewGameWindow};
}

// A tip about the office is about what happens in it: the card stands low on the screen without a shade of
// its own, so that what the player just did (a desk dropping into place, a worker arriving) stays in view.
void BuildTutorialCard(Object& root) {
    kit::WindowParts window = kit::Window(root, {980, 660}, "tutorial_title");
    // Only the colour is cleared. The image stays on the root, which kit::Window sets up to take
    // presses meant for what lies beneath.
    root.Require<Image>().color = Rgb(0xFFFFFF, 0);
    // Moves the panel from the middle to the bottom of the screen, where it spans 90 to 750 above
    // the lower edge. The size repeats the one passed to kit::Window and should be changed
    // together with it.
    window.panel.Rectangle()->SetPlacement(kit::At({0.5f, 0}, {980, 660}, {0, 90}));
    auto& card = root.Add<TutorialPopupController>();
    Object& body = window.body;
    card.picture = &kit::Icon(body, "Picture", kit::At({0, 1}, Vec2(190), {0, -20}), "Tutorial/Step1");
    // The left inset of 210 leaves 20 beside the picture of 190, and the bottom inset of 180
    // leaves 160 above the OK button's base for its height.
    card.desc = &kit::Label(body, "Description", kit::Inset(210, 0, 180, 0),
                            {.size = theme::bodySize, .alignment = Alignment::Center});
    // Shares the rectangle of the description. The controller gets the object here, where for the
    // description it gets the Text.
    Text& field = kit::Label(body, "TextField", kit::Inset(210, 0, 180, 0), {});
    card.textField = &field.Owner();
    kit::ButtonParts ok =
        kit::MakeButton(body, "OkButton", kit::At({0.5f, 0}, {520, theme::buttonHeight}, {0, 20}),
                        {.style = kit::Style::Go, .labelKey = "tutorial_ok"});
    kit::OnPress(ok, [&card] { card.OnButtonPress(); });
    // The cross calls the same handler as OK, so a tip closed that way passes through the
    // controller as well.
    kit::OnPress(window.close, [&card] { card.OnButtonPress(); });
}

void BuildRequestCard(Object& root) {
    // The root arrives without a RectTransform, so it is added before anything is laid out inside.
    // The row's layout places the card, and only the size counts.
    root.Add<RectTransform>(kit::Sized({230, 330}));
    auto& item = root.Add<EmployeeBlockItem>();
    Object& card = kit::Card(root, "Card", kit::Fill());
    // Found by the name that kit::Card gives its part, so a rename there must be followed here.
    // The picture in the portrait is also called "Face", but it is made later and one level
    // further down.
    item.baseColor = card.Child("Face").Get<Image>();
    // Ends 186 below the card's top (16 + 170), which leaves 14 before the timers, whose top inset
    // is 200.
    Object& portrait = kit::Element(card, "Portrait", kit::At({0.5f, 1}, Vec2(170), {0, -16}));
    portrait.Add<Image>(Image::Options{.sprite = "Ui/Circle", .color = theme::panel, .raycastTarget = false});
    item.workerImage = &kit::Icon(portrait, "Face", kit::Fill(6), "Workers/Worker1");
    // What the worker calls for, in a bubble at the portrait's shoulder.
    Object& bubble = kit::Element(card, "Need", kit::At({1, 1}, Vec2(104), {10, 14}));
    bubble.Add<Image>(Image::Options{.sprite = "Ui/Circle", .color = theme::text, .raycastTarget = false});
    Object& needs = kit::Element(bubble, "Reasons", kit::Fill(12));
    // Every reason has its icon stacked in the same place, hidden and named by the reason itself,
    // so one is shown by switching on the child of that name.
    for (const char* reason : reasons)
        kit::Icon(needs, reason, kit::Fill(), ReasonSprite(reason)).Owner().SetActive(false);
    item.reasonContainer = &needs;

    // The insets leave a strip of 206 by 110 under the portrait. "TimerUnlimited" uses the same
    // ones, so the two blocks lie over each other; neither is hidden here, and the item gets a
    // reference to both.
    Object& limited = kit::Element(card, "TimerLimited", kit::Inset(12, 12, 20, 200));
    kit::Icon(limited, "Clock", kit::At({0, 0.5f}, Vec2(64)), "Icons/Clock");
    // Starts 64 in, just past the clock, which leaves 142 for the time.
    item.timerText = &kit::Label(limited, "Time", kit::Inset(64, 0, 0, 0),
                                 {.size = theme::headingSize, .weight = FontWeight::Black, .wrap = false});
    item.timerBlockLimited = &limited;
    Object& unlimited = kit::Element(card, "TimerUnlimited", kit::Inset(12, 12, 20, 200));
    kit::Label(unlimited, "NoRush", kit::Fill(),
               {.key = "main_no_rush",
                .size = theme::smallSize,
                .weight = FontWeight::Black,
                .color = theme::quietText,
                .wrap = false});
    item.timerBlockUnlimited = &unlimited;
    // A card only tells; a thumb on it walks the player.
    kit::ShowOnly(root);
}
