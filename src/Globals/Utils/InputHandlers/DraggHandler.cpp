#include "Globals/Utils/InputHandlers/DraggHandler.h"

#include "Globals/Global.h"

namespace InputHandlers {

void DraggHandler::OnEndDrag(const PointerEvent& event) {
    if (disableHandler) return;
    // The sound manager plays the "click" here once the globals scene carries one.
    if (G::O && G::O->SimpleAudioManager) {
    }
    Tell(event, DragPhase::End);
}

}  // namespace InputHandlers
