/*
 * Scores a game and writes a critic's card about it. The constructor adds up a score from how well
 * the genre, platform, theme and features suit one another, and counts the games that resemble
 * this one. Write turns the score into a rating with some chance in it, then picks the magazine,
 * the text, and the pros and cons to match. The Kind given at construction changes both the
 * scoring and the lists. An object can write several cards, each with a rating of its own.
 */
#include "Scripts/GUI/Reviews/ExpertReview.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <fmt/format.h>

#include "Engine/Scene/Random.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/Global.h"
#include "Globals/Variables.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Scripts/GUI/Publishing/GameNameLabel.h"
#include "Scripts/GUI/Reviews/GameRatingReviewItem.h"
#include "Scripts/GUI/Reviews/IdList.h"
#include "Scripts/PlayerData.h"

namespace {

using MetricsTypes::games;

// Characters of the game's name that a review's sentence holds, so that it keeps to its lines.
constexpr size_t nameInText = 28;

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A fresh order of the list, from a generator seeded by the world's chance.
template <class T>
void Reorder(std::vector<T>& list, std::mt19937& generator) {
    std::shuffle(list.begin(), list.end(), generator);
}

std::string Line(const std::string& text) { return "- " + text + "\n"; }

std::string Generic(const std::string& key) { return G::O->L10n->GetText(key); }

// Uniform from `min` to `max`, both included.
int Between(int min, int max) { return Random::Range(min, max + 1); }

}  // namespace

// The game, its platform and its theme must have rows in the tables, since their fields are used
// directly below.
ExpertReview::ExpertReview(int gameId, Kind kind) : kind(kind) {
    DataManager& metrics = *G::O->Metrics;
    DataManager& design = *G::O->Dictionary;
    game = metrics.GetRowData<games>(gameId);
    const auto platform = design.GetRowData<DictTypes::Platforms>(game->platform);
    const auto theme = design.GetRowData<DictTypes::Themes>(game->theme);
    const std::string genre = std::to_string(game->genre);
    features = IdList(game->features);
    suitingFeatures = IdList(theme->one_star_features);
    if (G::O->PlayerData) studioName = G::O->PlayerData->studio_name;

    // The two genre lists are tested separately: one gives 1 point, the other 3, and a genre found
    // in both earns 4.
    if (Contains(IdList(platform->one_star_ganres), genre)) score += 1;
    if (Contains(IdList(platform->three_star_ganres), genre)) score += 3;
    // For a Publishing review, a genre on the three-star list (3), two suiting features (2 each)
    // and the first game of its genre on the platform (2) make 9, from which Write draws 8 to 10.
    const int perFeature = kind == Kind::Publishing ? 2 : 1;
    for (const std::string& feature : features) {
        if (Suits(feature)) score += perFeature;
    }
    if (kind == Kind::StandAlone) {
        const auto genreRow = design.GetRowData<DictTypes::Genres>(game->genre);
        if (Contains(IdList(genreRow->two_star_themes), std::to_string(game->theme))) score += 2;
    }

    int genrePlatformCount = 0;
    // The reviewed game comes from this same table and is counted too, so a count of 1 means the
    // first of its kind and a sameGameCount above 1 means a repeat.
    for (const auto& other : metrics.GetTableData<games>()) {
        const bool sameGenre = other->genre == game->genre;
        genreCount += sameGenre;
        genrePlatformCount += sameGenre && other->platform == game->platform;
        themeCount += other->theme == game->theme;
        sameGameCount += sameGenre && other->platform == game->platform && other->theme == game->theme;
    }
    if (kind == Kind::Publishing) {
        if (genrePlatformCount == 1) score += 2;
        if (themeCount == 1) score += 2;
    }
}

bool ExpertReview::Suits(const std::string& feature) const { return Contains(suitingFeatures, feature); }

// std::stoi throws on text that does not begin with a number, so the game's features must be
// numeric ids.
std::string ExpertReview::FeatureName(const std::string& feature) const {
    return G::O->L10n->GetText<L10nTypes::Key_features>(std::stoi(feature));
}

int ExpertReview::DrawMagazine(const std::vector<int>& taken) const {
    // Magazine ids run from 1. mediaMaxID can narrow the choice but not widen it past the rows
    // there are: with 12 rows, 20 becomes 12 and 0 becomes 1. The inner max keeps the upper bound
    // of clamp from falling below the lower one when there are no rows.
    const int shipped = G::O->L10n->GetRowsNumber<L10nTypes::Game_media>();
    const int count =
        std::clamp(G::O->Variables ? G::O->Variables->mediaMaxID : shipped, 1, std::max(1, shipped));
    std::vector<int> free;
    for (int id = 1; id <= count; ++id) {
        if (std::find(taken.begin(), taken.end(), id) == taken.end()) free.push_back(id);
    }
    // With every magazine taken, a second review may come from one that has already written.
    if (free.empty()) return Between(1, count);
    return free[Random::Range(0, static_cast<int>(free.size()))];
}

int ExpertReview::Write(GameRatingReviewItem& card, std::vector<int>& takenMagazines) {
    // A score of 6 gives 5, 6 or 7. At the low end a score of 0 draws from -1 to 1 and comes out
    // as 0 or 1; a score of 10 or more skips the draw and gets the full 10.
    const int rating = score > 9 ? 10 : std::clamp(Between(score - 1, score + 1), 0, 10);

    const int magazine = DrawMagazine(takenMagazines);
    // Recorded so that the next call with the same list draws another magazine while one is free.
    takenMagazines.push_back(magazine);
    if (card.reviewName) card.reviewName->text = G::O->L10n->GetText<L10nTypes::Game_media>(magazine);

    std::string text;
    int percent = 0;
    LocalizationManager& texts = *G::O->L10n;
    // The bands are 9 to 10, 6 to 8, and 5 or less. For the Publishing kind the top band shares
    // its texts with the middle one, and only the percentage differs.
    if (rating >= 9) {
        text = kind == Kind::Publishing ? texts.GetText<L10nTypes::Good_review_texts>()
                                        : texts.GetText<L10nTypes::Perfect_review_texts>();
        percent = Between(60, 100);
    } else if (rating >= 6) {
        text = texts.GetText<L10nTypes::Good_review_texts>();
        percent = Between(25, 60);
    } else {
        text = texts.GetText<L10nTypes::Bad_review_texts>();
        percent = Between(0, 10);
    }
    if (card.reviewText)
        card.reviewText->text = FillNames(text, ShortGameName(game->game_name, nameInText), studioName);
    if (card.rateValue2) {
        card.rateValue2->text = fmt::format("{}/10", rating);
        card.rateValue2->color = rating >= 6 ? card.goodColor : card.badColor;
    }
    if (card.rateValue1) card.rateValue1->text = fmt::format("{}%", percent);
    // The mood has limits of its own: 0 to 3 is 1, 4 to 7 is 2, and 8 to 10 is 3. A 7 from
    // magazine 4 thus loads "ReporterIcons/4-2", although its text is a good one.
    const int mood = rating <= 3 ? 1 : rating <= 7 ? 2 : 3;
    if (card.reviewerImage) card.reviewerImage->sprite = fmt::format("ReporterIcons/{}-{}", magazine, mood);

    int listed = 0;
    if (card.reviewPros) card.reviewPros->text = Strengths(listed);
    if (card.reviewCons) card.reviewCons->text = Weaknesses(rating);
    return rating;
}

// count takes in the lines about firsts and limits a Publishing card; listed counts features alone
// and limits the other kind. With both firsts, five features bring a Publishing card to 7, and the
// line about no bugs can still make it 8. listed is added to and not reset, so the caller must
// start it at 0.
std::string ExpertReview::Strengths(int& listed) {
    std::mt19937 generator(static_cast<unsigned>(Random::Range(0, 1 << 30)));
    std::string lines;
    int count = 0;
    if (kind == Kind::Publishing) {
        if (genreCount == 1) lines += Line(Generic("first_in_genre")), ++count;
        if (themeCount == 1) lines += Line(Generic("first_in_theme")), ++count;
    }
    std::vector<std::string> order = features;
    Reorder(order, generator);
    for (const std::string& feature : order) {
        if (!Suits(feature)) continue;
        if (kind == Kind::Publishing ? count >= 7 : listed >= 5) break;
        lines += Line(FeatureName(feature));
        ++count;
        ++listed;
    }
    if (kind == Kind::Publishing && game->bugs_found - game->bugs_fixed <= 0) {
        lines += Line(Generic("no_bugs"));
        ++count;
    }
    // A short list gets one general advantage, so a game with no strengths of its own still has a
    // line here.
    const bool fewStrengths = kind == Kind::Publishing ? count <= 2 : listed < 2;
    if (fewStrengths) lines += Line(G::O->L10n->GetText<L10nTypes::Advantages_list>());
    return lines;
}

// The sources draw on one allowance in a fixed order: a repeated game, bugs, features that do not
// suit the theme, then general flaws. An earlier source therefore leaves less for the later ones.
std::string ExpertReview::Weaknesses(int rating) {
    std::mt19937 generator(static_cast<unsigned>(Random::Range(0, 1 << 30)));
    // A Publishing card rated 5, with no repeat, no bugs and three unsuitable features, starts at
    // 4, lists two of the features, which is its limit, and takes two general flaws for the rest.
    int allowance = rating <= 5 ? 4 : rating <= 8 ? Between(1, 3) : 0;
    std::string lines;
    if (sameGameCount > 1) {
        lines += Line(kind == Kind::Publishing ? Generic(fmt::format("game_repetition_{}", Between(1, 3)))
                                               : Generic("sequel_worse"));
        --allowance;
    }
    if (kind == Kind::Publishing && game->bugs_found - game->bugs_fixed >= 1) {
        lines += Line(Generic("is_bugs"));
        --allowance;
    }
    std::vector<std::string> order = features;
    Reorder(order, generator);
    int listed = 0;
    for (const std::string& feature : order) {
        if (allowance < 0 || (kind == Kind::Publishing && listed >= 2)) break;
        if (Suits(feature)) continue;
        lines += Line(FeatureName(feature));
        ++listed;
        --allowance;
    }
    std::vector<std::string> flaws = G::O->L10n->GetTextAll<L10nTypes::Disadvantages_list>();
    Reorder(flaws, generator);
    for (const std::string& flaw : flaws) {
        // The allowance drops before the test, so 2 left gives two more lines, and 0 or less gives
        // none.
        if (--allowance >= 0) lines += Line(flaw);
    }
    return lines;
}

// Works in a single pass and does not scan the names it inserts, so a game called "@studio_name"
// keeps that name in the text. Replacing one marker after the other over the whole text would
// change it.
std::string ExpertReview::FillNames(const std::string& text, const std::string& gameName,
                                    const std::string& studioName) {
    static const std::string gameWord = "@game_name";
    static const std::string studioWord = "@studio_name";
    std::string filled;
    for (size_t at = 0; at < text.size();) {
        // compare stops at the end of the text, so a marker cut short there does not match and is
        // copied as it stands.
        if (text.compare(at, gameWord.size(), gameWord) == 0) {
            filled += gameName;
            at += gameWord.size();
        } else if (text.compare(at, studioWord.size(), studioWord) == 0) {
            filled += studioName;
            at += studioWord.size();
        } else {
            filled += text[at++];
        }
    }
    return filled;
}

// Rounds to the nearest whole number, and a half to its even neighbour: 2.5 gives 2 and 3.5 gives
// 4. floor keeps rest between 0 and 1 below zero as well, so -1.5 splits into -2 and 0.5 and gives
// -2.
int ExpertReview::HalfToEven(double value) {
    const double whole = std::floor(value);
    const double rest = value - whole;
    if (rest > 0.5) return static_cast<int>(whole) + 1;
    if (rest < 0.5) return static_cast<int>(whole);
    return static_cast<int>(whole) % 2 == 0 ? static_cast<int>(whole) : static_cast<int>(whole) + 1;
}
