#include "Content/Scenes/WalkerBody.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Object.h"

namespace {

constexpr float fistRadius = 0.08f;  // units; the hand's ball at the end of the arm
constexpr float armLength = 0.33f;   // from the shoulder to the hand's centre

}  // namespace

void AddWalkerBody(Object& walker) {
    Object& body = walker.AddChild("Body");
    body.SetLayer(walkerLayer);
    // Carried about by its agent, so it never changes the navigation mesh.
    body.Add<BoxCollider>({.center = {0, 0.8f, 0}, .size = {0.5f, 1.6f, 0.5f}, .obstructsNavigation = false});
}

void AddFists(Object& walker) {
    for (const char* arm : {"ArmL", "ArmR"}) {
        Object& fist = walker.FindBelow(arm)->AddChild("Fist", {0, -armLength, 0});
        fist.SetLayer(walkerLayer);
        fist.Add<SphereCollider>({.radius = fistRadius, .obstructsNavigation = false});
    }
}
