#include "Places.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/Object.h"
#include "Scripts/Gameplay/Purchase/ClearOfScreenButtons.h"
#include "Scripts/Gameplay/Purchase/PriceSign.h"
#include "harness/Harness.h"
#include "harness/HarnessError.h"

void CloseCards(Harness& game) {
    const std::string ok = "TutorialCard/Panel/Body/OkButton";
    for (int i = 0; i < 10 && game.Visible(ok); ++i) {
        game.Tap(ok);
        game.Play(1.2f);
    }
}

std::optional<Vec3> MarkedSpot(const Object& place) {
    if (const auto* sign = place.Get<PriceSign>(); sign && sign->priceValue) {
        // The label stands over the plate; one slid aside from under a screen button is read where it
        // belongs, as a player walking up to it sees it once the camera has followed.
        const Object& label = *sign->priceValue->Parent();
        const auto* slide = label.Get<ClearOfScreenButtons>();
        return Flat(slide ? slide->Home() : label.Position());
    }
    for (const char* mark : {"Pad", "Marker"}) {
        if (const Object* drawn = place.FindChild(mark)) return Flat(drawn->Position());
    }
    return std::nullopt;
}

Vec3 SignOf(const std::string& place) {
    const Object* found = FindByName(place);
    if (!found) throw HarnessError("There is no " + place + " in the office");
    if (const auto spot = MarkedSpot(*found)) return *spot;
    if (const auto* area = found->Get<BoxCollider>()) return area->WorldBounds().Center() * Vec3(1, 0, 1);
    return found->Position();
}
