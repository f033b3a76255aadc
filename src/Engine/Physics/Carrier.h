#pragma once

// A component that walks its object about, with whatever hangs below it: none of those colliders obstructs
// walkers, however they move.
class Carrier {
public:
    virtual ~Carrier() = default;
};
