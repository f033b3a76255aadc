#include "Content/Scenes/Gadgets.h"

#include "Content/Models/Gadgets.h"
#include "Content/Scenes/Props.h"
#include "Engine/Scene/Object.h"
#include "Scripts/Gameplay/Effects/FanRotation.h"
#include "Scripts/Gameplay/Effects/camera_rotation.h"

void BuildGadgets(Object& office) {
    Object& room = *office.FindChild("MainRoom");
    // Between the water cooler and the toilet's door, blowing into the room.
    Object& fan = AddProp(room, "Fan", models::FanStand(), {-6.45f, 0, 8.0f}, 90);
    AddSolid(fan, Vec3(0), {0.5f, 1.3f, 0.5f});
    auto& blades = AddMovingProp(fan, "Blades", models::FanBlades(), {0, models::fanHubHeight, 0.04f});
    blades.Add<FanRotation>().rotationSpeed = 540;  // a fan's whirr rather than the default's slow turn

    // High on the west wall near the street. Its pivot faces north along the wall, so that the head's swing
    // from 0 to 100 degrees sweeps the room from the desks round to the street door.
    Object& mount = AddProp(room, "SecurityCamera", models::SecurityCameraMount(), {-6.85f, 2.2f, 1.2f}, 90);
    Object& pivot = mount.AddChild("Pivot", {0, 0, 0.26f});
    pivot.SetLocalEuler({0, -90, 0});
    Object& head = AddMovingProp(pivot, "Head", models::SecurityCameraHead(), Vec3(0));
    head.SetLocalEuler({20, 0, 0});  // looking down into the room
    head.Add<camera_rotation>();
}
