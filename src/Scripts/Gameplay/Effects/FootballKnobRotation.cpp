/*
 * Repeats a random pause, a kick and a swing back, each awaited before the next begins.
 */
#include "Scripts/Gameplay/Effects/FootballKnobRotation.h"

#include "Engine/Scene/Random.h"

void FootballKnobRotation::OnStart() { Run(Kicks()); }

Routine FootballKnobRotation::Kicks() {
    for (;;) {
        co_await Seconds(Random::Range(1, 3));
        // Angle over speed gives the duration: 90 degrees at 720 per second take 0.125 seconds.
        // The direction changes only the sign of the speed, so the duration stays positive.
        co_await Turn(hitStrength / hitSpeed, hitSpeed * static_cast<float>(directionMultiplier));
        co_await Turn(hitStrength / returnSpeed, -returnSpeed * static_cast<float>(directionMultiplier));
    }
}

Routine FootballKnobRotation::Turn(float seconds, float degreesPerSecond) {
    for (float timer = 0; timer < seconds; timer += Time::Delta()) {
        Owner().SetLocalRotation(Owner().LocalRotation() *
                                 AngleAxis(Time::Delta() * degreesPerSecond, {1, 0, 0}));
        co_await NextFrame();
    }
}
