#include "Content/Scenes/Staff.h"

#include <array>
#include <utility>

#include "Content/Animations/PersonAnimations.h"
#include "Content/Scenes/Props.h"
#include "Content/Scenes/WalkerBody.h"
#include "Content/Theme/Palette.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Render/MeshBuilder.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Template.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Gameplay/Effects/CharFadeIn.h"
#include "Scripts/Gameplay/Workers/WishesCloudController.h"
#include "Scripts/Gameplay/Workers/WorkerController.h"

namespace {

// The kind of work of each desk's worker, by the number in its avatar, as the `Workers` rows give it; the
// second worker of a kind is dressed alike with another face.
constexpr std::array<std::pair<int, int>, 14> castByDesk = {{
    {1, 0},
    {2, 0},
    {3, 0},
    {4, 0},
    {5, 0},
    {6, 0},
    {7, 0},
    {8, 0},  //
    {1, 1},
    {2, 1},
    {5, 1},
    {3, 1},
    {6, 1},
    {4, 1},
}};
constexpr const char* workerPath = "Characters/Worker";

// The foods that a worker may wish for, named like their `Foods.prefab`, and the sprite of each.
constexpr std::array<const char*, 4> wishedFoods = {"Coffee", "TomatoJuice", "Fries", "Burger"};

Object& Icon(Object& cloud, const std::string& name, const std::string& sprite) {
    Object& icon = AddElement(cloud, name, {0, 0.05f}, {0.42f, 0.42f});
    icon.Add<Image>({.sprite = sprite, .preserveAspect = true, .raycastTarget = false});
    icon.SetActive(false);
    return icon;
}

// A thought cloud that faces the camera over the head, hidden until the worker wishes for something.
WishesCloudController& AddWishCloud(Object& person) {
    Object& cloud = AddWorldCanvas(person, "WishCloud", {0, 1.95f, 0}, {0.9f, 0.72f});
    AddElement(cloud, "Cloud", {0, 0}, {0.9f, 0.72f})
        .Add<Image>({.sprite = "Ui/Cloud", .preserveAspect = true, .raycastTarget = false});
    auto& wishes = cloud.Add<WishesCloudController>();
    for (const char* food : wishedFoods)
        wishes.food.emplace_back(&Icon(cloud, food, std::string("Food/") + food));
    wishes.toiletIcon = &Icon(cloud, "Toilet", "Icons/Toilet");
    wishes.fireIcon = &Icon(cloud, "Fire", "Icons/Fire");
    return wishes;
}

MeshRef Tray() {
    static const MeshRef mesh =
        MeshBuilder()
            .Box({0, 0, 0}, {0.5f, 0.03f, 0.36f}, palette::metal, 0.012f)
            .Box({0, 0.025f, 0.17f}, {0.5f, 0.04f, 0.02f}, palette::metal.Darker(0.1f), 0.008f)
            .Box({0, 0.025f, -0.17f}, {0.5f, 0.04f, 0.02f}, palette::metal.Darker(0.1f), 0.008f)
            .Build();
    return mesh;
}

// What every person of the staff has: the figure and its animator, the hands with their tray and the
// wish cloud.
WorkerController& BuildStaffPerson(Object& root, const PersonLook& look) {
    Object& model = BuildPerson(root, look);
    model.Add<Animator>(PersonAnimations());
    auto& person = root.Add<WorkerController>();
    Object& hands = root.AddChild("HandPoint", {0, 0.9f, 0.42f});
    Object& tray = hands.AddChild("Tray", {0, -0.03f, -0.06f});
    tray.Add<MeshRenderer>().mesh = Tray();
    person.itemHandlePoint = &hands;
    person.handGroup = &hands;
    person.tray = &tray;
    person.wishesCloud = &AddWishCloud(root);
    return person;
}

// A walker: its agent wakes when it is sent off, a second after it has appeared.
void BuildWalker(Object& root, const PersonLook& look) {
    BuildStaffPerson(root, look);
    auto& agent =
        root.Add<NavAgent>(NavAgent::Options{.speed = 2, .angularSpeed = 540, .stoppingDistance = 0});
    agent.SetEnabled(false);
    AddWalkerBody(root);
    AddFists(root);
}

// The sleep sign over a dozing head; the clip "Sleeping" shows it and lets it rise.
void AddSnore(Object& model) {
    Object& zz = AddWorldCanvas(model, "Zz", {0.55f, 1.55f, 0}, {0.7f, 0.7f});
    zz.Add<Image>({.sprite = "Icons/Sleep", .preserveAspect = true, .raycastTarget = false});
    zz.SetActive(false);
}

}  // namespace

PersonLook StaffLook(const std::string& avatar) {
    const std::string prefix = workerPath;
    if (avatar.starts_with(prefix)) {
        const std::string number = avatar.substr(prefix.size());
        const int desk = number.empty() ? 0 : std::atoi(number.c_str());
        if (desk >= 1 && desk <= static_cast<int>(castByDesk.size())) {
            const auto [workerType, variant] = castByDesk[desk - 1];
            return looks::Worker(workerType, variant);
        }
    }
    return looks::Business();
}

Object& BuildSeatedWorker(Object& parent, const std::string& avatar) {
    Object& root = parent.AddChild("Worker");
    WorkerController& person = BuildStaffPerson(root, StaffLook(avatar));
    person.workerStatus = WorkerController::WorkerStatus::TableWorker;
    AddSnore(root.Child("Model"));
    root.Add<CharFadeIn>();
    return root;
}

void RegisterStaff() {
    for (int desk = 1; desk <= static_cast<int>(castByDesk.size()); ++desk) {
        const std::string path = workerPath + std::to_string(desk);
        RegisterTemplate(path, [path](Object& root) { BuildWalker(root, StaffLook(path)); });
    }
    RegisterTemplate("Characters/SM_Chr_Business_Male_04",
                     [](Object& root) { BuildWalker(root, looks::Business()); });
    RegisterTemplate("Characters/Courier", [](Object& root) { BuildWalker(root, looks::Courier()); });
}
