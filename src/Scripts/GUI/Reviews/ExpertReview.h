#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Globals/DataTypes/MetricsTypes.h"

class GameRatingReviewItem;

// The rule by which a magazine reviews one game, shared by the reviews block of the publishing window and
// the stand-alone review window. It reads the game, its platform, theme and genre and the studio's other
// games once, works out the score, and then writes cards: each draws a rating near the score, never below 0
// nor above 10, a magazine that no other card of the window has taken while there are others to take, and
// the verdict and the lists that the rating calls for. The two windows differ in the score and the lists.
class ExpertReview {
public:
    enum class Kind {
        Publishing,  // the block of the publishing window: novelty counts, bugs are mentioned
        StandAlone,  // a past game's reviews: the genre's favourite themes count, sequels are frowned at
    };

    ExpertReview(int gameId, Kind kind);

    // Fills the card and gives its rating; `takenMagazines` holds those of the window's earlier cards and
    // gets this card's.
    int Write(GameRatingReviewItem& card, std::vector<int>& takenMagazines);

    int Score() const { return score; }
    const std::shared_ptr<MetricsTypes::games>& Game() const { return game; }

    // The text with every "@game_name" and "@studio_name" filled in, in one pass, so that a name that
    // itself holds one of these words shows them as typed.
    static std::string FillNames(const std::string& text, const std::string& gameName,
                                 const std::string& studioName);
    // The whole rating of a mean, a half going to the even neighbour: 7.5 gives 8, 6.5 gives 6.
    static int HalfToEven(double value);

private:
    bool Suits(const std::string& feature) const;
    std::string FeatureName(const std::string& feature) const;
    int DrawMagazine(const std::vector<int>& taken) const;
    std::string Strengths(int& listed);
    std::string Weaknesses(int rating);

    Kind kind;
    std::shared_ptr<MetricsTypes::games> game;
    std::vector<std::string> features;
    std::vector<std::string> suitingFeatures;  // the theme's
    std::string studioName;
    int score = 0;
    int genreCount = 0;
    int themeCount = 0;
    int sameGameCount = 0;
};
