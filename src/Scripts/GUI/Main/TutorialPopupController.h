#pragma once

#include "Engine/Scene/Ref.h"
#include "Scripts/GUI/Popups/PopupController.h"

class Image;
class Text;

// The tutorial's card: the text of the saved step, or of the step that its opener asks for, and a button
// that closes it and points the help arrow where the step goes on.
class TutorialPopupController : public PopupController {
public:
    Ref<Text> desc;
    Ref<Object> textField;  // hidden at start
    int customStep = 0;     // set by the opener; 0 is the saved step
    float baseStep = 0;     // the saved step as the card was made
    Ref<Image> picture;     // shows "Tutorial/Step" and the number of the card's text

    void SetText();
    void OnButtonPress();

private:
    void OnCreate() override;
    void OnStart() override;
};
