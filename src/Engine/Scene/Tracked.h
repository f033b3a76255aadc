#pragma once

#include <cstdint>

// Names a scene thing by slot and generation, so that a name which outlives its thing is noticed.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 names nothing

    bool IsAlive() const;
    bool operator==(const Handle&) const = default;
};

// The base of everything that a `Ref` can hold.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Handle GetHandle() const { return handle; }
    bool IsAlive() const { return handle.IsAlive(); }

protected:
    Tracked();
    ~Tracked();

    // Makes every `Ref` to this thing test false, while its memory may stay a little longer.
    void Retire();

private:
    Handle handle;
};

[[noreturn]] void ThrowEmptyRef();
