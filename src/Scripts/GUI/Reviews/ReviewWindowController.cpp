/*
 * Rebuilds the window for one game on every call: old cards go, one review object writes two new
 * ones under the same holder, and their ratings are summed for the game's row.
 */
#include "Scripts/GUI/Reviews/ReviewWindowController.h"

#include <vector>

#include "Engine/Ui/Image.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/Global.h"
#include "Scripts/GUI/Publishing/GameNameLabel.h"
#include "Scripts/GUI/Reviews/ExpertReview.h"
#include "Scripts/GUI/Reviews/GameRatingReviewItem.h"

void ReviewWindowController::Init(int reviewGameId) {
    reviewsController->DestroyChildren();
    ExpertReview review(reviewGameId, ExpertReview::Kind::StandAlone);
    const auto& game = review.Game();
    if (gameName) ShowGameName(*gameName, game->game_name);
    if (gameImage)
        gameImage->sprite =
            "GameIcons/" + G::O->Dictionary->GetRowData<DictTypes::Game_pictures>(game->game_icon)->pic;
    std::vector<int> magazines;
    int sum = 0;
    for (int i = 0; i < 2; ++i) {
        Object& card = Instantiate(reviewPrefab, reviewsController.Get());
        card.SetLocalScale(1);
        sum += review.Write(card.Require<GameRatingReviewItem>(), magazines);
    }
    // Two ratings of at most 10 make a stored rating of at most 100: 7 and 8 give 75. Zero means
    // unrated, so later openings leave a stored 75 alone.
    if (game->game_rating == 0) {
        game->game_rating = 5 * sum;
        G::O->Metrics->UpdateRowData(game);
    }
}
