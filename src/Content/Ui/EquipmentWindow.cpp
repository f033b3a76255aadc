/*
 * Builds the equipment window in three levels: a window with a scrolling list, a card for a
 * machine, and an upgrade row that goes into a card. The window's builder hands the card and row
 * builders to its controller as named prefabs instead of calling them. Each row's builder makes
 * its elements first and then stores their addresses in the row's TechUpgradeItem, which also
 * receives the presses of the two buttons. The elements share their places by fixed sums, so a
 * change to one size has to be followed through its neighbours.
 */
#include "Content/Animations/UiAnimations.h"
#include "Content/Ui/Kit.h"
#include "Content/Ui/StudioWindows.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/HorizontalLayout.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/LayoutElement.h"
#include "Engine/Ui/Text.h"
#include "Scripts/GUI/Equipment/TechUpgradeController.h"
#include "Scripts/GUI/Equipment/TechUpgradeItem.h"
#include "Scripts/GUI/Popups/ButtonAdvanced.h"
#include "Scripts/GUI/Popups/PopupGUI.h"

namespace {

// The widths belong together: "Rows" takes 18 off each side of the card, 936 - 36 = 900, so two
// rows of 440 fit with 20 left for the gap between them.
constexpr Vec2 cardSize = {936, 400};
constexpr Vec2 rowSize = {440, 290};
// Pips enough for the longest ladder of levels; a row shows as many as its own has.
constexpr int pipPlaces = 8;

// Stands centred, 14 above the row's bottom edge. The row's two buttons get this same rectangle,
// so showing both at once would lay one over the other.
kit::ButtonParts BuyButton(Object& row, const std::string& name, const kit::ButtonLook& look) {
    kit::ButtonParts button =
        kit::MakeButton(row, name, kit::At({0.5f, 0}, {rowSize.x - 40, theme::minTouch}, {0, 14}), look);
    button.root.Add<CanvasGroup>();
    return button;
}

}  // namespace

// Hands over the builders without calling them; no window is built here.
void AddStudioWindows(PopupGUI& host) {
    host.upgradePrefab = {"EquipmentWindow", BuildEquipmentWindow};
    host.storePrefab = {"StoreWindow", BuildStoreWindow};
    host.settingsPrefab = {"SettingsWindow", BuildSettingsWindow};
    host.ratePrefab = {"RateWindow", BuildRateWindow};
}

// `root` must come without a RectTransform, Image, CanvasGroup or Animator, since kit::Window adds
// them.
void BuildEquipmentWindow(Object& root) {
    kit::WindowParts window = kit::Window(root, {1016, 1500}, "tech_title");
    auto& controller = root.Add<TechUpgradeController>();
    // The reference stays good because the controller sits on `root`, above the close button that
    // keeps the action.
    kit::OnPress(window.close, [&controller] { controller.Hide(); });
    kit::ListParts list = kit::List(window.body, "Machines", kit::Fill());
    // Cards belong under the list's content, not its root: the content carries the vertical layout
    // and is what the view scrolls.
    controller.techContainer = &list.content;
    controller.techCardPrefab = {"MachineCard", BuildEquipmentCard};
    controller.techItemPrefab = {"UpgradeRow", BuildEquipmentRow};
}

void BuildEquipmentCard(Object& root) {
    root.Add<RectTransform>(kit::Sized(cardSize));
    Object& card = kit::Card(root, "Card", kit::Fill());
    Object& tile = kit::Element(card, "Tile", kit::At({0, 1}, Vec2(112), {22, -16}));
    kit::Rounded(tile, "Back", kit::Fill(), theme::panel, 28, false);
    kit::Icon(tile, "Icon", kit::Fill(8), "TechIcons/Printer");
    // The tile ends at 22 + 112 = 134, so the name starts 22 further on. Its bottom inset of 400 -
    // 128 = 272 and top inset of 16 leave 112, the tile's own height, which lines the two up.
    kit::Label(card, "Name", kit::Inset(156, 24, cardSize.y - 128, 16),
               {.size = theme::headingSize,
                .weight = FontWeight::Black,
                .alignment = Alignment::Left,
                .wrap = false});
    Object& rows = kit::Element(card, "Rows", kit::Inset(18, 18, 12, 140));
    rows.Add<HorizontalLayout>(
        LayoutGroup::Options{.spacing = Vec2(theme::gap - 4), .childAlignment = Alignment::Center});
}

void BuildEquipmentRow(Object& root) {
    root.Add<RectTransform>(kit::Sized(rowSize));
    auto& item = root.Add<TechUpgradeItem>();
    kit::Rounded(root, "Back", kit::Fill(), theme::panel.Lighter(0.06f), 28, false);

    // What the level gives now: the time of one product, or the room of each slot.
    Object& value = kit::Element(root, "Value", kit::At({0, 1}, {rowSize.x - 32, 72}, {16, -14}));
    // Both icons take the same 64 at the left, so the item has to show one at a time.
    item.speedIcon = &kit::Icon(value, "Speed", kit::At({0, 0.5f}, Vec2(64)), "Icons/Speed").Owner();
    item.capacityIcon = &kit::Icon(value, "Capacity", kit::At({0, 0.5f}, Vec2(64)), "Icons/Capacity").Owner();
    item.paramName = &kit::Label(
        value, "Param", kit::Inset(74, 120, 0, 0),
        {.size = theme::smallSize, .color = theme::quietText, .alignment = Alignment::Left, .wrap = false});
    // Takes the last 112 of the value's 408, from 296 on. "Param" ends at 408 - 120 = 288, which
    // keeps 8 between them.
    item.paramValue = &kit::Label(value, "Amount", kit::Inset(rowSize.x - 32 - 112, 0, 0, 0),
                                  {.size = theme::headingSize,
                                   .weight = FontWeight::Black,
                                   .alignment = Alignment::Right,
                                   .wrap = false});

    Object& pips = kit::Element(root, "Pips", kit::At({0.5f, 1}, {rowSize.x - 40, 34}, {0, -100}));
    pips.Add<HorizontalLayout>(
        LayoutGroup::Options{.spacing = Vec2(10), .childAlignment = Alignment::Center});
    // Eight pips need 8 * 40 + 7 * 10 = 390 of the 400 across; a ninth would need 440 and run
    // over.
    for (int i = 0; i < pipPlaces; ++i) {
        Object& pip = kit::Element(pips, "Pip" + std::to_string(i + 1), kit::Sized({40, 26}));
        kit::Rounded(pip, "Empty", kit::Fill(), theme::track, 13, false);
        // An inset of 4 leaves 32 by 18, and a radius of 9 is half of that height, so the ends
        // stay fully round like those of "Empty" with 13 of 26.
        kit::Rounded(pip, "Lit", kit::Fill(4), theme::coins, 9, false);
    }
    item.pips = &pips;

    // The "0" is more than a first price: without a text or a key MakeButton makes no label, and
    // `upgradePrice` would be null.
    kit::ButtonParts coins =
        BuyButton(root, "MoneyButton",
                  {.style = kit::Style::Coins, .labelText = "0", .icon = "Icons/Coin", .inScrollView = true});
    kit::OnPress(coins, [&item] { item.UpgradeItem(); });
    item.moneyButton = &coins.root;
    item.upgradePrice = coins.label;
    kit::ButtonParts video = BuyButton(
        root, "AdsButton",
        {.style = kit::Style::Video, .labelKey = "tech_watch", .icon = "Icons/Video", .inScrollView = true});
    kit::OnPress(video, [&item] { item.UpgradeAds(); });
    item.adsButton = &video.root;

    // The tutorial's last arrow, pointing at the printer's first speed upgrade.
    Object& arrow = kit::Element(root, "HelpArrow", kit::At(Vec2(0.5f), Vec2(10)));
    arrow.SetLocalEuler({0, 0, -135});  // up and to the left, at the button's lower right corner
    arrow.Add<LayoutElement>(LayoutElement::Options{.ignoreLayout = true});
    // The arrow's tip is at the bottom of the sprite, so hanging it by the middle of its bottom
    // edge keeps the tip near the pivot when the parent is turned.
    kit::Icon(arrow, "Sprite", kit::At({0.5f, 0}, Vec2(130)), "Icons/Arrow");
    arrow.Add<Animator>(HelpArrowAnimations());
    arrow.SetActive(false);
    item.helpArrow = &arrow;
}
