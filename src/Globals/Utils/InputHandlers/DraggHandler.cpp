/*
 * Ends a drag with a click sound, if there is an audio manager, before the listeners hear of it.
 */
#include "Globals/Utils/InputHandlers/DraggHandler.h"

#include "Globals/Global.h"
#include "Globals/SimpleAudioManager.h"

namespace InputHandlers {

void DraggHandler::OnEndDrag(const PointerEvent& event) {
    if (disableHandler) return;
    if (G::O && G::O->SimpleAudioManager) G::O->SimpleAudioManager->PlayOneShot("click");
    Tell(event, DragPhase::End);
}

}  // namespace InputHandlers
