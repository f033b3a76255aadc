// The small rules of the reviews that the windows lean on: names filled in as typed, means rounded half
// to even, and the list columns of the design and progress rows.

#include <gtest/gtest.h>

#include "Scripts/GUI/Reviews/ExpertReview.h"
#include "Scripts/GUI/Reviews/IdList.h"

namespace {

TEST(ExpertReview, FillsTheNamesInOnePassSoThatANameIsShownAsTyped) {
    struct Case {
        const char* text;
        const char* game;
        const char* studio;
        const char* filled;
    };
    const Case cases[] = {
        {"@game_name by @studio_name", "Mop", "Owl", "Mop by Owl"},
        {"@game_name by @studio_name", "@studio_name", "Owl", "@studio_name by Owl"},
        {"@studio_name made @game_name", "Owl", "@game_name", "@game_name made Owl"},
        {"@game_name, @game_name!", "<b>Mop</b>", "", "<b>Mop</b>, <b>Mop</b>!"},
        {"No names here", "Mop", "Owl", "No names here"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpertReview::FillNames(c.text, c.game, c.studio), c.filled) << c.text;
}

TEST(ExpertReview, RoundsAMeanRatingHalfToEven) {
    const std::pair<double, int> cases[] = {{7.5, 8}, {6.5, 6}, {0.5, 0}, {9.5, 10},
                                            {7.4, 7}, {7.6, 8}, {0, 0}};
    for (const auto& [mean, rounded] : cases) EXPECT_EQ(ExpertReview::HalfToEven(mean), rounded) << mean;
}

TEST(IdList, ReadsBracketedAndBareListsAndEmptyOnes) {
    EXPECT_EQ(IdList("[1, 4,  7]"), (std::vector<std::string>{"1", "4", "7"}));
    EXPECT_EQ(IdList("2,6,9"), (std::vector<std::string>{"2", "6", "9"}));
    EXPECT_TRUE(IdList("").empty());
    EXPECT_TRUE(IdList("[]").empty());
    EXPECT_EQ(IdNumbers("[3, 12]"), (std::vector<int>{3, 12}));
}

}  // namespace
