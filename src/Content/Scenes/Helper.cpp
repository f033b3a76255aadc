#include "Content/Scenes/Helper.h"

#include "Content/Animations/PersonAnimations.h"
#include "Content/Models/HelperGear.h"
#include "Content/Models/Person.h"
#include "Content/Scenes/OfficeLayout.h"
#include "Content/Scenes/WalkerBody.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Gameplay/Amenities/TrashCanController.h"
#include "Scripts/Gameplay/Helper/CourierManager.h"
#include "Scripts/Gameplay/Helper/HelperController.h"

namespace {

constexpr const char* helperPath = "Characters/Helper";
constexpr const char* courierPath = "Characters/Courier";

// Beside the bus stop at the west end of the pavement: the helper gets off the bus there, and the couriers
// come from the town that way. Every place the helper walks to lies well over two seconds' walk off.
const Vec3 spawnAt{-11, 0, layout::pavementSouth + 2.0f};
// On the pavement at the truck's door, on the pad where the player sells.
const Vec3 truckPointAt{6.35f, 0, -2.5f};

void BuildHelperFigure(Object& root) {
    const PersonLook look = looks::Helper();
    Object& model = BuildPerson(root, look);
    model.Child("Hips/Torso").AddChild("Overalls").Add<MeshRenderer>().mesh =
        models::OverallsBib(look.trousers);
    model.Child("Hips/Torso/Head").AddChild("Headset").Add<MeshRenderer>().mesh = models::Headset();
    model.Add<Animator>(PersonAnimations());
    Object& hands = root.AddChild("HandPoint", {0, 0.9f, 0.42f});
    Object& crate = hands.AddChild("Tray", {0, -0.03f, -0.06f});
    crate.Add<MeshRenderer>().mesh = models::CarryCrate();
    auto& helper = root.Add<HelperController>();
    helper.itemHandlePoint = &hands;
    helper.handGroup = &hands;
    helper.tray = &crate;
    // It wakes two seconds after it has appeared.
    auto& agent =
        root.Add<NavAgent>(NavAgent::Options{.speed = 3, .angularSpeed = 540, .stoppingDistance = 0});
    agent.SetEnabled(false);
    AddWalkerBody(root);
}

}  // namespace

void RegisterHelper() { RegisterTemplate(helperPath, BuildHelperFigure); }

void BuildHelper(Object& office) {
    Object& truckPoint = office.AddChild("TruckPoint", truckPointAt);
    truckPoint.SetTag("TruckPoint");
    if (Object* can = office.FindBelow("TrashCan")) can->Add<TrashCanController>();
    Object& dispatch = office.AddChild("Couriers", spawnAt);
    dispatch.SetEuler({0, 90, 0});  // facing along the pavement toward the office
    auto& couriers = dispatch.Add<CourierManager>();
    couriers.baseCourierPrefab = LoadTemplate(courierPath);
    couriers.baseHelperPrefab = LoadTemplate(helperPath);
}
