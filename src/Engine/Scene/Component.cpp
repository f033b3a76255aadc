/*
 * Turns changes of enabled state or object activity into hook calls, using flags that record how
 * far the component has come. SetEnabled and End both go through Refresh, which acts only on a
 * difference. Routines and delayed calls go to the current world's scheduler.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/World.h"

namespace {

Scheduler& CurrentScheduler() { return World::Current().GetScheduler(); }

}  // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

void Component::Remove() { World::Current().doomedComponents.emplace_back(this); }

RoutineHandle Component::Run(Routine routine) { return CurrentScheduler().Start(*this, std::move(routine)); }

void Component::StopRoutines() { CurrentScheduler().StopRoutinesOf(*this); }

void Component::CancelInvokes() { CurrentScheduler().CancelCallsOf(*this); }

void Component::Schedule(std::string key, float delay, std::function<void()> call) {
    CurrentScheduler().Schedule(*this, std::move(key), delay, std::move(call));
}

void Component::Cancel(const std::string& key) { CurrentScheduler().Cancel(*this, key); }

bool Component::IsScheduled(const std::string& key) const {
    return CurrentScheduler().IsScheduled(*this, key);
}

void Component::Refresh() {
    if (!built || !IsAlive()) return;
    if (!created && owner->IsActive()) {
        // Set before the hook runs, so that a Refresh from inside OnCreate cannot call it again.
        created = true;
        Call(&Component::OnCreate);
    }
    // Worked out after OnCreate, which may have disabled the component or hidden its object.
    const bool shouldRun = IsAlive() && enabled && owner->IsActive();
    if (shouldRun == running) return;
    running = shouldRun;
    if (running && !started) World::Current().awaitingStart.emplace_back(this);
    Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*hook)()) {
    World::Current().Guard(*this, [&] { (this->*hook)(); });
}

void Component::End() {
    if (!IsAlive()) return;
    // Comes while built is still set, else Refresh would return early and skip OnDisable.
    SetEnabled(false);
    built = false;
    if (std::exchange(created, false)) Call(&Component::OnDestroy);
}
