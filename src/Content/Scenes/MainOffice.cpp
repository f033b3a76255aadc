/*
 * Builds the game scene in code, one step after another, with later steps leaning on objects that
 * earlier ones made. The player links much of it: the camera follows it, the joystick steers its
 * locomotion, and its hands are hung on its figure. The building's parts share one office object
 * as their parent, through which a builder can find what another has placed.
 */
#include "Content/Scenes/MainOffice.h"

#include "Content/Animations/PersonAnimations.h"
#include "Content/Models/Person.h"
#include "Content/Scenes/Amenities.h"
#include "Content/Scenes/BusRoute.h"
#include "Content/Scenes/Desks.h"
#include "Content/Scenes/DiscSales.h"
#include "Content/Scenes/Helper.h"
#include "Content/Scenes/MainRoom.h"
#include "Content/Scenes/OfficeLayout.h"
#include "Content/Scenes/PlayerHands.h"
#include "Content/Scenes/Rooms.h"
#include "Content/Scenes/Street.h"
#include "Content/Scenes/Supply.h"
#include "Content/Scenes/Tutorial.h"
#include "Content/Scenes/WalkerBody.h"
#include "Content/Theme/Palette.h"
#include "Content/Ui/MainScreen.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/CharacterMover.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraRig.h"
#include "Engine/Render/SunLight.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Joystick.h"
#include "Scripts/Gameplay/Player/CharacterLocomotion.h"

namespace {

Object& AddSun() {
    Object& sun = Object::Create("Sun");
    // Low from the south-west, so that shadows fall toward the back of the rooms and faces stay lit.
    sun.SetEuler({52, 35, 0});
    sun.Add<SunLight>();
    return sun;
}

Object& AddPlayer() {
    Object& player = Object::Create("Player");
    player.SetTag("Player");
    player.SetPosition(layout::playerStart);
    // The centre lies at half the height, 1.6 / 2 = 0.8, so the body's foot is at the player's
    // origin, on the floor; change the two together. Walkers are on the ignored layer, so they
    // don't block the player.
    player.Add<CharacterMover>(CharacterMover::Options{
        .center = {0, 0.8f, 0}, .radius = 0.3f, .height = 1.6f, .ignoredLayers = walkerLayerBit});
    // The figure is a child, so it can turn without turning the body. AddPlayerHands looks it up
    // by this name.
    Object& visual = player.AddChild("Visual");
    visual.SetLocalEuler({0, 180, 0});  // facing the camera at the start
    Object& model = BuildPerson(visual, looks::Player());
    auto& locomotion = player.Add<CharacterLocomotion>();
    locomotion.animator = &model.Add<Animator>(PersonAnimations());
    locomotion.characterVisual = &visual;
    return player;
}

void AddCamera(Object& player) {
    Object& camera = Object::Create("Main Camera");
    camera.SetTag("MainCamera");
    auto& lens = camera.Add<Camera>();
    lens.fieldOfView = 40;
    lens.farPlane = 120;
    lens.background = palette::sky;
    auto& rig = camera.Add<CameraRig>();
    rig.target = &player;
    // From the start at z 2.2 this puts the camera at z -14.3, beyond the road's far edge at
    // -10.6.
    rig.offset = {0, 16, -16.5f};
    rig.Snap();
}

// The main screen over the joystick, which answers anywhere on the lower two thirds of the screen where no
// button is; and the windows above it all.
Joystick& AddMainScreen() {
    Object& screen = Object::Create("MainCanvas");
    screen.Add<Canvas>();
    Object& area = screen.AddChild("Joystick");
    area.Add<RectTransform>({.anchorMin = {0, 0}, .anchorMax = {1, 0.68f}, .size = {0, 0}});
    // Invisible at zero alpha, but there to catch touches; the ring and the knob opt out of
    // raycasts so that they don't take them from this area.
    area.Add<Image>({.color = Rgb(0xFFFFFF, 0)});
    auto& stick = area.Add<Joystick>();
    Object& base = area.AddChild("Base");
    base.Add<RectTransform>({.size = {340, 340}});
    base.Add<Image>({.sprite = "Ui/Ring", .color = Rgb(0xFFFFFF, 0.55f), .raycastTarget = false});
    Object& knob = base.AddChild("Knob");
    knob.Add<RectTransform>({.size = {150, 150}});
    knob.Add<Image>({.sprite = "Ui/Circle", .color = Rgb(0xFFFFFF, 0.9f), .raycastTarget = false});
    stick.base = &base;
    stick.knob = &knob;
    BuildMainScreen(screen);
    BuildPopupHost();
    return stick;
}

void BuildMainOffice() {
    AddSun();
    Object& office = Object::Create("Office");
    BuildStreet(office);
    BuildMainRoom(office);
    BuildBus(office);
    Object& player = AddPlayer();
    BuildRooms(office);
    BuildDesks(office);
    AddCamera(player);
    player.Require<CharacterLocomotion>().moveJoystick = &AddMainScreen();
    AddPlayerHands(player);
    BuildSupply(office);
    BuildDiscSales(office);
    // This looks for "TrashCan" below the office and skips its controller if there is none yet, so
    // the can must be built before this call.
    BuildHelper(office);
    BuildAmenities(office);
    BuildTutorial(office);
}

}  // namespace

void RegisterMainOffice() { RegisterScene("Main Office", BuildMainOffice); }
