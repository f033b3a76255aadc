/*
 * Builds two windows, the settings and the request for a rating, and wires their controls to the
 * controllers added to each root. The settings are a column of rows whose order on screen is the
 * order in which they are created. The rating window pairs its five stars with a set of clips that
 * find them by name, so the names given in BuildRateWindow and the paths in RateAnimations have to
 * agree. Buttons just forward to the controllers, which hold references to the parts they change.
 */
#include <string>

#include "Content/Ui/Kit.h"
#include "Content/Ui/StudioWindows.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/HorizontalLayout.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/VerticalLayout.h"
#include "Scripts/GUI/Kit/ToggleSwitch.h"
#include "Scripts/GUI/Settings/RateWindowController.h"
#include "Scripts/GUI/Settings/SettingsController.h"
#include "Scripts/GUI/Settings/SwitcherController.h"

namespace {

// Shared by the setting rows, the link buttons and the version line, so they keep the same edges.
constexpr float rowWidth = 820;
constexpr float starSize = 110;

// A line of the settings: an icon and its words on the left, `name` holding the control on the right.
Object& SettingRow(Object& column, const std::string& name, const std::string& icon, const std::string& key) {
    Object& row = kit::Card(column, name, kit::Sized({rowWidth, 150}));
    kit::Icon(row, "Icon", kit::At({0, 0.5f}, Vec2(84), {24, 4}), icon);
    // The right inset of 300 is the space kept for the row's control; the language value relies on
    // it too.
    kit::Label(row, "Label", kit::Inset(128, 300, 8, 0),
               {.key = key, .alignment = Alignment::Left, .wrap = false});
    return row;
}

void AddSwitch(Object& row, const std::string& setting) {
    ToggleSwitch& toggle =
        kit::Switch(row, "Switch", kit::At({1, 0.5f}, {theme::switchWidth, 96}, {-30, 4}), false);
    // The switcher lives on the toggle's own object and gets both its setting's name and the
    // toggle before it starts listening, so UpdateState has them from the first change on.
    auto& switcher = toggle.Owner().Add<SwitcherController>();
    switcher.settingName = setting;
    switcher.toggle = &toggle;
    // The new value that comes with the event is ignored; the switcher is just told that something
    // changed and has the toggle at hand.
    toggle.onChanged.Listen(switcher, [&switcher](bool) { switcher.UpdateState(); });
}

kit::ButtonParts LinkButton(Object& column, const std::string& name, const std::string& icon,
                            const std::string& key, kit::Style style = kit::Style::Plain) {
    // Returns the button's parts so that the caller can attach the action and, as the reset button
    // does, keep the label.
    return kit::MakeButton(column, name, kit::Sized({rowWidth, theme::minTouch}),
                           {.style = style, .labelKey = key, .icon = icon, .textSize = theme::bodySize});
}

// The stars of each rating, and a pop of the star that changes on each step.
Animations RateAnimations() {
    // Holds thirteen clips: five stills named like RateAnim3, and eight steps between neighbours
    // named like RateAnim3to4. Whoever plays them has to build the same names.
    AnimationSet set;
    for (int rating = 1; rating <= 5; ++rating) {
        Clip still(0.05f);
        // A star counts as lit when its number is at most the rating: for 3, stars 1 to 3 show
        // their Full picture and 4 and 5 hide it, leaving the Empty one beneath in view.
        for (int star = 1; star <= 5; ++star)
            still.Show("Star" + std::to_string(star) + "/Full", {{0, star <= rating ? 1.0f : 0.0f}});
        set.Add("RateAnim" + std::to_string(rating), still);
    }
    for (int from = 1; from <= 5; ++from) {
        for (const int to : {from - 1, from + 1}) {
            // The ends of the scale have one neighbour each, so 1 to 0 and 5 to 6 get no clip.
            if (to < 1 || to > 5) continue;
            Clip step(0.3f);
            for (int star = 1; star <= 5; ++star)
                step.Show("Star" + std::to_string(star) + "/Full", {{0, star <= to ? 1.0f : 0.0f}});
            // The larger of the two ratings is the star that changes, whichever way the step goes:
            // 3 to 4 lights star 4, and 4 to 3 puts star 4 out. The scale is applied to the star's
            // parent object, so the pop shows on the empty picture as well.
            step.Scale("Star" + std::to_string(std::max(from, to)),
                       {{0, 1}, {0.12f, 1.25f, Ease::Out}, {0.3f, 1}});
            set.Add("RateAnim" + std::to_string(from) + "to" + std::to_string(to), step);
        }
    }
    // The set starts on the five-star still, so the window opens with a full row.
    return set.StartWith("RateAnim5").Shared();
}

// An arrow and its faded twin, in one place: the twin shows where the scale ends.
Ref<Object> ArrowTwin(Object& parent, const std::string& name, const Placement& placement,
                      const std::string& icon) {
    kit::ButtonParts faded =
        kit::MakeButton(parent, name + "Disabled", placement, {.style = kit::Style::Plain, .icon = icon});
    // One alpha on the group fades the button's face and icon together.
    faded.root.Add<CanvasGroup>().alpha = 0.35f;
    // Starts hidden and has no action of its own. The controller gets this twin beside the live
    // arrow, so it can swap one for the other.
    faded.root.SetActive(false);
    return &faded.root;
}

}  // namespace

void BuildSettingsWindow(Object& root) {
    kit::WindowParts window = kit::Window(root, {940, 1400}, "settings_title");
    auto& settings = root.Add<SettingsController>();
    kit::OnPress(window.close, [&settings] { settings.HideWithDimmer(); });

    // The 70 left free at the bottom holds the version line, which is 56 high.
    Object& column = kit::Element(window.body, "Rows", kit::Inset(0, 0, 70, 0));
    column.Add<VerticalLayout>(
        LayoutGroup::Options{.spacing = Vec2(theme::gap), .childAlignment = Alignment::Upper});
    AddSwitch(SettingRow(column, "Sound", "Icons/Sound", "settings_sound"), "sound");
    AddSwitch(SettingRow(column, "Music", "Icons/Music", "settings_music"), "music");
    Object& language = SettingRow(column, "Language", "Icons/Globe", "settings_language");
    // Starts at 820 - 300 = 520, just where the row's label ends. The language row has no switch;
    // this text takes the place of one.
    kit::Label(language, "Value", kit::Inset(rowWidth - 300, 30, 8, 0),
               {.key = "settings_language_name",
                .weight = FontWeight::Black,
                .color = theme::coins,
                .alignment = Alignment::Right,
                .wrap = false});

    kit::OnPress(LinkButton(column, "WebsiteButton", "Icons/Logo", "settings_website"),
                 [&settings] { settings.GoToWebsite(); });
    kit::OnPress(LinkButton(column, "PrivacyButton", "Icons/Shield", "settings_privacy"),
                 [&settings] { settings.PrivacyPolicy(); });
    kit::OnPress(LinkButton(column, "SupportButton", "Icons/Mail", "settings_support"),
                 [&settings] { settings.Support(); });
    kit::ButtonParts reset =
        LinkButton(column, "ResetButton", "Icons/Reset", "settings_reset", kit::Style::Close);
    kit::OnPress(reset, [&settings] { settings.AccountDelete(); });
    // The controller keeps the label of the reset button, so it can change the words on it.
    settings.accountDeleteText = reset.label;

    // Made without text or a key, since the words come from the controller.
    settings.versionInfo = &kit::Label(window.body, "Version", kit::At({0.5f, 0}, {rowWidth, 56}),
                                       {.size = theme::minTextSize,
                                        .weight = FontWeight::SemiBold,
                                        .color = theme::quietText,
                                        .wrap = false});
}

void BuildRateWindow(Object& root) {
    kit::WindowParts window = kit::Window(root, {940, 880}, "rate_title");
    auto& rate = root.Add<RateWindowController>();
    kit::OnPress(window.close, [&rate] { rate.HideWithDimmer(); });
    Object& body = window.body;
    kit::Label(body, "Question", kit::At({0.5f, 1}, {820, 200}, {0, -10}), {.key = "rate_question"});

    // The width is five stars of 110 and four gaps of 10, 590 in all, which matches the spacing of
    // the layout below.
    Object& stars = kit::Element(body, "Stars", kit::At({0.5f, 1}, {5 * starSize + 40, starSize}, {0, -250}));
    stars.Add<HorizontalLayout>(
        LayoutGroup::Options{.spacing = Vec2(10), .childAlignment = Alignment::Center});
    for (int star = 1; star <= 5; ++star) {
        // The clips look for Star1 to Star5 and their child Full, so renaming either breaks the
        // animation.
        Object& place = kit::Element(stars, "Star" + std::to_string(star), kit::Sized(Vec2(starSize)));
        kit::Icon(place, "Empty", kit::Fill(), "Icons/StarEmpty");
        // Added after Empty, so it covers it while shown.
        kit::Icon(place, "Full", kit::Fill(), "Icons/Star");
    }
    // The animator sits on the parent of the stars because the clip paths begin at their names.
    rate.starContainerAnimator = &stars.Add<Animator>(RateAnimations());

    // The row's top is 250 down and half a star is 55, so the arrows are centred on the stars at
    // -305.
    const float arrowsAt = -250 - starSize / 2;
    const Placement prev = kit::Centred({0, 1}, Vec2(theme::smallButton), {70, arrowsAt});
    const Placement next = kit::Centred({1, 1}, Vec2(theme::smallButton), {-70, arrowsAt});
    kit::ButtonParts back =
        kit::MakeButton(body, "PrevButton", prev, {.style = kit::Style::Plain, .icon = "Icons/Back"});
    kit::OnPress(back, [&rate] { rate.onPressPrevButton(); });
    rate.prevButton = &back.root;
    // Given the same placement as the live arrow, so nothing shifts when they are swapped.
    rate.prevDisabledButton = ArrowTwin(body, "PrevButton", prev, "Icons/Back");
    kit::ButtonParts forth =
        kit::MakeButton(body, "NextButton", next, {.style = kit::Style::Plain, .icon = "Icons/Next"});
    kit::OnPress(forth, [&rate] { rate.onPressNextButton(); });
    rate.nextButton = &forth.root;
    rate.nextDisabledButton = ArrowTwin(body, "NextButton", next, "Icons/Next");

    kit::Label(body, "Hint", kit::At({0.5f, 1}, {820, 120}, {0, -420}),
               {.key = "rate_hint", .size = theme::smallSize, .color = theme::quietText});
    kit::ButtonParts send =
        kit::MakeButton(body, "RateButton", kit::At({0.5f, 0}, {560, theme::buttonHeight}, {0, 20}),
                        {.style = kit::Style::Go, .labelKey = "rate_send", .icon = "Icons/Star"});
    kit::OnPress(send, [&rate] { rate.onPressRateButton(); });
}
