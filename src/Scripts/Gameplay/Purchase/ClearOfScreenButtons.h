#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Scene/Component.h"

class Camera;

// Slides a label that stands over the office clear of the main screen's buttons while its place lies under
// one of them, so that a price stays readable as the office scrolls past them: down the screen toward the
// plate below it where that is room enough, else to the left. A label gone wholly past a button stays where
// it is put.
class ClearOfScreenButtons : public Component {
public:
    static constexpr const char* buttonTag = "ScreenButton";
    float gap = 16;  // layout units kept between the label and a button

    // Where a label that faces the camera shows, in layout units of the screen.
    static Rect Shown(const Object& label, const Camera& camera);
    // What a button covers, its name beneath it included.
    static Rect Covered(const Object& button);
    // Where the label stands in the world while no button is in its way.
    Vec3 Home() const;

private:
    void OnStart() override;
    void OnFrame() override;
    // Layout units that `shown` moves along `direction`, left or down the screen, to clear every button.
    float ClearingSlide(Rect shown, Vec2 direction) const;

    Vec3 rest{0};  // the label's own place, in its parent's space
};
