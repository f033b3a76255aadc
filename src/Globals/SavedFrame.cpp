/*
 * Runs one world step between opening and committing an SqlFrame, with the input set beforehand.
 */
#include "Globals/SavedFrame.h"

#include <utility>

#include "Engine/Scene/Input.h"
#include "Engine/Scene/World.h"
#include "Platform/Sql/SqlFrame.h"

void PlaySavedFrame(World& world, InputFrame frame, float seconds) {
    Input::Current().Set(std::move(frame));
    SqlFrame commit;
    world.Step(seconds);
    commit.Commit();
}
