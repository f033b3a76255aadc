#include "Content/Scenes/Tutorial.h"

#include <string>
#include <utility>

#include "Content/Models/TutorialMarker.h"
#include "Content/Scenes/Gadgets.h"
#include "Content/Scenes/PriceSigns.h"
#include "Content/Theme/Palette.h"
#include "Content/Ui/Kit.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Template.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Scripts/GUI/Main/FlyToCanvas.h"
#include "Scripts/Gameplay/Effects/LockRemover.h"
#include "Scripts/Gameplay/Tutorial/PathDrawer.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"

namespace p = palette;

namespace {

constexpr float ringRadius = 0.62f;  // units: just round the corners of a pad of 0.8
constexpr float arrowHeight = 2.0f;  // units above the floor to the arrow's tip, over the heads of workers
constexpr float arrowSize = 0.9f;    // units across
constexpr float bobTime = 0.9f;      // seconds of one nod

Animations MarkerAnimations() {
    static const Animations set =
        AnimationSet()
            .Add("Bob",
                 Clip(bobTime)
                     .Loop()
                     .Move("Pointer/Arrow", {{0, Vec3(0)}, {bobTime / 2, {0, 0.3f, 0}}, {bobTime, Vec3(0)}})
                     .Stretch("Glow", {{0, Vec3(1)}, {bobTime / 2, {1.15f, 1, 1.15f}}, {bobTime, Vec3(1)}}))
            .StartWith("Bob")
            .Shared();
    return set;
}

const Vec3 overHeads{0, arrowHeight + arrowSize / 2, 0};
// Over a price sign the arrow points down at the sign's label, which stands over the plate and over the
// head of a player standing on it.
const Vec3 overLabel = priceLabelAt + Vec3(0, 1.65f, 0);
// Over a machine's slot or shelf the arrow rises above the count label behind the pad.
const Vec3 overCount = overHeads + Vec3(0, 0.9f, 0);

// An arrow at `arrowAt` over `at` and a ring round it on the floor, hidden until a step shows it.
Ref<Object> AddMarker(Object& tutorial, int index, Vec3 at, Vec3 arrowAt) {
    Object& marker = tutorial.AddChild("Marker" + std::to_string(index), {at.x, 0, at.z});
    // The same arrow as the screen's, turned to the camera and over everything, so that it is never hidden.
    // It nods on a holder of its own: an element's position is its own placement's, which the nod moves.
    Object& holder = marker.AddChild("Pointer", arrowAt);
    Object& arrow = holder.AddChild("Arrow");
    arrow.Add<RectTransform>(Placement{.size = Vec2(arrowSize)});
    arrow.Add<Canvas>(Canvas::Options{.mode = Canvas::Mode::World, .billboard = true});
    Object& sprite = arrow.AddChild("Sprite");
    sprite.Add<RectTransform>(Placement{.size = Vec2(arrowSize)});
    sprite.Add<Image>(
        Image::Options{.sprite = "Icons/Arrow", .preserveAspect = true, .raycastTarget = false});
    auto& ring = marker.AddChild("Ring").Add<MeshRenderer>();
    ring.mesh = models::MarkerRing(ringRadius);
    ring.unlit = true;
    ring.castsShadows = false;
    auto& glow = marker.AddChild("Glow").Add<MeshRenderer>();
    glow.mesh = models::MarkerGlow(ringRadius);
    glow.unlit = true;
    glow.tint = Rgb(0xFFFFFF, 0.4f);
    marker.Add<Animator>(MarkerAnimations());
    marker.SetActive(false);
    return marker;
}

// A place of the office by its name and the path below it, such as "Blender/Tomato".
Object* Place(const std::string& path) {
    const size_t slash = path.find('/');
    Object* found = FindByName(path.substr(0, slash));
    return found && slash != std::string::npos ? found->FindChild(path.substr(slash + 1)) : found;
}

// Where a place is, or `fallback` where it is not built.
Vec3 PlaceOf(const std::string& path, Vec3 fallback) {
    const Object* place = Place(path);
    return place ? place->Position() : fallback;
}

// Beside the bank truck's door once it stands at its bay, which is marked on the road at x = 6; the truck
// waits far down the road until it is called.
Vec3 TruckStop() {
    constexpr float bayX = 6;
    const Object* truck = Place("BankTruck");
    const Object* stand = Place("BankTruck/Marker");
    if (!truck || !stand) return {bayX, 0, -2.5f};
    return stand->Position() + Vec3(bayX - truck->Position().x, 0, 0);
}

void BuildFootprint(Object& root) {
    root.Add<RectTransform>(Placement{.size = {0.5f, 0.5f}});
    root.Add<Canvas>(Canvas::Options{.mode = Canvas::Mode::World});
    Object& print = root.AddChild("Print");
    print.Add<RectTransform>(Placement{.size = {0.42f, 0.42f}});
    print.Add<Image>(Image::Options{
        .sprite = "Ui/Footprint", .color = p::info, .preserveAspect = true, .raycastTarget = false});
}

void BuildWorkBubble(Object& root) {
    root.Add<RectTransform>(kit::At(Vec2(0.5f), Vec2(150)));
    kit::Icon(root, "Shadow", kit::Fill(-10), "Ui/Shadow").color = Rgb(0x000000, 0.35f);
    kit::Icon(root, "Back", kit::Fill(), "Ui/Circle");
    auto& bubble = root.Add<FlyToCanvas>();
    const auto icon = [&](const std::string& sprite) -> Ref<Object> {
        return kit::Icon(root, sprite.substr(sprite.find('/') + 1), kit::Fill(22), sprite).Owner();
    };
    bubble.codeIcon = icon("Icons/Code");
    bubble.designIcon = icon("Icons/Art");
    bubble.adminIcon = icon("Icons/Server");
    bubble.modellingIcon = icon("Icons/Art3D");
    bubble.codeAltIcon = icon("Icons/Script");
    bubble.bugsIcon = icon("Icons/Bug");
    bubble.musicIcon = icon("Icons/Music");
}

}  // namespace

void BuildTutorial(Object& office) {
    Object& root = office.AddChild("Tutorial");
    auto& tutorial = root.Add<Tutorial>();
    // Where the steps lead, by the marker's number: the places to stand on, or the signs, and where the
    // arrow stands over each.
    const std::pair<Vec3, Vec3> places[] = {
        {PlaceOf("Desk1/Sign", {-3.6f, 0, 6.85f}), overLabel},
        {PlaceOf("BeansStand/Pad", {5.6f, 0, 10.5f}), overHeads},
        {PlaceOf("MilkStand/Pad", {0, 0, 10.5f}), overHeads},
        {PlaceOf("CoffeeMachine/Beans", {4, 0, 10.3f}), overCount},
        {PlaceOf("CoffeeMachine/Milk", {1.6f, 0, 10.3f}), overCount},
        {PlaceOf("CoffeeMachine/Coffee", {2.8f, 0, 10.05f}), overCount},
        {PlaceOf("Desk1/Delivery", {-3.6f, 0, 6.85f}), overHeads},
        {PlaceOf("Printer/Pad", {5.2f, 0, 1.5f}), overCount},
        {TruckStop(), overHeads},
        {PlaceOf("Desk2/Sign", {-0.8f, 0, 6.85f}), overLabel},
        {PlaceOf("Blender/Tomato", {5.35f, 0, 7.05f}), overCount},
    };
    for (int index = 0; index < static_cast<int>(std::size(places)); ++index) {
        const auto& [at, arrowAt] = places[index];
        tutorial.tutorialStepObjects.push_back(AddMarker(root, index, at, arrowAt));
    }
    // The drink's hint leads here: beside the machine that takes item 6, under the machine's parent.
    if (Object* blenderPad = Place("Blender/Tomato")) {
        if (Object* supply = blenderPad->Parent() ? blenderPad->Parent()->Parent() : nullptr) {
            supply->AddChild("TutorialPathTarget").SetPosition(blenderPad->Position());
        }
    }

    auto& trail = root.Add<PathDrawer>();
    trail.agent = FindByTag("Player");
    trail.footprintPrefab = LoadTemplate("Tutorial/Footprint");

    root.AddChild("FrameRate").Add<LockRemover>();
    BuildGadgets(office);
}

void RegisterTutorialTemplates() {
    RegisterTemplate("Tutorial/Footprint", BuildFootprint);
    RegisterTemplate("GUI/Bubble", BuildWorkBubble);
}
