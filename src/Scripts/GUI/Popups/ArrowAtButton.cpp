#include "Scripts/GUI/Popups/ArrowAtButton.h"

#include "Engine/Scene/Object.h"
#include "Engine/Scene/RectTransform.h"

void PlaceArrowAtButton(Object& arrow, const Object& button) {
    if (!button.Rectangle()) return;
    const Rect area = button.Rectangle()->WorldRect();
    arrow.SetPosition(Vec3(area.max, button.Position().z));
}
