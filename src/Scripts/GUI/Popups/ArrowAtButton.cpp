/*
 * Takes the corner from the button's world rectangle and the depth from its position; without a
 * rectangle the arrow stays put.
 */
#include "Scripts/GUI/Popups/ArrowAtButton.h"

#include "Engine/Scene/Object.h"
#include "Engine/Scene/RectTransform.h"

void PlaceArrowAtButton(Object& arrow, const Object& button, Vec2 corner) {
    if (!button.Rectangle()) return;
    arrow.SetPosition(Vec3(button.Rectangle()->WorldRect().At(corner), button.Position().z));
}
