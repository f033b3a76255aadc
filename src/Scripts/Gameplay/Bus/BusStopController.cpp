/*
 * Runs one pass along the road as a state machine: each frame takes one BusMotion step for the
 * current state, and a step that returns true moves the bus on to the next state. The DoorTrigger
 * volume begins the slow-down, and nothing here leads out of Stopped.
 */
#include "Scripts/Gameplay/Bus/BusStopController.h"

#include "Engine/Physics/Collider.h"
#include "Scripts/Gameplay/Bus/BusMotion.h"

void BusStopController::OnStart() {
    stopTimeElapsed = 0;
    waitTimeElapsed = 0;
    // Moving uses currentSpeed as it stands, so at the default 0 the bus would never reach the
    // stop.
    currentSpeed = busSpeed;
}

void BusStopController::OnFrame() {
    Object& bus = Owner();
    switch (currentState) {
        case BusState::Moving: BusMotion::Move(bus, currentSpeed); break;
        case BusState::Stopping:
            if (BusMotion::Stop(bus, busSpeed, stopDuration, currentSpeed, stopTimeElapsed)) {
                currentState = BusState::Waiting;
            }
            break;
        case BusState::Waiting:
            if (BusMotion::Wait(waitAtStopDelay, waitTimeElapsed)) currentState = BusState::Starting;
            break;
        case BusState::Starting:
            if (BusMotion::Start(bus, busSpeed, stopDuration, exitPosition.x, currentSpeed,
                                 stopTimeElapsed)) {
                currentState = BusState::Stopped;
                currentSpeed = 0;
            }
            break;
        case BusState::Stopped: break;
    }
}

void BusStopController::OnTriggerEnter(Collider& other) {
    // Touching the volume again while slowing, standing or pulling away must not begin a second
    // stop.
    if (other.Owner().HasTag("DoorTrigger") && currentState == BusState::Moving)
        currentState = BusState::Stopping;
}
