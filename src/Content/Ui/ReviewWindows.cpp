#include "Content/Ui/ReviewWindows.h"

#include "Content/Ui/Kit.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/VerticalLayout.h"
#include "Scripts/GUI/Popups/PopupController.h"
#include "Scripts/GUI/Reviews/GameRatingReviewItem.h"
#include "Scripts/GUI/Reviews/ReviewWindowController.h"

namespace {

// A past game's cards list fewer points than a release's, so they and their window are shorter, and the
// window stays clear of the balance above it.
constexpr float cardHeight = 640;
constexpr float headerHeight = 170;  // the game's name and icon
// The two cards under the header, with the ribbon's 96 above the body and the panel's padding.
constexpr float windowHeight = headerHeight + 2 * (theme::gap + cardHeight) + 96 + 2 * theme::padding;

// What the reviewer loved or grumbled about, under a heading with a thumb, from below the verdict down.
Text& ListColumn(Object& card, const std::string& name, float left, float right, const std::string& icon,
                 const std::string& key) {
    Object& column = kit::Element(card, name, kit::Inset(left, right, 16, 296));
    kit::Icon(column, "Icon", kit::At({0, 1}, Vec2(52)), icon);
    kit::Label(
        column, "Heading", kit::At({0, 1}, {360, 52}, {60, 0}),
        {.key = key, .size = 42, .weight = FontWeight::Black, .alignment = Alignment::Left, .wrap = false});
    // Most lists are short and set large; the rare long one shrinks to fit its card.
    Text& lines =
        kit::Label(column, "Lines", kit::Inset(0, 0, 0, 60), {.size = 40, .alignment = Alignment::UpperLeft});
    lines.richText = false;
    // Lists run long: a little tighter than prose.
    lines.lineSpacing = 0.9f;
    return lines;
}

}  // namespace

void BuildReviewCard(Object& root) {
    root.Add<RectTransform>(kit::Fill());
    auto& review = root.Add<GameRatingReviewItem>();
    review.goodColor = theme::go;
    review.badColor = theme::close;
    Object& card = kit::Card(root, "Card", kit::Fill());

    Object& portrait = kit::Element(card, "Portrait", kit::At({0, 1}, Vec2(130), {20, -18}));
    portrait.Add<Image>(Image::Options{.sprite = "Ui/Circle", .color = theme::panel, .raycastTarget = false});
    review.reviewerImage = &kit::Icon(portrait, "Face", kit::Fill(6), "ReporterIcons/1-2");
    review.reviewName = &kit::Label(card, "Magazine", kit::At({0, 1}, {460, 66}, {170, -24}),
                                    {.size = theme::headingSize,
                                     .weight = FontWeight::Black,
                                     .alignment = Alignment::Left,
                                     .wrap = false});
    review.reviewName->richText = false;
    Object& agree = kit::Element(card, "Agree", kit::At({0, 1}, {500, 56}, {170, -96}));
    kit::Icon(agree, "Icon", kit::At({0, 0.5f}, Vec2(50)), "Icons/ThumbsUp");
    review.rateValue1 = &kit::Label(agree, "Value", kit::At({0, 0.5f}, {110, 56}, {56, 0}),
                                    {.size = 40,
                                     .weight = FontWeight::Black,
                                     .color = theme::coins,
                                     .alignment = Alignment::Left,
                                     .wrap = false});
    kit::Label(agree, "Caption", kit::Inset(170, 0, 0, 0),
               {.key = "review_readers",
                .size = theme::minTextSize,
                .color = theme::quietText,
                .alignment = Alignment::Left,
                .wrap = false});

    // The rating, large, on a rounded badge with a star.
    Object& badge = kit::Element(card, "Rating", kit::At({1, 1}, {230, 124}, {-22, -26}));
    kit::Rounded(badge, "Back", kit::Fill(), theme::panel, 40, false);
    kit::Icon(badge, "Star", kit::At({0, 1}, Vec2(64), {-18, 18}), "Icons/Star");
    review.rateValue2 = &kit::Label(badge, "Value", kit::Inset(12, 12, 8, 8),
                                    {.size = 64, .weight = FontWeight::Black, .wrap = false});

    review.reviewText = &kit::Label(card, "Text", kit::At({0.5f, 1}, {888, 128}, {0, -162}),
                                    {.size = 36, .color = theme::quietText, .alignment = Alignment::Left});
    review.reviewText->richText = false;
    review.reviewPros = &ListColumn(card, "Pros", 24, 436, "Icons/ThumbsUp", "review_pros");
    review.reviewCons = &ListColumn(card, "Cons", 524, 24, "Icons/ThumbsDown", "review_cons");
}

void BuildReviewWindow(Object& root) {
    kit::WindowParts parts = kit::Window(root, {1016, windowHeight}, "reviews_title");
    auto& window = root.Add<ReviewWindowController>();
    kit::OnPress(parts.close, [&window] { window.Hide(); });
    Object& body = parts.body;
    Object& header = kit::Card(body, "Game", kit::At({0.5f, 1}, {936, headerHeight}));
    window.gameImage = &kit::Icon(header, "Icon", kit::At({0, 0.5f}, Vec2(140), {20, 4}), "Icons/Disc");
    window.gameName = &kit::Label(header, "Name", kit::Inset(180, 24, 14, 10),
                                  {.size = theme::headingSize + 4,
                                   .weight = FontWeight::Black,
                                   .alignment = Alignment::Left,
                                   .wrap = false});
    Object& cards = kit::Element(body, "Cards", kit::Inset(0, 0, 0, headerHeight + theme::gap));
    cards.Add<VerticalLayout>(LayoutGroup::Options{
        .spacing = Vec2(theme::gap), .childAlignment = Alignment::Upper, .controlChildWidth = true});
    window.reviewsController = &cards;
    window.reviewPrefab = {"Review", [](Object& card) {
                               BuildReviewCard(card);
                               card.Rectangle()->SetPlacement(kit::Sized({936, cardHeight}));
                           }};
}
