#pragma once

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Template.h"
#include "Scripts/GUI/Popups/PopupController.h"

class Image;
class Text;

// A past game's two reviews in a window of their own, opened from the game's block in the monthly
// statistics. The game's rating is stored only if it has none yet.
class ReviewWindowController : public PopupController {
public:
    Ref<Text> gameName;
    Ref<Object> reviewsController;  // holds both cards
    Template reviewPrefab;
    Ref<Image> gameImage;

    void Init(int reviewGameId);
};
