/*
 * Builds the object tree of the publishing window and hands its pieces to a PublishingController
 * as references, through which the controller drives them. The screen builders add their screens
 * to the window's body and append them to screensList, so the order of calls in
 * BuildPublishingWindow is the order of that list. The game's block, the row of bugs and the
 * progress bar belong to the body and not to a screen, so they don't depend on which screen is
 * showing. Single bugs and feature rows are given to the controller as a name and a builder
 * function, to be made when needed.
 */
#include "Content/Ui/PublishingWindow.h"

#include "Content/Ui/Kit.h"
#include "Content/Ui/ReviewWindows.h"
#include "Content/Ui/StatisticsWindow.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ui/GridLayout.h"
#include "Engine/Ui/HorizontalLayout.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/GUI/Publishing/FeatureItemPublication.h"
#include "Scripts/GUI/Publishing/PublishingController.h"
#include "Scripts/GUI/Publishing/SwitchItem.h"
#include "Scripts/GUI/Reviews/ReviewWindowControllerInner.h"

namespace {

// Screen adds theme::gap to this for its top inset, and the bug shelf measures its drop from the
// same sum, so the block, the screens and the shelf move together when it changes.
constexpr float infoHeight = 230;  // of the game's block at the top of most screens
// One bug is a square of this side; the shelf in AddBugScreens is sized from it for five.
constexpr float bugSide = 150;

// The scale goes from 1 to 1.5 at 0.2 s and back to 1 at 0.5 s, and Reveal is raised at that same
// 0.2 s, so a change of picture falls on the largest frame. Change the two times together. The
// static set is built on the first call and shared by later ones.
Animations BugAnimations() {
    // Swells to twice its size, shows its verdict at the top of the swell, and settles back.
    static const Animations set =
        AnimationSet()
            .Add("BugItemZoom", Clip(0.5f)
                                    .Scale("", {{0, 1}, {0.2f, 1.5f, Ease::Out}, {0.5f, 1, Ease::In}})
                                    .Raise(0.2f, "Reveal"))
            .Shared();
    return set;
}

// A screen of the window; screens with the game's block keep below it.
Object& Screen(Object& body, const std::string& name, bool belowInfo) {
    // Insets run left, right, bottom, top, so a screen below the block loses just its upper strip.
    return kit::Element(body, name, kit::Inset(0, 0, 0, belowInfo ? infoHeight + theme::gap : 0));
}

// The buttons made here all call the same GoNext, so a screen knows nothing of what follows it.
// The two timed screens and the bug check get no such button. The lambda keeps a reference to the
// controller, which sits on the root of the same window.
void ContinueButton(Object& screen, PublishingController& window, const std::string& key = "pub_continue",
                    kit::Style style = kit::Style::Go) {
    kit::ButtonParts button =
        kit::MakeButton(screen, "ContinueButton", kit::At({0.5f, 0}, {520, theme::buttonHeight}),
                        {.style = style, .labelKey = key, .icon = "Icons/Next"});
    kit::OnPress(button, [&window] { window.GoNext(); });
}

Text& Heading(Object& screen, const std::string& key, float top = 0) {
    // Offsets grow upwards, so a distance down from the top edge is passed negated.
    return kit::Label(screen, "Heading", kit::At({0.5f, 1}, {900, 70}, {0, -top}),
                      {.key = key, .size = theme::headingSize, .weight = FontWeight::Black});
}

void AddGameInfo(Object& body, PublishingController& window) {
    Object& info = kit::Card(body, "GameInfo", kit::Inset(0, 0, 0, 0));
    // Replaces the stretched placement the card was made with by a strip 936 wide, pinned to the
    // top of the body. Reviews and Press are built over the full body and so share this strip's
    // space.
    info.Rectangle()->SetPlacement(kit::At({0.5f, 1}, {936, infoHeight}));
    window.gameInfoBlock = &info;
    Object& frame = kit::Element(info, "Cover", kit::At({0, 0.5f}, Vec2(190), {20, 4}));
    kit::Rounded(frame, "Back", kit::Fill(), theme::panel, 28, false);
    window.gameIcon = &kit::Icon(frame, "Icon", kit::Fill(10), "Icons/Disc");
    // The three lines are stacked by insets within the block's 230: the name takes 24 to 114 from
    // the top, the genre 116 to 166 and the platform 170 to 218. A new infoHeight stretches or
    // squeezes each of them, so the insets need another look then.
    window.gameName = &kit::Label(info, "Name", kit::Inset(236, 24, 116, 24),
                                  {.size = theme::headingSize + 4,
                                   .weight = FontWeight::Black,
                                   .alignment = Alignment::Left,
                                   .wrap = false});
    Object& genre = kit::Element(info, "Genre", kit::Inset(236, 24, 64, 116));
    kit::Icon(genre, "Icon", kit::At({0, 0.5f}, Vec2(52)), "Icons/Gamepad");
    window.gameGenre = &kit::Label(genre, "Value", kit::Inset(64, 0, 0, 0),
                                   {.size = theme::smallSize + 4,
                                    .color = theme::quietText,
                                    .alignment = Alignment::Left,
                                    .wrap = false});
    Object& platform = kit::Element(info, "Platform", kit::Inset(236, 24, 12, 170));
    window.gamePlatformIcon = &kit::Icon(platform, "Icon", kit::At({0, 0.5f}, Vec2(52)), "DevIcons/Computer");
    window.gamePlatform = &kit::Label(platform, "Value", kit::Inset(64, 0, 0, 0),
                                      {.size = theme::smallSize + 4,
                                       .color = theme::quietText,
                                       .alignment = Alignment::Left,
                                       .wrap = false});
}

void AddFeaturesScreen(Object& body, PublishingController& window) {
    Object& screen = Screen(body, "Features", true);
    Heading(screen, "pub_features_title");
    Object& grid = kit::Element(screen, "List", kit::Inset(0, 0, theme::buttonHeight + theme::gap, 90));
    // Two cells of 460 and a gap of 16 make 936, the width of the game's block. The cell size
    // repeats the one BuildFeatureRow gives its root.
    grid.Add<GridLayout>(LayoutGroup::Options{
        .spacing = Vec2(16, 14), .childAlignment = Alignment::Upper, .cellSize = {460, 92}, .columns = 2});
    window.featuresContainer = &grid;
    window.featureItemPrefab = {"Feature", BuildFeatureRow};
    ContinueButton(screen, window);
    window.screensList.emplace_back(&screen);
}

// The two timed bars: a picture of the game at work, and the line of what is being done.
void AddTimedScreen(Object& body, PublishingController& window, const std::string& name,
                    const std::string& key, const std::string& sprite, Ref<Image>& cover) {
    Object& screen = Screen(body, name, true);
    Heading(screen, key, 10);
    Object& picture = kit::Element(screen, "Picture", kit::At({0.5f, 1}, Vec2(230), {0, -110}));
    kit::Rounded(picture, "Back", kit::Fill(), theme::card, 40, false);
    // The caller's reference receives the cover, so one builder serves both timed screens:
    // gameIcon1 for Polish, gameIcon2 for Master.
    cover = &kit::Icon(picture, "Cover", kit::Fill(26), "Icons/Disc");
    kit::Icon(picture, "Badge", kit::At({1, 0}, Vec2(110), {40, -30}), sprite);
    window.screensList.emplace_back(&screen);
}

// Adds two screens to the list, the check and its result, then hangs the shelf and the bar on the
// body. Both screens can so show the same bugs, instead of two copies that would have to agree.
void AddBugScreens(Object& body, PublishingController& window) {
    Object& check = Screen(body, "BugCheck", true);
    Heading(check, "pub_bug_hunt", 10);
    window.screensList.emplace_back(&check);

    Object& result = Screen(body, "BugResult", true);
    Object& line = kit::Element(result, "Result", kit::At({0.5f, 1}, {820, 110}, {0, -20}));
    window.bugsBackground = &kit::Rounded(line, "Back", kit::Fill(), theme::go, 55, false);
    // Set 8 inside the coloured back with a radius of 47, which is 55 less 8, so the rim left
    // showing keeps an even width round the corners.
    kit::Rounded(line, "Shade", kit::Fill(8), Rgb(0x0B1030, 0.35f), 47, false);
    kit::Icon(line, "Icon", kit::At({0, 0.5f}, Vec2(84), {24, 0}), "Icons/Bug");
    window.bugsResultText =
        &kit::Label(line, "Text", kit::Inset(120, 30, 8, 8),
                    {.size = theme::headingSize, .weight = FontWeight::Black, .wrap = false});
    ContinueButton(result, window);
    window.screensList.emplace_back(&result);

    // The bugs stand in one row on a shelf, across both screens.
    Object& row = kit::Rounded(body, "Bugs",
                               kit::At({0.5f, 1}, {5 * bugSide + 4 * 24 + 60, bugSide + 50},
                                       {0, -(infoHeight + theme::gap + 165)}),
                               theme::card, theme::cardRadius, false)
                      .Owner();
    // The shelf's width is 5 * 150 for the bugs, 4 * 24 for the gaps and 60 for margins, 906 in
    // all; the spacing here must stay the 24 used in that sum. It begins 165 below the top of the
    // bug screens, clear of the heading, which ends at 80, and of the result line, which ends at
    // 130.
    row.Add<HorizontalLayout>(LayoutGroup::Options{.spacing = Vec2(24), .childAlignment = Alignment::Center});
    window.bugsContainer = &row;
    window.bugItemPrefab = {"Bug", BuildBugItem};

    // The bar of screens 1 to 3, low on the screen.
    kit::BarParts bar =
        kit::Bar(body, "Progress", kit::At({0.5f, 0}, {820, 84}, {0, 60}), "Icons/Gear", theme::coins);
    window.progressBar = &bar.root;
    window.progressBarFill = {&bar.fill};
    window.progressBarValue = &bar.value;
}

void AddReviewsScreen(Object& body, PublishingController& window, ReviewWindowControllerInner& reviews) {
    Object& screen = Screen(body, "Reviews", false);
    const float cards = 1780 - 96 - 2 * theme::padding - theme::buttonHeight - theme::gap;
    // The two cards split what remains after one gap, and the second hangs one card and one gap
    // lower, so they fill the space without touching.
    const float card = (cards - theme::gap) / 2;
    reviews.reviewsController = &kit::Element(screen, "First", kit::At({0.5f, 1}, {936, card}));
    reviews.reviewsController2 =
        &kit::Element(screen, "Second", kit::At({0.5f, 1}, {936, card}, {0, -(card + theme::gap)}));
    // BuildReviewCard stretches its root over its parent, so a card takes the size of the holder
    // it is put in.
    reviews.reviewPrefab = {"Review", BuildReviewCard};
    reviews.publishingController = &window;
    // Both controllers sit on the same root and point at each other, so neither has to search for
    // its partner.
    window.reviewWindowController = &reviews;
    ContinueButton(screen, window);
    window.screensList.emplace_back(&screen);
}

// A breather between the critics and the numbers: the discs come off the press.
void AddPressScreen(Object& body, PublishingController& window) {
    Object& screen = Screen(body, "Press", false);
    Heading(screen, "pub_press_title", 20);
    Object& stack = kit::Element(screen, "Stack", kit::At({0.5f, 1}, Vec2(460), {0, -170}));
    kit::Rounded(stack, "Back", kit::Fill(), theme::card, 60, false);
    window.gameIcon4 = &kit::Icon(stack, "Cover", kit::Fill(60), "Icons/Disc");
    kit::Icon(stack, "Disc", kit::At({1, 0}, Vec2(190), {60, -50}), "Icons/Disc");
    kit::Icon(stack, "Sparkles", kit::At({0, 1}, Vec2(140), {-60, 50}), "Icons/Sparkles");
    // The picture ends at 170 + 460 = 630 and its disc hangs 50 lower, to 680, so text from 720
    // stays clear of both.
    kit::Label(screen, "Text", kit::At({0.5f, 1}, {860, 300}, {0, -720}),
               {.key = "pub_press_text", .size = theme::bodySize, .color = theme::quietText});
    ContinueButton(screen, window);
    window.screensList.emplace_back(&screen);
}

// One line of the summary: an icon, what it is, and its value on the right.
Text& SummaryRow(Object& screen, const std::string& name, float top, const std::string& icon,
                 const std::string& key) {
    // Rows are 120 tall and the caller steps `top` by 136, which leaves 16 between them.
    Object& row = kit::Card(screen, name, kit::At({0.5f, 1}, {900, 120}, {0, -top}));
    kit::Icon(row, "Icon", kit::At({0, 0.5f}, Vec2(84), {24, 4}), icon);
    kit::Label(row, "Caption", kit::Inset(124, 420, 10, 10),
               {.key = key, .size = theme::bodySize, .alignment = Alignment::Left, .wrap = false});
    // The caption ends at 900 - 420 = 480 and the value starts at 490, so a long value can't run
    // into the caption's box.
    return kit::Label(row, "Value", kit::Inset(490, 28, 10, 10),
                      {.size = theme::headingSize,
                       .weight = FontWeight::Black,
                       .alignment = Alignment::Right,
                       .wrap = false});
}

void AddSummaryScreen(Object& body, PublishingController& window) {
    Object& screen = Screen(body, "Summary", true);
    window.summaryReviews = &SummaryRow(screen, "Reviews", 0, "Icons/News", "pub_summary_reviews");
    window.summaryBugs = &SummaryRow(screen, "Bugs", 136, "Icons/Bug", "pub_summary_bugs");
    window.summaryCopies = &SummaryRow(screen, "Discs", 272, "Icons/Disc", "pub_summary_discs");
    // The last screen differs in words and colour, but its button still calls GoNext, so the
    // release itself is left to the controller.
    ContinueButton(screen, window, "pub_release", kit::Style::Coins);
    window.screensList.emplace_back(&screen);
}

}  // namespace

// Stores pairs of a name and a builder; no window is built by this call.
void AddReleaseWindows(PopupGUI& host) {
    host.publicationPrefab = {"PublishingWindow", BuildPublishingWindow};
    host.metacriticsPrefab = {"ReviewWindow", BuildReviewWindow};
    host.monthlyPrefab = {"MonthlyStatsWindow", BuildMonthlyStatsWindow};
}

void BuildPublishingWindow(Object& root) {
    kit::WindowParts parts = kit::Window(root, {1016, 1028}, "dev_finished");
    // A finished game is published; there is no way back out.
    parts.close.root.SetActive(false);
    // Both controllers are added before the screens because the builders below write into them and
    // the buttons capture them.
    auto& window = root.Add<PublishingController>();
    auto& reviews = root.Add<ReviewWindowControllerInner>();
    window.panel = &parts.panel;
    window.windowTitle = &parts.title;
    Object& body = parts.body;
    // These calls fix the places in screensList, counted from 0: Features 0, Polish 1, Master 2,
    // BugCheck 3, BugResult 4, Reviews 5, Press 6, Summary 7. The bar's screens 1 to 3 are thus
    // Polish, Master and BugCheck. Adding or moving a screen shifts the numbers after it.
    AddGameInfo(body, window);
    AddFeaturesScreen(body, window);
    AddTimedScreen(body, window, "Polish", "pub_polish", "Icons/Wrench", window.gameIcon1);
    AddTimedScreen(body, window, "Master", "pub_master", "Icons/Disc", window.gameIcon2);
    AddBugScreens(body, window);
    AddReviewsScreen(body, window, reviews);
    AddPressScreen(body, window);
    AddSummaryScreen(body, window);
    // The bug row and the bar lie over the screens.
    window.bugsContainer->SetSiblingIndex(body.ChildCount() - 1);
    // Reviews, Press and Summary were added after the row and the bar and would otherwise lie over
    // them. Moved last, the bar ends up above the row as well.
    window.progressBar->SetSiblingIndex(body.ChildCount() - 1);
}

void BuildBugItem(Object& root) {
    root.Add<RectTransform>(kit::Sized(Vec2(bugSide)));
    // Under the magnifier until its turn comes: then a bug still crawling, or a shield with a tick.
    root.Add<Image>(Image::Options{.sprite = "Icons/Search", .preserveAspect = true, .raycastTarget = false});
    auto& bug = root.Add<SwitchItem>();
    // The two sprites that the item can swap in for the magnifier, one for each outcome.
    bug.itemActive = "Icons/Bug";
    bug.itemInactive = "Icons/Shield";
    Object& tick = kit::Element(root, "Tick", kit::At({1, 0}, Vec2(72), {10, -10}));
    tick.Add<Image>(Image::Options{.sprite = "Ui/Circle", .color = theme::go, .raycastTarget = false});
    kit::Icon(tick, "Check", kit::Fill(12), "Icons/Check");
    // Hidden at first, so that the tick can't give the result away before the bug is revealed.
    tick.SetActive(false);
    bug.checkIcon = &tick;
    root.Add<Animator>(BugAnimations());
}

void BuildFeatureRow(Object& root) {
    // Matches the cell size of the grid in AddFeaturesScreen; change the two together.
    root.Add<RectTransform>(kit::Sized({460, 92}));
    auto& item = root.Add<FeatureItemPublication>();
    Object& card = kit::Card(root, "Card", kit::Fill());
    item.featureIcon = &kit::Icon(card, "Icon", kit::At({0, 0.5f}, Vec2(64), {16, 3}), "Icons/Star");
    item.featureName =
        &kit::Label(card, "Name", kit::Inset(92, 16, 6, 4),
                    {.size = theme::smallSize + 2, .alignment = Alignment::Left, .wrap = false});
}
