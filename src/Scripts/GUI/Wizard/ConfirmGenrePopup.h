#pragma once

#include <string>

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Template.h"
#include "Scripts/GUI/Popups/PopupController.h"

class Image;
class NewGameCreationController;
class Text;

// The wizard asks before it takes a genre or a theme: this window shows its picture, its description with
// the hints highlighted, the workers that it takes with their work (marking the ones not hired, who keep the
// confirm button off), how many of the studio's games have it already, with a bonus for the first, and, for
// a theme, the features that players will love.
class ConfirmGenrePopup : public PopupController {
public:
    Ref<Image> genreIcon;
    Ref<Text> genreName;
    Ref<Text> genreDesc;
    Ref<Object> staffContainer;
    Template staffPrefab;  // carries an `EmployeeBlockItem`
    Ref<Text> releasedText;
    Ref<Text> releasedValue;
    Ref<Object> infoBlock;       // for a genre
    Ref<Object> infoBlockTheme;  // for a theme: its key features
    Ref<Text> infoBlockThemeText;
    Ref<Object> bonusBadge;  // no game of this kind yet
    Ref<Text> bonusBadgeText;
    Ref<NewGameCreationController> newGameCreationController;
    int selectID = 0;  // the `Genres` or `Themes` id
    Ref<Object> buttonActive;
    Ref<Object> buttonInactive;

    // Fills the window for a genre, or for a theme.
    void Init(bool theme);
    void Confirm();
    // A description's first six "@" marks as three highlighted passages.
    static std::string Highlight(std::string text);

private:
    void OnFrame() override;
};
