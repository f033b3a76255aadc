#include "Globals/Global.h"

void Global::OnCreate() {
    G::O = this;
    Objects = this;
}

void Global::OnDestroy() {
    // The world that held the globals is ending; a later world builds its own.
    if (G::O == this) G::O = nullptr;
    if (Objects == this) Objects = nullptr;
}
