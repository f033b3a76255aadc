/*
 * Writes two cards from one review object, each under its own holder, and passes both the same
 * magazine list so that the second card knows the first one's choice. The ratings then go to the
 * game's row and to the publishing window.
 */
#include "Scripts/GUI/Reviews/ReviewWindowControllerInner.h"

#include <vector>

#include "Globals/DataManager.h"
#include "Globals/Global.h"
#include "Scripts/GUI/Publishing/PublishingController.h"
#include "Scripts/GUI/Reviews/ExpertReview.h"
#include "Scripts/GUI/Reviews/GameRatingReviewItem.h"

void ReviewWindowControllerInner::Init(int reviewGameId) {
    reviewsController->DestroyChildren();
    reviewsController2->DestroyChildren();
    ExpertReview review(reviewGameId, ExpertReview::Kind::Publishing);
    std::vector<int> magazines;
    int ratings[2] = {};
    Object* holders[2] = {reviewsController.Get(), reviewsController2.Get()};
    for (int i = 0; i < 2; ++i) {
        Object& card = Instantiate(reviewPrefab, holders[i]);
        card.SetLocalScale(1);
        ratings[i] = review.Write(card.Require<GameRatingReviewItem>(), magazines);
    }
    const auto& game = review.Game();
    if (game->game_rating == 0) {
        game->game_rating = 5 * (ratings[0] + ratings[1]);
        G::O->Metrics->UpdateRowData(game);
    }
    // Taken from the ratings just drawn, not the stored one. Dividing by 2.0 keeps the half: 8 and
    // 9 give 8.5, which becomes 8.
    if (publishingController)
        publishingController->averageRating = ExpertReview::HalfToEven((ratings[0] + ratings[1]) / 2.0);
}
