/*
 * Fills the confirmation window for one genre or theme and hands the player's consent back to the
 * wizard. Init reads the row that selectID names, turns its worker times into a list of needs and
 * builds one staff card for each, asking the wizard who is hired. A single missing worker swaps
 * the confirm button for its inactive twin. Confirm returns the id to the wizard and closes the
 * window, and the frame check closes it when the wizard goes.
 */
#include "Scripts/GUI/Wizard/ConfirmGenrePopup.h"

#include <algorithm>
#include <vector>

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Scripts/GUI/Main/EmployeeBlockItem.h"
#include "Scripts/GUI/Publishing/PublishingController.h"
#include "Scripts/GUI/Reviews/IdList.h"
#include "Scripts/GUI/Wizard/NewGameCreationController.h"

namespace {

constexpr const char* highlightOn = "<color=#ACF1A8>";
constexpr const char* highlightOff = "</color>";

// What a genre or a theme asks of each worker type: its two times and, above type 2, its key time.
struct Need {
    int type;
    int work;
};

// A template because genre and theme rows are separate types that share the worker fields read
// here.
template <class Row>
std::vector<Need> NeedsOf(const Row& row) {
    // Type 1 is needed whatever the key type. Key type 1 gives one need, key type 2 gives types 1
    // and 2, and key type 4 gives types 1, 2 and 4, the last with the key time.
    std::vector<Need> needs = {{1, row.workertime_type_1}};
    if (row.key_worker_type > 1) needs.push_back({2, row.workertime_type_2});
    if (row.key_worker_type > 2) needs.push_back({row.key_worker_type, row.workertime_type_key});
    return needs;
}

}  // namespace

// "Make @puzzles@ fun" becomes "Make <color=#ACF1A8>puzzles</color> fun": even marks, counted from
// 0, open the colour and odd ones close it. Marks have to come in pairs for each colour to be
// closed, and a seventh mark stays in the text as it is.
std::string ConfirmGenrePopup::Highlight(std::string text) {
    size_t from = 0;
    for (int mark = 0; mark < 6; ++mark) {
        const size_t at = text.find('@', from);
        if (at == std::string::npos) break;
        const std::string tag = mark % 2 == 0 ? highlightOn : highlightOff;
        text.replace(at, 1, tag);
        // Goes on behind the inserted tag, since the tag is longer than the mark it replaced.
        from = at + tag.size();
    }
    return text;
}

// The wizard reference and selectID must be set before this call. Staff lines are added to the
// container without clearing it, so a second call would put another set below the first.
void ConfirmGenrePopup::Init(bool theme) {
    NewGameCreationController& wizard = *newGameCreationController;
    LocalizationManager& texts = *G::O->L10n;
    DataManager& design = *G::O->Dictionary;
    std::vector<Need> needs;
    int count = 0;
    if (theme) {
        const auto row = design.GetRowData<DictTypes::Themes>(selectID);
        if (genreName) genreName->text = texts.GetText<L10nTypes::Themes>(selectID);
        if (genreDesc) genreDesc->text = Highlight(texts.GetText<L10nTypes::Themes_desc>(selectID));
        if (genreIcon)
            genreIcon->sprite = "GameIcons/" + design.GetRowData<DictTypes::Game_pictures>(row->pic)->pic;
        needs = NeedsOf(*row);
        // The comparison adds 1 for each game with this theme and 0 for the others.
        for (const auto& game : wizard.allGames) count += game->theme == selectID;
    } else {
        const auto row = design.GetRowData<DictTypes::Genres>(selectID);
        if (genreName) genreName->text = texts.GetText<L10nTypes::Ganres>(selectID);
        if (genreDesc) genreDesc->text = Highlight(texts.GetText<L10nTypes::Ganres_desc>(selectID));
        if (genreIcon) genreIcon->sprite = "GameIcons/" + row->pic;
        needs = NeedsOf(*row);
        for (const auto& game : wizard.allGames) count += game->genre == selectID;
    }

    bool missing = false;
    for (const Need& need : needs) {
        Object& line = Instantiate(staffPrefab, staffContainer.Get());
        line.SetLocalScale(1);
        line.SetName("Staff" + std::to_string(need.type));
        auto& card = line.Require<EmployeeBlockItem>();
        card.isStatic = true;
        for (const Ref<Object>* hidden :
             {&card.timerBlockLimited, &card.timerBlockUnlimited, &card.priceBlock})
            if (*hidden) (*hidden)->SetActive(false);
        if (card.timerRequired) card.timerRequired->SetActive(true);
        if (card.timerRequiredText) card.timerRequiredText->text = std::to_string(need.work);
        if (card.workerName) card.workerName->text = wizard.RoleName(need.type);
        if (card.workerImage) card.workerImage->sprite = wizard.RolePortrait(need.type);
        // A hired worker's card is finished here, with its normal colours and its work time
        // showing.
        if (wizard.IsHired(need.type)) continue;
        missing = true;
        if (card.workerName) card.workerName->color = wizard.noWorkerTitle;
        if (card.baseColor) card.baseColor->color = wizard.noWorkerBase;
        if (card.highlight) card.highlight->color = wizard.noWorkerHighlight;
        if (card.highlightBottom) card.highlightBottom->color = wizard.noWorkerHighlightBottom;
        // The time was switched on above for every card; a missing worker shows the unavailable
        // block instead.
        if (card.timerRequired) card.timerRequired->SetActive(false);
        if (card.unavailableBlock) card.unavailableBlock->SetActive(true);
    }

    if (bonusBadge) bonusBadge->SetActive(count == 0);
    if (releasedValue) releasedValue->text = std::to_string(count);
    if (buttonActive) buttonActive->SetActive(!missing);
    if (buttonInactive) buttonInactive->SetActive(missing);

    if (infoBlock) infoBlock->SetActive(!theme);
    // Hidden first, so a genre, or a theme without key features, leaves no empty block behind.
    if (infoBlockTheme) infoBlockTheme->SetActive(false);
    if (theme) {
        std::vector<int> features =
            IdNumbers(design.GetRowData<DictTypes::Themes>(selectID)->one_star_features);
        // Only two names fit the loop below, so shuffling lets a theme with more features show a
        // different pair each time.
        PublishingController::Shuffle(features);
        if (!features.empty() && infoBlockTheme) {
            infoBlockTheme->SetActive(true);
            std::string text = texts.GetText("Key_topic") + "\r\n";
            // Stops at the list's end as well: one feature gives one name and no comma.
            for (size_t i = 0; i < std::min<size_t>(2, features.size()); ++i) {
                if (i > 0) text += ", ";
                text += highlightOn + texts.GetText<L10nTypes::Key_features>(features[i]) + highlightOff;
            }
            if (infoBlockThemeText) infoBlockThemeText->text = text;
        }
    }
    popupAnimationType = PopupAnimationType::WindowFullscreenCenter;
    Show();
}

void ConfirmGenrePopup::Confirm() {
    // Only the id goes back, not whether it is a genre or a theme, so the wizard has to know which
    // one it asked about.
    if (newGameCreationController) newGameCreationController->ConfirmAction(selectID);
    Hide();
}

// IsHiding is tested first, so a window that is already closing is not told to hide again every
// frame.
void ConfirmGenrePopup::OnFrame() {
    // A confirmation never stays over a wizard that has closed.
    if (!IsHiding() && (!newGameCreationController || newGameCreationController->IsHiding())) Hide();
}
