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
// The clothes of each kind of worker, by `Workers.workers_type` (1 coder, 2 artist, 3 3D artist, 4 server
// coder, 5 tester, 6 writer, 7 composer, 8 promoter); `variant` 1 or more is a second person of that kind,
// dressed alike with another face and hair.
PersonLook Worker(int workerType, int variant = 0);
// The courier: a green uniform with a cap.
PersonLook Courier();
// A visitor in a grey suit, for a walker without a look of its own.
PersonLook Business();
}  // namespace looks
