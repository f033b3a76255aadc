#include "Places.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Lookup.h"
#include "harness/Harness.h"
#include "harness/HarnessError.h"

void CloseCards(Harness& game) {
    const std::string ok = "TutorialCard/Panel/Body/OkButton";
    for (int i = 0; i < 10 && game.Visible(ok); ++i) {
        game.Tap(ok);
        game.Play(1.2f);
    }
}

Vec3 SignOf(const std::string& place) {
    const Object* found = FindByName(place);
    if (!found) throw HarnessError("There is no " + place + " in the office");
    if (const auto* area = found->Get<BoxCollider>()) return area->WorldBounds().Center() * Vec3(1, 0, 1);
    return found->Position();
}
