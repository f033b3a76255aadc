/*
 * Runs coroutines and delayed calls for components. Start runs a routine up to its first wait, and
 * Update resumes it once that wait is over. Stopping or cancelling only clears the owner;
 * DropEnded removes such entries after the walk, along with those whose component is gone.
 */
#include "Engine/Scene/Scheduler.h"

#include <algorithm>

#include "Engine/Scene/World.h"

namespace {

// Frame times are floats, so their sum may fall just short of the whole that they were cut from.
constexpr double slack = 1e-5;

double Clock(const Routine::Wait& wait) { return wait.unscaled ? Time::UnscaledNow() : Time::Now(); }

}  // namespace

bool RoutineHandle::IsRunning() const { return World::Current().GetScheduler().IsRunning(id); }

void RoutineHandle::Stop() const { World::Current().GetScheduler().Stop(id); }

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.Owner().IsActive()) return {};
    // Each entry has its own allocation, so its address, and the wait pointer taken from it, stay
    // valid when the list grows.
    Running& running = *routines.emplace_back(new Running{++lastId, owner, std::move(routine)});
    // Must be set before the first resume, since a pause writes through this pointer. Nested
    // routines inherit it from their caller.
    running.routine.frame.promise().wait = &running.wait;
    running.wait.innermost = running.routine.frame;
    Resume(running);
    return RoutineHandle(running.id);
}

void Scheduler::Resume(Running& running) {
    World::Current().Guard(*running.owner, [&running] {
        running.wait.innermost.resume();
        // The pause has just replaced the wait, so the clock is chosen anew: half a second begun
        // at 2.0 is due at 2.5.
        running.due = Clock(running.wait) + running.wait.seconds;
        running.pausedInFrame = Time::FrameCount();
        if (!running.routine.frame.done()) return;
        // Cleared before the rethrow below, so a routine that failed also counts as ended.
        running.owner = nullptr;
        running.routine.await_resume();
    });
}

bool Scheduler::IsRunning(long id) const {
    return std::ranges::any_of(routines,
                               [id](const auto& running) { return running->id == id && running->owner; });
}

void Scheduler::Stop(long id) {
    for (const auto& running : routines) {
        // The coroutine frame is kept for now, because a routine may stop itself while it is
        // running.
        if (running->id == id) running->owner = nullptr;
    }
}

void Scheduler::StopRoutinesOf(const Component& owner) {
    for (const auto& running : routines) {
        if (running->owner.Get() == &owner) running->owner = nullptr;
    }
}

void Scheduler::Schedule(Component& owner, std::string key, float delay, std::function<void()> call) {
    calls.push_back({owner, std::move(key), Time::Now() + delay, std::move(call)});
}

bool Scheduler::IsScheduled(const Component& owner, const std::string& key) const {
    return std::ranges::any_of(calls, [&](const DelayedCall& delayed) {
        return delayed.owner.Get() == &owner && delayed.key == key;
    });
}

void Scheduler::Cancel(const Component& owner, const std::string& key) {
    for (DelayedCall& delayed : calls) {
        if (delayed.owner.Get() == &owner && delayed.key == key) delayed.owner = nullptr;
    }
}

void Scheduler::CancelCallsOf(const Component& owner) {
    for (DelayedCall& delayed : calls) {
        if (delayed.owner.Get() == &owner) delayed.owner = nullptr;
    }
}

void Scheduler::Update() {
    // By index: both lists grow while they are walked, and what is added waits for the next frame.
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        if (!calls[i].owner || calls[i].due > Time::Now() + slack) continue;
        // Moved out of the list, which the call may enlarge and so reallocate. The emptied slot
        // also keeps it from running twice.
        const DelayedCall delayed = std::exchange(calls[i], {});
        World::Current().Guard(*delayed.owner, delayed.call);
    }
    for (size_t i = 0; i < routines.size(); ++i) {
        Running& running = *routines[i];
        const bool due =
            running.pausedInFrame < Time::FrameCount() && running.due <= Clock(running.wait) + slack;
        if (running.owner && due) Resume(running);
    }
    DropEnded();
}

void Scheduler::DropEnded() {
    std::erase_if(routines, [](const auto& running) { return !running->owner; });
    std::erase_if(calls, [](const DelayedCall& delayed) { return !delayed.owner; });
}

void Scheduler::Clear() {
    // Destroys the coroutine frames at once, so this must not be reached from inside a running
    // routine.
    routines.clear();
    calls.clear();
}
