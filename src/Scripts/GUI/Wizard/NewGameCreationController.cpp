/*
 * Runs the new-game wizard from the first choice to the stored game row. OnStart loads the design
 * and studio tables once, and the choices then live in the current... fields, which the drawing
 * methods read afresh whenever UpdateScreen runs. currentScreen is a position in screenPipeline,
 * whose entry there names the kind of screen, so a platform without models shifts the later kinds
 * one place forward. Choosing a platform or model moves on at once, while a genre or theme first
 * passes through a confirmation window. DrawSummary works out the cost and work targets that
 * CreateGame copies into the new row, so it has to run first.
 */
#include "Scripts/GUI/Wizard/NewGameCreationController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Random.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextField.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Scripts/GUI/Main/MainGUI.h"
#include "Scripts/GUI/Popups/ButtonAdvanced.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/GUI/Wizard/ConfirmGenrePopup.h"
#include "Scripts/GUI/Wizard/CreateGameSetectorBlock.h"
#include "Scripts/GUI/Wizard/FeatureItem.h"
#include "Scripts/GUI/Wizard/GameIcon.h"
#include "Scripts/GUI/Wizard/SummaryItem.h"
#include "Scripts/Gameplay/Workers/WorkerController.h"
#include "Scripts/PlayerData.h"

namespace {

// The platform values that have no models, and so no model screen.
bool HasNoModels(int platform) { return platform == 10 || platform == 13; }

// The one row of a list with that id; none or several is a fault of the design data.
template <class Row>
const Row& Single(const std::vector<std::shared_ptr<Row>>& rows, int id, const char* table) {
    // Reads the whole list even after a match, since only that reveals a second row with the same
    // id. The reference returned points into the row held by the list, so it must not outlive that
    // list's hold on the row.
    const Row* found = nullptr;
    for (const auto& row : rows) {
        if (row->id != id) continue;
        if (found) throw std::runtime_error(fmt::format("{} has several rows {}", table, id));
        found = row.get();
    }
    if (!found) throw std::runtime_error(fmt::format("{} has no row {}", table, id));
    return *found;
}

// Orders genres and themes from the quickest to make, keeping the table's order among equals.
template <class Row>
void ByWork(std::vector<std::shared_ptr<Row>>& rows) {
    // The key is the sum of the first two work times only; the time of the key worker does not
    // count. Rows with 10 + 5 and 8 + 7 tie at 15 and stay in table order, which a plain sort
    // would not promise.
    std::ranges::stable_sort(rows, {},
                             [](const auto& row) { return row->workertime_type_1 + row->workertime_type_2; });
}

// Lets a scene leave an optional object unassigned: an empty reference is passed over instead of
// being dereferenced.
void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const Ref<Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

LocalizationManager& Texts() { return *G::O->L10n; }

int KeyFeatureWork(const DictTypes::Key_features& feature) {
    // Adds up the seven work columns, as a feature's row shows one time for all the workers
    // together. DrawSummary keeps them apart by worker type instead.
    return feature.workertime_type_1 + feature.workertime_type_2 + feature.workertime_type_3 +
           feature.workertime_type_4 + feature.workertime_type_5 + feature.workertime_type_6 +
           feature.workertime_type_7;
}

// The work that each worker type, 1 to 9, puts into a game.
using Places = std::array<int, 10>;

// Adds a genre's or theme's work to the totals by worker type. With times 10 and 5, key worker 3
// and key time 4, places 1, 2 and 3 grow by 10, 5 and 4.
template <class Row>
void AddWork(Places& places, const Row& row) {
    places[1] += row.workertime_type_1;
    places[2] += row.workertime_type_2;
    // The key time counts only from type 3 up; with a key worker of 0, 1 or 2 it is left out. A
    // type above 9 throws, because it would index past the ten places of the array.
    if (row.key_worker_type >= 3) {
        if (row.key_worker_type > 9)
            throw std::runtime_error(fmt::format("No worker type {}", row.key_worker_type));
        places[row.key_worker_type] += row.workertime_type_key;
    }
}

}  // namespace

std::vector<int> NewGameCreationController::DrawLogos(int themePicture, int rows, int wanted) {
    // The theme's own picture goes in first and is kept out of the others, so it can't be offered
    // twice. DrawSummary relies on its place: the first icon is the one preselected.
    std::vector<int> drawn = {themePicture};
    std::vector<int> others;
    // Takes the ids to run from 1 to `rows` without gaps; DrawSummary looks each one up with
    // Single, which throws for an id that has no row.
    for (int id = 1; id <= rows; ++id)
        if (id != themePicture) others.push_back(id);
    // One draw for each place, among the pictures not offered yet, so that the draw ends however few there
    // are.
    while (static_cast<int>(drawn.size()) < wanted && !others.empty()) {
        // Each picture drawn leaves the pool, so none repeats. With picture 3, 5 rows and 8
        // wanted, the result is 3 followed by 1, 2, 4 and 5 in random order: five icons, not
        // eight.
        const int pick = Random::Range(0, static_cast<int>(others.size()));
        drawn.push_back(others[pick]);
        others.erase(others.begin() + pick);
    }
    return drawn;
}

std::string NewGameCreationController::TenthsText(float value) {
    // Rounds before the test for zero, so that 0.04 gives an empty text rather than "0.0". Halves
    // move away from zero.
    const double rounded = std::round(static_cast<double>(value) * 10) / 10;
    if (rounded == 0) return "";
    std::string text = fmt::format("{:.1f}", rounded);
    // Trims the fixed one-decimal form: 12 is formatted as "12.0" and becomes "12", 0.5 becomes
    // ".5" and -0.5 becomes "-.5". The whole-number cut comes first and can't leave a bare "0",
    // since zero has already returned.
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    if (text.starts_with("0.")) text.erase(0, 1);
    if (text.starts_with("-0.")) text.erase(1, 1);
    return text;
}

// The general format drops trailing zeros and keeps six significant digits, so a value of a
// million or more turns to exponent form.
std::string NewGameCreationController::GeneralText(float value) { return fmt::format("{:g}", value); }

std::string NewGameCreationController::FeaturesText(const std::vector<int>& features) {
    return fmt::format("[{}]", fmt::join(features, ", "));
}

void NewGameCreationController::OnStart() {
    DataManager& metrics = *G::O->Metrics;
    DataManager& design = *G::O->Dictionary;
    allGames = metrics.GetTableData<MetricsTypes::games>();
    platformsList = design.GetTableData<DictTypes::Platforms>();
    featuresList = design.GetTableData<DictTypes::Key_features>();
    genresList = design.GetTableData<DictTypes::Genres>();
    // Sorted once here, as DrawGenres and DrawThemes list the rows in the order they find them.
    ByWork(genresList);
    themesList = design.GetTableData<DictTypes::Themes>();
    ByWork(themesList);
    logosList = design.GetTableData<DictTypes::Game_pictures>();
    rolesList = design.GetTableData<DictTypes::Worker_types>();
    // A hired worker's row names only its entry in the design table, so the worker type is looked
    // up there. Two workers of one type leave it in the list twice, which does no harm to IsHired.
    availableWorkers.clear();
    for (const auto& hired : metrics.GetTableData<MetricsTypes::workers>())
        availableWorkers.push_back(
            design.GetRowData<DictTypes::Workers>(hired->worker_dict_id)->workers_type);
    screenPipeline = {1, 2, 3, 4, 5};
    // Starts from the features that the design table marks as preselected; clearing first keeps a
    // repeated start from adding them twice.
    currentFeatures.clear();
    for (const auto& feature : featuresList)
        if (feature->start_features == 1) currentFeatures.push_back(feature->id);
    // The arrows depend on the games loaded above, so the table has to be read before this line.
    for (const Ref<Object>& arrow : helpArrows) SetActive(arrow, allGames.empty());
    UpdateScreen();
}

int NewGameCreationController::CurrentKind() const {
    // Returns 0, which is no Screen value, for a position outside the pipeline; GoForward then
    // stays put and UpdateScreen draws no screen. When the model screen is left out, position 2
    // gives GenreScreen.
    if (currentScreen < 1 || currentScreen > static_cast<int>(screenPipeline.size())) return 0;
    return screenPipeline[currentScreen - 1];
}

bool NewGameCreationController::IsHired(int workerType) const {
    return std::ranges::find(availableWorkers, workerType) != availableWorkers.end();
}

std::string NewGameCreationController::RoleName(int workerType) const {
    return Texts().GetText<L10nTypes::Worker_types>(workerType);
}

std::string NewGameCreationController::RolePortrait(int workerType) const {
    // Throws through Single when the worker type has no row, so it is not meant for the 0 that
    // stands for no key worker.
    return "Workers/" + Single(rolesList, workerType, "Worker_types").pic;
}

const DictTypes::Platforms& NewGameCreationController::PlatformRow(int id) const {
    return Single(platformsList, id, "Platforms");
}

// --- Moving along the strip ---

void NewGameCreationController::GoForward() {
    // Moves on only when the screen in view has its choice made. The features and summary screens
    // need none and count as 1. A call during the lock still redraws, so a choice stored just
    // before it shows even though the strip stays.
    const int kind = CurrentKind();
    if (kind >= 1) {
        const int choice = kind == PlatformScreen ? currentPlatform
                           : kind == ModelScreen  ? currentModel
                           : kind == GenreScreen  ? currentGenre
                           : kind == ThemeScreen  ? currentTheme
                                                  : 1;
        if (choice > 0 && !buttonsLocked) {
            const int next = currentScreen + 1;
            // The last position has nowhere to go.
            if (ScreensContainer->ChildCount() >= next && next <= static_cast<int>(screenPipeline.size())) {
                // Slides while currentScreen still holds the old position; the UpdateScreen at the
                // end then draws the new one.
                Slide("Forward", next);
                currentScreen = next;
            }
            // Locks for a second after an accepted call, even one that found no further position,
            // so that a quick second tap can't skip a screen.
            buttonsLocked = true;
            Invoke(&NewGameCreationController::UnlockButtons, 1);
        }
    }
    UpdateScreen();
}

void NewGameCreationController::GoBack() {
    // Going back from the first position closes the wizard. The choices made so far are kept, and
    // the lock on forward moves doesn't apply here.
    const int previous = currentScreen - 1;
    if (previous <= 0) {
        HideAll();
    } else {
        Slide("Back", previous);
        currentScreen = previous;
    }
    UpdateScreen();
}

void NewGameCreationController::Slide(const std::string& way, int position) {
    if (!AnimationController) return;
    // Resets the animator before each slide, so that it starts from the bound pose and not from
    // wherever the last clip stopped. Clips are named by position, not by kind: the genre screen
    // is reached with "Forward2" when there is no model screen and with "Forward3" otherwise.
    AnimationController->Rebind();
    AnimationController->Play(way + std::to_string(position));
}

void NewGameCreationController::HideAll() {
    // Each window is asked to hide only if it isn't hiding already, so calling this twice, as a
    // tap on back after the creation might, starts no second hiding.
    if (confirmation && !confirmation->IsHiding()) confirmation->Hide();
    if (!IsHiding()) Hide();
}

void NewGameCreationController::UpdateScreen() {
    // The single place that brings the view in line with the fields; methods that change a choice
    // call it, directly or through GoForward, instead of touching the rows themselves.
    const bool noModels = HasNoModels(currentPlatform);
    SetActive(ScreenModel, !noModels);
    SetActive(ScreenDummy, noModels);
    // The last position offers the creation instead of a way on.
    SetActive(nextButton, currentScreen < static_cast<int>(screenPipeline.size()));
    if (stepDots) {
        // Hides the dots beyond the pipeline's length and colours those up to the current
        // position: at position 3, dots 0, 1 and 2 are done and the rest are to come.
        for (int i = 0; i < stepDots->ChildCount(); ++i) {
            Object& dot = stepDots->Child(i);
            dot.SetActive(i < static_cast<int>(screenPipeline.size()));
            if (auto* image = dot.Get<Image>()) image->color = i < currentScreen ? stepDone : stepToCome;
        }
    }
    switch (CurrentKind()) {
        case PlatformScreen: DrawPlatforms(); break;
        case ModelScreen:
            if (currentPlatform > 0) DrawModels();
            break;
        case GenreScreen: DrawGenres(); break;
        case ThemeScreen: DrawThemes(); break;
        case FeaturesScreen: DrawFeatures(); break;
        case SummaryScreen: DrawSummary(); break;
        default: break;
    }
}

// --- The screens ---

void NewGameCreationController::DrawPlatforms() {
    // Uses at most four blocks, or fewer if the scene has fewer. Each block already carries its
    // platform's ID, so it is filled from that and not from the table's order.
    const int buttons = std::min(4, ScreenPlatformContainer->ChildCount());
    for (int i = 0; i < buttons; ++i) {
        auto& block = ScreenPlatformContainer->Child(i).Require<CreateGameSetectorBlock>();
        block.Fill(block.ID);
    }
}

void NewGameCreationController::DrawModels() {
    // Platforms and models share one table: a model is a row whose type equals the chosen
    // platform's id. Blocks are handed out in table order, and rows beyond the last block are
    // passed over.
    int next = 0;
    for (const auto& row : platformsList) {
        if (row->type != currentPlatform || next >= ScreenModelContainer->ChildCount()) continue;
        auto& block = ScreenModelContainer->Child(next++).Require<CreateGameSetectorBlock>();
        SetText(block.itemName, Texts().GetText<L10nTypes::Platforms>(row->id));
        if (block.icon) block.icon->sprite = "DevIcons/" + row->pic;
        block.ID = row->id;
        block.Fill(row->id);
    }
}

// A genre's or a theme's row: both take time rather than coins, tick when chosen, and are painted red while
// the worker they need is missing, yet stay tappable so that the confirmation can say who that is.
void NewGameCreationController::AddChoiceRow(Object& container, const ChoiceRow& choice) {
    Object& row = Instantiate(featurePrefab, &container);
    row.SetLocalScale(1);
    row.SetName(choice.name);
    auto& item = row.Require<FeatureItem>();
    item.newGameCreationController = this;
    SetText(item.text, choice.text);
    // Shows the work scaled by difficulty: a time of 7 at a factor of 1.5 reads "10.5".
    SetText(item.time, TenthsText(diffFactor * static_cast<float>(choice.workTime)));
    if (item.icon) item.icon->sprite = choice.sprite;
    SetActive(item.timeBlock, true);
    SetActive(item.checkboxBlock, true);
    SetActive(item.priceBlock, false);
    SetActive(item.checkboxOn, choice.chosen);
    SetActive(item.checkboxOff, !choice.chosen);
    item.type = choice.isTheme ? FeatureItem::ItemType::Theme : FeatureItem::ItemType::Genre;
    item.ID = choice.id;
    // Keeps the worker type needed beside the row's own ID, with 0 for none.
    item.ExtraID = choice.keyWorker;
    // Only a key worker other than 0 can be missing. A missing one also turns off the last
    // argument of Paint, so a chosen row that lacks its worker isn't painted like an ordinary
    // chosen one.
    const bool missing = choice.keyWorker != 0 && !IsHired(choice.keyWorker);
    item.Paint(choice.chosen, missing, !missing && choice.chosen);
}

void NewGameCreationController::DrawGenres() {
    // Rows are rebuilt from nothing at every redraw, so the old ones have to go first or the list
    // would double.
    ScreenGenreContainer->DestroyChildren();
    for (const auto& genre : genresList) {
        AddChoiceRow(*ScreenGenreContainer, {.name = "Genre" + std::to_string(genre->id),
                                             .text = Texts().GetText<L10nTypes::Ganres>(genre->id),
                                             .workTime = genre->workertime_type_1 + genre->workertime_type_2,
                                             .sprite = "GameIcons/" + genre->pic,
                                             .chosen = genre->id == currentGenre,
                                             .id = genre->id,
                                             .keyWorker = genre->key_worker_type});
    }
}

void NewGameCreationController::DrawThemes() {
    ScreenThemeContainer->DestroyChildren();
    for (const auto& theme : themesList) {
        // Themes belong to one genre, so only those of the chosen genre are listed. ConfirmAction
        // clears the theme when a genre is confirmed, which keeps a theme of another genre from
        // staying chosen.
        if (theme->genre_id != currentGenre) continue;
        // A theme's picture is an id into the pictures table, unlike a genre's, which is the
        // sprite name itself.
        AddChoiceRow(*ScreenThemeContainer,
                     {.name = "Theme" + std::to_string(theme->id),
                      .text = Texts().GetText<L10nTypes::Themes>(theme->id),
                      .workTime = theme->workertime_type_1 + theme->workertime_type_2,
                      .sprite = "GameIcons/" + Single(logosList, theme->pic, "Game_pictures").pic,
                      .chosen = theme->id == currentTheme,
                      .isTheme = true,
                      .id = theme->id,
                      .keyWorker = theme->key_worker_type});
    }
}

void NewGameCreationController::DrawFeatures() {
    ScreenFeaturesContainer->DestroyChildren();
    int spent = 0;
    // Totals the chosen features before drawing any row, since whether a row is affordable depends
    // on all of them together.
    for (const int id : currentFeatures) spent += Single(featuresList, id, "Key_features").additional_price;
    const int money = G::O->PlayerData->money;
    for (const auto& feature : featuresList) {
        Object& row = Instantiate(featurePrefab, ScreenFeaturesContainer.Get());
        row.SetLocalScale(1);
        row.SetName("Feature" + std::to_string(feature->id));
        auto& item = row.Require<FeatureItem>();
        item.newGameCreationController = this;
        SetText(item.text, Texts().GetText<L10nTypes::Key_features>(feature->id));
        SetText(item.time, GeneralText(diffFactor * static_cast<float>(KeyFeatureWork(*feature))));
        SetText(item.price, std::to_string(feature->additional_price));
        if (item.icon) item.icon->sprite = "Features/" + std::to_string(feature->id);
        // The row shows either its time or its price: a feature that costs nothing extra shows its
        // time, the others their price.
        SetActive(item.timeBlock, feature->additional_price == 0);
        SetActive(item.priceBlock, feature->additional_price != 0);
        SetActive(item.checkboxBlock, true);
        const bool chosen = std::ranges::find(currentFeatures, feature->id) != currentFeatures.end();
        SetActive(item.checkboxOn, chosen);
        SetActive(item.checkboxOff, !chosen);
        item.type = FeatureItem::ItemType::Feature;
        item.ID = feature->id;
        item.ExtraID = feature->key_worker_type;
        item.moneyLocked = false;
        item.isLocked = false;
        // The worker is tested before the money, so a row that fails on both counts as lacking its
        // worker and moneyLocked stays false. With 100 coins and 70 spent on chosen features, one
        // at 40 is locked, as only 30 are left, while one at 30 stays open.
        const bool missing = feature->key_worker_type != 0 && !IsHired(feature->key_worker_type);
        // A chosen feature is never locked by money.
        const bool unaffordable =
            !missing && feature->additional_price > 0 && money - spent < feature->additional_price && !chosen;
        // isLocked covers both reasons and moneyLocked tells them apart, so the two have to be set
        // together.
        item.isLocked = missing || unaffordable;
        item.moneyLocked = unaffordable;
        item.Paint(chosen, item.isLocked, chosen && !missing);
    }
}

void NewGameCreationController::DrawSummary() {
    GameIconsContainer->DestroyChildren();
    for (const int id : logosSelection) {
        Object& tile = Instantiate(gameIconPrefab, GameIconsContainer.Get());
        tile.SetLocalScale(1);
        tile.SetName("Icon" + std::to_string(id));
        auto& icon = tile.Require<GameIcon>();
        // With no icon chosen yet, the first tile takes the choice, before the selector is set so
        // that it shows at once. That is the theme's own picture, as DrawLogos puts it first.
        if (currentIcon == 0) currentIcon = id;
        SetActive(icon.selector, id == currentIcon);
        icon.ID = id;
        icon.newGameCreationController = this;
        if (auto* image = tile.FindBelow("Picture"); image && image->Get<Image>())
            image->Get<Image>()->sprite = "GameIcons/" + Single(logosList, id, "Game_pictures").pic;
    }

    GameSummaryContainer->DestroyChildren();
    // Indexed by worker type, so place 0 stays empty. Features fill places 1 to 7; types 8 and 9
    // get work only as the key worker of the genre or theme.
    Places places{};
    int cost = 0;
    if (currentGenre > 0) AddWork(places, Single(genresList, currentGenre, "Genres"));
    if (currentTheme > 0) AddWork(places, Single(themesList, currentTheme, "Themes"));
    // The licence of the platform alone: a model's own price is not added.
    if (currentPlatform > 0) cost += PlatformRow(currentPlatform).license_price;
    // Goes through the table rather than the chosen ids, so an id in currentFeatures without a row
    // would add nothing here.
    for (const auto& feature : featuresList) {
        if (std::ranges::find(currentFeatures, feature->id) == currentFeatures.end()) continue;
        cost += feature->additional_price;
        places[1] += feature->workertime_type_1;
        places[2] += feature->workertime_type_2;
        places[3] += feature->workertime_type_3;
        places[4] += feature->workertime_type_4;
        places[5] += feature->workertime_type_5;
        places[6] += feature->workertime_type_6;
        places[7] += feature->workertime_type_7;
    }
    Object& licence = Instantiate(summaryItemPrefab, GameSummaryContainer.Get());
    licence.SetLocalScale(1);
    licence.SetName("Licence");
    auto& licenceRow = licence.Require<SummaryItem>();
    SetText(licenceRow.descText, Texts().GetText("License_price"));
    SetText(licenceRow.priceValue, std::to_string(cost));

    // Kept for CreateGame. The targets are the plain sums, before the difficulty: 16 units at a
    // factor of 1.5 are stored as 16 although the summary line reads 24, and the factor goes into
    // the game's row separately.
    gameCost = cost;
    codePoints = places[1];
    artPoints = places[2];
    art3dPoints = places[3];
    codeServerPoints = places[4];
    scriptPoints = places[6];
    // Capped at 5, so a sum of 8 is stored as 5 and a sum of 3 stays 3.
    notesPoints = std::min(places[7], 5);
    SetText(gameCostButton, std::to_string(cost));

    for (const auto& role : rolesList) {
        // Checked before the lookup below, as a role id outside 1 to 9 would miss the places that
        // hold work.
        if (role->id < 1 || role->id > 9)
            throw std::runtime_error(fmt::format("No worker type {}", role->id));
        // Only the roles with work to do get a line.
        if (places[role->id] < 1) continue;
        Object& line = Instantiate(summaryItemPrefab, GameSummaryContainer.Get());
        line.SetLocalScale(1);
        line.SetName("Work" + std::to_string(role->id));
        auto& item = line.Require<SummaryItem>();
        SetText(item.descText, RoleName(role->id));
        SetText(item.priceValue, GeneralText(diffFactor * static_cast<float>(places[role->id])));
        if (item.currencyIcon) item.currencyIcon->sprite = timeIcon;
    }
    SetText(workerTipText, Texts().GetText("compose_gamename"));
    // Sets the create button and the tip to match the name field, which may already hold a name
    // when the player comes back to this screen.
    GameNameListener();
}

// --- Choosing ---

void NewGameCreationController::SelectPlatform(int value) {
    currentPlatform = value;
    // A model belongs to its platform: a new platform takes none of the old one's.
    currentModel = 0;
    // The table holds a percentage: 150 becomes a factor of 1.5. It is in force for the times
    // drawn from the next screen on, so it must be set before GoForward redraws.
    diffFactor = static_cast<float>(PlatformRow(value).difficulty_factor) / 100;
    // Set before GoForward, which reads the next position's kind from it. Kind 2, the model
    // screen, is left out for platforms without models, so their currentModel stays 0.
    screenPipeline =
        HasNoModels(value) ? std::vector<int>{1, 3, 4, 5, 6} : std::vector<int>{1, 2, 3, 4, 5, 6};
    // Genre and theme are chosen anew for each platform, while the features chosen are kept.
    currentGenre = 0;
    currentTheme = 0;
    GoForward();
}

void NewGameCreationController::SelectModel(int value) {
    currentModel = value;
    currentGenre = 0;
    currentTheme = 0;
    // A model is a row of the platforms table too, and its difficulty replaces the one its
    // platform set.
    diffFactor = static_cast<float>(PlatformRow(value).difficulty_factor) / 100;
    GoForward();
}

void NewGameCreationController::ToggleFeature(int featureID) {
    const auto& feature = Single(featuresList, featureID, "Key_features");
    // At most one feature of each kind above 0 stays chosen: picking another takes the earlier one
    // out. Tapping the chosen one again removes it here and adds it back below, so it remains
    // chosen. Features of kind 0 switch on and off freely.
    if (feature.kind > 0) {
        const auto sameKind = std::ranges::find_if(currentFeatures, [&](int id) {
            return Single(featuresList, id, "Key_features").kind == feature.kind;
        });
        if (sameKind != currentFeatures.end()) currentFeatures.erase(sameKind);
    }
    const auto held = std::ranges::find(currentFeatures, featureID);
    if (held != currentFeatures.end()) {
        currentFeatures.erase(held);
    } else {
        currentFeatures.push_back(featureID);
    }
    UpdateScreen();
}

void NewGameCreationController::ChooseGenre(int genreID) { OpenConfirmation(genreID, false); }

void NewGameCreationController::ChooseTheme(int themeID) { OpenConfirmation(themeID, true); }

// The confirmation of a genre or a theme, over the wizard; the choice is locked for 1.5 s against double
// taps.
void NewGameCreationController::OpenConfirmation(int selectedID, bool isTheme) {
    // Refuses while the lock runs or the wizard is closing, so that no window opens over one that
    // is going away.
    if (buttonsLockedGenreTheme || IsHiding()) return;
    buttonsLockedGenreTheme = true;
    Invoke(&NewGameCreationController::UnlockButtonsGenre, 1.5f);
    // The window is created under the wizard's parent, beside the wizard and not inside it, so it
    // doesn't close with it by itself; HideAll uses the reference kept below to close both.
    Object& window = Instantiate(confirmPrefab, Owner().Parent());
    window.SetLocalScale(1);
    auto& popup = window.Require<ConfirmGenrePopup>();
    popup.newGameCreationController = this;
    // Filled in before Init, so that the window knows its wizard and its subject when it sets
    // itself up.
    popup.selectID = selectedID;
    confirmation = &popup;
    popup.Init(isTheme);
}

void NewGameCreationController::ConfirmAction(int selectedID) {
    // The window returns only an id, so the screen in view decides whether it is a genre or a
    // theme. On other screens the answer is dropped.
    const int kind = CurrentKind();
    if (kind == GenreScreen) {
        currentGenre = selectedID;
        currentTheme = 0;
    } else if (kind == ThemeScreen) {
        currentTheme = selectedID;
        // A new theme draws a new set of icons. Setting the icon to 0 makes DrawSummary pick the
        // first of them, where the old icon might not be among them at all.
        currentIcon = 0;
        logosSelection =
            DrawLogos(Single(themesList, selectedID, "Themes").pic, static_cast<int>(logosList.size()));
    } else {
        return;
    }
    // Redraws first so that the tick is seen on the row during the half second before the strip
    // moves.
    UpdateScreen();
    PerformWithDelay(0.5f, [this] { GoForward(); });
}

void NewGameCreationController::ChooseIcon(int iconID) {
    currentIcon = iconID;
    UpdateScreen();
}

// --- Tips ---

std::string NewGameCreationController::Tip(const std::string& key, const std::string& first,
                                           const std::string& second) const {
    std::string text = Texts().GetText(key);
    for (const auto& [mark, value] : {std::pair{"{1}", first}, std::pair{"{2}", second}}) {
        // Fills only the first occurrence of each mark, replacing its three characters. A text
        // without the mark is left as it is, so a translation may drop one.
        const auto at = text.find(mark);
        if (at != std::string::npos) text.replace(at, 3, value);
    }
    return text;
}

void NewGameCreationController::ShowTip(const std::string& text) {
    SetText(workerTipText, text);
    if (!workerTipBlock) return;
    // Rebinding first lets the same tip play again from its start when a locked row is tapped
    // repeatedly.
    workerTipBlock->Rebind();
    workerTipBlock->Play("ShowTip");
}

void NewGameCreationController::LockedKind(int kindId) {
    // The id is looked up among the key features, so it has to be a feature's id.
    ShowTip(Tip("wizard_tip_taken", Texts().GetText<L10nTypes::Key_features>(kindId)));
}

void NewGameCreationController::LockedKindMoney(int /*kindId*/) {
    ShowTip(Texts().GetText("no_money_for_this"));
}

void NewGameCreationController::WorkerMissing(int featureId, int workerDictId, int itemType) {
    // The id's table depends on the item type, as genres, themes and features are numbered
    // separately. For any other value the tip plays with the text it already has.
    switch (static_cast<FeatureItem::ItemType>(itemType)) {
        case FeatureItem::ItemType::Genre:
            ShowTip(Tip("wizard_tip_genre", Texts().GetText<L10nTypes::Ganres>(featureId),
                        RoleName(workerDictId)));
            return;
        case FeatureItem::ItemType::Theme:
            ShowTip(Tip("wizard_tip_theme", Texts().GetText<L10nTypes::Themes>(featureId),
                        RoleName(workerDictId)));
            return;
        case FeatureItem::ItemType::Feature:
            ShowTip(Tip("wizard_tip_feature", Texts().GetText<L10nTypes::Key_features>(featureId),
                        RoleName(workerDictId)));
            return;
    }
    if (workerTipBlock) {
        workerTipBlock->Rebind();
        workerTipBlock->Play("ShowTip");
    }
}

// --- The last screen ---

void NewGameCreationController::GameNameListener() {
    // Any name that isn't empty will do, even one of spaces. Without a name the create button is
    // hidden and the tip asking for one is played.
    const bool named = gameNameInput && !gameNameInput->Value().empty();
    SetActive(CreateGameButton, named);
    if (!workerTipBlock) return;
    workerTipBlock->Rebind();
    workerTipBlock->Play(named ? "TipOff" : "TipOn");
}

void NewGameCreationController::CreateGame() {
    // Checks the name again, so that a call that doesn't come from the button can't create a
    // nameless game.
    if (!gameNameInput || gameNameInput->Value().empty()) return;
    // Switched off before the row is added, so that a second tap while the wizard closes doesn't
    // create a second game.
    if (CreateGameButton)
        if (auto* button = CreateGameButton->Get<ButtonAdvanced>()) button->SetEnabled(false);
    auto game = std::make_shared<MetricsTypes::games>();
    game->id = 0;
    game->game_icon = currentIcon;
    // As typed: the name is the player's, not markup of ours.
    game->game_name = gameNameInput->Value();
    // These targets, and the price below, are those of the last DrawSummary, which runs each time
    // the last screen is redrawn.
    game->code_target = codePoints;
    game->art_target = artPoints;
    game->art_3d_target = art3dPoints;
    game->code_server_target = codeServerPoints;
    game->script_target = scriptPoints;
    game->notes_target = notesPoints;
    game->bugs_found = 5;
    game->status = 1;
    game->features = FeaturesText(currentFeatures);
    game->genre = currentGenre;
    game->theme = currentTheme;
    game->platform = currentPlatform;
    game->model = currentModel;
    game->price = gameCost;
    // Halves to even, as the default rounding does.
    game->difficulty_factor = static_cast<int>(std::nearbyint(diffFactor * 100));
    DataManager& metrics = *G::O->Metrics;
    // Added before the calls that follow, so that they and the count below already take in the new
    // game.
    metrics.AddRowData(game);
    WorkerController::CallToArms();
    G::O->PlayerData->UpdateVariables();
    if (G::O->mainGUI) G::O->mainGUI->updateBar();
    HideAll();
    // The studio's tenth game, and every hundredth, asks the player for stars.
    const auto made = metrics.GetTableData<MetricsTypes::games>().size();
    if ((made == 10 || made % 100 == 0) && G::O->popupGUI) G::O->popupGUI->RateGamePopup();
    G::O->PlayerData->getPlayerData();
}
