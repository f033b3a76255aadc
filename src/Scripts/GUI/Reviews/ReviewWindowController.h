#pragma once

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Template.h"
#include "Scripts/GUI/Popups/PopupController.h"

class Image;
class Text;

// A past game's two reviews in a window of their own, opened through the popup host with the game's id;
// nothing in play opens it by itself. The game's rating is stored only if it has none yet.
class ReviewWindowController : public PopupController {
public:
    Ref<Text> gameName;
    Ref<Object> reviewsController;  // holds both cards
    Template reviewPrefab;
    Ref<Image> gameImage;

    void Init(int reviewGameId);
};
