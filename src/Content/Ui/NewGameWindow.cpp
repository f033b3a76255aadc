/*
 * Builds the window of the new-game wizard and the genre popup as trees of objects, then gives
 * their controllers references to the parts they drive. Presses travel back through small lambdas
 * that call the controller or the row's own component. The wizard's screens lie side by side in
 * one long strip behind a clipped viewport, so the order of the calls that add them is their order
 * from left to right. The controller has to exist before the screens, since their builders write
 * references into it. Rows, icon tiles, staff cards and the popup are passed on as named builder
 * functions instead of being built with the window.
 */
#include "Content/Ui/NewGameWindow.h"

#include <string>

#include "Content/Animations/UiAnimations.h"
#include "Content/Animations/WizardAnimations.h"
#include "Content/Ui/Kit.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/ClipRect.h"
#include "Engine/Ui/GridLayout.h"
#include "Engine/Ui/HorizontalLayout.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextField.h"
#include "Engine/Ui/VerticalLayout.h"
#include "Scripts/GUI/Main/EmployeeBlockItem.h"
#include "Scripts/GUI/Wizard/ConfirmGenrePopup.h"
#include "Scripts/GUI/Wizard/CreateGameSetectorBlock.h"
#include "Scripts/GUI/Wizard/FeatureItem.h"
#include "Scripts/GUI/Wizard/GameIcon.h"
#include "Scripts/GUI/Wizard/NewGameCreationController.h"
#include "Scripts/GUI/Wizard/SummaryItem.h"

namespace {

// The panel and what lies inside its rim and padding, in layout units.
constexpr Vec2 windowSize{1000, 1640};
// The 1000 repeats windowSize.x, so the two must change together. Screens, headings, grids and the
// strip's animations all take their width from this value.
constexpr float screenWidth = 1000 - 2 * theme::padding;
// The 20 is the space between the buttons and the viewport, which is inset from the bottom by this
// whole height.
constexpr float barHeight = theme::buttonHeight + 20;  // the back and next buttons
// The screens start their content 10 or 16 units below this band, and the worker tip is sized to
// cover it.
constexpr float headingHeight = 100;
constexpr int stripLength = 7;  // the six screens and the dummy that stands in for the model screen

constexpr Color chosenColor = theme::go;
constexpr Color lockedColor = theme::close.Darker(0.22f);
constexpr Color lockedText = Rgb(0xFFD9D6);
// Almost opaque, so the picture and prices under it fade out and the worker's portrait and words
// can use the same area.
constexpr Color veil = Rgb(0x1B2140, 0.93f);

// An icon and a number side by side, such as a price.
Text& Figure(Object& parent, const std::string& icon, float height, Color color = theme::text) {
    // The icon is a square of the given height and the number starts 8 units after it. With a
    // height of 76 the number starts at 84 and its text size is 76 * 0.72, about 54.7.
    kit::Icon(parent, "Icon", kit::At({0, 0.5f}, Vec2(height)), icon);
    return kit::Label(parent, "Value", kit::Inset(height + 8, 0, 0, 0),
                      {.size = height * 0.72f,
                       .weight = FontWeight::Black,
                       .color = color,
                       .alignment = Alignment::Left,
                       .outline = theme::buttonOutline,
                       .wrap = false});
}

// A dark rounded pill behind a figure.
Object& FigurePill(Object& parent, const std::string& name, const Placement& placement, Color back) {
    // Half the height as radius makes the ends full half circles: a pill 96 high gets 48. The
    // placement therefore needs a real height, not one that comes from stretching.
    Object& pill = kit::Rounded(parent, name, placement, back, placement.size.y / 2, false).Owner();
    // Callers get this inner element, not the pill, so that a figure keeps clear of the round
    // ends. To show or hide the whole pill they must go through Parent(), as hiding the inner
    // element would leave the coloured back standing.
    return kit::Element(pill, "Inside", kit::Inset(14, 18, 6, 6));
}

// The heading over a screen of the strip.
void Heading(Object& screen, const std::string& key, const std::string& icon) {
    // Hangs from the middle of the screen's top edge, in the band that the content below leaves
    // free.
    Object& head = kit::Element(screen, "Heading", kit::At({0.5f, 1}, {screenWidth, headingHeight}));
    kit::Icon(head, "Icon", kit::At({0, 0.5f}, Vec2(84), {6, 0}), icon);
    kit::Label(
        head, "Title", kit::Inset(108, 0, 0, 0),
        {.key = key, .size = theme::headingSize, .weight = FontWeight::Black, .alignment = Alignment::Left});
}

// Adds one page to the strip. The height of 0 is only a placeholder, because the strip's layout
// controls its children's height, while the width must stay screenWidth for the pages to line up
// with the viewport.
Object& Screen(Object& strip, const std::string& name) {
    return kit::Element(strip, name, kit::Sized({screenWidth, 0}));
}

// The licence, the free mark, the disc price and, in their place, the veil of a missing worker, on the face
// of a platform or model button.
void SelectorParts(CreateGameSetectorBlock& block, Object& face, bool wide) {
    // There are two arrangements: wide puts the picture on the left with the text beside it,
    // narrow stacks everything under the picture. In the wide one the picture ends at 30 + 250 =
    // 280 and the name starts at 310; in the narrow one it ends 18 + 230 = 248 below the top and
    // the name starts at 254.
    const Placement picture =
        wide ? kit::At({0, 0.5f}, Vec2(250), {30, 4}) : kit::At({0.5f, 1}, {320, 230}, {0, -18});
    block.icon = &kit::Icon(face, "Picture", picture, "DevIcons/Computer");
    // Inset takes left, right, bottom and top. The wide name stays 150 above the bottom, which
    // clears the price pill that ends at 40 + 96 = 136.
    const Placement name = wide ? kit::Inset(310, 24, 150, 30) : kit::At({0.5f, 1}, {400, 76}, {0, -254});
    block.itemName = &kit::Label(face, "Name", name,
                                 {.size = theme::headingSize,
                                  .weight = FontWeight::Black,
                                  .alignment = wide ? Alignment::Left : Alignment::Center,
                                  .outline = theme::buttonOutline,
                                  .wrap = false});
    // In the narrow form the price stands above the disc price: that one ends at 22 + 76 = 98 and
    // this one starts at 112, both measured from the bottom.
    const Placement price =
        wide ? kit::At({0, 0}, {250, 96}, {310, 40}) : kit::At({0.5f, 0}, {300, 88}, {0, 112});
    Object& priceBlock = FigurePill(face, "Price", price, theme::ink.WithAlpha(0.55f));
    block.price = &Figure(priceBlock, "Icons/Coin", 76, theme::coins);
    // The animator goes on the pill itself, and Owner() turns the new component back into that
    // pill, so priceBlock is the object that both carries the animation and can be hidden as a
    // whole.
    block.priceBlock = &priceBlock.Parent()->Add<Animator>(MoneyBarAnimations()).Owner();
    // Uses the same placement as the price, so only one of the two can be shown at a time without
    // overlapping.
    Object& freeBlock = FigurePill(face, "Free", price, theme::go.Darker(0.15f));
    kit::Label(
        freeBlock, "Label", kit::Fill(),
        {.key = "wizard_free", .size = 48, .weight = FontWeight::Black, .outline = theme::buttonOutline});
    block.freeBlock = freeBlock.Parent();
    // In the wide form it starts at 580, to the right of the price pill that ends at 310 + 250 =
    // 560.
    const Placement disc =
        wide ? kit::At({0, 0}, {230, 96}, {580, 40}) : kit::At({0.5f, 0}, {300, 76}, {0, 22});
    Object& discBlock = FigurePill(face, "DiscPrice", disc, theme::ink.WithAlpha(0.35f));
    block.cdPrice = &Figure(discBlock, "Icons/Disc", 64);
    block.cdPriceBlock = discBlock.Parent();

    // Fills the face and is added after the picture and the prices, so it is drawn over them. It
    // takes no layout space of its own and can be switched on and off without moving anything.
    Object& veilBlock =
        kit::Rounded(face, "NeedsWorker", kit::Fill(), veil, theme::buttonRadius, false).Owner();
    Object& portrait =
        kit::Element(veilBlock, "Portrait",
                     wide ? kit::At({0, 0.5f}, Vec2(200), {50, 0}) : kit::At({0.5f, 1}, Vec2(200), {0, -30}));
    portrait.Add<Image>(Image::Options{.sprite = "Ui/Circle", .color = theme::close, .raycastTarget = false});
    block.workerIcon = &kit::Icon(portrait, "Face", kit::Fill(8), "Workers/Worker1");
    kit::Icon(portrait, "Lock", kit::At({1, 0}, Vec2(80), {10, -10}), "Icons/Lock");
    // On a wide button the words stand under the name, lined up with it.
    const Alignment align = wide ? Alignment::Left : Alignment::Center;
    // In the narrow form the words begin 330 below the top, just where the name ends: 254 + 76.
    Object& words =
        kit::Element(veilBlock, "Words", wide ? kit::Inset(310, 24, 20, 120) : kit::Inset(16, 16, 20, 330));
    // The labels below have a width of 0, so controlChildWidth is what stretches them to the
    // column. Without it they would have no room for their text.
    words.Add<VerticalLayout>(
        LayoutGroup::Options{.spacing = Vec2(4), .childAlignment = align, .controlChildWidth = true});
    kit::Label(words, "Needs", kit::Sized({0, 56}),
               {.key = "wizard_needs",
                .size = theme::smallSize,
                .color = theme::quietText,
                .alignment = align,
                .wrap = false});
    block.workerTypeName = &kit::Label(words, "Worker", kit::Sized({0, 70}),
                                       {.size = theme::headingSize,
                                        .weight = FontWeight::Black,
                                        .color = lockedText,
                                        .alignment = align,
                                        .wrap = false});
    // The whole veil is stored, so a single SetActive covers the portrait, the lock and both lines
    // of text.
    block.workerBlock = &veilBlock;
    veilBlock.SetActive(false);
    // The name stays readable over the veil.
    block.itemName->Owner().SetSiblingIndex(face.ChildCount() - 1);
}

// A platform button with its value and row, or a model button, which the wizard fills.
void SelectorButton(Object& parent, const std::string& name, const Placement& placement,
                    NewGameCreationController& wizard, int id, int platform, bool model) {
    // The root carries the component and the face carries the visible parts, so references to both
    // are handed over.
    kit::ButtonParts button = kit::MakeButton(parent, name, placement, {.style = kit::Style::Plain});
    // The block is a component on the button's own root. The press handlers below capture it by
    // reference, which holds after this function returns because it is not a local object.
    auto& block = button.root.Add<CreateGameSetectorBlock>();
    block.newGameController = &wizard;
    block.ID = id;
    // Platform buttons pass the same number here as for ID, while model buttons start with 0 in
    // both.
    block.PlatformType = platform;
    block.blockBase = &button.face;
    // The model flag doubles as the wide flag: model buttons take the full width of the screen,
    // platform buttons half of it.
    SelectorParts(block, button.face.Owner(), model);
    if (model) {
        kit::OnPress(button, [&block] { block.OnClickModel(); });
    } else {
        kit::OnPress(button, [&block] { block.OnClickPlatform(); });
    }
}

// One row of the genre, theme and feature lists.
void BuildFeatureRow(Object& root) {
    // Only the height of 150 is fixed here; the width is left to the list that holds the row.
    root.Add<RectTransform>(kit::Sized({0, 150}));
    auto& item = root.Add<FeatureItem>();
    // The button is told that it stands in a scroll view, unlike the other buttons here, because
    // these rows are placed in scrolling lists.
    kit::ButtonParts button =
        kit::MakeButton(root, "Button", kit::Fill(), {.style = kit::Style::Plain, .inScrollView = true});
    kit::OnPress(button, [&item] { item.onClick(); });
    Object& face = button.face.Owner();
    item.blockBack = &button.face;
    // Read from the finished button, so the row's neutral colour matches the plain style without
    // repeating it. This must happen before anything recolours the face.
    item.colorGray = button.face.color;
    item.colorGreen = chosenColor;
    item.colorRed = lockedColor;
    item.textGray = theme::text;
    item.textGreen = theme::text;
    item.textRed = lockedText;
    // Two outline widths, one a little heavier than on a button and one of none, for the item to
    // choose between.
    item.outlineText = theme::buttonOutline + 1;
    item.noOutlineText = 0;

    Object& tile =
        kit::Rounded(face, "Tile", kit::At({0, 0.5f}, Vec2(112), {14, 0}), theme::panel, 28, false).Owner();
    item.icon = &kit::Icon(tile, "Picture", kit::Fill(8), "Icons/Disc");
    // The right inset of 330 keeps long names off the pills, whose left edge lies 124 + 190 = 314
    // from the right. Names wrap within what is left.
    item.text = &kit::Label(
        face, "Name", kit::Inset(146, 330, 6, 6),
        {.size = theme::bodySize, .weight = FontWeight::Black, .alignment = Alignment::Left, .wrap = true});
    // Ends 124 from the right, clear of the check mark, which takes up 18 + 92 = 110.
    Object& time =
        FigurePill(face, "Time", kit::At({1, 0.5f}, {190, 84}, {-124, 0}), theme::ink.WithAlpha(0.4f));
    item.time = &Figure(time, "Icons/Clock", 64);
    item.timeBlock = time.Parent();
    // Same place as the time pill, so a row can show a time or a price but not both. The pills,
    // not the figures in them, are stored as the blocks to toggle.
    Object& price =
        FigurePill(face, "Price", kit::At({1, 0.5f}, {190, 84}, {-124, 0}), theme::ink.WithAlpha(0.4f));
    item.price = &Figure(price, "Icons/Coin", 64, theme::coins);
    item.priceBlock = price.Parent();
    Object& box = kit::Element(face, "Check", kit::At({1, 0.5f}, Vec2(92), {-18, 0}));
    item.checkboxBlock = &box;
    // Both states of the check are built and stacked in one box. They are full-size siblings, and
    // the later one is drawn on top, so the lit circle hides the dark one when both are active.
    Object& off = kit::Element(box, "Off", kit::Fill());
    off.Add<Image>(
        Image::Options{.sprite = "Ui/Circle", .color = theme::ink.WithAlpha(0.45f), .raycastTarget = false});
    item.checkboxOff = &off;
    Object& on = kit::Element(box, "On", kit::Fill());
    on.Add<Image>(Image::Options{.sprite = "Ui/Circle", .color = theme::coins, .raycastTarget = false});
    kit::Icon(on, "Tick", kit::Fill(14), "Icons/Check");
    item.checkboxOn = &on;
}

// Builds one tile of the icon grid, at the same 200 units as the grid's cells. The press goes to
// the tile's own GameIcon component.
void BuildGameIconTile(Object& root) {
    root.Add<RectTransform>(kit::Sized(Vec2(200)));
    auto& icon = root.Add<GameIcon>();
    kit::ButtonParts button = kit::MakeButton(root, "Button", kit::Fill(), {.style = kit::Style::Plain});
    kit::OnPress(button, [&icon] { icon.SelectGameIcon(); });
    kit::Icon(button.face.Owner(), "Picture", kit::Fill(12), "Icons/Disc");
    // The negative inset makes the frame stand out 10 units on each side, so it is 220 wide around
    // a tile of 200. With 28 between tiles it still ends 18 short of its neighbour.
    Object& selector = kit::Element(root, "Selector", kit::Fill(-10));
    // Lies over the button, so it must not be a raycast target, or it would take presses meant for
    // the tile.
    selector.Add<Image>(Image::Options{.sprite = "Ui/RoundOutline",
                                       .color = theme::coins,
                                       .type = Image::Type::Sliced,
                                       .pixelsPerUnit = 0.7f,
                                       .raycastTarget = false});
    Object& badge = kit::Element(selector, "Badge", kit::At({1, 1}, Vec2(70), {12, 12}));
    badge.Add<Image>(Image::Options{.sprite = "Ui/Circle", .color = theme::coins, .raycastTarget = false});
    kit::Icon(badge, "Tick", kit::Fill(10), "Icons/Check");
    icon.selector = &selector;
}

// Builds one line of the summary: a name on the left, then an icon and a number on the right. Its
// size repeats the cell size of the summary grid, so both need to change together.
void BuildSummaryRow(Object& root) {
    root.Add<RectTransform>(kit::Sized({440, 84}));
    auto& item = root.Add<SummaryItem>();
    kit::Rounded(root, "Back", kit::Fill(), theme::card, 30, false);
    // The right inset of 180 leaves room for the icon, which reaches 112 + 60 = 172 from the right
    // edge.
    item.descText = &kit::Label(
        root, "Name", kit::Inset(22, 180, 4, 4),
        {.size = theme::smallSize, .color = theme::quietText, .alignment = Alignment::Left, .wrap = false});
    item.currencyIcon = &kit::Icon(root, "Icon", kit::At({1, 0.5f}, Vec2(60), {-112, 0}), "Icons/Coin");
    // Fills the last 8 + 104 = 112 units, exactly up to where the icon begins. The text is aligned
    // left so that numbers of different length all start next to the icon.
    item.priceValue =
        &kit::Label(root, "Value", kit::At({1, 0.5f}, {104, 70}, {-8, 0}),
                    {.size = 44, .weight = FontWeight::Black, .alignment = Alignment::Left, .wrap = false});
}

// Adds the first page, a grid of two columns with one button for each platform. The buttons' names
// matter, since the help arrow later finds its button by the path Platforms/Computer.
void AddPlatformScreen(Object& strip, NewGameCreationController& wizard) {
    Object& screen = Screen(strip, "ScreenPlatform");
    wizard.ScreenPlatform = &screen;
    Heading(screen, "wizard_platform", "Icons/Gamepad");
    Object& grid = kit::Element(screen, "Platforms", kit::Inset(0, 0, 0, headingHeight + 10));
    // Two cells and the gap between them add up to exactly screenWidth. The cell height of 560
    // suits the narrow arrangement: the name ends 330 below the top and the price pill begins 200
    // above the bottom, which leaves at most 30 between them.
    grid.Add<GridLayout>(LayoutGroup::Options{.spacing = Vec2(theme::gap),
                                              .childAlignment = Alignment::Upper,
                                              .cellSize = {(screenWidth - theme::gap) / 2, 560},
                                              .columns = 2});
    wizard.ScreenPlatformContainer = &grid;
    // The four platforms: their rows, and the value that a game stores.
    const struct {
        const char* name;
        // These numbers are not consecutive and become both ID and PlatformType of the button, so
        // they must not be replaced by the position in the table.
        int id;
        const char* nameKey;
        const char* picture;
    } platforms[] = {{"Computer", 1, "wizard_computer", "DevIcons/Computer"},
                     {"Console", 2, "wizard_console", "DevIcons/Console"},
                     {"Handheld", 10, "wizard_handheld", "DevIcons/Handheld"},
                     {"Headset", 13, "wizard_headset", "DevIcons/Headset"}};
    for (const auto& platform : platforms) {
        SelectorButton(grid, platform.name, kit::Sized(Vec2(100)), wizard, platform.id, platform.id, false);
        // SelectorButton returns nothing, so its block is fetched from the last child of the grid.
        // This works only while nothing else is added to the grid in between.
        auto& block = grid.Children().back()->Require<CreateGameSetectorBlock>();
        kit::SetKey(*block.itemName, platform.nameKey);
        block.icon->sprite = platform.picture;
    }
}

// Adds the page of model buttons, which start with no ID, platform or name of their own. The
// blocks are found later through the container, so only buttons belong in it.
void AddModelScreen(Object& strip, NewGameCreationController& wizard) {
    Object& screen = Screen(strip, "ScreenModel");
    wizard.ScreenModel = &screen;
    Heading(screen, "wizard_model", "Icons/Machines");
    Object& column = kit::Element(screen, "Models", kit::Inset(0, 0, 0, headingHeight + 10));
    // Buttons in this column are made with a width of 0 and get their real width from
    // controlChildWidth.
    column.Add<VerticalLayout>(LayoutGroup::Options{
        .spacing = Vec2(theme::gap), .childAlignment = Alignment::Upper, .controlChildWidth = true});
    wizard.ScreenModelContainer = &column;
    // As many as the platform with the most models has.
    for (int i = 1; i <= 3; ++i)
        SelectorButton(column, "Model" + std::to_string(i), kit::Sized({0, 370}), wizard, 0, 0, true);
}

// Shared by the genre, theme and feature pages, which differ only in name, heading and icon. It
// has two results: the page is returned, and the list's content object is written to the caller's
// container reference.
Object& AddListScreen(Object& strip, const std::string& name, const std::string& headingKey,
                      const std::string& icon, Ref<Object>& container) {
    Object& screen = Screen(strip, name);
    Heading(screen, headingKey, icon);
    kit::ListParts list = kit::List(screen, "List", kit::Inset(0, 0, 0, headingHeight + 10), 16);
    // The content object, not the list around it, is the parent that rows need in order to scroll.
    container = &list.content;
    return screen;
}

// Adds the last page: icon choice, cost summary, name field and create button. The upper two hang
// from the top and the lower two stand on the bottom, so any spare height falls between them.
void AddSummaryScreen(Object& strip, NewGameCreationController& wizard) {
    Object& screen = Screen(strip, "ScreenSummary");
    wizard.ScreenSummary = &screen;
    Heading(screen, "wizard_icon", "Icons/Disc");
    // Sized for two rows of four: 4 * 200 + 3 * 28 = 884 wide and 2 * 200 + 28 = 428 high. More
    // icons than eight would run into the summary below.
    Object& icons =
        kit::Element(screen, "Icons", kit::At({0.5f, 1}, {4 * 200 + 3 * 28, 428}, {0, -headingHeight - 16}));
    icons.Add<GridLayout>(LayoutGroup::Options{
        .spacing = Vec2(28), .childAlignment = Alignment::Upper, .cellSize = Vec2(200), .columns = 4});
    wizard.GameIconsContainer = &icons;
    // Starts 470 under the heading, past the icons that end at 16 + 428 = 444. The height of 380
    // holds four rows: 4 * 84 + 3 * 12 = 372.
    Object& summary =
        kit::Element(screen, "Summary", kit::At({0.5f, 1}, {screenWidth, 380}, {0, -headingHeight - 470}));
    // The horizontal spacing is whatever two columns of 440 leave over, which pushes the second
    // column against the right edge.
    summary.Add<GridLayout>(LayoutGroup::Options{.spacing = {screenWidth - 2 * 440, 12},
                                                 .childAlignment = Alignment::UpperLeft,
                                                 .cellSize = {440, 84},
                                                 .columns = 2});
    wizard.GameSummaryContainer = &summary;

    // The name, in a field that never lets a long one out of its frame.
    Object& field =
        kit::Rounded(screen, "GameName", kit::At({0.5f, 0}, {screenWidth, theme::minTouch}, {0, 176}),
                     theme::ink.WithAlpha(0.6f), 40)
            .Owner();
    Object& inside = kit::Element(field, "Inside", kit::Inset(30, 30, 8, 8));
    // The clip sits on the inner element, so text, hint and caret are cut at the padding and not
    // at the rounded edge.
    inside.Add<ClipRect>();
    auto& input = field.Add<TextField>();
    Text& typed = kit::Label(inside, "Text", kit::Fill(),
                             {.size = theme::headingSize,
                              .weight = FontWeight::Black,
                              .alignment = Alignment::Left,
                              .wrap = false});
    // What the player types must appear as typed, so tags in a name are not read as formatting.
    typed.richText = false;
    input.text = &typed;
    input.placeholder = &kit::Label(inside, "Placeholder", kit::Fill(),
                                    {.key = "wizard_name_hint",
                                     .size = theme::headingSize,
                                     .color = theme::quietText,
                                     .alignment = Alignment::Left,
                                     .wrap = false});
    Object& caret = kit::Element(inside, "Caret", kit::At({0, 0.5f}, {6, 64}));
    caret.Add<Image>(Image::Options{.color = theme::coins, .raycastTarget = false});
    input.caret = &caret;
    // The handler ignores the string it receives and calls a method without arguments, so the
    // controller relies on gameNameInput, set just below, to reach the text.
    input.onValueChanged.Listen(wizard, [&wizard](const std::string&) { wizard.GameNameListener(); });
    wizard.gameNameInput = &input;

    kit::ButtonParts create =
        kit::MakeButton(screen, "CreateGameButton", kit::At({0.5f, 0}, {700, theme::buttonHeight}, {0, 0}),
                        {.style = kit::Style::Go, .labelKey = "wizard_create", .textSize = 56});
    // The label is moved to the left to make room for the cost pill, which reaches 22 + 240 = 262
    // from the right, inside the inset of 270.
    create.label->Owner().Rectangle()->SetPlacement(kit::Inset(30, 270, 6, 6));
    Object& cost = FigurePill(create.face.Owner(), "Cost", kit::At({1, 0.5f}, {240, 96}, {-22, 0}),
                              theme::go.Darker(0.3f));
    wizard.gameCostButton = &Figure(cost, "Icons/Coin", 72, theme::coins);
    kit::OnPress(create, [&wizard] { wizard.CreateGame(); });
    wizard.CreateGameButton = &create.root;
    // Starts hidden; the controller holds the root and so can show the button together with
    // everything on it.
    create.root.SetActive(false);
}

// Adds the banner that covers the heading band. It belongs to the window's body and not to a
// screen, so it stays in place while the strip moves, and it is added after the viewport in order
// to be drawn over it.
void AddTip(Object& body, NewGameCreationController& wizard) {
    Object& tip = kit::Element(body, "Tip", kit::At({0.5f, 1}, {screenWidth, headingHeight + 12}, {0, 6}));
    auto& fade = tip.Add<CanvasGroup>();
    // The tip stays active and is hidden by its alpha alone. Turning off raycasts as well keeps
    // the invisible banner from blocking presses on what lies under it.
    fade.alpha = 0;
    fade.blocksRaycasts = false;
    kit::Rounded(tip, "Back", kit::Fill(), theme::info, 44, false);
    kit::Icon(tip, "Icon", kit::At({0, 0.5f}, Vec2(84), {16, 0}), "Icons/Alert");
    wizard.workerTipText = &kit::Label(tip, "Text", kit::Inset(116, 24, 6, 6),
                                       {.size = theme::smallSize + 4,
                                        .weight = FontWeight::Black,
                                        .outline = theme::buttonOutline,
                                        .outlineColor = theme::info.Darker(0.5f)});
    // The controller gets the animator here and not the object, so it can start the tip's
    // animations directly.
    wizard.workerTipBlock = &tip.Add<Animator>(TipAnimations());
}

}  // namespace

// Builds the whole window in a fixed order: the controller, its builders and colours, the strip
// with its screens, the bottom bar, the tip and last the help arrow, which needs the platform
// screen to be there.
void BuildNewGameWindow(Object& root) {
    kit::WindowParts window = kit::Window(root, windowSize, "wizard_title");
    // The office stays in view, but the main screen's buttons plainly wait.
    root.Require<Image>().color = theme::dimmer.WithAlpha(0.35f);
    // Lives on the window's root, above all the buttons whose handlers capture it by reference.
    auto& wizard = root.Add<NewGameCreationController>();
    // The cross closes the wizard as Back does on its first screen.
    kit::OnPress(window.close, [&wizard] { wizard.HideAll(); });
    // Each entry pairs a name with a builder function, so the controller can make as many copies
    // as it needs. A builder must therefore set up everything from an empty root, including the
    // RectTransform of a row.
    wizard.featurePrefab = {"FeatureRow", BuildFeatureRow};
    wizard.gameIconPrefab = {"GameIcon", BuildGameIconTile};
    wizard.summaryItemPrefab = {"SummaryRow", BuildSummaryRow};
    wizard.confirmPrefab = {"ConfirmGenreWindow", BuildConfirmGenreWindow};
    wizard.noWorkerTitle = lockedText;
    wizard.noWorkerBase = theme::close.Darker(0.3f);
    wizard.noWorkerHighlight = theme::close;
    wizard.noWorkerHighlightBottom = theme::close.Darker(0.5f);

    Object& body = window.body;
    // Leaves the bottom bar free and clips the rest, so only the part of the strip that lies
    // within the window is visible.
    Object& viewport = kit::Element(body, "Viewport", kit::Inset(0, 0, barHeight, 0));
    viewport.Add<ClipRect>();
    // Anchored to the left edge at full height with its pivot on the left, so the strip extends to
    // the right and its first page fills the viewport at the start.
    Object& strip = kit::Element(viewport, "Screens",
                                 {.anchorMin = {0, 0},
                                  .anchorMax = {0, 1},
                                  .pivot = {0, 0.5f},
                                  .size = {stripLength * screenWidth, 0}});
    strip.Add<HorizontalLayout>(LayoutGroup::Options{.controlChildHeight = true});
    wizard.ScreensContainer = &strip;
    // The animations receive the same width that each page has, so that a step of one width ends
    // exactly on the next page.
    wizard.AnimationController = &strip.Add<Animator>(WizardStripAnimations(screenWidth, 6));

    // From here on the order of the calls is the order of the pages. Moving one call changes which
    // page each step shows.
    AddPlatformScreen(strip, wizard);
    AddModelScreen(strip, wizard);
    wizard.ScreenGenre =
        &AddListScreen(strip, "ScreenGenre", "wizard_genre", "Icons/Star", wizard.ScreenGenreContainer);
    wizard.ScreenTheme =
        &AddListScreen(strip, "ScreenTheme", "wizard_theme", "Icons/Chart", wizard.ScreenThemeContainer);
    wizard.ScreenFeatures = &AddListScreen(strip, "ScreenFeatures", "wizard_features", "Icons/Plus",
                                           wizard.ScreenFeaturesContainer);
    AddSummaryScreen(strip, wizard);
    // Stands last, so that the strip keeps its length while the model screen is left out.
    wizard.ScreenDummy = &Screen(strip, "ScreenDummy");
    // Inactive from the start, because the model screen is active and the six real pages fill the
    // strip. It is the counterpart to switch on when the model screen is switched off.
    wizard.ScreenDummy->SetActive(false);

    // The two buttons stand in the lower corners of the body, below the viewport, so they stay put
    // while the pages move.
    kit::ButtonParts back =
        kit::MakeButton(body, "BackButton", kit::At({0, 0}, {330, theme::buttonHeight}),
                        {.style = kit::Style::Plain, .labelKey = "wizard_back", .icon = "Icons/Back"});
    kit::OnPress(back, [&wizard] { wizard.GoBack(); });
    wizard.backButton = &back.root;
    kit::ButtonParts next =
        kit::MakeButton(body, "NextButton", kit::At({1, 0}, {330, theme::buttonHeight}),
                        {.style = kit::Style::Go, .labelKey = "wizard_next", .icon = "Icons/Next"});
    kit::OnPress(next, [&wizard] { wizard.GoForward(); });
    wizard.nextButton = &next.root;
    Object& dots =
        kit::Element(body, "Steps", kit::At({0.5f, 0}, {200, 40}, {0, theme::buttonHeight / 2 - 14}));
    // The dots are plain images without a colour of their own here. The controller gets their
    // container and the two colours below, one for steps done and one for steps to come.
    dots.Add<HorizontalLayout>(
        LayoutGroup::Options{.spacing = Vec2(12), .childAlignment = Alignment::Center});
    for (int i = 1; i <= 6; ++i) {
        kit::Element(dots, "Step" + std::to_string(i), kit::Sized(Vec2(24)))
            .Add<Image>(Image::Options{.sprite = "Ui/Circle", .raycastTarget = false});
    }
    wizard.stepDots = &dots;
    wizard.stepDone = theme::coins;
    wizard.stepToCome = theme::ink.WithAlpha(0.6f);
    AddTip(body, wizard);

    // The very first game: the arrow points at the computer, the platform every studio starts on.
    Object& arrow = kit::Element(wizard.ScreenPlatform->Child("Platforms/Computer"), "HelpArrow",
                                 kit::At({1, 1}, Vec2(10), {-40, -40}));
    // Only this small parent is turned. The picture is its child and swings round with it, so the
    // animator on the parent works along the slanted direction too.
    arrow.SetLocalEuler({0, 0, -45});
    kit::Icon(arrow, "Sprite", kit::At({0.5f, 0}, Vec2(130)), "Icons/Arrow");
    arrow.Add<Animator>(HelpArrowAnimations());
    // Hidden until the controller, which holds it in helpArrows, shows it.
    arrow.SetActive(false);
    wizard.helpArrows = {&arrow};
}

namespace {

// Builds one staff card for the genre popup, as high as the row of 280 that holds it. The lower
// band shows either the work time or the mark for a worker who is not hired.
void BuildStaffCard(Object& root) {
    root.Add<RectTransform>(kit::Sized({250, 280}));
    auto& item = root.Add<EmployeeBlockItem>();
    Object& card = kit::Card(root, "Card", kit::Fill());
    // These lookups depend on the names that kit::Card gives its children, so the card's parts
    // cannot be renamed there alone.
    item.baseColor = card.Child("Face").Get<Image>();
    item.highlightBottom = card.Child("Lip").Get<Image>();
    Object& portrait = kit::Element(card, "Portrait", kit::At({0.5f, 1}, Vec2(150), {0, -14}));
    item.highlight = &portrait.Add<Image>(
        Image::Options{.sprite = "Ui/Circle", .color = theme::panel, .raycastTarget = false});
    item.workerImage = &kit::Icon(portrait, "Face", kit::Fill(6), "Workers/Worker1");
    item.workerName = &kit::Label(card, "Name", kit::At({0.5f, 0}, {236, 56}, {0, 86}),
                                  {.size = theme::smallSize, .weight = FontWeight::Black, .wrap = false});
    // Ends at 14 + 70 = 84 above the bottom, just below the name, which starts at 86.
    Object& work =
        FigurePill(card, "Work", kit::At({0.5f, 0}, {170, 70}, {0, 14}), theme::ink.WithAlpha(0.45f));
    item.timerRequiredText = &Figure(work, "Icons/Clock", 54);
    item.timerRequired = work.Parent();
    // Shares the band with the work pill. It is wider, 230 against 170, and added later, so it
    // covers the pill completely when shown.
    Object& missing =
        kit::Rounded(card, "NotHired", kit::At({0.5f, 0}, {230, 70}, {0, 14}), theme::close, 35, false)
            .Owner();
    kit::Icon(missing, "Lock", kit::At({0, 0.5f}, Vec2(54), {8, 0}), "Icons/Lock");
    kit::Label(
        missing, "Words", kit::Inset(64, 10, 4, 4),
        {.key = "confirm_not_hired", .size = theme::minTextSize, .weight = FontWeight::Black, .wrap = false});
    item.unavailableBlock = &missing;
    missing.SetActive(false);
}

}  // namespace

// Builds the popup in which a genre is confirmed. Its parts hang from the top at fixed offsets,
// one under the other, so a change in the height of one means moving those below it.
void BuildConfirmGenreWindow(Object& root) {
    // As tall as the wizard, so that the wizard's own title does not peek out above.
    kit::WindowParts window = kit::Window(root, {960, windowSize.y}, "");
    // The wizard behind it dims, so the question stands out.
    root.Require<Image>().color = theme::dimmer.WithAlpha(0.6f);
    auto& popup = root.Add<ConfirmGenrePopup>();
    kit::OnPress(window.close, [&popup] { popup.Hide(); });
    // The window's own title label serves as the genre's name, so no second heading is needed.
    popup.genreName = &window.title;
    popup.staffPrefab = {"StaffCard", BuildStaffCard};
    Object& body = window.body;

    // Takes 270 of the width, and the two elements on the right take 560 each, which together is
    // 830 of the 872 used by the full-width parts below.
    Object& tile =
        kit::Rounded(body, "Picture", kit::At({0, 1}, Vec2(270), {0, -6}), theme::card, 48, false).Owner();
    popup.genreIcon = &kit::Icon(tile, "Icon", kit::Fill(14), "Icons/Disc");

    Object& released = kit::Element(body, "Released", kit::At({1, 1}, {560, 90}, {0, -20}));
    kit::Icon(released, "Icon", kit::At({0, 0.5f}, Vec2(80)), "Icons/Disc");
    popup.releasedText = &kit::Label(released, "Label", kit::Inset(96, 110, 0, 0),
                                     {.key = "confirm_released",
                                      .size = theme::bodySize,
                                      .color = theme::quietText,
                                      .alignment = Alignment::Left,
                                      .wrap = false});
    popup.releasedValue = &kit::Label(released, "Value", kit::At({1, 0.5f}, {100, 80}),
                                      {.size = theme::titleSize,
                                       .weight = FontWeight::Black,
                                       .alignment = Alignment::Right,
                                       .wrap = false});
    // Runs from 140 to 250 below the top, under the released line that ends at 20 + 90 = 110. Both
    // stay beside the picture, which ends at 276.
    Object& badge =
        kit::Rounded(body, "Bonus", kit::At({1, 1}, {560, 110}, {0, -140}), theme::coins, 55, false).Owner();
    kit::Icon(badge, "Star", kit::At({0, 0.5f}, Vec2(90), {14, 0}), "Icons/Star");
    popup.bonusBadgeText = &kit::Label(
        badge, "Label", kit::Inset(116, 24, 6, 6),
        {.key = "confirm_bonus", .size = theme::bodySize, .weight = FontWeight::Black, .color = theme::ink});
    popup.bonusBadge = &badge;

    // Runs from 300 to 600. Long descriptions shrink to fit, since the information block begins
    // right after, at 610 or 620.
    popup.genreDesc = &kit::Label(body, "Description", kit::At({0.5f, 1}, {872, 300}, {0, -300}),
                                  {.size = theme::bodySize, .shrinkToFit = true});

    Object& info = kit::Element(body, "Info", kit::At({0.5f, 1}, {872, 150}, {0, -620}));
    kit::Icon(info, "Icon", kit::At({0, 0.5f}, Vec2(84), {0, 0}), "Icons/Chart");
    kit::Label(info, "Text", kit::Inset(104, 0, 0, 0),
               {.key = "confirm_genre_info",
                .size = theme::smallSize,
                .color = theme::quietText,
                .alignment = Alignment::Left});
    popup.infoBlock = &info;
    // Takes the same area as the general information, from 610 to 780, so the two are
    // alternatives. This one starts hidden and the other visible.
    Object& themeInfo = kit::Card(body, "ThemeInfo", kit::At({0.5f, 1}, {872, 170}, {0, -610}));
    kit::Icon(themeInfo, "Icon", kit::At({0, 0.5f}, Vec2(90), {20, 4}), "Icons/Star");
    popup.infoBlockThemeText =
        &kit::Label(themeInfo, "Text", kit::Inset(130, 20, 14, 8), {.size = theme::bodySize});
    popup.infoBlockTheme = &themeInfo;
    themeInfo.SetActive(false);

    kit::Label(body, "StaffTitle", kit::At({0.5f, 1}, {872, 64}, {0, -800}),
               {.key = "confirm_staff",
                .size = theme::bodySize,
                .weight = FontWeight::Black,
                .color = theme::quietText});
    // Starts at 874, after the title that ends at 800 + 64 = 864. The cards come from staffPrefab
    // and are lined up by this layout, so none is placed by hand.
    Object& staff = kit::Element(body, "Staff", kit::At({0.5f, 1}, {872, 280}, {0, -874}));
    staff.Add<HorizontalLayout>(
        LayoutGroup::Options{.spacing = Vec2(theme::gap), .childAlignment = Alignment::Upper});
    popup.staffContainer = &staff;

    kit::ButtonParts ok =
        kit::MakeButton(body, "ConfirmButton", kit::At({0.5f, 0}, {600, theme::buttonHeight}),
                        {.style = kit::Style::Go, .labelKey = "confirm_ok", .icon = "Icons/Check"});
    kit::OnPress(ok, [&popup] { popup.Confirm(); });
    popup.buttonActive = &ok.root;
    // Has the same place and size as the confirm button, so only one of them may be active at a
    // time. The popup holds both roots, and this one starts hidden.
    kit::ButtonParts off =
        kit::MakeButton(body, "LockedButton", kit::At({0.5f, 0}, {600, theme::buttonHeight}),
                        {.style = kit::Style::Plain, .labelKey = "confirm_missing", .icon = "Icons/Lock"});
    // Hire first: the button only closes the window.
    kit::OnPress(off, [&popup] { popup.Hide(); });
    popup.buttonInactive = &off.root;
    off.root.SetActive(false);
}
