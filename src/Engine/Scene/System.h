#pragma once

// A part of the engine that keeps state for a whole world, such as physics. `World::Get<T>()` makes it at
// first use, and it outlives every object.
class System {
public:
    // When `Update` runs in a frame. Components and routines run between `Input` and `Navigation`; late
    // frame calls, destruction and scene loads between `Animation` and `Layout`.
    enum class Phase { Input, Navigation, Physics, Animation, Layout, Never };

    explicit System(Phase phase = Phase::Never) : phase(phase) {}
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void Update() {}

    const Phase phase;
};
