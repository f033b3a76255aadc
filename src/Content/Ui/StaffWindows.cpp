/*
 * Builds the staff upgrade window and the food delivery window, and registers both with the popup
 * host. The staff window gets one card for each entry in a table of kinds, and a card fills the
 * references of its EmployeeUpgradeItem, including three parameter columns with a button each. The
 * delivery window draws a small map whose dots and courier are moved by a clip; the picture and
 * the clip are computed from the same route, so they fit only while both use it. Prices, levels
 * and times built here are starting texts that the controllers can replace.
 */
#include "Content/Ui/StaffWindows.h"

#include <array>
#include <string>
#include <vector>

#include "Content/Ui/Kit.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/VerticalLayout.h"
#include "Scripts/GUI/Delivery/DeliveryPopupController.h"
#include "Scripts/GUI/Popups/ButtonAdvanced.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/GUI/Staff/EmployeeUpgradeItem.h"
#include "Scripts/GUI/Staff/StaffUpgradeButton.h"
#include "Scripts/GUI/Staff/StaffUpgradePopup.h"

namespace {

// Wide enough for three parameter columns: 3 * 288 and two gaps of 12 make 888, which leaves 24 on
// either side of 936.
constexpr Vec2 cardSize{936, 440};
constexpr float columnWidth = 288;

// The fixed facts of one kind of worker. The id is what the card passes on as staffDictId, and it
// isn't the entry's place in the table.
struct Kind {
    int id;
    const char* photo;
    const char* nameKey;
    const char* roleKey;
    const char* waitingKey;  // what the waiting time is for this kind
};
// The order here is the order of the cards from top to bottom and of staffBlocks, so the ids run
// 1, 3, 2. Find a card by its staffDictId, not by its index.
constexpr std::array<Kind, 3> kinds = {{
    {1, "Workers/Player", "staff_player_name", "staff_player_role", "staff_repair"},
    {3, "Workers/Helper", "staff_helper_name", "staff_helper_role", "staff_rest"},
    {2, "Workers/Courier", "staff_courier_name", "staff_courier_role", "staff_journey"},
}};

// A block of a parameter's button that is not itself pressed: the last level, or a level that waits for
// the next tier.
Object& StillBlock(Object& parent, const std::string& name, Color color, const std::string& icon,
                   const kit::Words& words, Ref<Text>* label) {
    // Built from a plain element with no press action, so it can lie in the same place as the real
    // buttons without acting like one.
    Object& block = kit::Element(parent, name, kit::Fill());
    kit::Rounded(block, "Face", kit::Fill(), color, theme::buttonRadius, false);
    if (!icon.empty()) kit::Icon(block, "Icon", kit::At({0, 0.5f}, Vec2(60), {22, 0}), icon);
    // With an icon, the words start at 86, just past the icon's right edge at 22 + 60 = 82.
    // Without one, they get nearly the full width.
    Text& text = kit::Label(block, "Label", icon.empty() ? kit::Fill(10) : kit::Inset(86, 14, 8, 8), words);
    // The label is handed back only if the caller wants to change it later; null means the words
    // stay as they are.
    if (label) *label = &text;
    return block;
}

// Stacks four faces in one place: pay with money, watch a video, top level reached, and locked.
// One of them is meant to be seen at a time, and the StaffUpgradeButton holds a reference to each
// so that it can switch between them.
StaffUpgradeButton& ParamButton(Object& column, EmployeeUpgradeItem& card, int param) {
    Object& root = kit::Element(column, "Button", kit::At({0.5f, 0}, {columnWidth - 24, theme::minTouch}));
    auto& button = root.Add<StaffUpgradeButton>();
    button.param = param;
    button.employeeUpgradeItem = card;

    kit::ButtonParts money = kit::MakeButton(
        root, "Money", kit::Fill(), {.style = kit::Style::Coins, .labelText = "0", .icon = "Icons/Coin"});
    // The money press goes through the button component, while the video press below goes straight
    // to the card with the parameter's number.
    kit::OnPress(money, [&button] { button.OnUpgradeMoneyClick(); });
    button.blockMoney = money.root;
    button.UpgradePrice = money.label;

    kit::ButtonParts video =
        kit::MakeButton(root, "Ads", kit::Fill(),
                        {.style = kit::Style::Video, .labelKey = "staff_free", .icon = "Icons/Video"});
    // The number is captured by value, since the argument is gone by the time of a press; the card
    // is captured by reference.
    kit::OnPress(video, [&card, param] { card.UpgradeAds(param); });
    button.blockAds = video.root;

    button.blockMax =
        StillBlock(root, "Max", theme::go.Darker(0.25f), "",
                   {.key = "staff_max", .size = theme::bodySize, .weight = FontWeight::Black}, nullptr);
    // Its label is kept as LevelValue, because the level it names can change; the Max block passes
    // null, as its words are fixed.
    button.blockLevelLock =
        StillBlock(root, "Lock", theme::track, "Icons/Lock",
                   {.size = theme::bodySize, .weight = FontWeight::Black, .wrap = false}, &button.LevelValue);
    // Comes last, when the four blocks are assigned, and leaves the video face as the starting
    // one.
    button.ShowOnly(button.blockAds.Get());
    return button;
}

// One parameter: its name, its value by its icon and its button.
void ParamColumn(Object& block, int index, const std::string& nameKey, const std::string& icon,
                 EmployeeUpgradeItem& card, Ref<Text>& name, Ref<Text>& value,
                 Ref<StaffUpgradeButton>& button) {
    // The index counts from 1, so the columns start at 0, 300 and 600, and the third ends at 888,
    // the width of the Params block.
    Object& column = kit::Element(
        block, "Param" + std::to_string(index),
        kit::At({0, 0}, {columnWidth, 250}, {static_cast<float>(index - 1) * (columnWidth + 12), 0}));
    // The name, value and button are written through the caller's references, which lets one
    // function fill the three numbered sets of fields on the card.
    name =
        &kit::Label(column, "Name", kit::At({0.5f, 1}, {columnWidth, 44}),
                    {.key = nameKey, .size = theme::minTextSize, .color = theme::quietText, .wrap = false});
    Object& shown = kit::Element(column, "Value", kit::At({0.5f, 1}, {columnWidth, 64}, {0, -44}));
    // The icon spans -82 to -30 from the centre and the value's box starts at -30, so the two read
    // as one group in the middle of the column.
    kit::Icon(shown, "Icon", kit::At({0.5f, 0.5f}, Vec2(52), {-56, 0}), icon);
    value = &kit::Label(shown, "Text", kit::At({0.5f, 0.5f}, {140, 64}, {40, 0}),
                        {.text = "1",
                         .size = theme::headingSize,
                         .weight = FontWeight::Black,
                         .alignment = Alignment::Left,
                         .wrap = false});
    button = ParamButton(column, card, index);
}

// Builds one kind's card. The lower part holds two blocks in the same place, the parameters of a
// hired worker and the offer to hire, and the card keeps a reference to each.
void StaffCard(Object& list, StaffUpgradePopup& window, const Kind& kind) {
    Object& root = kit::Card(list, "Staff" + std::to_string(kind.id), kit::Sized(cardSize));
    auto& card = root.Add<EmployeeUpgradeItem>();
    card.staffDictId = kind.id;
    // The card knows its window and the window lists its cards, so calls can go either way.
    card.staffUpgradePopup = window;
    window.staffBlocks.emplace_back(card);

    Object& photo = kit::Element(root, "Photo", kit::At({0, 1}, Vec2(150), {24, -24}));
    kit::Rounded(photo, "Back", kit::Fill(), theme::panel, 28, false);
    card.employeePhoto = &kit::Icon(photo, "Picture", kit::Fill(6), kind.photo);
    // Ends at 196 + 396 = 592, short of the upgrade block, which starts at 936 - 24 - 300 = 612.
    card.employeeName = &kit::Label(root, "Name", kit::At({0, 1}, {396, 60}, {196, -26}),
                                    {.key = kind.nameKey,
                                     .size = theme::headingSize,
                                     .weight = FontWeight::Black,
                                     .alignment = Alignment::Left,
                                     .wrap = false});
    card.employeeRole = &kit::Label(root, "Role", kit::At({0, 1}, {396, 80}, {196, -86}),
                                    {.key = kind.roleKey,
                                     .size = theme::minTextSize,
                                     .color = theme::quietText,
                                     .alignment = Alignment::UpperLeft});

    // The tier, and how far the kind is through it.
    Object& upgrade = kit::Element(root, "Upgrade", kit::At({1, 1}, {300, 130}, {-24, -24}));
    card.upgradeBlock = upgrade;
    Object& rating = kit::Element(upgrade, "Rating", kit::At({1, 1}, {300, 56}));
    kit::Label(rating, "Caption", kit::Inset(0, 110, 0, 0),
               {.key = "staff_level",
                .size = theme::minTextSize,
                .color = theme::quietText,
                .alignment = Alignment::Right,
                .wrap = false});
    kit::Icon(rating, "Star", kit::At({1, 0.5f}, Vec2(52), {-50, 0}), "Icons/Star");
    card.employeeRating = &kit::Label(rating, "Value", kit::At({1, 0.5f}, {48, 56}),
                                      {.text = "1",
                                       .size = theme::headingSize,
                                       .weight = FontWeight::Black,
                                       .color = theme::coins,
                                       .wrap = false});
    kit::BarParts bar =
        kit::Bar(upgrade, "Progress", kit::At({1, 0}, {300, theme::barHeight}), "Icons/Star", theme::coins);
    card.progressFill = &bar.fill;
    card.progressText = &bar.value;
    // Placed on the bar's own star icon, so the level number is drawn on the star and goes
    // wherever the bar goes.
    card.progressLevel = &kit::Label(bar.icon.Owner(), "Level", kit::Fill(),
                                     {.text = "1",
                                      .size = theme::minTextSize,
                                      .weight = FontWeight::Black,
                                      .color = theme::ink,
                                      .wrap = false});

    Object& params = kit::Element(root, "Params", kit::At({0.5f, 0}, {3 * columnWidth + 24, 250}, {0, 22}));
    card.paramsBlock = params;
    ParamColumn(params, 1, "staff_speed", "Icons/Speed", card, card.paramName1, card.paramValue1,
                card.paramButton1);
    // The second parameter is a time for each kind, but its caption comes from the table: repair,
    // rest or journey.
    ParamColumn(params, 2, kind.waitingKey, "Icons/Clock", card, card.paramName2, card.paramValue2,
                card.paramButton2);
    ParamColumn(params, 3, "staff_capacity", "Icons/Capacity", card, card.paramName3, card.paramValue3,
                card.paramButton3);
    // The window itself keeps the helper's first button, the one for speed, beside the hire button
    // saved further down. The test uses the id from the table, so renumbering the kinds would
    // point the window at another card.
    if (kind.id == 3) window.speedUpgradeButton = card.paramButton1->Owner();

    // What a kind not yet hired does, and its price.
    Object& description = kit::Element(root, "Description", kit::At({0.5f, 0}, {888, 250}, {0, 22}));
    card.descriptionBlock = description;
    // The right inset of 360 leaves room for the hire button, which is 340 wide.
    card.descriptionText =
        &kit::Label(description, "Text", kit::Inset(0, 360, 0, 0),
                    {.key = "assistant_text", .size = theme::smallSize, .alignment = Alignment::Left});
    // Raised by the button's height and 14 more, so it sits just above the hire button.
    kit::Label(description, "HireCaption", kit::At({1, 0}, {340, 48}, {0, theme::buttonHeight + 14}),
               {.key = "staff_hire", .size = theme::smallSize, .color = theme::quietText, .wrap = false});
    kit::ButtonParts hire =
        kit::MakeButton(description, "HireButton", kit::At({1, 0}, {340, theme::buttonHeight}),
                        {.style = kit::Style::Coins, .labelText = "0", .icon = "Icons/Coin"});
    kit::OnPress(hire, [&card] { card.purchaseStaff(); });
    card.hireButton = hire.root;
    card.hireButtonPrice = hire.label;
    if (kind.id == 3) window.hireButton = hire.root;
    // Starts hidden because it covers the same strip as the parameters; showing both would draw
    // one over the other.
    description.SetActive(false);
}

// The map's route, from the depot at the lower left to the office at the upper right, and the time at
// which each of its dots appears while the courier travels.
const std::vector<Vec2> route = {{150, 90}, {150, 250}, {560, 250}, {560, 430}, {760, 430}};

// Adds up the straight legs: 160 + 410 + 180 + 200 = 950 for the route above.
float RouteLength() {
    float length = 0;
    for (size_t i = 1; i < route.size(); ++i) length += glm::length(route[i] - route[i - 1]);
    return length;
}

// The distance between dots, measured along the route and not per leg.
constexpr float dotStep = 34;

// Walks the route leg by leg and drops a dot at each full step, carrying the remainder round the
// corners so that the spacing doesn't restart there. Two neighbouring points of the route must not
// be equal, since the direction is divided by the leg's length.
std::vector<Vec2> RouteDots() {
    std::vector<Vec2> dots;
    // How far into the next leg the first dot falls. It starts at a whole step, so no dot lies on
    // the depot.
    float carried = dotStep;
    for (size_t i = 1; i < route.size(); ++i) {
        const Vec2 from = route[i - 1];
        const float length = glm::length(route[i] - from);
        const Vec2 along = (route[i] - from) / length;
        for (float at = carried; at < length; at += dotStep) dots.push_back(from + along * at);
        // The first leg is 160 long and gets dots at 34, 68, 102 and 136. The rest is fmod(126,
        // 34) = 24, so the next leg starts at 34 - 24 = 10, which is 170 along the route, or five
        // steps. The four legs get 4, 12, 6 and 5 dots, 27 in all.
        carried = dotStep - std::fmod(length - carried, dotStep);
        if (carried <= 0) carried = dotStep;
    }
    return dots;
}

// Makes one clip that shows the dots in turn while the courier follows the route. It is built on
// the first call and kept, so the route is walked once for it.
Animations MapAnimations() {
    static const Animations set = [] {
        const float total = RouteLength();
        // The clip's length is taken from the controller's constant, so the drawing and the
        // controller can't drift apart.
        const float length = DeliveryPopupController::mapLength;
        Clip travel(length);
        const std::vector<Vec2> dots = RouteDots();
        for (size_t i = 0; i < dots.size(); ++i) {
            // The dots split the clip into equal parts: with 27 of them, the first appears at 1/28
            // and the last at 27/28. The courier covers one step of 34 in 34/950 of the time,
            // nearly the same share, so each dot appears about as he reaches it.
            const float t = length * static_cast<float>(i + 1) / static_cast<float>(dots.size() + 1);
            // Step keys hold the 0 until t and then jump to 1, so a dot pops in and doesn't fade.
            travel.Show("Dot" + std::to_string(i), {{0, 0, Ease::Step}, {t, 1, Ease::Step}});
        }
        std::vector<Clip::Key> keys;
        float travelled = 0;
        for (size_t i = 0; i < route.size(); ++i) {
            if (i > 0) travelled += glm::length(route[i] - route[i - 1]);
            // Time is shared out by distance, so the speed is the same on short and long legs: the
            // corners come at about 17%, 60% and 79% of the clip. Positions are offsets from the
            // first point, which is where BuildMap places the courier.
            keys.push_back({length * travelled / total, Vec3(route[i] - route[0], 0), Ease::Linear});
        }
        travel.Move("Courier", keys);
        return AnimationSet().Add("DeliveryMap", travel).Shared();
    }();
    return set;
}

Object& Block(Object& map, const std::string& name, Vec2 at, Vec2 size, Color color, float radius = 14) {
    // Here `at` is the block's lower left corner, measured from the lower left of the map;
    // Centred, used for the dots and markers, takes the middle instead.
    return kit::Rounded(map, name, kit::At(Vec2(0), size, at), color, radius, false).Owner();
}

void BuildMap(Object& body, DeliveryPopupController& window) {
    Object& frame = kit::Card(body, "Map", kit::At({0.5f, 1}, {920, 560}));
    Object& map = kit::Element(frame, "Area", kit::Fill(20));
    kit::Rounded(map, "Ground", kit::Fill(), Rgb(0xA8D98A), 26, false);
    // Streets and blocks of houses, a park and a pond.
    const Color street = Rgb(0xF3EEDF);
    // The streets are centred on the legs of the route: StreetA covers 230 to 270 round y = 250,
    // and StreetB 130 to 170 round x = 150. If the route changes, they have to be moved by hand.
    Block(map, "StreetA", {40, 230}, {800, 40}, street, 20);
    Block(map, "StreetB", {130, 20}, {40, 250}, street, 20);
    Block(map, "StreetC", {540, 230}, {40, 240}, street, 20);
    Block(map, "StreetD", {540, 410}, {300, 40}, street, 20);
    const Color roofs[] = {Rgb(0xF28C6B), Rgb(0x7DB7E8), Rgb(0xF5C45E), Rgb(0xB69CE8)};
    const Vec2 houses[] = {{220, 300}, {330, 300}, {440, 300}, {220, 130},
                           {330, 130}, {640, 300}, {740, 300}};
    // The four roof colours repeat, so house 4 has the colour of house 0.
    for (size_t i = 0; i < std::size(houses); ++i)
        Block(map, "House" + std::to_string(i), houses[i], {80, 70}, roofs[i % 4]);
    Block(map, "Park", {620, 60}, {200, 130}, Rgb(0x7CC36A), 30);
    // A radius of 75 is half its side, which makes the pond a circle.
    Block(map, "Pond", {40, 330}, {150, 150}, Rgb(0x7FC8F0), 75);

    // Uses the same function as the clip, so the number of dots and their names agree with the
    // tracks that show them.
    const std::vector<Vec2> dots = RouteDots();
    for (size_t i = 0; i < dots.size(); ++i) {
        Object& dot = kit::Rounded(map, "Dot" + std::to_string(i), kit::Centred(Vec2(0), Vec2(18), dots[i]),
                                   theme::info, 9, false)
                          .Owner();
        // Hidden until the clip reaches it, so the map opens with an empty route.
        dot.SetActive(false);
    }
    Object& depot = kit::Element(map, "Depot", kit::Centred(Vec2(0), Vec2(92), route.front()));
    kit::Rounded(depot, "Back", kit::Fill(), theme::panel, 46, false);
    kit::Icon(depot, "Icon", kit::Fill(16), "Icons/Pin");
    Object& office = kit::Element(map, "Office", kit::Centred(Vec2(0), Vec2(104), route.back()));
    kit::Rounded(office, "Back", kit::Fill(), theme::go, 30, false);
    kit::Icon(office, "Icon", kit::Fill(16), "Icons/Gamepad");
    // Added after the dots, depot and office, so the courier passes over them.
    Object& courier = kit::Element(map, "Courier", kit::Centred(Vec2(0), Vec2(96), route.front()));
    kit::Rounded(courier, "Back", kit::Fill(), theme::coins, 48, false);
    kit::Icon(courier, "Icon", kit::Fill(12), "Icons/Scooter");
    // The animator is on the map itself because the clip names Courier and the dots as its direct
    // children.
    window.mapAnimator = &map.Add<Animator>(MapAnimations());
}

}  // namespace

void AddStaffWindows(PopupGUI& host) {
    // Keeps each builder with a name for the host to use; nothing is built yet.
    host.staffUpgradePrefab = {"StaffUpgradeWindow", BuildStaffUpgradeWindow};
    host.deliveryPrefab = {"DeliveryWindow", BuildDeliveryWindow};
}

void BuildStaffUpgradeWindow(Object& root) {
    kit::WindowParts parts = kit::Window(root, {1016, 1560}, "staff_title");
    auto& window = root.Add<StaffUpgradePopup>();
    kit::OnPress(parts.close, [&window] { window.Hide(); });
    Object& list = kit::Element(parts.body, "Cards", kit::Fill());
    list.Add<VerticalLayout>(
        LayoutGroup::Options{.spacing = Vec2(theme::gap), .childAlignment = Alignment::Upper});
    // The window is passed in because each card adds itself to the window's list, and one of them
    // also sets the buttons the window keeps.
    for (const Kind& kind : kinds) StaffCard(list, window, kind);

    // On the panel, so that it keeps to its button while the window pops open.
    Object& arrow = kit::Element(parts.panel, "HelpArrow", kit::Centred(Vec2(0.5f), Vec2(110)));
    // Not a raycast target, so a press on the arrow goes through to the button it points at.
    arrow.Add<Image>(Image::Options{.sprite = "Icons/Arrow", .preserveAspect = true, .raycastTarget = false});
    window.helpArrow = arrow;
}

void BuildDeliveryWindow(Object& root) {
    kit::WindowParts parts = kit::Window(root, {1016, 1090}, "delivery_title");
    auto& window = root.Add<DeliveryPopupController>();
    kit::OnPress(parts.close, [&window] { window.Hide(); });
    Object& body = parts.body;
    BuildMap(body, window);

    // The food and the portions that a courier brings, and the journey's time.
    Object& order = kit::Card(body, "Order", kit::At({0.5f, 1}, {920, 200}, {0, -590}));
    Object& pictures = kit::Element(order, "Food", kit::At({0, 0.5f}, Vec2(150), {26, 0}));
    kit::Rounded(pictures, "Back", kit::Fill(), theme::panel, 30, false);
    for (const char* food : {"Coffee", "TomatoJuice", "Beans", "Milk", "ToiletRoll", "Tomato", "Potato",
                             "Fries", "Patty", "Bun", "Burger"}) {
        // The food's name is both the object's name and its sprite under Food/, so a new food
        // needs a picture of exactly that name. The pictures are made up front and hidden, and one
        // is shown by switching its object on.
        kit::Icon(pictures, food, kit::Fill(14), std::string("Food/") + food).Owner().SetActive(false);
    }
    // The holder is stored, not a single picture, so the controller can reach each food as its
    // child.
    window.foodPrefab = pictures;
    window.foodName = &kit::Label(order, "Name", kit::At({0, 1}, {400, 64}, {200, -30}),
                                  {.size = theme::headingSize,
                                   .weight = FontWeight::Black,
                                   .alignment = Alignment::Left,
                                   .wrap = false});
    window.foodNumber = &kit::Label(order, "Portions", kit::At({0, 0}, {400, 60}, {200, 34}),
                                    {.text = "x 0",
                                     .size = theme::headingSize,
                                     .weight = FontWeight::Black,
                                     .color = theme::coins,
                                     .alignment = Alignment::Left,
                                     .wrap = false});
    Object& time = kit::Element(order, "Time", kit::At({1, 0.5f}, {290, 150}, {-26, 0}));
    kit::Label(
        time, "Caption", kit::At({0.5f, 1}, {290, 44}),
        {.key = "delivery_time", .size = theme::minTextSize, .color = theme::quietText, .wrap = false});
    kit::Icon(time, "Icon", kit::At({0, 0}, Vec2(64), {6, 14}), "Icons/Clock");
    window.timerValue =
        &kit::Label(time, "Value", kit::Inset(80, 0, 0, 50),
                    {.text = "00:00", .size = 60, .weight = FontWeight::Black, .wrap = false});

    kit::ButtonParts button =
        kit::MakeButton(body, "OrderButton", kit::At({0.5f, 0}, {560, theme::buttonHeight}),
                        {.style = kit::Style::Go, .labelKey = "delivery_order", .icon = "Icons/Truck"});
    // A group on the button's root lets the controller fade the whole button, icon and words
    // included.
    window.orderButton = &button.root.Add<CanvasGroup>();
    // What OnPress returns is kept, so the controller can get at the button's action as well as
    // its looks.
    window.orderButtonAction = &kit::OnPress(button, [&window] { window.OnOrderClick(); });
}
