/*
 * Passes the clock of the current world through; World::Step advances it at the start of a frame,
 * and without a world the calls throw.
 */
#include "Engine/Scene/Time.h"

#include "Engine/Scene/World.h"

float Time::Delta() { return World::Current().delta; }

double Time::Now() { return World::Current().now; }

float Time::UnscaledDelta() { return World::Current().unscaledDelta; }

double Time::UnscaledNow() { return World::Current().unscaledNow; }

float Time::Scale() { return World::Current().timeScale; }

void Time::SetScale(float scale) { World::Current().timeScale = scale; }

long Time::FrameCount() { return World::Current().frameCount; }
