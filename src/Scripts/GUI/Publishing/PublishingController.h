#pragma once

#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Scene/Random.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Template.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Scripts/GUI/Popups/PopupController.h"

class Image;
class Text;
class ReviewWindowControllerInner;

// The window that sees a finished game out of the door, in eight screens: its key features, two timed
// bars, the bug check and its result, the two expert reviews, a breather, and the summary with the verdict
// and the discs to print. Leaving the summary publishes the game: the print order is written, the game is
// marked published, the player's state and the main screen are refreshed and the window closes.
class PublishingController : public PopupController {
public:
    static constexpr int screensCount = 8;
    static constexpr int bugsCount = 5;

    Ref<Object> featuresContainer;
    Template featureItemPrefab;
    Ref<ReviewWindowControllerInner> reviewWindowController;
    Ref<Text> gameName, gameGenre, gamePlatform;
    Ref<Image> gameIcon, gameIcon1, gameIcon2, gameIcon3, gameIcon4;
    Ref<Image> gamePlatformIcon;
    Ref<Text> windowTitle;
    std::vector<Ref<Object>> screensList;
    Ref<Object> bugsContainer;
    Template bugItemPrefab;  // carries a `SwitchItem` and an animator with "BugItemZoom"
    Ref<Object> gameInfoBlock;
    Ref<Object> progressBar;
    std::vector<Ref<Image>> progressBarFill;
    Ref<Text> progressBarValue;
    int currentScreen = 0;
    int bugsNumber = 0;        // left in the game
    float currentPercent = 0;  // seconds run on the current bar
    int averageRating = 0;     // set by the reviews
    int discsNumber = 0;
    int currentPercentInt = 0;  // tenths of a second at the last redraw
    int targetPercent = 0;      // seconds the bar runs; 0 during the bug check
    bool percentActive = false;
    std::vector<int> bugRevealSequence{0, 1, 2, 3, 4};
    int bugsChecked = 0;
    Color noBugsColour = Rgb(0x4CC764);
    Color haveBugsColour = Rgb(0xF0605D);
    Ref<Text> bugsResultText;
    Ref<Image> bugsBackground;
    Ref<Text> summaryReviews, summaryBugs, summaryCopies;
    Color summaryGood = Rgb(0x4CC764);
    Color summaryModerate = Rgb(0xFFC83D);
    Color summaryBad = Rgb(0xF0605D);
    std::shared_ptr<MetricsTypes::games> gameData = std::make_shared<MetricsTypes::games>();
    // Sizes of the panel, in layout units: most screens, and the taller one of the reviews.
    Vec2 windowSize{1016, 1028};
    Vec2 reviewsWindowSize{1016, 1780};
    Ref<Object> panel;

    void Init(int gameID);
    // One screen on, or publishes from the last one.
    void GoNext();
    void UpdateScreen();
    void TriggerReveal();
    void BugRevealed(bool isFound);

    // Shuffles in place, every order equally likely; fewer than two elements stay as they are.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::mt19937 generator(static_cast<unsigned>(Random::Range(0, 1 << 30)));
        for (size_t n = list.size(); n >= 2; --n) {
            const size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(generator);
            std::swap(list[k], list[n - 1]);
        }
    }

private:
    void OnFrame() override;
    void Publish();
    void SetBar(const std::string& text, float fill);
    void SetWindowSize(Vec2 size);
};
