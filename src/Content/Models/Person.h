#pragma once

#include "Engine/Math/Color.h"

class Object;

// How one person looks. Roles differ by clothes and hair, so that a worker, the helper and a courier can be
// told apart at a glance.
struct PersonLook {
    enum class Hair { Short, Spiky, Long, Bun, Cap, Bald };

    Color skin;
    Color hair;
    Color shirt;
    Color trousers;
    Hair hairStyle = Hair::Short;
    Color accent{1, 1, 1, 1};  // the cap, the collar and the shoes' soles
    bool glasses = false;
};

// A jointed figure about 1.6 units tall with a big head, facing +Z with its feet on its object's origin.
// Its parts are named for the clips: "Hips", "Torso", "Head", "ArmL", "ArmR", "LegL", "LegR".
// Returns "Model", the object that carries the animator.
Object& BuildPerson(Object& root, const PersonLook& look);

namespace looks {
// The player: a bright yellow hoodie and a red cap, to stand out among the staff.
PersonLook Player();
}  // namespace looks
