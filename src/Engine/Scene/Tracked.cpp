/*
 * Gives tracked things a slot and a generation; retiring one raises its slot's generation, so old
 * handles stop matching when the slot is reused.
 */
#include "Engine/Scene/Tracked.h"

#include <stdexcept>
#include <vector>

namespace {

std::vector<uint32_t> generations;
std::vector<uint32_t> freeSlots;

}  // namespace

bool Handle::IsAlive() const { return generation != 0 && generations[index] == generation; }

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(generations.size()));
        generations.push_back(1);
    }
    handle = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Tracked::~Tracked() { Retire(); }

void Tracked::Retire() {
    // The destructor retires again; without this check a slot would be freed twice.
    if (!handle.IsAlive()) return;
    ++generations[handle.index];
    freeSlots.push_back(handle.index);
}

void ThrowEmptyRef() { throw std::logic_error("Use of a reference that is not set or whose target is gone"); }
