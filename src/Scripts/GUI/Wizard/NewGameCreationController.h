#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Template.h"
#include "Scripts/GUI/Popups/PopupController.h"

class Animator;
class ConfirmGenrePopup;
class Text;
class TextField;
namespace DictTypes {
struct Game_pictures;
struct Genres;
struct Key_features;
struct Platforms;
struct Themes;
struct Worker_types;
}  // namespace DictTypes
namespace MetricsTypes {
struct games;
}

// The new-game wizard: a strip of screens that slides from the platform to the model, the genre, the theme,
// the key features and the last screen with the icon, the summary and the name, where the game is created.
// Each screen offers the rows of one design table with their prices and work times, scaled by the
// platform's difficulty, and locks what the studio cannot take on: what needs a kind of worker that it has
// not hired, and what it cannot afford. A genre or a theme is confirmed in a window of its own.
class NewGameCreationController : public PopupController {
public:
    // The screen kinds of `screenPipeline`.
    enum Screen { PlatformScreen = 1, ModelScreen, GenreScreen, ThemeScreen, FeaturesScreen, SummaryScreen };

    Ref<Animator> AnimationController;  // "Forward2".."Forward6", "Back1".."Back5" slide the strip
    Ref<Object> ScreensContainer;       // the screens in strip order
    Ref<Object> ScreenPlatform, ScreenModel, ScreenGenre, ScreenTheme, ScreenFeatures, ScreenSummary,
        ScreenDummy;
    Ref<Object> ScreenGenreContainer, ScreenModelContainer, ScreenPlatformContainer, ScreenFeaturesContainer,
        ScreenThemeContainer;
    Ref<Object> GameIconsContainer, GameSummaryContainer;
    int currentScreen = 1;  // 1-based position in `screenPipeline`
    int currentPlatform = 0;
    int currentModel = 0;  // a `Platforms` id
    int currentGenre = 0;
    int codePoints = 0, artPoints = 0, art3dPoints = 0, codeServerPoints = 0, scriptPoints = 0,
        notesPoints = 0;
    float diffFactor = 1;  // the chosen platform's or model's difficulty, 1 for a plain one
    int currentTheme = 0;
    std::vector<int> currentFeatures;  // in the order chosen
    int currentIcon = 0;               // a `Game_pictures` id
    int gameCost = 0;
    Ref<Object> nextButton, backButton;
    Ref<Object> stepDots;  // one dot for each position; those reached so far are lit
    Color stepDone, stepToCome;
    Ref<Animator> workerTipBlock;  // "ShowTip", "TipOn", "TipOff"
    Ref<Text> workerTipText;
    Template featurePrefab, gameIconPrefab, summaryItemPrefab, confirmPrefab;
    Ref<TextField> gameNameInput;
    Ref<Text> gameCostButton;
    Ref<Object> CreateGameButton;
    Color noWorkerTitle, noWorkerBase, noWorkerHighlight, noWorkerHighlightBottom;
    std::vector<std::shared_ptr<DictTypes::Platforms>> platformsList;
    std::vector<std::shared_ptr<MetricsTypes::games>> allGames;
    std::vector<std::shared_ptr<DictTypes::Genres>> genresList;  // quickest first
    std::vector<std::shared_ptr<DictTypes::Game_pictures>> logosList;
    std::vector<std::shared_ptr<DictTypes::Themes>> themesList;  // quickest first
    std::vector<std::shared_ptr<DictTypes::Key_features>> featuresList;
    std::vector<std::shared_ptr<DictTypes::Worker_types>> rolesList;
    std::vector<int> availableWorkers;  // the type of every hired worker
    std::vector<int> logosSelection;    // the icons offered on the last screen
    std::string timeIcon = "Icons/Clock";
    std::vector<int> screenPipeline = {1, 2, 3, 4, 5, 6};
    bool buttonsLocked = false;            // a second's lock of forward moves
    bool buttonsLockedGenreTheme = false;  // 1.5 s during which no second confirmation opens
    std::vector<Ref<Object>> helpArrows;   // shown for the studio's very first game

    // The icons that a theme offers: its own picture first, then others drawn from the ids 1 to `rows`
    // until there are `wanted`, or every id is in.
    static std::vector<int> DrawLogos(int themePicture, int rows, int wanted = 8);
    // A work time as the genre and theme rows show it: one decimal at most, none for a whole number, no
    // leading zero, nothing for 0.
    static std::string TenthsText(float value);
    // A number in the short general form: 10.5, 4, 0.85.
    static std::string GeneralText(float value);
    // The `features` column of a game: "[]", "[4]", "[4, 2]".
    static std::string FeaturesText(const std::vector<int>& features);

    // --- Moving along the strip ---

    void GoForward();
    void GoBack();
    void UnlockButtons() { buttonsLocked = false; }
    void UnlockButtonsGenre() { buttonsLockedGenreTheme = false; }
    // Redraws the screen in view.
    void UpdateScreen();
    // The kind of screen in view.
    int CurrentKind() const;

    // --- Choosing ---

    void SelectPlatform(int value);
    void SelectModel(int value);
    void ToggleFeature(int featureID);
    // Open the confirmation of a genre or a theme.
    void ChooseGenre(int genreID);
    void ChooseTheme(int themeID);
    // The confirmation's answer: stores the genre or theme confirmed, and moves on half a second later.
    void ConfirmAction(int selectedID);
    void ChooseIcon(int iconID);

    // --- Tips for the rows that cannot be chosen ---

    void LockedKind(int kindId);
    void LockedKindMoney(int kindId);
    void WorkerMissing(int featureId, int workerDictId, int itemType);

    // --- The last screen ---

    void GameNameListener();
    void CreateGame();

    // Whether a worker of that type has been hired.
    bool IsHired(int workerType) const;
    // The text of a worker type, and its portrait.
    std::string RoleName(int workerType) const;
    std::string RolePortrait(int workerType) const;
    const DictTypes::Platforms& PlatformRow(int id) const;
    // Closes the confirmation with the wizard, so that none is left over a wizard that is gone.
    void HideAll();

private:
    void OnStart() override;

    void DrawPlatforms();
    void DrawModels();
    struct ChoiceRow {
        std::string name;
        std::string text;
        int workTime = 0;  // of both workers, before the difficulty
        std::string sprite;
        bool chosen = false;
        bool isTheme = false;  // or a genre
        int id = 0;
        int keyWorker = 0;
    };
    void AddChoiceRow(Object& container, const ChoiceRow& choice);
    void OpenConfirmation(int selectedID, bool isTheme);
    void DrawGenres();
    void DrawThemes();
    void DrawFeatures();
    void DrawSummary();
    // Slides the strip to a position: "Forward" or "Back" followed by it.
    void Slide(const std::string& way, int position);
    void ShowTip(const std::string& text);
    // The tip of that key with its "{1}" and "{2}" filled in.
    std::string Tip(const std::string& key, const std::string& first, const std::string& second = "") const;

    Ref<ConfirmGenrePopup> confirmation;
};
