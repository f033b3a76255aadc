#pragma once

#include <cstddef>

#include "Engine/Scene/Tracked.h"

// Holds an object or a component across frames. It tests false once its target is gone, and throws when
// it is used then. `T` may be only declared wherever the reference is not set.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), handle(target ? target->GetHandle() : Handle{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires requires(Derived* derived, T* base) { base = derived; }
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    // Null when the target is gone.
    T* Get() const { return handle.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return handle.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!handle.IsAlive()) ThrowEmptyRef();
        return *target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    Handle handle;
};
