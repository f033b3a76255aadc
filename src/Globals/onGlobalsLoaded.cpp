/*
 * Looks up the next scene by index at start; `at` throws past the list's end.
 */
#include "Globals/onGlobalsLoaded.h"

#include "Globals/Global.h"
#include "Globals/Loading/SceneLoader.h"

void onGlobalsLoaded::OnStart() {
    const auto index = static_cast<size_t>(nextSceneIndex);
    if (index >= 1) G::O->SceneLoader->Load(scenesIndexes.at(index));
}
