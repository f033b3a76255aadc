/*
 * Draws a progress ring by clamping the given share to 0 to 1.
 */
#include "Scripts/Gameplay/Supply/CircleTimerController.h"

#include "Engine/Ui/Image.h"

void CircleTimerController::SetFillPercent(float prc) {
    if (fill) fill->fillAmount = Clamp01(prc);
}
