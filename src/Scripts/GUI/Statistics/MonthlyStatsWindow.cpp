/*
 * Works out, pays and lists the month's income in one pass as the window starts. The saved games
 * are walked from the highest id down; each published one gets its payment count raised, its
 * income computed, its row saved and a block filled from the prefab. The incomes add up to one
 * total, which reaches the balance after the loop. Showing and paying are therefore one step:
 * building the list again would change the saved rows and the balance.
 */
#include "Scripts/GUI/Statistics/MonthlyStatsWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Scene/Random.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Scripts/GUI/Publishing/GameNameLabel.h"
#include "Scripts/GUI/Reviews/ExpertReview.h"
#include "Scripts/GUI/Statistics/GameStatsBlock.h"
#include "Scripts/Kronos.h"
#include "Scripts/PlayerData.h"

namespace {

using MetricsTypes::games;

// The colours of the numbers, as markup.
constexpr const char* goodText = "ACF1A8";
constexpr const char* badText = "E58689";

// A rating out of 10 on its block: thumbs and colours by whether it reaches 5.
void ShowRating(const GameStatsBlock& block, Text* label, Image* frame, Image* shadow, float rating) {
    const bool good = rating >= 5;
    if (frame) frame->color = good ? block.colorFrameGood : block.colorFrameBad;
    if (shadow) shadow->color = good ? block.colorShadowGood : block.colorShadowBad;
    // The frame and shadow are coloured before this check, so a block without a label still shows
    // good or bad.
    if (!label) return;
    label->text = fmt::format("<sprite name=\"{}\"><color=#{}>{:.2f}</color>/10",
                              good ? block.thumbsUp : block.thumbsDown, good ? goodText : badText, rating);
}

std::string Coins(int amount) { return fmt::format("<sprite name=\"Icons/Coin\"> {}", amount); }

}  // namespace

void MonthlyStatsWindow::OnStart() {
    gameStatsContainer->DestroyChildren();
    DataManager& metrics = *G::O->Metrics;
    DataManager& design = *G::O->Dictionary;
    LocalizationManager& texts = *G::O->L10n;
    if (monthText && G::O->Kronos) {
        // The report is opened once the month is over, in the month after it.
        const Kronos& calendar = *G::O->Kronos;
        // January looks back across the year: month 1 of year 5 gives "month_12" and year 4, while
        // month 6 of year 5 gives "month_5" and year 5.
        const bool january = calendar.currentMonth == 1;
        monthText->text = fmt::format(
            "{} {}", texts.GetText(fmt::format("month_{}", january ? 12 : calendar.currentMonth - 1)),
            january ? calendar.currentYear - 1 : calendar.currentYear);
    }
    auto rows = metrics.GetTableData<games>();
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->id > b->id; });
    int total = 0;
    int handled = 0;
    for (const auto& game : rows) {
        if (handled == gamesShown) break;
        // Skipped before the counter goes up, so a game that is not published takes none of the
        // three places.
        if (game->status != 3) continue;
        ++handled;
        // Raised before the division below, so a game that was never paid divides by 1 and not by
        // 0.
        game->profit_earned_times += 1;
        // Ratings stop at 0, so no game ever costs the studio money.
        const int rating = std::max(0, ExpertReview::HalfToEven(game->game_rating / 10.0));
        // Points 10, 20 and 30 with a rating of 7 make 60 * 7 = 420: the first payment is 420, the
        // second 210, the third 140. Whole-number division drops the fraction, so income can sink
        // to 0.
        const int income =
            (game->code_target + game->art_target + game->notes_target) * rating / game->profit_earned_times;
        game->game_earnings += income;
        total += income;
        // Saves the raised count and the earnings; without this the next opening would pay the
        // same share again.
        metrics.UpdateRowData(game);

        Object& item = Instantiate(gameStatsItemPrefab, gameStatsContainer.Get());
        item.SetLocalScale(1);
        auto& block = item.Require<GameStatsBlock>();
        if (block.gameName) ShowGameName(*block.gameName, game->game_name);
        if (block.gameIcon)
            block.gameIcon->sprite =
                "GameIcons/" + design.GetRowData<DictTypes::Game_pictures>(game->game_icon)->pic;
        if (block.platformIcon)
            block.platformIcon->sprite =
                "DevIcons/" + design.GetRowData<DictTypes::Platforms>(game->platform)->pic;
        if (block.gameGenre) block.gameGenre->text = texts.GetText<L10nTypes::Ganres>(game->genre);
        const float experts = std::max(0.0f, game->game_rating / 10.0f);
        // The players differ from the experts by up to 15 percent: 7.4 gives 6.29 to 8.51, and 9.5
        // could reach 10.925 but is held at 10. The value is not stored, so each opening draws a
        // new one.
        const float players = std::clamp(experts * (1 + Random::Range(-0.15f, 0.15f)), 0.0f, 10.0f);
        ShowRating(block, block.expertsRatingValue.Get(), block.expertsRatingBlock.Get(),
                   block.expertsRatingShadow.Get(), experts);
        ShowRating(block, block.playersRatingValue.Get(), block.playersRatingBlock.Get(),
                   block.playersRatingShadow.Get(), players);
        if (block.monthProfit) block.monthProfit->text = Coins(income);
        // The earnings already include this month's income, added above.
        if (block.totalProfit) block.totalProfit->text = Coins(game->game_earnings);
    }
    if (emptyNote) emptyNote->SetActive(handled == 0);
    if (G::O->PlayerData) G::O->PlayerData->changeBalance(total);
    if (totalValueText) totalValueText->text = Coins(total);
}
