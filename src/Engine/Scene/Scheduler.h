#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

// Resumes the routines and makes the delayed calls of a world's components, oldest first.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    bool IsRunning(long id) const;
    void Stop(long id);
    void StopRoutinesOf(const Component& owner);

    // `key` tells the calls of one component apart.
    void Schedule(Component& owner, std::string key, float delay, std::function<void()> call);
    bool IsScheduled(const Component& owner, const std::string& key) const;
    void Cancel(const Component& owner, const std::string& key);
    void CancelCallsOf(const Component& owner);

    void Update();
    // Frees what has ended. Never while a routine is running: it may have ended itself.
    void DropEnded();
    void Clear();

private:
    struct Running {
        long id;
        Ref<Component> owner;  // empty once the routine has ended
        Routine routine;
        Routine::Wait wait;
        double due = 0;
        long pausedInFrame = 0;
    };
    struct DelayedCall {
        Ref<Component> owner;  // empty once the call is made or cancelled
        std::string key;
        double due;
        std::function<void()> call;
    };

    static void Resume(Running& running);

    std::vector<std::unique_ptr<Running>> routines;
    std::vector<DelayedCall> calls;
    long lastId = 0;
};
