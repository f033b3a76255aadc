#pragma once

#include "Engine/Scene/Ref.h"
#include "Engine/Scene/Template.h"
#include "Scripts/GUI/Popups/PopupController.h"

class PublishingController;

// The two expert reviews on the publishing window's review screen. It writes one card under each holder,
// stores the game's rating the first time it is reviewed, and hands the mean rating to the window, whose
// verdict and number of discs follow from it. It is never shown or hidden by itself.
class ReviewWindowControllerInner : public PopupController {
public:
    Ref<Object> reviewsController;   // holds the first card
    Ref<Object> reviewsController2;  // holds the second
    Template reviewPrefab;
    Ref<PublishingController> publishingController;

    void Init(int reviewGameId);
};
