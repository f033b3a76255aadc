/*
 * Invalidates the navigation mesh whenever a floor is switched on or off.
 */
#include "Engine/Navigation/NavFloor.h"

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/World.h"

void NavFloor::OnEnable() { World::Current().Get<NavMesh>().Invalidate(); }

void NavFloor::OnDisable() { World::Current().Get<NavMesh>().Invalidate(); }
