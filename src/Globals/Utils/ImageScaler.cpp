/*
 * Sizes the object against the one named "GUI Layer" or, failing that, the owner of the first
 * `Canvas` found.
 */
#include "Globals/Utils/ImageScaler.h"

#include "Engine/Scene/Lookup.h"
#include "Engine/Ui/Canvas.h"
#include "Globals/Utils/Utils.h"

void ImageScaler::OnStart() {
    Object* canvas = FindByName("GUI Layer");
    if (!canvas) {
        if (auto* first = FindFirst<Canvas>()) canvas = &first->Owner();
    }
    Mega::Utils::adjustImageSize(&Owner(), canvas);
}
