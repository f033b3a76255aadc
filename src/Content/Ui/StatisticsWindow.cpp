/*
 * Builds the window of the month's takings, the card for one game in its list, and the calendar
 * button that opens it. Each builder adds a component to the object it fills, lays out the parts
 * through the kit and stores the changeable ones in that component's fields. Labels made without a
 * key are all handed over this way, since nothing here gives them text. The window builds no game
 * cards itself: it holds BuildGameStatsBlock as the builder of its list items.
 */
#include "Content/Ui/StatisticsWindow.h"

#include "Content/Ui/Kit.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/VerticalLayout.h"
#include "Globals/Global.h"
#include "Scripts/GUI/Popups/ButtonAdvanced.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/GUI/Statistics/GameStatsBlock.h"
#include "Scripts/GUI/Statistics/MonthlyReportButton.h"
#include "Scripts/GUI/Statistics/MonthlyStatsWindow.h"

namespace {

// Leaves room for the texts above the ratings: the genre ends 84 + 46 = 130 below the top, and the
// rating blocks begin at 280 - 20 - 120 = 140. A card lower by more than 10 would push the two
// into each other.
constexpr float blockHeight = 280;

Animations CalendarAnimations() {
    // No starting state is named, so the calendar rests until ButtonTap is played by name. The
    // last key returns to full size, where the clip stays once it ends.
    static const Animations set =
        AnimationSet()
            .Add("ButtonTap", Clip(0.28f).Scale("", {{0, 0.9f}, {0.12f, 1.06f, Ease::Out}, {0.28f, 1}}))
            .Shared();
    return set;
}

// The ready report's badge breathes, so that a glance at the calendar finds it.
Animations ReadyCueAnimations() {
    // The first and last keys are both 1, so the loop closes without a jump.
    static const Animations set =
        AnimationSet()
            .Add("Pulse",
                 Clip(1.2f).Loop().Scale("", {{0, 1}, {0.6f, 1.18f, Ease::Smooth}, {1.2f, 1, Ease::Smooth}}))
            .StartWith("Pulse")
            .Shared();
    return set;
}

// A rating on its coloured block over a darker shadow, with what it is beneath.
void RatingBlock(Object& parent, const std::string& name, const Placement& placement, const std::string& key,
                 Ref<Text>& value, Ref<Image>& frame, Ref<Image>& shadow) {
    Object& root = kit::Element(parent, name, placement);
    // The shadow leaves out the top 8 units and the frame the bottom 8, so a lip of 8 shows under
    // the frame.
    shadow = &kit::Rounded(root, "Shadow", kit::Inset(0, 0, 0, 8), theme::go.Darker(0.3f), 30, false);
    frame = &kit::Rounded(root, "Frame", kit::Inset(0, 0, 8, 0), theme::go, 30, false);
    kit::Rounded(frame->Owner(), "Face", kit::Fill(6), theme::panel, 24, false);
    // In a block 120 high the frame is 112 high: the value takes 2 to 64 from its top and the
    // caption 64 to 110, so a change to one inset needs a matching change to the other.
    value = &kit::Label(frame->Owner(), "Value", kit::Inset(14, 14, 48, 2),
                        {.size = 38, .weight = FontWeight::Black, .wrap = false});
    kit::Label(frame->Owner(), "Caption", kit::Inset(12, 12, 2, 64),
               {.key = key, .size = theme::minTextSize, .color = theme::quietText, .wrap = false});
}

}  // namespace

void BuildMonthlyStatsWindow(Object& root) {
    kit::WindowParts parts = kit::Window(root, {1016, 1500}, "stats_title");
    auto& window = root.Add<MonthlyStatsWindow>();
    kit::OnPress(parts.close, [&window] { window.Hide(); });
    Object& body = parts.body;

    Object& month = kit::Element(body, "Month", kit::At({0.5f, 1}, {700, 70}));
    kit::Icon(month, "Icon", kit::At({0, 0.5f}, Vec2(64)), "Icons/Calendar");
    window.monthText = &kit::Label(month, "Value", kit::Inset(80, 0, 0, 0),
                                   {.size = theme::headingSize, .weight = FontWeight::Black, .wrap = false});

    // The insets keep the list clear of its neighbours: 96 at the top passes the 70 high month
    // row, and 330 at the bottom passes the total, whose upper edge is at 150 + 40 + 130 = 320.
    Object& list = kit::Element(body, "Games", kit::Inset(0, 0, 330, 96));
    list.Add<VerticalLayout>(LayoutGroup::Options{
        .spacing = Vec2(theme::gap), .childAlignment = Alignment::Upper, .controlChildWidth = true});
    // The note lies within the list's area, and the window keeps its object instead of its text,
    // so that it can be shown or hidden whole.
    window.emptyNote = &kit::Label(body, "Empty", kit::Inset(60, 60, 420, 160),
                                   {.key = "stats_empty", .color = theme::quietText})
                            .Owner();
    window.gameStatsContainer = &list;
    window.gameStatsItemPrefab = {"GameStats", BuildGameStatsBlock};

    Object& total = kit::Card(body, "Total", kit::At({0.5f, 0}, {936, 130}, {0, theme::buttonHeight + 40}));
    // Caption and value share the 936 wide card: one ends at 936 - 420 = 516 and the other starts
    // at 520.
    window.totalText = &kit::Label(total, "Caption", kit::Inset(28, 420, 10, 10),
                                   {.key = "stats_total", .alignment = Alignment::Left, .wrap = false});
    window.totalValueText = &kit::Label(total, "Value", kit::Inset(520, 28, 10, 10),
                                        {.size = 60,
                                         .weight = FontWeight::Black,
                                         .color = theme::coins,
                                         .alignment = Alignment::Right,
                                         .wrap = false});
    kit::ButtonParts ok = kit::MakeButton(body, "OkButton", kit::At({0.5f, 0}, {520, theme::buttonHeight}),
                                          {.style = kit::Style::Go, .labelKey = "stats_ok"});
    kit::OnPress(ok, [&window] { window.Hide(); });
}

void BuildGameStatsBlock(Object& root) {
    root.Add<RectTransform>(kit::Sized({936, blockHeight}));
    auto& block = root.Add<GameStatsBlock>();
    block.colorFrameGood = theme::go;
    block.colorShadowGood = theme::go.Darker(0.35f);
    block.colorFrameBad = theme::close;
    block.colorShadowBad = theme::close.Darker(0.35f);
    Object& card = kit::Card(root, "Card", kit::Fill());

    // The platform disc sticks out 16 past the cover, to 20 + 170 + 16 = 206, so the texts beside
    // it start at 214.
    Object& cover = kit::Element(card, "Cover", kit::At({0, 1}, Vec2(170), {20, -22}));
    kit::Rounded(cover, "Back", kit::Fill(), theme::panel, 28, false);
    block.gameIcon = &kit::Icon(cover, "Icon", kit::Fill(10), "Icons/Disc");
    Object& platform = kit::Element(cover, "Platform", kit::At({1, 0}, Vec2(76), {16, -16}));
    platform.Add<Image>(Image::Options{.sprite = "Ui/Circle", .color = theme::text, .raycastTarget = false});
    block.platformIcon = &kit::Icon(platform, "Icon", kit::Fill(10), "DevIcons/Computer");

    block.gameName = &kit::Label(card, "Name", kit::At({0, 1}, {500, 64}, {214, -18}),
                                 {.size = theme::headingSize,
                                  .weight = FontWeight::Black,
                                  .alignment = Alignment::Left,
                                  .wrap = false});
    block.gameGenre = &kit::Label(
        card, "Genre", kit::At({0, 1}, {500, 46}, {214, -84}),
        {.size = theme::smallSize, .color = theme::quietText, .alignment = Alignment::Left, .wrap = false});
    RatingBlock(card, "Experts", kit::At({0, 0}, {250, 120}, {214, 20}), "stats_critics",
                block.expertsRatingValue, block.expertsRatingBlock, block.expertsRatingShadow);
    RatingBlock(card, "Players", kit::At({0, 0}, {250, 120}, {478, 20}), "stats_players",
                block.playersRatingValue, block.playersRatingBlock, block.playersRatingShadow);

    // This month's income, large, and all that the game has earned.
    Object& month = kit::Element(card, "Month", kit::At({1, 1}, {190, 110}, {-20, -18}));
    kit::Label(
        month, "Caption", kit::At({0.5f, 1}, {190, 40}),
        {.key = "stats_this_month", .size = theme::minTextSize, .color = theme::quietText, .wrap = false});
    block.monthProfit =
        &kit::Label(month, "Value", kit::Inset(0, 0, 0, 44),
                    {.size = 46, .weight = FontWeight::Black, .color = theme::coins, .wrap = false});
    Object& all = kit::Element(card, "Total", kit::At({1, 0}, {190, 110}, {-20, 24}));
    kit::Label(all, "Caption", kit::At({0.5f, 1}, {190, 40}),
               {.key = "stats_in_all", .size = theme::minTextSize, .color = theme::quietText, .wrap = false});
    block.totalProfit = &kit::Label(all, "Value", kit::Inset(0, 0, 0, 42),
                                    {.size = 40, .weight = FontWeight::Black, .wrap = false});
}

void MakeCalendarButton(Object& calendar) {
    // The pill is lower than a thumb, so the button takes a taller strip around it.
    Object& hit = kit::Element(calendar, "Button", kit::Inset(0, 0, -18, -18));
    // Fully transparent: it draws nothing and is there to catch the taps.
    hit.Add<Image>(Image::Options{.color = Rgb(0xFFFFFF, 0)});
    // A pressed scale of 1 keeps the strip itself still. The animator sits on the calendar, so the
    // tap clip moves the whole pill.
    hit.Add<Button>(Button::Options{.pressedScale = 1});
    auto& behaviour = hit.Add<ButtonAdvanced>();
    behaviour.AnimatorComponent = &calendar.Add<Animator>(CalendarAnimations());
    auto& report = calendar.Add<MonthlyReportButton>();
    behaviour.onClickAction.Listen(hit, [&report] { report.Open(); });

    Object& cue = kit::Element(calendar, "ReportReady", kit::At({1, 1}, Vec2(64), {14, 14}));
    // The badge overlaps the button's corner, so it must let taps through.
    cue.Add<Image>(Image::Options{.sprite = "Icons/Alert", .preserveAspect = true, .raycastTarget = false});
    cue.Add<Animator>(ReadyCueAnimations());
    // Hidden until it is shown through readyCue. Hiding clears the animator's state, so Pulse
    // starts afresh at each showing.
    cue.SetActive(false);
    report.readyCue = &cue;
}
